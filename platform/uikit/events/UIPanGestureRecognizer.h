#pragma once
// Begins once the fingers have moved kHysteresis points, then reports the translation since
// the start and the velocity (points per second on the platform clock).

#include "platform/uikit/events/UIGestureRecognizer.h"

class UIPanGestureRecognizer : public UIGestureRecognizer {
public:
    using UIGestureRecognizer::UIGestureRecognizer;
    static constexpr CGFloat kHysteresis = 10;

    unsigned long minimumNumberOfTouches = 1;
    unsigned long maximumNumberOfTouches = ~0ul;

    // In the coordinates of `view` (the attached view for nil).
    CGPoint translationInView(const Ref<UIView>& view) const;
    void setTranslation(CGPoint translation, const Ref<UIView>& view);
    CGPoint velocityInView(const Ref<UIView>& view) const;

    bool isDiscrete() const override { return false; }
    void touchesBegan(const UITouchSet& touches, const Ref<UIEvent>& event) override;
    void touchesMoved(const UITouchSet& touches, const Ref<UIEvent>& event) override;
    void touchesEnded(const UITouchSet& touches, const Ref<UIEvent>& event) override;
    void touchesCancelled(const UITouchSet& touches, const Ref<UIEvent>& event) override;
    void reset() override;

protected:
    // Whether a gesture starting at this window point may be a pan (edge pans narrow it).
    virtual bool acceptsStart(CGPoint windowPoint) const {
        (void)windowPoint;
        return true;
    }
    CGPoint start_;   // window coordinates
    CGPoint offset_;  // translation set by setTranslation, window coordinates
    CGPoint last_;
    double lastTime_ = 0;
    CGPoint velocity_;
    bool rejected_ = false;
};

class UIScreenEdgePanGestureRecognizer : public UIPanGestureRecognizer {
public:
    using UIPanGestureRecognizer::UIPanGestureRecognizer;
    static constexpr CGFloat kEdgeWidth = 20;
    // UIRectEdge bits (top 1, left 2, bottom 4, right 8).
    unsigned edges = 0;

protected:
    bool acceptsStart(CGPoint windowPoint) const override;
};
