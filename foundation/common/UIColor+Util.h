#pragma once
// Colours from hexadecimal text ("#ff9100", "ff9100", "0Xff9100"); anything else is clear.

#include "foundation/common/detail/ColorTools.h"

namespace UIColor_Util {
inline Ref<UIColor> colorWithHexString(const std::string& text, CGFloat alpha = 1) {
    return ::detail::colorWithHexString(text, alpha);
}
}  // namespace UIColor_Util
