#pragma once
// The look shared by the nearby-teacher filter bar, its panel, its cells and its screens: the
// blue of a choice, the greys, the hairlines and the "确定" button.

#include "platform/uikit/controls/UIButton.h"
#include "platform/uikit/drawing/UIColor.h"

namespace LbsFilterStyle {
// An opaque colour from 0–255 channels.
inline Ref<UIColor> rgb(int r, int g, int b, CGFloat alpha = 1) {
    return UIColor::colorWithRed(r / 255.0, g / 255.0, b / 255.0, alpha);
}
inline Ref<UIColor> blue() { return rgb(67, 124, 190); }
inline Ref<UIColor> grey() { return rgb(156, 156, 156); }
inline Ref<UIColor> hairline() { return rgb(229, 229, 229); }
// 100 × 34, corner radius 4, white "确定" on blue.
Ref<UIButton> confirmButton(CGRect frame);
// Where the filter screens' lists start: under the 64-point bar from system version 7, 44 before.
CGFloat listTop();
}  // namespace LbsFilterStyle
