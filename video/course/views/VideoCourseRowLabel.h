#pragma once
// The course page's rows make their labels alike: a system font of a size, a colour, no background.

#include "platform/uikit/drawing/UIColor.h"
#include "platform/uikit/text/UIFont.h"
#include "platform/uikit/text/UILabel.h"

inline Ref<UILabel> videoCourseRowLabel(CGRect frame, CGFloat size, const Ref<UIColor>& colour) {
    auto label = make<UILabel>(frame);
    label->setBackgroundColor(UIColor::clearColor());
    label->setFont(UIFont::systemFontOfSize(size));
    label->textColor = colour;
    return label;
}
