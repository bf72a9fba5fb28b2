#pragma once
// The button of a forum bar item on the right: 11 points nearer the bar's right edge.

#include "platform/uikit/controls/UIButton.h"

class BBSRightBarButton : public UIButton {
public:
    using UIButton::UIButton;
    UIEdgeInsets alignmentRectInsets() const override { return {0, 0, 0, 11}; }
};
