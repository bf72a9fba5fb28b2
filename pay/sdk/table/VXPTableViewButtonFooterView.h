#pragma once
// A table footer with one full-width action button in the main colour (44 points high in the
// default 84-point view); the owner gives its title and action.

#include <string>

#include "platform/uikit/controls/UIButton.h"
#include "platform/uikit/scrolling/UITableViewCell.h"

class VXPTableViewButtonFooterView : public UITableViewHeaderFooterView {
public:
    // Screen-wide and 84 points high.
    VXPTableViewButtonFooterView();
    explicit VXPTableViewButtonFooterView(CGRect frame);
    explicit VXPTableViewButtonFooterView(std::optional<std::string> reuseIdentifier)
        : UITableViewHeaderFooterView(std::move(reuseIdentifier)) {}
    void didInit() override;

    Ref<UIButton> button;
};
