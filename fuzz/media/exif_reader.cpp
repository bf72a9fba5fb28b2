// A photo's EXIF block through libexif: the orientation read from any bytes, and written into
// them and read back.
#include "platform/uikit/images/ImageMetadata.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    Bytes bytes(data, data + size);
    UIImageOrientation read = ImageMetadata::exifOrientation(bytes);
    if (read < UIImageOrientationUp || read > UIImageOrientationRightMirrored) __builtin_trap();
    Bytes written = ImageMetadata::jpegWithOrientation(bytes, UIImageOrientationLeft);
    ImageMetadata::exifOrientation(written);
    return 0;
}
