/*
 * Shows a tip bubble on a view that fills its container. The bubble image and the label are
 * siblings placed in that view's coordinates, and they join it only in showInView, which also
 * draws the bubble and starts the growing animation. The arrow distance feeds both the placement
 * and the animation's anchor, so it is set before setCGPoint, and both before showing. Dismissal
 * plays the reverse animation and then removes the view.
 */
#include "ui/basewidgets/ShowInfoCornerView.h"

#include "platform/uikit/animation/CAAnimation.h"
#include "platform/uikit/UIApplication.h"
#include "platform/uikit/text/UIFont.h"
#include "platform/uikit/events/UITapGestureRecognizer.h"
#include "platform/uikit/UIWindow.h"
#include "ui/base/popups/BlackCornerPopView.h"

namespace {
// Anchors a layer at its top edge, `x` points from its left, without moving its frame.
void anchorAtTop(const Ref<CALayer>& layer, double x) {
    // The frame is read first because a new anchor point alone would shift the layer. With a left
    // edge of 20, a width of 120 and x = 80, the anchor is 80 / 120 and the position 100, which
    // puts the left edge back at 20. A zero width uses anchor 0 instead of dividing by it.
    CGRect frame = layer->frame();
    double width = frame.size.width;
    layer->setAnchorPoint({width > 0 ? x / width : 0, 0});
    layer->setPosition({frame.origin.x + x, frame.origin.y});
}
}  // namespace

ShowInfoCornerView::ShowInfoCornerView() : BaseView(CGRectZero) {}

void ShowInfoCornerView::didInit() {
    BaseView::didInit();
    distance = 80;
    isDissmissWhenTap = false;
    setupSubview();
}

// Makes the bubble and label without adding them to this view; hitTest relies on that to ignore
// touches until the tip is shown.
void ShowInfoCornerView::setupSubview() {
    backView_ = make<AwardImageView>(CGRectMake(0, 0, 120, 100));
    backView_->setAlpha(0.8);
    backView_->addGestureRecognizer(make<UITapGestureRecognizer>(self<ShowInfoCornerView>(), &ShowInfoCornerView::tapDissmiss));
    label_ = make<UILabel>(CGRectMake(10, 12, 100, 86));
    label_->textColor = UIColor::whiteColor();
    label_->setFont(UIFont::systemFontOfSize(12));
    label_->setNumberOfLines(0);
    label_->setBackgroundColor(UIColor::clearColor());
}

void ShowInfoCornerView::setDataStr(const std::string& text) {
    dataStr_ = text;
    label_->setText(text);
}

// The arrow is part of the bubble's drawn image, so a new distance needs a redraw.
void ShowInfoCornerView::setCornerDistance(double value) {
    distance = value;
    backView_->setCornerLength(value);
    backView_->drawImage();
}

// Keeps the label's margins: a size of 200 by 60 gives a label of 180 by 46.
void ShowInfoCornerView::setViewSize(CGSize size) {
    CGRect b = backView_->frame();
    backView_->setFrame(CGRectMake(b.origin.x, b.origin.y, size.width, size.height));
    CGRect l = label_->frame();
    label_->setFrame(CGRectMake(l.origin.x, l.origin.y, size.width - 20, size.height - 14));
}

// Puts the bubble's left edge `distance` before the point, so the tip lands on it: x = 100 with a
// distance of 80 gives 20, and the label starts at 30. The label's y is left for showInView to
// set.
void ShowInfoCornerView::setCGPoint(CGPoint point) {
    CGRect b = backView_->frame();
    backView_->setFrame(CGRectMake(point.x - distance, point.y, b.size.width, b.size.height));
    CGRect l = label_->frame();
    label_->setFrame(CGRectMake(point.x - distance + 10, l.origin.y, l.size.width, l.size.height));
}

void ShowInfoCornerView::show() { showInView(nullptr); }

void ShowInfoCornerView::showInView(const Ref<UIView>& view) {
    Ref<UIView> container = view;
    if (!container) container = UIApplication::sharedApplication()->keyWindow();
    // With neither a view nor a key window, nothing is shown.
    if (!container) return;
    container->addSubview(self<ShowInfoCornerView>());
    setFrame(container->bounds());
    addSubview(backView_);
    addSubview(label_);
    CGRect b = backView_->frame();
    // Derived again from the bubble's final frame, so the text follows whichever setters ran
    // before.
    label_->setFrame(CGRectMake(b.origin.x + 10, b.origin.y + 12, b.size.width - 20, b.size.height - 14));
    backView_->drawImage();
    // Both grow out of the arrow's tip.
    for (const auto& layer : {backView_->layer(), label_->layer()}) {
        anchorAtTop(layer, distance);
        layer->addAnimation(BlackCornerPopView::theAnimationWithDuration(0.2, 0.01, 1), kAnimationKey);
    }
}

// The recognizer is attached at all times and the flag is read at the tap, so it can be changed
// while the tip is showing.
void ShowInfoCornerView::tapDissmiss() {
    if (isDissmissWhenTap) dissmiss();
}

void ShowInfoCornerView::dissmiss() {
    // The delayed calls hold the view weakly, so they neither keep it alive nor run after it is
    // gone. Removal comes at 0.24 seconds, just before the 0.25-second animations end.
    Weak<ShowInfoCornerView> weak = weakSelf<ShowInfoCornerView>();
    performSelector("tableViewAnimation", 0, [weak] {
        if (auto me = weak.lock()) me->tableViewAnimation();
    });
    performSelector("removeFromSuperview", 0.24, [weak] {
        if (auto me = weak.lock()) me->removeFromSuperview();
    });
}

void ShowInfoCornerView::tableViewAnimation() {
    auto labelLayer = label_->layer();
    CGPoint p = labelLayer->position();
    labelLayer->setPosition({p.x, p.y - 3});
    for (const auto& layer : {backView_->layer(), labelLayer}) {
        // Uses the same key as the growing animation, so it replaces one that is still running.
        layer->addAnimation(BlackCornerPopView::theAnimationWithDuration(0.25, 1, 0.03), kAnimationKey);
        auto fade = CABasicAnimation::animationWithKeyPath("opacity");
        fade->toValue = 0.01;
        fade->duration = 0.25;
        fade->timingFunction = kCAMediaTimingFunctionEaseInEaseOut;
        // The layer's own opacity is not changed, so the faded value has to be held after the end
        // or the layer would jump back to full strength.
        fade->removedOnCompletion = false;
        fade->fillMode = kCAFillModeForwards;
        layer->addAnimation(fade, "opacity");
    }
}

Ref<UIView> ShowInfoCornerView::hitTest(CGPoint point, const Ref<UIEvent>& event) {
    if (isHidden() || !userInteractionEnabled || !backView_ || backView_->superview().get() != this) return nullptr;
    // A hit test expects the point in the receiver's own coordinates. The label is never asked, so
    // a tap on the text also reaches the bubble and its recognizer.
    CGPoint inBubble = convertPointToView(point, backView_);
    return backView_->hitTest(inBubble, event);
}
