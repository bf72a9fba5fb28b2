#pragma once
// Begins when fingers stay down for minimumPressDuration without moving more than
// allowableMovement; then reports changes until they lift.

#include "platform/uikit/events/UIGestureRecognizer.h"

class UILongPressGestureRecognizer : public UIGestureRecognizer {
public:
    using UIGestureRecognizer::UIGestureRecognizer;
    double minimumPressDuration = 0.5;
    CGFloat allowableMovement = 10;
    unsigned long numberOfTouchesRequired = 1;
    unsigned long numberOfTapsRequired = 0;

    bool isDiscrete() const override { return false; }
    void touchesBegan(const UITouchSet& touches, const Ref<UIEvent>& event) override;
    void touchesMoved(const UITouchSet& touches, const Ref<UIEvent>& event) override;
    void touchesEnded(const UITouchSet& touches, const Ref<UIEvent>& event) override;
    void touchesCancelled(const UITouchSet& touches, const Ref<UIEvent>& event) override;
    void reset() override;

private:
    CGPoint origin_;
    Ref<NSObject> timer_;
};
