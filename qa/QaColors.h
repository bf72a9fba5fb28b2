#pragma once
// The few plain colours of the question screens that the palette has no name for.

#include <cstdint>

#include "platform/uikit/drawing/UIColor.h"

inline Ref<UIColor> qaColor(uint32_t rgb, double alpha = 1) {
    return UIColor::colorWithRed(((rgb >> 16) & 0xFF) / 255.0, ((rgb >> 8) & 0xFF) / 255.0, (rgb & 0xFF) / 255.0, alpha);
}
