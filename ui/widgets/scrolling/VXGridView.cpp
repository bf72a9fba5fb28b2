/*
 * Draws a grid by walking the columns and then the rows, adding each one's share of the bounds to
 * a running position and stroking the collected lines as one path. The shares come from two weight
 * lists that need not match the row and column counts. Setters defined here ask for a redraw;
 * nothing is cached, so a drawing works from the current weights and bounds.
 */
#include "ui/widgets/scrolling/VXGridView.h"

#include <cmath>

#include "platform/uikit/drawing/CGContext.h"
#include "platform/uikit/UIScreen.h"

namespace {
// Weights are single precision; sums and products double; the result single, rounded down.
float weightOf(const std::vector<double>& weights, long i) {
    // The bounds test lets callers pass an index past the list, or a list shorter than the count.
    return i >= 0 && static_cast<size_t>(i) < weights.size() ? static_cast<float>(weights[static_cast<size_t>(i)]) : 1.0f;
}
float share(double total, const std::vector<double>& weights, long count, long i) {
    double sum = 0;
    for (long k = 0; k < count; ++k) sum += weightOf(weights, k);
    // Written as a negation so that a NaN sum is caught along with zero and negative ones; the
    // shares are then 0.
    if (!(sum > 0)) return 0;
    // With a total of 100, two columns and the weights {0.8}, the sum is 1.8: column 0 gets 44 and
    // column 1 gets 55. The point lost to rounding stays free at the far end.
    return std::floor(static_cast<float>(total / sum * weightOf(weights, i)));
}
}  // namespace

VXGridView::VXGridView(CGRect frame) : UIView(frame), gridLineWidth_(1 / UIScreen::mainScreen()->scale()) {}

void VXGridView::setGridHorizontalSpaces(std::vector<double> weights) {
    gridHorizontalSpaces_ = std::move(weights);
    setNeedsDisplay();
}

void VXGridView::setGridVerticalSpaces(std::vector<double> weights) {
    gridVerticalSpaces_ = std::move(weights);
    setNeedsDisplay();
}

void VXGridView::setGridLineWidth(double pixels) {
    gridLineWidth_ = pixels / UIScreen::mainScreen()->scale();
    setNeedsDisplay();
}

void VXGridView::setGridColor(const Ref<UIColor>& color) {
    gridColor_ = color;
    setNeedsDisplay();
}

long VXGridView::getColumnMargin(long index) const {
    return static_cast<long>(share(bounds().size.width, gridHorizontalSpaces_, column, index));
}

double VXGridView::getRowMargin(long index) const { return share(bounds().size.height, gridVerticalSpaces_, row, index); }

void VXGridView::drawRect(CGRect) {
    CGContextRef c = UIGraphicsGetCurrentContext();
    const double scale = UIScreen::mainScreen()->scale();
    const CGSize size = bounds().size;
    // An odd number of pixels is centred on a pixel, not between two.
    const long pixels = static_cast<long>(gridLineWidth_ * scale);
    const double o = pixels % 2 != 0 ? gridLineWidth_ / scale / 2 : 0;
    CGContextBeginPath(c);
    double x = -o;
    for (long i = 0; i <= column; ++i) {
        if ((i > 0 && i < column) || frameStroke) {
            CGContextMoveToPoint(c, x, 0);
            CGContextAddLineToPoint(c, x, size.height);
        }
        // The last pass also adds a share, for an index past the last column, but no line is drawn
        // after it.
        x += static_cast<double>(getColumnMargin(i));
    }
    double y = -o;
    for (long i = 0; i <= row; ++i) {
        if ((i > 0 && i < row) || frameStroke) {
            CGContextMoveToPoint(c, 0, y);
            CGContextAddLineToPoint(c, size.width, y);
        }
        y += getRowMargin(i);
    }
    CGContextSetLineWidth(c, gridLineWidth_);
    CGContextSetStrokeColorWithColor(c, gridColor_);
    CGContextStrokePath(c);
}
