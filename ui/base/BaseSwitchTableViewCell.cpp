/*
 * Builds a settings row with a title and a switch, and reports the switch's changes to one
 * handler. didInit prepares the background and calls setUpView, which makes both subviews;
 * layoutSubviews then places them for the current size and puts the stored title in the label. A
 * user's touch and setOn both end in switchValueChanged, which passes on the state the switch has
 * by then.
 */
#include "ui/base/BaseSwitchTableViewCell.h"

#include "platform/uikit/text/UIFont.h"
#include "ui/widgets/categories/UIColor+VXCommon.h"

namespace {
constexpr CGFloat kSwitchWidth = 50;
constexpr CGFloat kSwitchHeight = 30;
constexpr CGFloat kInset = 10;

Ref<UIColor> switchOnTint() { return UIColor::colorWithRed(253 / 255.0, 140 / 255.0, 0, 1); }
}  // namespace

void BaseSwitchTableViewCell::didInit() {
    UITableViewCell::didInit();
    auto background = make<UIView>();
    background->setBackgroundColor(UIColor::whiteColor());
    setBackgroundView(background);
    selectionStyle = UITableViewCellSelectionStyleNone;
    // Virtual: an override must still create switchView and titleLabel, because layoutSubviews
    // uses both unchecked.
    setUpView();
}

void BaseSwitchTableViewCell::setUpView() {
    const CGSize size = bounds().size;
    switchView = make<UISwitch>();
    switchView->setFrame(CGRect{size.width - kInset - kSwitchWidth, size.height / 2 - 15, kSwitchWidth, kSwitchHeight});
    switchView->onTintColor = switchOnTint();
    switchView->addTarget(self<BaseSwitchTableViewCell>(), &BaseSwitchTableViewCell::switchValueChanged,
                          UIControlEventValueChanged, "didChange");
    contentView()->addSubview(switchView);
    titleLabel = make<UILabel>(CGRect{kInset, 0, switchView->frame().origin.x, size.height});
    titleLabel->setFont(UIFont::systemFontOfSize(16));
    titleLabel->setBackgroundColor(UIColor::clearColor());
    titleLabel->textColor = UIColor_VXCommon::vx_grey_600();
    contentView()->addSubview(titleLabel);
}

void BaseSwitchTableViewCell::setTitle(const std::string& title) {
    title_ = title;
    setNeedsDisplay();
}

void BaseSwitchTableViewCell::layoutSubviews() {
    UITableViewCell::layoutSubviews();
    const CGSize size = bounds().size;
    // The 60 is the switch's 50 plus the 10 inset: in a 320 wide row it spans 260 to 310.
    switchView->setFrame(CGRect{size.width - 60, size.height / 2 - 15, kSwitchWidth, kSwitchHeight});
    titleLabel->setText(title_);
    titleLabel->setFrame(CGRect{kInset, 0, switchView->frame().origin.x - kInset, size.height});
}

void BaseSwitchTableViewCell::setOn(bool on, bool animated) {
    if (!switchView || switchView->isOn() == on) return;
    switchView->setOn(on, animated);
    // UISwitch sends no value-changed event for a change made in code, so the handler is told
    // here.
    switchValueChanged();
}

void BaseSwitchTableViewCell::switchValueChanged() {
    // A copy: the handler may attach a new one.
    if (auto handler = didChangeHandler_) handler(switchView->isOn());
}
