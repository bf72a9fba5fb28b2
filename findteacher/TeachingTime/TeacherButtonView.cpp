/*
 * Builds the subviews of a grid cell during initialisation, all placed from the frame it was
 * constructed with; the owner later sets the name and toggles the underline.
 */
#include "findteacher/TeachingTime/TeacherButtonView.h"

#include "platform/uikit/text/UIFont.h"
#include "ui/widgets/categories/UIColor+VXCommon.h"

using namespace UIColor_VXCommon;

void TeacherButtonView::didInit() {
    UIButton::didInit();
    setupSubViews();
}

void TeacherButtonView::setupSubViews() {
    const CGFloat w = frame().size.width, h = frame().size.height;
    // In a cell 34 high, the name spans 11 to 24 and the underline starts at 27.
    textLabel = make<UILabel>(CGRectMake(0, h / 2 - 6, w, 13));
    textLabel->setBackgroundColor(UIColor::clearColor());
    textLabel->setFont(UIFont::systemFontOfSize(13));
    textLabel->textColor = vx_grey_500();
    textLabel->textAlignment = NSTextAlignmentCenter;
    addSubview(textLabel);
    lineLabel = make<UILabel>(CGRectMake(w / 2 - 12, CGRectGetMaxY(textLabel->frame()) + 3, 25, 1.5));
    lineLabel->setBackgroundColor(vx_blue_200());
    // Hidden until the owner finds the slot bookable.
    lineLabel->setHidden(true);
    addSubview(lineLabel);
    auto bottom = make<UIView>(CGRectMake(0, h - 0.5, w, 0.5));
    bottom->setBackgroundColor(vx_grey_200());
    addSubview(bottom);
}
