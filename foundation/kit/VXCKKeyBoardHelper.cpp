#include "foundation/kit/VXCKKeyBoardHelper.h"

#include "platform/uikit/UIApplication.h"
#include "platform/uikit/editing/UIKeyboard.h"
#include "platform/uikit/UIWindow.h"

VXCKKeyBoardHelper::~VXCKKeyBoardHelper() { NSNotificationCenter::defaultCenter()->removeObserver(this); }

void VXCKKeyBoardHelper::addKeyBoardObserver() {
    auto center = NSNotificationCenter::defaultCenter();
    center->removeObserver(this);
    auto me = self<VXCKKeyBoardHelper>();
    center->addObserver(me, &VXCKKeyBoardHelper::keyboardShow, UIKeyboardWillShowNotification);
    center->addObserver(me, &VXCKKeyBoardHelper::keyboardHidden, UIKeyboardWillHideNotification);
}

void VXCKKeyBoardHelper::removeKeyBoardObserver() { NSNotificationCenter::defaultCenter()->removeObserver(this); }

Ref<UIView> VXCKKeyBoardHelper::findFirstResponderBeneathView(const Ref<UIView>& view) {
    if (!view) return nullptr;
    for (const auto& child : view->subviews()) {
        if (child->isFirstResponder()) return child;
        if (auto found = findFirstResponderBeneathView(child)) return found;
    }
    return nullptr;
}

void VXCKKeyBoardHelper::keyboardShow(const NSNotification& notification) {
    auto scroll = scrollView.lock();
    if (!scroll) return;
    CGFloat K = UIKeyboardFrameFromUserInfo(notification.userInfo, UIKeyboardFrameEndUserInfoKey).size.height;
    UIEdgeInsets current = scroll->contentInset();
    CGFloat T = current.top, L = current.left, R = current.right;

    auto app = UIApplication::sharedApplication();
    Ref<UIWindow> window;
    if (auto delegate = app->currentDelegate()) window = delegate->window();
    if (!window) window = app->keyWindow();  // no delegate window (a bare host)
    CGFloat H = window ? window->bounds().size.height : 0;
    // The frame rectangle read in the view's own coordinates, then taken to the window.
    CGRect F = scroll->convertRectToView(scroll->frame(), window);
    CGFloat O = scroll->contentOffset().y;
    CGFloat gap = H - F.size.height - F.origin.y - O;
    CGFloat B = gap > 0 ? K - gap : K;

    UIEdgeInsets insets{T, L, B, R};
    scroll->setContentInset(insets);
    scroll->setScrollIndicatorInsets(insets);

    auto responder = findFirstResponderBeneathView(scroll);
    if (!responder) return;
    CGRect frame = responder->frame();
    auto parent = responder->superview();
    if (parent && parent != scroll) frame = scroll->convertRectFromView(frame, parent);
    CGFloat Y = CGRectGetMaxY(frame) - (scroll->frame().size.height - T - B);
    if (Y <= 0) Y = 0;
    scroll->setContentOffset(CGPoint{0, Y}, true);
}

void VXCKKeyBoardHelper::keyboardHidden(const NSNotification&) {
    auto scroll = scrollView.lock();
    if (!scroll) return;
    scroll->setContentInset(UIEdgeInsetsZero);
    scroll->setScrollIndicatorInsets(UIEdgeInsetsZero);
}
