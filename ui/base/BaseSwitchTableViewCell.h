#pragma once
// The settings row: a title on the left and a switch on the right, no selection highlight.
#include <string>

#include "platform/uikit/UILabel.h"
#include "platform/uikit/UISwitch.h"
#include "platform/uikit/UITableViewCell.h"

class BaseSwitchTableViewCell : public UITableViewCell {
public:
    using UITableViewCell::UITableViewCell;

    const std::string& title() const { return title_; }
    // Shown from the next layout pass.
    void setTitle(const std::string& title);
    Ref<UILabel> titleLabel;
    Ref<UISwitch> switchView;
    bool isNeedLine = false;  // stored only

    virtual void setUpView();
    void layoutSubviews() override;
    void didInit() override;

private:
    std::string title_;
};
