#pragma once
// A button whose image fills its content rectangle less the image insets (no centring), and
// whose fitting size is the image's widened by both sets of insets.

#include "platform/uikit/controls/UIButton.h"

class BBSImageButton : public UIButton {
public:
    using UIButton::UIButton;
    CGRect contentRectForBounds(CGRect bounds) override;
    CGRect imageRectForContentRect(CGRect contentRect) override;
    CGSize sizeThatFits(CGSize size) override;
};
