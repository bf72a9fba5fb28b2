#pragma once
// The widget kit's palette as the base screens use it, read from one table of hex texts.
#include "foundation/common/UIColor+Util.h"

namespace detail::BasePalette {
inline Ref<UIColor> hex(const char* text) { return UIColor_Util::colorWithHexString(text); }
inline Ref<UIColor> vx_orange() { return hex("#ff9100"); }
inline Ref<UIColor> vx_orange_600() { return hex("#ff6c00"); }
inline Ref<UIColor> vx_grey_100() { return hex("#f2f4f5"); }
inline Ref<UIColor> vx_grey_300() { return hex("#dcddde"); }
inline Ref<UIColor> vx_grey_600() { return hex("#3c3d3d"); }
inline Ref<UIColor> vx_blue() { return hex("#37a4f5"); }
inline Ref<UIColor> vx_blue_200() { return hex("#8cc8fd"); }
inline Ref<UIColor> vx_grey_50() { return hex("#f7f9fa"); }
inline Ref<UIColor> vx_grey_400() { return hex("#9d9e9e"); }
inline Ref<UIColor> vx_grey_500() { return hex("#6d6d6e"); }
// Title text of the bars: red, green and blue 0.2.
inline Ref<UIColor> titleText() { return UIColor::colorWithRed(0.2, 0.2, 0.2, 1); }
}  // namespace detail::BasePalette
