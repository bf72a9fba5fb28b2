#pragma once
// The base bar's title label is made 44 wide: a title of more than two characters needs the
// label as wide as its one line and the bar laid out again.

#include <cmath>
#include <string>

#include "ui/base/BaseViewController.h"

inline void setFittedTitle(BaseViewController& page, const std::string& title) {
    page.setTitle(title);
    if (page.titleLabel) {
        CGRect frame = page.titleLabel->frame();
        frame.size.width = std::ceil(page.titleLabel->sizeThatFits({0, 0}).width);
        page.titleLabel->setFrame(frame);
    }
    if (page.customNavBar) page.customNavBar->reloadItemViews();
}
