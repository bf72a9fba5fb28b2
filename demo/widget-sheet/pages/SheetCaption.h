#pragma once
// The small grey caption the control pages put above each widget.
#include <string>

#include "platform/uikit/text/UIFont.h"
#include "platform/uikit/text/UILabel.h"
#include "ui/widgets/categories/UIColor+VXCommon.h"

// Adds the caption at y; returns the y below it.
inline CGFloat sheetCaption(const Ref<UIView>& canvas, CGFloat y, const std::string& text) {
    auto label = make<UILabel>(CGRectMake(12, y, 351, 18));
    label->setText(text);
    label->setFont(UIFont::systemFontOfSize(11));
    label->textColor = UIColor_VXCommon::vx_grey_500();
    canvas->addSubview(label);
    return y + 20;
}
