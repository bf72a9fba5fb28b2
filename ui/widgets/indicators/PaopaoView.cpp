/*
 * Puts a dimming layer over a view controller's view, with a stretchable bubble picture on it that
 * holds the caller's content, and fades the two in and out together. didInit attaches the layer
 * while it is still transparent, so nothing is seen until show raises both alphas. The bubble
 * exists only after didInit, and setContentView relies on it. A touch that reaches the layer goes
 * to dismiss, which fades it and then takes it out of the target's view.
 */
#include "ui/widgets/indicators/PaopaoView.h"

#include <algorithm>

#include "platform/uikit/images/UIImage.h"
#include "ui/widgets/categories/UIView+Basic.h"

// Static because it runs before the object is built, as an argument of the delegated constructor.
// A 320-wide view gives x = 160, and didInit then puts the bubble's left edge at 160 - 69 = 91.
CGPoint PaopaoView::topMiddle(const Ref<UIViewController>& target) {
    return {target ? UIView_Basic::current_w(target->view()) / 2 : 0, 0};
}

PaopaoView::PaopaoView(const Ref<UIViewController>& target, std::function<void()> dismissBlock)
    : PaopaoView(target, topMiddle(target), std::move(dismissBlock)) {}

PaopaoView::PaopaoView(const Ref<UIViewController>& t, CGPoint position, std::function<void()> dismissBlock)
    : UIView(CGRectZero),
      target(t),
      disBlock(std::move(dismissBlock)),
      position_(position) {}

void PaopaoView::didInit() {
    UIView::didInit();
    if (target) {
        setFrame(target->view()->bounds());
        target->view()->addSubview(self<PaopaoView>());
    }
    setAlpha(0);
    setBackgroundColor(UIColor::blackColor()->colorWithAlphaComponent(0.3));
    auto picture = UIImage::imageNamed("bg_paopao.png");
    bubble_ = make<UIImageView>(CGRectMake(position_.x - kBubbleWidth / 2, position_.y, kBubbleWidth, kBubbleHeight));
    if (picture) bubble_->setImage(picture->resizableImageWithCapInsets({23, 34, 23, 34}));
    // Image views ignore touches by default, which would also cut off any controls in the content
    // view.
    bubble_->userInteractionEnabled = true;
    bubble_->setAlpha(0);
    addSubview(bubble_);
}

void PaopaoView::setContentView(const Ref<UIView>& view) {
    contentView_ = view;
    if (view) bubble_->addSubview(view);
}

void PaopaoView::show() {
    Weak<PaopaoView> weak = weakSelf<PaopaoView>();
    UIView::animateWithDuration(0.4, [weak] {
        auto me = weak.lock();
        if (!me) return;
        if (me->target) {
            const auto& siblings = me->target->view()->subviews();
            // A finished dismiss has removed the overlay, so showing it again must attach it; the
            // search skips this when it is still attached.
            if (std::find(siblings.begin(), siblings.end(), me) == siblings.end()) me->target->view()->addSubview(me);
        }
        me->bubble_->setAlpha(1);
        me->setAlpha(1);
    });
}

void PaopaoView::dismiss() {
    // The closure runs as the fade starts, not when the overlay has gone.
    if (disBlock) disBlock();
    Weak<PaopaoView> weak = weakSelf<PaopaoView>();
    UIView::animateWithDuration(
        0.25,
        [weak] {
            if (auto me = weak.lock()) {
                me->bubble_->setAlpha(0);
                me->setAlpha(0);
            }
        },
        [weak](bool finished) {
            // An interrupted fade leaves the overlay in place, transparent.
            if (auto me = weak.lock(); me && finished) me->removeFromSuperview();
        });
}

void PaopaoView::touchesBegan(const UITouchSet&, const Ref<UIEvent>&) { dismiss(); }
