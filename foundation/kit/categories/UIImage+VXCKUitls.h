#pragma once
// Resizing, grey copies, rendering modes and one-colour images.
#include "platform/uikit/drawing/UIColor.h"
#include "platform/uikit/images/UIImage.h"

namespace UIImage_VXCKUitls {
// The image stretched into exactly `size`, one pixel per point; none for an empty size.
Ref<UIImage> vxck_imageToSize(const Ref<UIImage>& image, CGSize size);
// An opaque grey copy as many pixels as the image has points, with the image's scale and
// orientation; none when the bitmap cannot be made.
Ref<UIImage> vxck_grayImage(const Ref<UIImage>& image);
Ref<UIImage> vxck_imageWithRenderingOriginal(const Ref<UIImage>& image);
Ref<UIImage> vxck_imageWithRenderingTemplate(const Ref<UIImage>& image);
// An image of `size` filled with the colour, one pixel per point; none for an empty size.
Ref<UIImage> vxck_imageWithColor(const Ref<UIColor>& color, CGSize size);
}  // namespace UIImage_VXCKUitls
