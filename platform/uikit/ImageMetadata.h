#pragma once
// What a photo's EXIF block says about it (libexif).

#include "platform/foundation/NSObject.h"
#include "platform/uikit/UIImage.h"

namespace ImageMetadata {
// The picture orientation of JPEG bytes; up when there is no EXIF orientation or it is
// not one of the eight values.
UIImageOrientation exifOrientation(const Bytes& jpeg);
// The EXIF value (1 … 8) of an orientation, for writing a photo back.
int exifValue(UIImageOrientation orientation);
}  // namespace ImageMetadata
