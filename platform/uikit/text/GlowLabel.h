#pragma once
// A label whose text glows: the renderer draws the text blurred by `glowAmount` points in
// `glowColor`, moved by `glowOffset`, under the text itself. The glow spreads beyond the text,
// so callers leave room for it in the label's size.

#include "platform/uikit/text/UILabel.h"

class GlowLabel : public UILabel {
public:
    using UILabel::UILabel;

    Ref<UIColor> glowColor;  // nil: no glow
    CGSize glowOffset = {0, 0};
    CGFloat glowAmount = 0;
};
