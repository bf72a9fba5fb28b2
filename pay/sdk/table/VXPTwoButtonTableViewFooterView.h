#pragma once
// A table footer with two equally wide buttons side by side, 10 points apart: an outlined
// secondary one on the left and the primary one on the right, whose ground the owner gives.

#include <string>

#include "platform/uikit/controls/UIButton.h"
#include "platform/uikit/scrolling/UITableViewCell.h"

class VXPTwoButtonTableViewFooterView : public UITableViewHeaderFooterView {
public:
    // Screen-wide and 84 points high.
    VXPTwoButtonTableViewFooterView();
    explicit VXPTwoButtonTableViewFooterView(CGRect frame);
    explicit VXPTwoButtonTableViewFooterView(std::optional<std::string> reuseIdentifier)
        : UITableViewHeaderFooterView(std::move(reuseIdentifier)) {}
    void didInit() override;

    Ref<UIButton> leftButton;
    Ref<UIButton> rightButton;
};
