/*
 * Adds an underline and two optional labels to a button, keeping their frames in step with
 * setFrame and their look in step with setSelected.
 */
#include "evaluation/View/commentTypeBtn.h"

#include "ui/widgets/categories/UIColor+VXCommon.h"

using namespace UIColor_VXCommon;

void commentTypeBtn::didInit() {
    UIButton::didInit();
    const CGRect f = frame();
    underline_ = make<UILabel>(CGRect{0, f.size.height - 2, f.size.width, 2});
    underline_->setBackgroundColor(vx_orange());
    underline_->setHidden(true);
    addSubview(underline_);
}

// The underline exists only after didInit and the labels only if supplied, hence the checks. At
// height 44 the text spans 8 to 22 and the count 25 to 39.
void commentTypeBtn::setFrame(CGRect frame) {
    UIButton::setFrame(frame);
    const CGFloat w = frame.size.width, h = frame.size.height;
    if (textLabel) textLabel->setFrame({0, h / 2 - 14, w, 14});
    if (numLabel) numLabel->setFrame({0, h / 2 + 3, w, 14});
    if (underline_) underline_->setFrame({0, h - 2, w, 2});
}

void commentTypeBtn::setSelected(bool selected) {
    UIButton::setSelected(selected);
    if (textLabel) textLabel->textColor = selected ? vx_grey_600() : vx_grey_500();
    if (underline_) underline_->setHidden(!selected);
}
