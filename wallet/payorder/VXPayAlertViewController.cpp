/*
 * Keeps the alert's box clear of the keyboard while the code field has the focus. Construction
 * hands the base a new panel, and didInit takes it back as payPanelView and subscribes to the
 * keyboard notifications. A frame change records the keyboard's height and animates the box to
 * raisedCenter, and hiding animates it back to the base's resting centre. Rotation and size
 * changes reuse the recorded height and move the box without animation.
 */
#include "wallet/payorder/VXPayAlertViewController.h"

#include "platform/uikit/editing/UIKeyboard.h"

namespace {
constexpr CGPoint kPortraitOffset{0, -200};
constexpr long kShowAnimation = 3;

Ref<VXPayPanelView> newPanel() {
    return make<VXPayPanelView>(
        CGRectMake(0, 0, TitledContentAlertController::kDefaultContentWidth, VXPayPanelView::heightForView()));
}
}  // namespace

VXPayAlertViewController::VXPayAlertViewController(std::string title, Ref<UIView>)
    : TitledContentAlertController(std::move(title), newPanel()) {}

VXPayAlertViewController::~VXPayAlertViewController() { NSNotificationCenter::defaultCenter()->removeObserver(this); }

void VXPayAlertViewController::didInit() {
    TitledContentAlertController::didInit();
    // The cast holds because the constructor passes nothing but newPanel() as content.
    payPanelView = std::static_pointer_cast<VXPayPanelView>(contentView());
    auto me = self<VXPayAlertViewController>();
    auto center = NSNotificationCenter::defaultCenter();
    center->addObserver(me, &VXPayAlertViewController::keyboardWillChangeFrame, UIKeyboardWillChangeFrameNotification, nullptr);
    center->addObserver(me, &VXPayAlertViewController::keyboardWillHide, UIKeyboardWillHideNotification, nullptr);
}

void VXPayAlertViewController::showWithAnimationType(long) {
    TitledContentAlertController::showWithAnimationType(kShowAnimation, kPortraitOffset, {0, 0});
    // Focusing the field brings up the keyboard, whose notification then raises the box.
    payPanelView->becomeFirstResponder();
}

CGPoint VXPayAlertViewController::raisedCenter() const {
    const CGFloat height = wrapperView ? wrapperView->bounds().size.height : 0;
    // With a wrapper 568 high and a keyboard of 218, the 350 left give a centre at 200, a little
    // below the middle (175) of the free strip.
    return {alertView ? alertView->center().x : 0, (height - keyboardBoundHeight) * 4 / 7};
}

void VXPayAlertViewController::keyboardWillChangeFrame(const NSNotification& notification) {
    // Keyboards raised for other fields are ignored, as are notifications that come before the box
    // exists.
    if (!payPanelView->isFirstResponder() || !alertView) return;
    const CGRect frame = UIKeyboardFrameFromUserInfo(notification.userInfo, UIKeyboardFrameEndUserInfoKey);
    keyboardBoundHeight = isLandscape() ? frame.size.width : frame.size.height;
    const double duration = jsonDouble(notification.userInfo, UIKeyboardAnimationDurationUserInfoKey);
    // The animation holds the controller weakly, so a pending block doesn't keep a dismissed alert
    // alive.
    Weak<VXPayAlertViewController> weak = weakSelf<VXPayAlertViewController>();
    UIView::animateWithDuration(
        duration, 0, UIViewAnimationOptionBeginFromCurrentState,
        [weak] {
            if (auto me = weak.lock()) me->alertView->setCenter(me->raisedCenter());
        },
        nullptr);
}

void VXPayAlertViewController::keyboardWillHide(const NSNotification& notification) {
    if (!payPanelView->isFirstResponder() || !alertView) return;
    const double duration = jsonDouble(notification.userInfo, UIKeyboardAnimationDurationUserInfoKey);
    Weak<VXPayAlertViewController> weak = weakSelf<VXPayAlertViewController>();
    UIView::animateWithDuration(
        duration, 0, UIViewAnimationOptionBeginFromCurrentState,
        [weak] {
            if (auto me = weak.lock()) me->alertView->setCenter(me->restingCenter());
        },
        nullptr);
}

void VXPayAlertViewController::viewWillTransitionToSize(CGSize) {
    // Uses the height from the last frame notification; a later one corrects it if the keyboard
    // changes size.
    if (payPanelView->isFirstResponder() && alertView) alertView->setCenter(raisedCenter());
}

void VXPayAlertViewController::didRotateFromInterfaceOrientation(UIInterfaceOrientation) {
    if (payPanelView->isFirstResponder() && alertView) alertView->setCenter(raisedCenter());
}
