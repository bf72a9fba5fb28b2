#pragma once
// The order screens give their colours as red, green and blue on the 0–255 scale.

#include "platform/uikit/drawing/UIColor.h"

inline Ref<UIColor> orderRGB(int red, int green, int blue) {
    return UIColor::colorWithRed(red / 255.0, green / 255.0, blue / 255.0, 1);
}
