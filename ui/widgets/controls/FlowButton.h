#pragma once
// A floating back-to-top button that springs up into view by transformY and drops back; each
// call acts only when it changes the state, so repeated calls from scrolling start one
// animation.

#include "platform/uikit/controls/UIButton.h"
#include "platform/uikit/scrolling/UIScrollView.h"

class FlowButton : public UIButton {
public:
    using UIButton::UIButton;

    bool isShow = false;
    void setIsShow(bool shown) { isShow = shown; }
    // Read by the next show; negative moves the button up.
    CGFloat transformY = -59;
    void setTransformY(CGFloat y) { transformY = y; }

    void showFlowButton();
    void hideFlowButton();

    // The lists' back-to-top button: "ic_top_black_n.png", 44 × 44, 59 points from the right
    // edge of `bounds`, just below its bottom until shown.
    static Ref<FlowButton> backToTopButton(CGRect bounds);
    // Shown once the list is scrolled more than its own height, hidden again near the top
    // (offsets between 0 and 40).
    void followScrollOf(const Ref<UIScrollView>& list);
    // The list back at its top (animated) with bouncing on.
    static void scrollListToTop(const Ref<UIScrollView>& list);
};
