/*
 * Sets up a small centred label with a thin rounded border, and switches its text and border
 * between a grey and a blue pair of colours.
 */
#include "ui/widgets/labels/TagsLabel.h"

#include "ui/widgets/categories/UIColor+VXCommon.h"

using namespace UIColor_VXCommon;

TagsLabel::TagsLabel(CGRect frame) : UILabel(frame) {}

void TagsLabel::didInit() {
    UILabel::didInit();
    layer()->borderWidth = 0.5;
    layer()->borderColor = vx_grey_300();
    layer()->cornerRadius = 2;
    setBackgroundColor(UIColor::clearColor());
    textColor = vx_grey_400();
    setFont(UIFont::systemFontOfSize(10));
    textAlignment = NSTextAlignmentCenter;
}

void TagsLabel::setIsHighLight(bool highlight) {
    textColor = highlight ? vx_blue() : vx_grey_400();
    layer()->borderColor = highlight ? vx_blue_100() : vx_grey_300();
    // Asks for a redraw so that the text appears in its new colour.
    setNeedsDisplay();
}
