/*
 * Builds a single bezier path of two closed parts, a rounded body and a triangle, from the current
 * frame and `distance`, and fills it black on each draw. Setting `distance` requests no redraw by
 * itself; drawImage() does.
 */
#include "ui/widgets/indicators/AwardImageView.h"

#include "platform/uikit/drawing/UIGraphics.h"

namespace {
constexpr CGFloat kArrowZone = 10;
constexpr CGFloat kRadius = 4;
// Distance of the curve's control points from each corner: 4 − 1.79 = 2.21 is about 0.5523 of the
// radius, which makes a cubic curve pass for a quarter circle.
constexpr CGFloat kControl = 1.79;
}  // namespace

AwardImageView::AwardImageView(CGRect frame, double corner)
    : UIView(frame),
      distance(frame.size.width * corner),
      clearBackground_(true) {}

void AwardImageView::didInit() {
    UIView::didInit();
    if (clearBackground_) setBackgroundColor(UIColor::clearColor());
}

Ref<UIBezierPath> AwardImageView::bubblePath() const {
    const CGFloat W = frame().size.width, H = frame().size.height, d = distance;
    const CGFloat top = kArrowZone, r = kRadius, c = kControl;
    auto path = UIBezierPath::bezierPath();
    path->moveToPoint({0, H - r});
    path->addCurveToPoint({r, H}, {0, H - c}, {c, H});
    path->addLineToPoint({W - r, H});
    path->addCurveToPoint({W, H - r}, {W - c, H}, {W, H - c});
    path->addLineToPoint({W, top + r});
    path->addCurveToPoint({W - r, top}, {W, top + c}, {W - c, top});
    path->addLineToPoint({r, top});
    path->addCurveToPoint({0, top + r}, {c, top}, {0, top + c});
    path->addLineToPoint({0, H - r});
    path->closePath();
    // The base lies on the body's top edge so the two parts join: `distance` 50 puts it from x 45
    // to 55.
    path->moveToPoint({d - 5, top});
    path->addLineToPoint({d + 5, top});
    path->addLineToPoint({d, 2});
    path->closePath();
    return path;
}

void AwardImageView::drawRect(CGRect) {
    UIGraphicsSetFillColor(UIColor::blackColor());
    UIGraphicsFillPath(bubblePath());
}
