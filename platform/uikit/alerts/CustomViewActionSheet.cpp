/*
 * Runs a modal sheet as a pair of guarded transitions on visible_: showing sets it and slides the
 * content in, dismissing clears it and reports the index. The tap recognizer set up at init leads
 * to the same dismissal, and the sheet, as its delegate, decides which touches it gets.
 */
#include "platform/uikit/alerts/CustomViewActionSheet.h"

#include "platform/uikit/drawing/UIColor.h"
#include "platform/uikit/events/UITapGestureRecognizer.h"
#include "platform/uikit/events/UITouch.h"

void CustomViewActionSheet::didInit() {
    UIView::didInit();
    setBackgroundColor(UIColor::colorWithWhite(0, 0.4));
    autoresizingMask = UIViewAutoresizingFlexibleWidth | UIViewAutoresizingFlexibleHeight;
    auto tap = make<UITapGestureRecognizer>(self<CustomViewActionSheet>(), &CustomViewActionSheet::dimmedAreaTapped);
    tap->delegate = weakSelf<UIGestureRecognizerDelegate>();
    addGestureRecognizer(tap);
    if (customView_) addSubview(customView_);
}

void CustomViewActionSheet::showInView(const Ref<UIView>& view, bool animated) {
    if (!view || visible_) return;
    const CGRect bounds = view->bounds();
    setFrame(bounds);
    setAlpha(1);
    visible_ = true;
    view->addSubview(self<UIView>());
    if (!customView_) return;
    const CGFloat height = customView_->frame().size.height;
    customView_->autoresizingMask = UIViewAutoresizingFlexibleWidth | UIViewAutoresizingFlexibleTopMargin;
    // Starts with the content's top at the view's bottom edge: in a 480-high view, content 200
    // high moves from y 480 to 280.
    customView_->setFrame(CGRect{0, bounds.size.height, bounds.size.width, height});
    Ref<UIView> content = customView_;
    const CGRect shown{0, bounds.size.height - height, bounds.size.width, height};
    auto slide = [content, shown] { content->setFrame(shown); };
    if (animated) UIView::animateWithDuration(kAnimationDuration, slide);
    else slide();
}

void CustomViewActionSheet::dismissWithClickedButtonIndex(long buttonIndex, bool animated) {
    if (!visible_) return;
    // Cleared first, so a second tap during the fade returns above and the handler isn't called
    // twice.
    visible_ = false;
    Ref<UIView> me = self<UIView>();
    if (animated)
        UIView::animateWithDuration(
            kAnimationDuration, [me] { me->setAlpha(0); }, [me](bool) { me->removeFromSuperview(); });
    else removeFromSuperview();
    // Called outside the completion block, so it doesn't wait for the fade. The local copy lets
    // the handler replace didDismissHandler while running.
    if (auto handler = didDismissHandler) handler(buttonIndex);
}

bool CustomViewActionSheet::gestureRecognizer_shouldReceiveTouch(const Ref<UIGestureRecognizer>&, const Ref<UITouch>& touch) {
    auto touched = touch ? touch->view.lock() : nullptr;
    return !(touched && customView_ && touched->isDescendantOfView(customView_));
}

void CustomViewActionSheet::dimmedAreaTapped() { dismissWithClickedButtonIndex(-1, true); }
