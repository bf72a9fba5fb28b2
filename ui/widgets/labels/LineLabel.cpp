/*
 * Draws a strike line across the label's middle and redraws on every frame change, since the
 * line's place depends on the bounds.
 */
#include "ui/widgets/labels/LineLabel.h"

#include <cmath>

#include "platform/uikit/drawing/CGContext.h"

void LineLabel::setFrame(CGRect frame) {
    UILabel::setFrame(frame);
    setNeedsDisplay();
}

void LineLabel::drawRect(CGRect) {
    CGContextRef c = UIGraphicsGetCurrentContext();
    CGContextSetFillColorWithColor(c, textColor);
    // Rounded down to a whole point: a height of 21 gives y 10.
    CGContextFillRect(c, CGRectMake(0, std::floor(bounds().size.height / 2), bounds().size.width, 1));
}
