/*
 * Strokes a single slanting line over a clear background; the colour and width setters ask for a
 * redraw when their value really changes.
 */
#include "ui/widgets/UIBiasView.h"

#include "platform/uikit/drawing/CGContext.h"

UIBiasView::UIBiasView(CGRect frame) : UIView(frame) {}

void UIBiasView::didInit() {
    UIView::didInit();
    setBackgroundColor(UIColor::clearColor());
}

void UIBiasView::setLineColor(const Ref<UIColor>& color) {
    // Colours are compared by UIColorEqual, so an equal colour in another object causes no redraw.
    if (UIColorEqual(color, lineColor_)) return;
    lineColor_ = color;
    setNeedsDisplay();
}

void UIBiasView::setLineWidth(double width) {
    if (width == lineWidth_) return;
    lineWidth_ = width;
    setNeedsDisplay();
}

void UIBiasView::drawRect(CGRect) {
    CGContextRef c = UIGraphicsGetCurrentContext();
    const CGRect f = frame();
    CGContextSetStrokeColorWithColor(c, lineColor_);
    CGContextSetLineWidth(c, lineWidth_);
    // Starts a fresh path so that the stroke covers this line alone.
    CGContextBeginPath(c);
    CGContextMoveToPoint(c, f.origin.x + 5, f.origin.y);
    CGContextAddLineToPoint(c, f.origin.x + f.size.width - 5, f.origin.y + f.size.height);
    CGContextStrokePath(c);
}
