#pragma once
// Recognises a number of taps with a number of fingers; taps must follow each other within
// kMaximumTapInterval and stay within kAllowableMovement of where they began.

#include "platform/uikit/events/UIGestureRecognizer.h"

class UITapGestureRecognizer : public UIGestureRecognizer {
public:
    using UIGestureRecognizer::UIGestureRecognizer;
    static constexpr double kMaximumTapInterval = 0.35;
    static constexpr CGFloat kAllowableMovement = 10;

    unsigned long numberOfTapsRequired = 1;
    unsigned long numberOfTouchesRequired = 1;

    void touchesBegan(const UITouchSet& touches, const Ref<UIEvent>& event) override;
    void touchesMoved(const UITouchSet& touches, const Ref<UIEvent>& event) override;
    void touchesEnded(const UITouchSet& touches, const Ref<UIEvent>& event) override;
    void touchesCancelled(const UITouchSet& touches, const Ref<UIEvent>& event) override;
    void reset() override;

private:
    void failLater();
    unsigned long taps_ = 0;
    CGPoint origin_;
    Ref<NSObject> timer_;
};
