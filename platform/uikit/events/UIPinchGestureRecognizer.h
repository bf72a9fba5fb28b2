/*
 * Holds the state of a continuous two-finger gesture: the touch handlers it overrides work beside
 * a public scale and velocity and a private starting distance and time.
 */
#pragma once
// Two fingers: scale is the distance between them over the distance at the start.

#include "platform/uikit/events/UIGestureRecognizer.h"

class UIPinchGestureRecognizer : public UIGestureRecognizer {
public:
    using UIGestureRecognizer::UIGestureRecognizer;
    CGFloat scale = 1;
    CGFloat velocity = 0;

    bool isDiscrete() const override { return false; }
    void touchesBegan(const UITouchSet& touches, const Ref<UIEvent>& event) override;
    void touchesMoved(const UITouchSet& touches, const Ref<UIEvent>& event) override;
    void touchesEnded(const UITouchSet& touches, const Ref<UIEvent>& event) override;
    void touchesCancelled(const UITouchSet& touches, const Ref<UIEvent>& event) override;
    void reset() override;

private:
    // Divisor of the scale: fingers 80 points apart at the start and 120 now give 1.5.
    CGFloat initialDistance_ = 0;
    double lastTime_ = 0;
};
