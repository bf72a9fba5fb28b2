#pragma once
// The notice banner over a table: the title on a light orange ground, inset 5 points at the top
// and bottom and by the side margin, and an optional close button at the top right.

#include <string>

#include "platform/uikit/controls/UIButton.h"
#include "platform/uikit/text/UILabel.h"
#include "platform/uikit/scrolling/UITableViewCell.h"

class VXPTableViewTitleHeaderFooterView : public UITableViewHeaderFooterView {
public:
    VXPTableViewTitleHeaderFooterView() : UITableViewHeaderFooterView(std::nullopt) {}
    explicit VXPTableViewTitleHeaderFooterView(CGRect frame);
    explicit VXPTableViewTitleHeaderFooterView(std::optional<std::string> reuseIdentifier)
        : UITableViewHeaderFooterView(std::move(reuseIdentifier)) {}
    void didInit() override;

    Ref<UILabel> titleLabel;
    // Made on first use.
    Ref<UIButton> closeButton();

    // The height the banner needs for a title at the screen's width, plus 1.
    static CGFloat viewHeightWithTitle(const std::string& title);

private:
    Ref<UIButton> closeButton_;
};
