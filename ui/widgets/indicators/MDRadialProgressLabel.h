#pragma once
// The centre label of a progress ring: a square inside the ring's thickness, the theme's font,
// colour and shadow, two lines at most. It follows the ring's frame and theme thickness.

#include "platform/uikit/text/UILabel.h"
#include "ui/widgets/indicators/MDRadialProgressTheme.h"

class MDRadialProgressLabel : public UILabel {
public:
    MDRadialProgressLabel(CGRect frame, Ref<MDRadialProgressTheme> theme);
    void didInit() override;

    double pointSizeToWidthFactor = 0.5;
    bool adjustFontSizeToFitBounds = true;

    // The ring's frame or thickness changed: the size follows, the centre stays.
    void refit(CGRect ringFrame, double thickness);
    // Before drawing: the font shrinks a point at a time while width × factor is below it.
    void layoutSubviews() override;

private:
    Ref<MDRadialProgressTheme> theme_;
    CGRect ringFrame_;
};
