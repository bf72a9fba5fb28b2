#pragma once
// The system's colours written as 0xRRGGBB in the platform's own tables (keyboard, alerts, table
// accessories), as a colour.

#include "platform/uikit/drawing/UIColor.h"

namespace uikit_detail {
inline Ref<UIColor> colorOfRGB(unsigned rgb, CGFloat alpha = 1) {
    return UIColor::colorWithRed(((rgb >> 16) & 0xFF) / 255.0, ((rgb >> 8) & 0xFF) / 255.0, (rgb & 0xFF) / 255.0, alpha);
}
}  // namespace uikit_detail
