#pragma once
// What a photo's EXIF block says about it (libexif).

#include "platform/foundation/NSObject.h"
#include "platform/uikit/images/UIImage.h"

namespace ImageMetadata {
// The picture orientation of JPEG bytes; up when there is no EXIF orientation or it is
// not one of the eight values.
UIImageOrientation exifOrientation(const Bytes& jpeg);
// The JPEG with an EXIF block holding the orientation put in front of its other segments.
Bytes jpegWithOrientation(const Bytes& jpeg, UIImageOrientation orientation);
// The picture with its orientation applied to the pixels (orientation up); the image itself
// when it is up already.
Ref<UIImage> uprightImage(const Ref<UIImage>& image);
// The EXIF value (1 … 8) of an orientation, for writing a photo back.
int exifValue(UIImageOrientation orientation);
}  // namespace ImageMetadata
