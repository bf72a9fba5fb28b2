#pragma once
// A button with its image centred at the top and its title centred below, 5 points apart.

#include "platform/uikit/controls/UIButton.h"

class CenterImageAndTextBtn : public UIButton {
public:
    using UIButton::UIButton;
    void layoutSubviews() override;
};
