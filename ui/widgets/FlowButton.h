#pragma once
// A floating back-to-top button that springs up into view by transformY and drops back; each
// call acts only when it changes the state, so repeated calls from scrolling start one
// animation.

#include "platform/uikit/UIButton.h"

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
};
