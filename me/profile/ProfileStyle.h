#pragma once
// The colours of the profile screen and its editors, as hex values.

#include "platform/uikit/drawing/UIColor.h"

inline Ref<UIColor> profileHex(unsigned rgb, CGFloat alpha = 1) {
    return UIColor::colorWithRed(((rgb >> 16) & 0xff) / 255.0, ((rgb >> 8) & 0xff) / 255.0, (rgb & 0xff) / 255.0, alpha);
}
