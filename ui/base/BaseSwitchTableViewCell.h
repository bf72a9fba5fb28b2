#pragma once
// The settings row: a title on the left and a switch on the right, no selection highlight.
#include <functional>
#include <string>

#include "platform/uikit/text/UILabel.h"
#include "platform/uikit/controls/UISwitch.h"
#include "platform/uikit/scrolling/UITableViewCell.h"

class BaseSwitchTableViewCell : public UITableViewCell {
public:
    using UITableViewCell::UITableViewCell;

    const std::string& title() const { return title_; }
    // Shown from the next layout pass.
    void setTitle(const std::string& title);
    Ref<UILabel> titleLabel;
    Ref<UISwitch> switchView;
    bool isNeedLine = false;  // stored only

    // The handler hears every change of state, the user's and one made by setOn, and not a
    // setOn to the state the switch already has. Setting a handler replaces the previous one.
    void setDidChangeHandler(std::function<void(bool on)> handler) { didChangeHandler_ = std::move(handler); }
    void setOn(bool on, bool animated = false);
    bool isOn() const { return switchView && switchView->isOn(); }

    virtual void setUpView();
    void layoutSubviews() override;
    void didInit() override;

private:
    void switchValueChanged();
    std::string title_;
    std::function<void(bool)> didChangeHandler_;
};
