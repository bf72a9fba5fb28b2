/*
 * Maps a JPEG's EXIF orientation tag to an image orientation and back through one table, so both
 * directions stay in step.
 */
#include "platform/uikit/ImageMetadata.h"

#include <libexif/exif-data.h>

#include <limits>

namespace {
// EXIF orientation 1 … 8, in that order.
constexpr UIImageOrientation kByExif[] = {
    UIImageOrientationUp,           UIImageOrientationUpMirrored, UIImageOrientationDown,
    UIImageOrientationDownMirrored, UIImageOrientationLeftMirrored, UIImageOrientationRight,
    UIImageOrientationRightMirrored, UIImageOrientationLeft,
};
}  // namespace

namespace ImageMetadata {
UIImageOrientation exifOrientation(const Bytes& jpeg) {
    // libexif takes the length as an unsigned int, so longer data is turned away before the cast
    // could cut it short.
    if (jpeg.size() < 4 || jpeg.size() > std::numeric_limits<unsigned int>::max()) return UIImageOrientationUp;
    ExifData* exif = exif_data_new_from_data(jpeg.data(), static_cast<unsigned int>(jpeg.size()));
    if (!exif) return UIImageOrientationUp;
    UIImageOrientation result = UIImageOrientationUp;
    if (ExifEntry* entry = exif_data_get_entry(exif, EXIF_TAG_ORIENTATION);
        entry && entry->format == EXIF_FORMAT_SHORT && entry->components == 1) {
        // The number is stored in the byte order the EXIF block declares. A value of 6 reads table
        // entry 5, UIImageOrientationRight.
        int value = exif_get_short(entry->data, exif_data_get_byte_order(exif));
        if (value >= 1 && value <= 8) result = kByExif[value - 1];
    }
    // The entry belongs to the EXIF data, so this release must come after the last read of it.
    exif_data_unref(exif);
    return result;
}

int exifValue(UIImageOrientation orientation) {
    for (int i = 0; i < 8; ++i)
        if (kByExif[i] == orientation) return i + 1;
    // An orientation outside the table is written as 1, upright.
    return 1;
}
}  // namespace ImageMetadata
