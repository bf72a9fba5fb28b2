/*
 * Runs in two phases: a repeating timer raises `anglePer_` from 0 to 1 while drawRect() strokes
 * the matching part of the arc, then tick() drops the timer and hands over to a layer rotation.
 * `isAnimating_` spans both phases, so a second start is ignored until stopAnimation() runs.
 * Stopping ends the timer at once but clears the arc and the rotation only after the fade.
 */
#include "ui/widgets/indicators/HYCircleLoadingView.h"

#include <cmath>

#include "platform/uikit/animation/CAAnimation.h"
#include "platform/uikit/drawing/CGContext.h"
#include "ui/widgets/categories/UIColor+VXCommon.h"

HYCircleLoadingView::HYCircleLoadingView(CGRect frame) : UIView(frame) {}

HYCircleLoadingView::~HYCircleLoadingView() {
    if (timer_) timer_->invalidate();
}

void HYCircleLoadingView::didInit() {
    UIView::didInit();
    setBackgroundColor(UIColor::clearColor());
}

void HYCircleLoadingView::setAnglePer(double anglePer) {
    anglePer_ = anglePer;
    setNeedsDisplay();
}

void HYCircleLoadingView::startAnimation() {
    if (isAnimating_) return;
    isAnimating_ = true;
    setAnglePer(0);
    Weak<HYCircleLoadingView> weak = weakSelf<HYCircleLoadingView>();
    // The timer holds the view weakly, so a spinner that goes stops its timer with it.
    timer_ = NSTimer::scheduledTimerWithTimeInterval(0.02, true, [weak](const Ref<NSTimer>&) {
        if (auto me = weak.lock()) me->tick();
    });
}

void HYCircleLoadingView::tick() {
    // It takes 34 steps of 0.03 to pass 1 (33 reach 0.99), about 0.68 seconds; the overshoot is
    // then cut back to 1.
    setAnglePer(anglePer_ + 0.03);
    if (anglePer_ < 1) return;
    setAnglePer(1);
    if (timer_) timer_->invalidate();
    timer_.reset();
    startRotation();
}

void HYCircleLoadingView::startRotation() {
    auto rotation = CABasicAnimation::animationWithKeyPath("transform.rotation.z");
    rotation->fromValue = 0.0;
    rotation->toValue = 2 * M_PI;
    rotation->duration = 1;
    rotation->repeatCount = HUGE_VALF;
    layer()->addAnimation(rotation, kRotationKey);
}

void HYCircleLoadingView::stopAnimation() {
    isAnimating_ = false;
    if (timer_ && timer_->isValid()) timer_->invalidate();
    timer_.reset();
    Weak<HYCircleLoadingView> weak = weakSelf<HYCircleLoadingView>();
    UIView::animateWithDuration(
        0.3,
        [weak] {
            if (auto me = weak.lock()) me->setAlpha(0);
        },
        [weak](bool) {
            auto me = weak.lock();
            if (!me) return;
            // Reset only once the view has faded, so the arc is not seen vanishing; alpha then
            // returns to 1 with an arc of zero length.
            me->setAnglePer(0);
            me->layer()->removeAllAnimations();
            me->setAlpha(1);
        });
}

void HYCircleLoadingView::drawRect(CGRect) {
    if (anglePer_ < 0) anglePer_ = 0;
    CGContextRef c = UIGraphicsGetCurrentContext();
    const CGFloat width = lineWidth == 0 ? 1 : lineWidth;
    CGRect b = bounds();
    CGContextSetLineWidth(c, width);
    CGContextSetStrokeColorWithColor(c, lineColor ? lineColor : UIColor_VXCommon::vx_orange());
    CGContextBeginPath(c);
    const CGFloat start = 2 * M_PI / 3;
    // Starts at 120 degrees and sweeps at most 330 for a full `anglePer_` of 1, leaving a
    // 30-degree gap just left of the bottom. The radius is inset by the whole line width: a
    // 40-point view with a 2-point line gives 18.
    CGContextAddArc(c, CGRectGetMidX(b), CGRectGetMidY(b), b.size.width / 2 - width, start, start + anglePer_ * 5.759586531581287,
                    0);
    CGContextStrokePath(c);
}
