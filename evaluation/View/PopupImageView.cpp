/*
 * Draws a white bubble with an arrow on its top or bottom edge; the setters store the arrow's
 * place and ask for a redraw, which fills the shape from outline().
 */
#include "evaluation/View/PopupImageView.h"

#include "platform/uikit/drawing/CGContext.h"

namespace {
constexpr double kArrow = 8;  // half the arrow's width, and its height
}

void PopupImageView::didInit() {
    UIView::didInit();
    // Clear, so that what lies behind shows on both sides of the arrow.
    setBackgroundColor(UIColor::clearColor());
}

void PopupImageView::setDistance(double distance) {
    distance_ = distance;
    setNeedsDisplay();
}

void PopupImageView::setOrient(long orient) {
    orient_ = orient;
    setNeedsLayout();
    setNeedsDisplay();
}

void PopupImageView::drawImage() { setNeedsDisplay(); }

// distance_ is the x of the arrow's tip, and 8 to W - 8 keeps its base on the body. With orient 1,
// H = 50 and D = 20, the tip is (20, 50) and the base runs from 12 to 28 at y = 42.
std::vector<CGPoint> PopupImageView::outline() const {
    const double W = bounds().size.width, H = bounds().size.height, D = distance_;
    if (orient_ == 1)
        return {{D, H}, {D + kArrow, H - kArrow}, {W, H - kArrow}, {W, 0}, {0, 0}, {0, H - kArrow}, {D - kArrow, H - kArrow}};
    return {{D, 0}, {D + kArrow, kArrow}, {W, kArrow}, {W, H}, {0, H}, {0, kArrow}, {D - kArrow, kArrow}};
}

void PopupImageView::drawRect(CGRect) {
    CGContextRef c = UIGraphicsGetCurrentContext();
    auto points = outline();
    CGContextSetFillColorWithColor(c, UIColor::whiteColor());
    CGContextBeginPath(c);
    CGContextMoveToPoint(c, points[0].x, points[0].y);
    for (size_t i = 1; i < points.size(); ++i) CGContextAddLineToPoint(c, points[i].x, points[i].y);
    CGContextClosePath(c);
    CGContextFillPath(c);
}
