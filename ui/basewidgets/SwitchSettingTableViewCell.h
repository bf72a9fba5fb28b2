#pragma once
// A settings row with a title and a switch. The delegate hears the user's changes of the switch
// only: setting `on` from code tells it nothing. Plain construction shows the bottom line; the
// (style, reuse identifier) form leaves it off.

#include <optional>
#include <string>

#include "platform/uikit/text/UILabel.h"
#include "platform/uikit/controls/UISwitch.h"
#include "ui/base/BaseTableViewCell.h"

class SwitchSettingTableViewCellDelegate {
public:
    virtual ~SwitchSettingTableViewCellDelegate() = default;
    // The switch the user changed; its state is the new one.
    virtual void switchSettingChange(const Ref<UISwitch>& sender) { (void)sender; }
};

class SwitchSettingTableViewCell : public BaseTableViewCell {
public:
    SwitchSettingTableViewCell() : BaseTableViewCell(UITableViewCellStyleDefault, std::nullopt), plainInit_(true) {}
    SwitchSettingTableViewCell(UITableViewCellStyle style, std::optional<std::string> reuseIdentifier)
        : BaseTableViewCell(style, std::move(reuseIdentifier)) {}

    const std::string& name() const { return name_; }
    void setName(const std::string& name);
    bool on() const { return switch_ && switch_->isOn(); }
    void setOn(bool on);
    bool isNeedLine() const { return isNeedLine_; }
    void setIsNeedLine(bool isNeedLine);
    Weak<SwitchSettingTableViewCellDelegate> delegate;

    Ref<UIView> backView;
    Ref<UILabel> titleLabel;
    Ref<UISwitch> switch_;
    Ref<UILabel> lineLabel;

    void didInit() override;
    void setUpView() override;
    void layoutSubviews() override;
    void switchChangeEvent();

private:
    bool plainInit_ = false;
    bool isNeedLine_ = false;
    std::string name_;
};
