/*
 * Declares a stroke recogniser set up by a mask of directions and a finger count. It overrides the
 * four touch handlers but neither isDiscrete nor reset, so the base class decides both.
 */
#pragma once
// Recognises a quick stroke of kMinimumDistance points in one of its directions, mostly
// along that axis.

#include "platform/uikit/events/UIGestureRecognizer.h"

// Each direction has its own bit, so several can be combined: left with up is 2 | 4 = 6. The alias
// below is plain unsigned, which lets such a mask be stored without a cast.
enum : unsigned {
    UISwipeGestureRecognizerDirectionRight = 1 << 0,
    UISwipeGestureRecognizerDirectionLeft = 1 << 1,
    UISwipeGestureRecognizerDirectionUp = 1 << 2,
    UISwipeGestureRecognizerDirectionDown = 1 << 3,
};
using UISwipeGestureRecognizerDirection = unsigned;

class UISwipeGestureRecognizer : public UIGestureRecognizer {
public:
    using UIGestureRecognizer::UIGestureRecognizer;
    static constexpr CGFloat kMinimumDistance = 50;

    UISwipeGestureRecognizerDirection direction = UISwipeGestureRecognizerDirectionRight;
    unsigned long numberOfTouchesRequired = 1;

    void touchesBegan(const UITouchSet& touches, const Ref<UIEvent>& event) override;
    void touchesMoved(const UITouchSet& touches, const Ref<UIEvent>& event) override;
    void touchesEnded(const UITouchSet& touches, const Ref<UIEvent>& event) override;
    void touchesCancelled(const UITouchSet& touches, const Ref<UIEvent>& event) override;

private:
    bool check(bool final);
    CGPoint start_;
};
