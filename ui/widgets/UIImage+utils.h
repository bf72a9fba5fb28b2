#pragma once
// One-colour images for button backgrounds.
#include "platform/uikit/CGGeometry.h"
#include "platform/uikit/UIColor.h"
#include "platform/uikit/UIImage.h"

namespace UIImage_utils {
// An image of the rectangle's size filled with the colour; none for an empty rectangle.
Ref<UIImage> buttonImageFromColor(const Ref<UIColor>& color, CGRect frame);
}  // namespace UIImage_utils
