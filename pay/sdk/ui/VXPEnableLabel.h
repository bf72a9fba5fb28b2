#pragma once
// A label that can be dimmed (unsupported banks and cards): dimmed it shows its unable colour,
// the library's light text colour when none is set, and enabled again its own colour.

#include "platform/uikit/text/UILabel.h"

class VXPEnableLabel : public UILabel {
public:
    using UILabel::UILabel;

    bool vxpUnable() const { return vxpUnable_; }
    void setVxpUnable(bool unable);
    // Shows the colour and keeps it as the label's own.
    void setTextColor(const Ref<UIColor>& color);
    Ref<UIColor> unableColor;
    Ref<UIColor> originalColor;

private:
    bool vxpUnable_ = false;
};
