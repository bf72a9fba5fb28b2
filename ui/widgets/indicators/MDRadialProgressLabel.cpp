/*
 * Sizes a square label from the ring's shorter side minus the thickness and centres it on the ring
 * during setup. Later ring changes arrive through refit(), and the layout pass it requests fits
 * the font to the new width.
 */
#include "ui/widgets/indicators/MDRadialProgressLabel.h"

#include <algorithm>

namespace {
CGFloat side(CGRect ringFrame, double thickness) {
    // A 100 × 80 ring of thickness 15 gives 65; a thickness above the shorter side gives 0, not a
    // negative size.
    return std::max<CGFloat>(0, std::min(ringFrame.size.width, ringFrame.size.height) - thickness);
}
}  // namespace

MDRadialProgressLabel::MDRadialProgressLabel(CGRect frame, Ref<MDRadialProgressTheme> theme)
    : UILabel(CGRectZero),
      theme_(std::move(theme)),
      ringFrame_(frame) {}

void MDRadialProgressLabel::didInit() {
    UILabel::didInit();
    CGFloat l = side(ringFrame_, theme_ ? theme_->thickness() : 0);
    setFrame(CGRectMake(0, 0, l, l));
    setCenter({CGRectGetMidX(ringFrame_), CGRectGetMidY(ringFrame_)});
    if (theme_) {
        setFont(theme_->font);
        textColor = theme_->labelColor;
        if (theme_->dropLabelShadow) {
            shadowColor = theme_->labelShadowColor;
            shadowOffset = theme_->labelShadowOffset;
        }
    }
    textAlignment = NSTextAlignmentCenter;
    setNumberOfLines(2);
    adjustsFontSizeToFitWidth = true;
    setBackgroundColor(UIColor::clearColor());
}

void MDRadialProgressLabel::refit(CGRect ringFrame, double thickness) {
    CGPoint c = center();
    CGFloat l = side(ringFrame, thickness);
    setFrame(CGRectMake(0, 0, l, l));
    setCenter(c);
    setNeedsLayout();
}

void MDRadialProgressLabel::layoutSubviews() {
    UILabel::layoutSubviews();
    if (!adjustFontSizeToFitBounds || !font()) return;
    CGFloat width = bounds().size.width;
    // Starts from the current font, so this step can only shrink it: at width 40 and factor 0.5,
    // 64 points go down to 20, and a wider label does not bring them back.
    Ref<UIFont> f = font();
    while (f->pointSize() > 1 && width * pointSizeToWidthFactor < f->pointSize()) f = f->fontWithSize(f->pointSize() - 1);
    if (f != font()) setFont(f);
}
