#pragma once
// Making a picked photo upright, and turning or mirroring an image by changing only its
// orientation tag (the pixels are shared, so re-tagging costs nothing).

#include "platform/uikit/images/UIImage.h"

namespace UIImage_imagePickerOrientation {
// An upright copy (tag up), or the image itself when it is already up.
Ref<UIImage> fixOrientation(const Ref<UIImage>& image);
// The same pixels with the turned tag, at scale 1; nil for a tag outside 0…7.
Ref<UIImage> rotate90CounterClockwise(const Ref<UIImage>& image);
Ref<UIImage> rotate90Clockwise(const Ref<UIImage>& image);
Ref<UIImage> rotate180(const Ref<UIImage>& image);
Ref<UIImage> flipHorizontal(const Ref<UIImage>& image);
Ref<UIImage> flipVertical(const Ref<UIImage>& image);
Ref<UIImage> flipAll(const Ref<UIImage>& image);
// Upright at pixel size: scale times larger in points than the receiver.
Ref<UIImage> rotateImageToOrientationUp(const Ref<UIImage>& image);

// The pixels as the tag shows them (what drawing the image puts on screen).
Ref<UIImage> uprightPixels(const Ref<UIImage>& image);
// Draws the image as shown into a new context of `size` points at scale 1.
Ref<UIImage> drawInContext(const Ref<UIImage>& image, CGSize size, CGRect rect);
}  // namespace UIImage_imagePickerOrientation
