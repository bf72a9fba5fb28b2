/*
 * Paints two layers on each draw: the track across the full width, then the progress over its
 * share of it. Colours and images end in the same two tint fields, a non-null image being turned
 * into a pattern colour first, so the later of the two wins. The colour and image setters skip the
 * redraw when given what they already hold.
 */
#include "ui/widgets/indicators/CustomProgressView.h"

#include <algorithm>

#include "platform/uikit/drawing/CGContext.h"
#include "platform/uikit/UIScreen.h"

namespace {
Ref<UIColor> defaultTrack() { return UIColor::lightGrayColor(); }
Ref<UIColor> defaultProgress() { return UIColor::greenColor(); }
}  // namespace

CustomProgressView::CustomProgressView(CGRect frame)
    : UIView(frame),
      trackTintColor_(defaultTrack()),
      progressTintColor_(defaultProgress()) {}

void CustomProgressView::setProgress(double progress) {
    progress_ = progress;
    setNeedsDisplay();
}

void CustomProgressView::setTrackTintColor(const Ref<UIColor>& color) {
    // Null skips this test and goes on to the default colour.
    if (color && UIColorEqual(color, trackTintColor_)) return;
    trackTintColor_ = color ? color : defaultTrack();
    setNeedsDisplay();
}

void CustomProgressView::setProgressTintColor(const Ref<UIColor>& color) {
    if (color && UIColorEqual(color, progressTintColor_)) return;
    progressTintColor_ = color ? color : defaultProgress();
    setNeedsDisplay();
}

// The image stretched between its side caps into a sliver 0.01 points wide and the bar's
// height, repeated as a pattern.
Ref<UIColor> CustomProgressView::patternOf(const Ref<UIImage>& image, CGFloat capInset) const {
    auto stretchable = image->resizableImageWithCapInsets({0, capInset, 0, capInset}, UIImageResizingModeStretch);
    // Takes the height at the time of the call, so the view needs its bounds before an image is
    // set.
    CGSize size{0.01, bounds().size.height};
    // Not opaque, so transparent parts of the image stay transparent; scale 0 stands for the
    // screen's own scale.
    UIGraphicsBeginImageContextWithOptions(size, false, 0);
    // The context rounds the sliver up to one pixel; the image fills that pixel.
    CGFloat pixel = 1 / UIScreen::mainScreen()->scale();
    UIGraphicsDrawImage(stretchable, CGRectMake(0, 0, std::max(size.width, pixel), size.height));
    auto sliver = UIGraphicsGetImageFromCurrentImageContext();
    UIGraphicsEndImageContext();
    return UIColor::colorWithPatternImage(sliver);
}

void CustomProgressView::setTrackImage(const Ref<UIImage>& image) {
    if (image == trackImage_) return;
    trackImage_ = image;
    if (image) trackTintColor_ = patternOf(image, 3);
    setNeedsDisplay();
}

void CustomProgressView::setProgressImage(const Ref<UIImage>& image) {
    if (image == progressImage_) return;
    progressImage_ = image;
    if (image) progressTintColor_ = patternOf(image, 6);
    setNeedsDisplay();
}

void CustomProgressView::drawRect(CGRect) {
    CGContextRef c = UIGraphicsGetCurrentContext();
    const CGFloat w = frame().size.width, h = frame().size.height;
    // A value outside 0 to 1 counts as no progress and is not clamped: 1.2 draws an empty bar,
    // while 0.25 of a 200-point width draws 50.
    const double p = progress_ >= 0 && progress_ <= 1 ? progress_ : 0;
    // Each path also carries a half disc on the left edge, outside the view.
    auto fill = [&](CGFloat width, const Ref<UIColor>& color) {
        CGContextBeginPath(c);
        CGContextAddArc(c, 0, h / 2, h / 2, M_PI / 2, 3 * M_PI / 2, 0);
        CGContextAddRect(c, CGRectMake(0, 0, width, h));
        CGContextSetFillColorWithColor(c, color);
        CGContextFillPath(c);
    };
    fill(w, trackTintColor_);
    // Skipped at zero, where the path would still contain the half disc.
    if (w * p > 0) fill(w * p, progressTintColor_);
}
