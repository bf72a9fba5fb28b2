/*
 * Sizes a glowing label to its text and slides it once per call, telling its delegate at the end.
 * A move keeps the size the frame already has, so fixSizeWithFontSize belongs before it. The index
 * is only carried through to the delegate.
 */
#include "ui/widgets/labels/DFMovingLabel.h"

#include <cmath>

#include "platform/uikit/text/NSString+Drawing.h"

DFMovingLabel::DFMovingLabel(const std::string& text) : GlowLabel(CGRectZero), initialText_(text) {}

void DFMovingLabel::didInit() {
    GlowLabel::didInit();
    setText(initialText_);
    textAlignment = NSTextAlignmentCenter;
    textColor = UIColor::whiteColor();
    glowColor = UIColor::redColor();
    glowOffset = {0, 0};
    glowAmount = 30;
    setBackgroundColor(UIColor::clearColor());
}

void DFMovingLabel::fixSizeWithFontSize(long fontSize) {
    CGSize size =
        NSString_Drawing::sizeWithFont(text(), UIFont::systemFontOfSize(static_cast<CGFloat>(fontSize)), CGSizeMake(1000, 1000));
    CGRect f = frame();
    // With the glowAmount of 30 from didInit, a text of 60 × 24 gets a frame of 90 × 54.
    setFrame(CGRectMake(f.origin.x, f.origin.y, size.width + glowAmount, size.height + glowAmount));
}

void DFMovingLabel::startAnimationWithStartPostion_EndPostion_Index_AndDuration(CGPoint start, CGPoint end, long index,
                                                                                double duration) {
    CGRect f = frame();
    // Set outside the animation, so the label jumps to the start instead of sliding there.
    setFrame(CGRectMake(start.x, start.y, f.size.width, f.size.height));
    Weak<DFMovingLabel> weak = weakSelf<DFMovingLabel>();
    // The completion holds the label weakly and ignores its flag, so a move that was cut short is
    // reported too.
    UIView::animateWithDuration(
        duration, [&] { setFrame(CGRectMake(end.x, end.y, f.size.width, f.size.height)); },
        [weak, index](bool) {
            if (auto me = weak.lock()) me->animationDidFinished(index);
        });
}

void DFMovingLabel::animationDidFinished(long index) {
    if (auto d = delegate.lock()) d->movingFinishedWithIndex(index);
}
