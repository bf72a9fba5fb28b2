#pragma once
// The button of a forum bar item on the left: its alignment rectangle starts 11 points into
// it, so the bar places it 11 points nearer the bar's left edge.

#include "platform/uikit/controls/UIButton.h"

class BBSLeftBarButton : public UIButton {
public:
    using UIButton::UIButton;
    UIEdgeInsets alignmentRectInsets() const override { return {0, 11, 0, 0}; }
};
