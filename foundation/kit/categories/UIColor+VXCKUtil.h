#pragma once
// The kit's copy of the hexadecimal colours.

#include "foundation/common/detail/ColorTools.h"

namespace UIColor_VXCKUtil {
inline Ref<UIColor> vxck_colorWithHexString(const std::string& text, CGFloat alpha = 1) {
    return ::detail::colorWithHexString(text, alpha);
}
}  // namespace UIColor_VXCKUtil
