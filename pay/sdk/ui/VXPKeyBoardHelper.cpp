#include "pay/sdk/ui/VXPKeyBoardHelper.h"

#include <algorithm>

#include "platform/uikit/UIApplication.h"
#include "platform/uikit/editing/UIKeyboard.h"
#include "platform/uikit/UIWindow.h"

void VXPKeyBoardHelper::addKeyBoardObserver() {
    removeKeyBoardObserver();
    auto center = NSNotificationCenter::defaultCenter();
    auto me = self<VXPKeyBoardHelper>();
    center->addObserver(me, &VXPKeyBoardHelper::keyboardShow, UIKeyboardWillShowNotification);
    center->addObserver(me, &VXPKeyBoardHelper::keyboardHidden, UIKeyboardWillHideNotification);
}

void VXPKeyBoardHelper::removeKeyBoardObserver() { NSNotificationCenter::defaultCenter()->removeObserver(this); }

Ref<UIView> VXPKeyBoardHelper::findFirstResponderBeneathView(const Ref<UIView>& view) {
    if (!view) return nullptr;
    for (const auto& sub : view->subviews()) {
        if (sub->isFirstResponder()) return sub;
        if (auto found = findFirstResponderBeneathView(sub)) return found;
    }
    return nullptr;
}

void VXPKeyBoardHelper::keyboardShow(const NSNotification& notification) {
    auto scroll = scrollView.lock();
    if (!scroll) return;
    CGFloat keyboard = UIKeyboardFrameFromUserInfo(notification.userInfo, UIKeyboardFrameEndUserInfoKey).size.height;
    UIEdgeInsets inset = scroll->contentInset();
    Ref<UIWindow> window;
    if (auto delegate = UIApplication::sharedApplication()->currentDelegate()) window = delegate->window();
    // Shown outside the delegate's window (a window of its own): the window it is in.
    if (!window) window = scroll->window();
    CGFloat gap = 0;
    if (window) {
        CGRect frame = scroll->superview() ? scroll->superview()->convertRectToView(scroll->frame(), window) : scroll->frame();
        gap = std::max<CGFloat>(0, window->bounds().size.height - (frame.origin.y + frame.size.height));
    }
    inset.bottom = keyboard - gap;
    scroll->setContentInset(inset);
    scroll->setScrollIndicatorInsets(inset);

    Ref<UIView> responder = findFirstResponderBeneathView(scroll);
    if (!responder) return;
    Ref<UIView> direct = responder;
    while (direct->superview() && direct->superview() != scroll) direct = direct->superview();
    CGRect field =
        responder == direct ? responder->frame() : responder->superview()->convertRectToView(responder->frame(), scroll);
    CGFloat y = field.origin.y + field.size.height - (scroll->frame().size.height - inset.top - inset.bottom);
    scroll->setContentOffset({0, std::max<CGFloat>(0, y)}, true);
}

void VXPKeyBoardHelper::keyboardHidden(const NSNotification&) {
    auto scroll = scrollView.lock();
    if (!scroll) return;
    scroll->setContentInset({});
    scroll->setScrollIndicatorInsets({});
}
