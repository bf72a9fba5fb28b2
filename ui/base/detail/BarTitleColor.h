#pragma once
// The bars' title text colour: red, green and blue 0.2 (not a palette entry).
#include "platform/uikit/drawing/UIColor.h"

namespace detail {
inline Ref<UIColor> barTitleColor() { return UIColor::colorWithRed(0.2, 0.2, 0.2, 1); }
}  // namespace detail
