/*
 * Shows an error reason in the middle of the screen, with an icon above and a reload button below.
 * The views are made by their getters on first use, so the setters work before the view has
 * loaded; viewDidLoad then places the same objects. A tap on the button runs the one stored
 * action.
 */
#include "pay/sdk/screens/VXPErrorViewController.h"

#include "pay/sdk/ui/VXPUIApperance.h"
#include "platform/uikit/layout/Constraints.h"

Ref<UIImageView> VXPErrorViewController::iconImageView() {
    if (!icon_) icon_ = make<UIImageView>();
    return icon_;
}

Ref<UILabel> VXPErrorViewController::errorReasonLabel() {
    if (reason_) return reason_;
    auto look = VXPUIApperance::shareInstance();
    reason_ = make<UILabel>();
    reason_->setFont(look->midFont);
    reason_->textColor = look->darkTextColor;
    reason_->textAlignment = NSTextAlignmentCenter;
    reason_->setNumberOfLines(0);
    reason_->setBackgroundColor(UIColor::clearColor());
    return reason_;
}

Ref<UIButton> VXPErrorViewController::reloadButton() {
    if (reload_) return reload_;
    auto look = VXPUIApperance::shareInstance();
    reload_ = make<UIButton>();
    reload_->setTitle(std::string("重新加载"), UIControlStateNormal);
    reload_->setTitleColor(look->darkTextColor, UIControlStateNormal);
    reload_->layer()->cornerRadius = 3;
    reload_->layer()->borderWidth = 0.5;
    reload_->layer()->borderColor = look->heavyLineColor;
    // The button calls a method of this controller and not the action directly, so the action can
    // be set or replaced after the button exists.
    reload_->addTarget(self<VXPErrorViewController>(), &VXPErrorViewController::reloadTapped, UIControlEventTouchUpInside);
    return reload_;
}

void VXPErrorViewController::viewDidLoad() {
    auto look = VXPUIApperance::shareInstance();
    auto label = errorReasonLabel();
    auto icon = iconImageView();
    auto button = reloadButton();
    for (const auto& v : std::vector<Ref<UIView>>{label, icon, button}) view()->addSubview(v);
    // The label is the anchor: it has no fixed height, so a longer reason grows up and down from
    // the centre and pushes the icon and button apart.
    Constraints::centerInSuperview(label, NSLayoutAttributeCenterY);
    Constraints::pinEdgeToSuperview(label, NSLayoutAttributeLeft, look->leftAndRightMargin);
    Constraints::pinEdgeToSuperview(label, NSLayoutAttributeRight, look->leftAndRightMargin);
    Constraints::setSize(icon, {110, 74});
    Constraints::centerInSuperview(icon, NSLayoutAttributeCenterX);
    // Negative because the icon's bottom lies 25 points above the label's top.
    Constraints::pinEdgeToEdgeOfView(icon, NSLayoutAttributeBottom, label, NSLayoutAttributeTop, -25);
    Constraints::setSize(button, {130, 44});
    Constraints::centerInSuperview(button, NSLayoutAttributeCenterX);
    Constraints::pinEdgeToEdgeOfView(button, NSLayoutAttributeTop, label, NSLayoutAttributeBottom, 40);
}

void VXPErrorViewController::setIconImage(const Ref<UIImage>& image) { iconImageView()->setImage(image); }

void VXPErrorViewController::setErrorReason(const std::string& reason) { errorReasonLabel()->setText(reason); }

// Holds a single action: a second call replaces the first, and an empty one makes the button do
// nothing.
void VXPErrorViewController::addTarget(std::function<void()> action) { action_ = std::move(action); }

void VXPErrorViewController::hiddenRefreshButton(bool hidden) { reloadButton()->setHidden(hidden); }

void VXPErrorViewController::reloadTapped() {
    if (action_) action_();
}
