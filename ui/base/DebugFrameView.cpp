/*
 * Draws the size of the superview's area over it. Joining a superview sizes the overlay to the
 * parent's bounds and asks for a redraw; drawing then gathers two arrowed lines, each broken in
 * the middle, into one path, strokes it, and writes the numbers into the gaps and the parent's
 * class name near the top. The line helpers only add to the path, so nothing of them shows until
 * drawForView strokes it.
 */
#include "ui/base/DebugFrameView.h"

#include <cstdio>

#include "platform/uikit/drawing/CGContext.h"
#include "platform/uikit/text/NSParagraphStyle.h"
#include "platform/uikit/text/NSString+Drawing.h"
#include "platform/uikit/text/UIFont.h"

namespace {
constexpr CGFloat kArrowAlong = 4.330127;  // a 5-pt stroke at 30°
constexpr CGFloat kArrowAcross = 2.5;
constexpr CGFloat kGap = 10;  // half of the interruption in the middle of a line

// Rounds to whole points without decimals, so 320.4 gives "320".
std::string pointsText(CGFloat value) {
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, "%0.f", static_cast<double>(value));
    return buffer;
}

TextAttributes labelAttributes() {
    TextAttributes attributes;
    attributes.font = UIFont::fontWithName("Helvetica", 8);
    attributes.foregroundColor = UIColor::blackColor();
    auto style = make<NSMutableParagraphStyle>();
    style->alignment = NSTextAlignmentCenter;
    style->lineBreakMode = NSLineBreakByTruncatingTail;
    attributes.paragraphStyle = style;
    return attributes;
}

// From 5 to 305 the middle is 155, so the line runs 5 to 145 and 165 to 305, leaving 20 points
// free for the number.
void horizontalLine(CGContextRef c, CGFloat x0, CGFloat x1, CGFloat y) {
    const CGFloat middle = (x0 + x1) / 2;
    CGContextMoveToPoint(c, x0, y);
    CGContextAddLineToPoint(c, middle - kGap, y);
    CGContextMoveToPoint(c, middle + kGap, y);
    CGContextAddLineToPoint(c, x1, y);
    // The direction turns each arrowhead inwards: from tip 5 the strokes end at x 9.33, from tip
    // 305 at 300.67.
    for (auto [tip, dir] : {std::pair{x0, 1.0}, std::pair{x1, -1.0}}) {
        CGContextMoveToPoint(c, tip, y);
        CGContextAddLineToPoint(c, tip + dir * kArrowAlong, y - kArrowAcross);
        CGContextMoveToPoint(c, tip, y);
        CGContextAddLineToPoint(c, tip + dir * kArrowAlong, y + kArrowAcross);
    }
}

void verticalLine(CGContextRef c, CGFloat y0, CGFloat y1, CGFloat x) {
    const CGFloat middle = (y0 + y1) / 2;
    CGContextMoveToPoint(c, x, y0);
    CGContextAddLineToPoint(c, x, middle - kGap);
    CGContextMoveToPoint(c, x, middle + kGap);
    CGContextAddLineToPoint(c, x, y1);
    for (auto [tip, dir] : {std::pair{y0, 1.0}, std::pair{y1, -1.0}}) {
        CGContextMoveToPoint(c, x, tip);
        CGContextAddLineToPoint(c, x - kArrowAcross, tip + dir * kArrowAlong);
        CGContextMoveToPoint(c, x, tip);
        CGContextAddLineToPoint(c, x + kArrowAcross, tip + dir * kArrowAlong);
    }
}
}  // namespace

void DebugFrameView::didMoveToSuperview() {
    UIView::didMoveToSuperview();
    setNeedsDisplay();
    commonSetup();
}

void DebugFrameView::commonSetup() {
    setBackgroundColor(UIColor::clearColor());
    // Leaving a superview also leads here, with no parent; the overlay then keeps its last frame.
    if (auto parent = superview()) setFrame(parent->bounds());
    userInteractionEnabled = false;
}

void DebugFrameView::drawRect(CGRect) { drawForView(UIGraphicsGetCurrentContext()); }

void DebugFrameView::drawForView(CGContextRef c) {
    if (!c) return;
    auto parent = superview();
    // The frame is in the superview's coordinates while drawing uses the view's own, so without
    // the conversion an offset frame would shift the lines.
    const CGRect r = convertRectFromView(frame(), parent);
    CGContextSetLineWidth(c, 1);
    CGContextSetStrokeColorWithColor(c, UIColor::blackColor());
    const TextAttributes attributes = labelAttributes();

    // For a 320 × 480 overlay the width line lies at y 470 from x 5 to 305, stopping short of the
    // height line, which lies at x 310 from y 5 to 475.
    const CGFloat widthY = r.origin.y + r.size.height - 10;
    const CGFloat x0 = r.origin.x + 5, x1 = r.origin.x + 5 + (r.size.width - 20);
    horizontalLine(c, x0, x1, widthY);
    const CGFloat heightX = r.origin.x + r.size.width - 10;
    const CGFloat y0 = r.origin.y + 5, y1 = r.origin.y + 5 + (r.size.height - 10);
    verticalLine(c, y0, y1, heightX);
    // Text drawing starts a path of its own here, so the lines are stroked first.
    CGContextStrokePath(c);

    // Starts 5 points before the line's middle, so that a short number falls inside the gap.
    NSString_Drawing::drawAtPoint(pointsText(r.size.width), CGPoint{(x0 + x1) / 2 - 5, widthY - 2.5}, attributes);
    NSString_Drawing::drawAtPoint(pointsText(r.size.height), CGPoint{heightX - 2.5, (y0 + y1) / 2 - 5}, attributes);
    if (parent) {
        const std::string name = parent->className();
        const CGFloat nameWidth = NSString_Drawing::sizeWithAttributes(name, attributes).width;
        NSString_Drawing::drawAtPoint(name, CGPoint{5 + nameWidth / 2, r.origin.y + 5}, attributes);
    }
}
