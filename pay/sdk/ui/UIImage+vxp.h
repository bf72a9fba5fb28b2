#pragma once
// Images of the pay library: solid colours, the library's own bundle, grey and resized copies.

#include <string>

#include "platform/uikit/drawing/UIColor.h"
#include "platform/uikit/images/UIImage.h"

namespace UIImage_vxp {
Ref<UIImage> vxp_imageWithColor(const Ref<UIColor>& color);
Ref<UIImage> vxp_imageWithColor(const Ref<UIColor>& color, CGSize size);
// An image of the library's bundle "pay-iOS.bundle", named without the bundle.
Ref<UIImage> vxp_imageNamed(const std::string& name);
Ref<UIImage> vxp_imageToSize(const Ref<UIImage>& image, CGSize size);
// None for an image below one point in either direction.
Ref<UIImage> vxp_grayImage(const Ref<UIImage>& image);
Ref<UIImage> vxp_imageWithRenderingOriginal(const Ref<UIImage>& image);
}  // namespace UIImage_vxp
