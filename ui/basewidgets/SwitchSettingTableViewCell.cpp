/*
 * Builds a settings row whose switch reports the user's changes to a weakly held delegate.
 * setUpView makes the views; the setters store values, and layoutSubviews measures the title and
 * places it and the line by frames, while the switch is placed by constraints. A changed name
 * therefore appears at the next layout pass, but the switch state and line colour change at once.
 */
#include "ui/basewidgets/SwitchSettingTableViewCell.h"

#include "platform/uikit/layout/Constraints.h"
#include "platform/uikit/text/UIFont.h"
#include "ui/widgets/categories/UIColor+VXCommon.h"
#include "ui/widgets/categories/UILabel+utils.h"

namespace {
constexpr CGFloat kTitleX = 15, kTitleY = 13, kTitleHeight = 16, kSwitchRightInset = 13, kLineHeight = 0.5;
}  // namespace

// The line is turned on after the base setup, since its colour can be set only once lineLabel
// exists.
void SwitchSettingTableViewCell::didInit() {
    BaseTableViewCell::didInit();
    if (plainInit_) setIsNeedLine(true);
}

void SwitchSettingTableViewCell::setUpView() {
    backView = make<UIView>();
    backView->setBackgroundColor(UIColor::whiteColor());
    contentView()->addSubview(backView);
    titleLabel = make<UILabel>(CGRectZero);
    titleLabel->setFont(UIFont::systemFontOfSize(16));
    titleLabel->textColor = UIColor_VXCommon::vx_grey_500();
    titleLabel->setBackgroundColor(UIColor::clearColor());
    backView->addSubview(titleLabel);
    switch_ = make<UISwitch>();
    switch_->setBackgroundColor(UIColor::clearColor());
    switch_->addTarget(self<SwitchSettingTableViewCell>(), &SwitchSettingTableViewCell::switchChangeEvent,
                       UIControlEventValueChanged, "switchChangeEvent");
    backView->addSubview(switch_);
    // The constraints refer to the superview, so the switch must already be in backView. They keep
    // it 13 points from the right and centred at any row size, which is why layoutSubviews leaves
    // it alone.
    Constraints::pinEdgeToSuperview(switch_, NSLayoutAttributeRight, kSwitchRightInset);
    Constraints::centerInSuperview(switch_, NSLayoutAttributeCenterY);
    lineLabel = make<UILabel>(CGRectZero);
    lineLabel->setBackgroundColor(UIColor::clearColor());
    backView->addSubview(lineLabel);
}

void SwitchSettingTableViewCell::setName(const std::string& name) {
    name_ = name;
    setNeedsLayout();
}

// A state set from code: the switch sends no value-changed event for it.
void SwitchSettingTableViewCell::setOn(bool on) {
    if (switch_) switch_->setOn(on, false);
}

void SwitchSettingTableViewCell::setIsNeedLine(bool isNeedLine) {
    isNeedLine_ = isNeedLine;
    // Before the label exists only the flag is stored, and setUpView then starts the line clear.
    if (lineLabel) lineLabel->setBackgroundColor(isNeedLine ? UIColor_VXCommon::vx_grey_200() : UIColor::clearColor());
}

void SwitchSettingTableViewCell::layoutSubviews() {
    BaseTableViewCell::layoutSubviews();
    const CGSize size = bounds().size;
    backView->setFrame({0, 0, size.width, size.height});
    titleLabel->setText(name_);
    titleLabel->setFrame({kTitleX, kTitleY, UILabel_utils::labelLength(titleLabel, name_, titleLabel->font()), kTitleHeight});
    const CGFloat x = titleLabel->frame().origin.x;
    // The line begins under the title: in a 320 by 44 row it starts at 15, is 305 wide and lies at
    // 43.5.
    lineLabel->setFrame({x, backView->frame().size.height - kLineHeight, size.width - x, kLineHeight});
}

void SwitchSettingTableViewCell::switchChangeEvent() {
    // The lock keeps the delegate alive during the call; if it is gone, the change is dropped.
    if (auto listener = delegate.lock()) listener->switchSettingChange(switch_);
}
