/*
 * Makes room for the keyboard in a form and keeps the edited field in sight. Keyboard observers,
 * present only between appearing and disappearing, animate the bottom inset of scrollView. The
 * editing callbacks store the field in firstResponse and scroll to it at once, and the end of the
 * show animation scrolls to it again, now with the new inset in place. Until the subclass sets
 * scrollView, no inset or scrolling happens.
 */
#include "ui/base/screens/ScrollableBaseViewController.h"

#include "platform/uikit/editing/UIKeyboard.h"
#include "platform/uikit/UIWindow.h"
#include "ui/base/detail/WidgetKit.h"

namespace {
struct KeyboardAnimation {
    CGRect frame;
    double duration = 0;
    long curve = 0;
};

KeyboardAnimation keyboardAnimation(const NSNotification& n) {
    KeyboardAnimation k;
    // The end frame is where the keyboard comes to rest, whatever its position when the
    // notification is sent.
    k.frame = UIKeyboardFrameFromUserInfo(n.userInfo, UIKeyboardFrameEndUserInfoKey);
    k.duration = jsonDouble(n.userInfo, UIKeyboardAnimationDurationUserInfoKey);
    k.curve = jsonLong(n.userInfo, UIKeyboardAnimationCurveUserInfoKey);
    return k;
}

// Replaces the bottom values and keeps the other sides, so several show notifications in a row do
// not add up.
void setBottomInsets(const Ref<UIScrollView>& scroll, CGFloat bottom) {
    UIEdgeInsets inset = scroll->contentInset();
    inset.bottom = bottom;
    scroll->setContentInset(inset);
    UIEdgeInsets indicators = scroll->scrollIndicatorInsets();
    indicators.bottom = bottom;
    scroll->setScrollIndicatorInsets(indicators);
}
}  // namespace

void ScrollableBaseViewController::viewWillAppear(bool animated) {
    BaseViewController::viewWillAppear(animated);
    registerKeyboardNotification();
}

void ScrollableBaseViewController::viewWillDisappear(bool animated) {
    BaseViewController::viewWillDisappear(animated);
    // Keeps a keyboard opened on another screen from moving this form.
    unregisterKeyboardNotification();
}

void ScrollableBaseViewController::registerKeyboardNotification() {
    auto center = NSNotificationCenter::defaultCenter();
    auto me = self<ScrollableBaseViewController>();
    center->addObserver(me, &ScrollableBaseViewController::keyboardWillShow, UIKeyboardWillShowNotification);
    center->addObserver(me, &ScrollableBaseViewController::keyboardWillHide, UIKeyboardWillHideNotification);
}

void ScrollableBaseViewController::unregisterKeyboardNotification() {
    auto center = NSNotificationCenter::defaultCenter();
    // Removed by name, so observers a subclass adds for other notifications stay.
    center->removeObserver(this, UIKeyboardWillShowNotification);
    center->removeObserver(this, UIKeyboardWillHideNotification);
}

void ScrollableBaseViewController::keyboardWillShow(const NSNotification& notification) {
    const KeyboardAnimation k = keyboardAnimation(notification);
    Weak<ScrollableBaseViewController> weak = self<ScrollableBaseViewController>();
    // UIViewAnimationOptions holds the curve from bit 16 up, so a curve of 1 becomes 65536.
    UIView::animateWithDuration(
        k.duration, 0, static_cast<UIViewAnimationOptions>(k.curve << 16),
        [weak, k] {
            auto me = weak.lock();
            if (!me || !me->scrollView) return;
            auto window = WidgetKit::applicationWindow();
            const CGFloat w = window ? window->frame().size.height : 0;
            const CGRect r = me->scrollView->convertRectToView(me->scrollView->frame(), window);
            const CGFloat y = me->scrollView->contentOffset().y;
            // The converted frame moves with the content, so the offset y is added back; w is the
            // window's height. With a window of 667, a scroll view at 64 with height 603, an
            // offset of 100 and a keyboard of 216, r starts at 28 and the sum is 216 - (667 - 603
            // - 28 - 100) - 64 = 216.
            const CGFloat bottom =
                k.frame.size.height - (w - r.size.height - r.origin.y - y) + me->bottomMargin() - kNavBarHeight;
            setBottomInsets(me->scrollView, bottom);
        },
        [weak](bool finished) {
            auto me = weak.lock();
            if (me && finished && me->firstResponse) me->viewMoveTo(me->firstResponse, true);
        });
    // Called as the animation starts, not when it ends, and with the unshifted curve.
    animationOnKeyboardShow(k.frame.size, k.duration, k.curve);
}

void ScrollableBaseViewController::keyboardWillHide(const NSNotification& notification) {
    const KeyboardAnimation k = keyboardAnimation(notification);
    Weak<ScrollableBaseViewController> weak = self<ScrollableBaseViewController>();
    UIView::animateWithDuration(
        k.duration, 0, static_cast<UIViewAnimationOptions>(k.curve << 16),
        [weak] {
            auto me = weak.lock();
            // Goes to 0, not back to a value from before the keyboard came.
            if (me && me->scrollView) setBottomInsets(me->scrollView, 0);
        },
        nullptr);
    animationOnKeyboardHide(k.duration, k.curve);
}

void ScrollableBaseViewController::textFieldDidBeginEditing(const Ref<UITextField>& textField) {
    firstResponse = textField;
    // Moving between fields may bring no new show notification, so the scroll cannot wait for one.
    viewMoveTo(textField, true);
}

void ScrollableBaseViewController::textViewDidBeginEditing(const Ref<UITextView>& textView) {
    firstResponse = textView;
    viewMoveTo(textView, true);
}

void ScrollableBaseViewController::viewMoveTo(const Ref<UIView>& view, bool animated) {
    if (!view || !scrollView) return;
    // A frame is in its superview's coordinates: a field at 10 inside a row at 300 of the scroll
    // view gives 310.
    const CGRect rect = scrollView->convertRectFromView(view->frame(), view->superview());
    scrollView->scrollRectToVisible(rect, animated);
}

void ScrollableBaseViewController::cancleEidt() {
    // The check avoids loading the view only to end editing in it.
    if (isViewLoaded()) view()->endEditing(true);
}
