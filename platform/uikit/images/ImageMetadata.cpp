/*
 * Reads a JPEG's orientation, writes one back and turns bitmaps upright. A single table, indexed
 * by EXIF value minus one, serves both reading and writing, so the two directions cannot disagree.
 * Parsing and building the EXIF block are left to libexif, whose objects are released by hand
 * here.
 */
#include "platform/uikit/images/ImageMetadata.h"

#include <libexif/exif-data.h>

#include <limits>

namespace {
// EXIF orientation 1 … 8, in that order.
constexpr UIImageOrientation kByExif[] = {
    UIImageOrientationUp,           UIImageOrientationUpMirrored, UIImageOrientationDown,          UIImageOrientationDownMirrored,
    UIImageOrientationLeftMirrored, UIImageOrientationRight,      UIImageOrientationRightMirrored, UIImageOrientationLeft,
};
}  // namespace

namespace ImageMetadata {
UIImageOrientation exifOrientation(const Bytes& jpeg) {
    // libexif takes the length as an unsigned int, so a larger buffer would be cut short by the
    // cast below.
    if (jpeg.size() < 4 || jpeg.size() > std::numeric_limits<unsigned int>::max()) return UIImageOrientationUp;
    ExifData* exif = exif_data_new_from_data(jpeg.data(), static_cast<unsigned int>(jpeg.size()));
    if (!exif) return UIImageOrientationUp;
    UIImageOrientation result = UIImageOrientationUp;
    // The format and count are checked first because exif_get_short simply reads two bytes from
    // the entry's data.
    if (ExifEntry* entry = exif_data_get_entry(exif, EXIF_TAG_ORIENTATION);
        entry && entry->format == EXIF_FORMAT_SHORT && entry->components == 1) {
        int value = exif_get_short(entry->data, exif_data_get_byte_order(exif));
        // For example, 6 reads kByExif[5], which is UIImageOrientationRight.
        if (value >= 1 && value <= 8) result = kByExif[value - 1];
    }
    exif_data_unref(exif);
    return result;
}

// Inverse of the table lookup: Right is found at index 5 and gives 6. An orientation not in the
// table gives 1, the value for up.
int exifValue(UIImageOrientation orientation) {
    for (int i = 0; i < 8; ++i)
        if (kByExif[i] == orientation) return i + 1;
    return 1;
}
}  // namespace ImageMetadata

namespace ImageMetadata {
Bytes jpegWithOrientation(const Bytes& jpeg, UIImageOrientation orientation) {
    // Bytes that do not open with the JPEG start marker FF D8 come back unchanged.
    if (jpeg.size() < 2 || jpeg[0] != 0xFF || jpeg[1] != 0xD8) return jpeg;
    ExifData* exif = exif_data_new();
    if (!exif) return jpeg;
    exif_data_set_byte_order(exif, EXIF_BYTE_ORDER_MOTOROLA);
    ExifEntry* entry = exif_entry_new();
    // The entry must join its directory before it is initialised, since libexif takes the byte
    // order from the parent and does nothing without one.
    exif_content_add_entry(exif->ifd[EXIF_IFD_0], entry);
    exif_entry_initialize(entry, EXIF_TAG_ORIENTATION);
    exif_set_short(entry->data, EXIF_BYTE_ORDER_MOTOROLA, ExifShort(exifValue(orientation)));
    unsigned char* block = nullptr;
    unsigned int length = 0;
    exif_data_save_data(exif, &block, &length);
    Bytes out = jpeg;
    // The segment's 16-bit length counts its own two bytes but not the FF E1 marker: a 100-byte
    // block is written as 102, or 00 66. A block too long for that field is left out and the JPEG
    // is returned as it was.
    if (block && length + 2 <= 0xFFFF) {
        Bytes app1 = {0xFF, 0xE1, uint8_t((length + 2) >> 8), uint8_t((length + 2) & 0xFF)};
        app1.insert(app1.end(), block, block + length);
        out.insert(out.begin() + 2, app1.begin(), app1.end());
    }
    free(block);
    // The directory holds its own reference, so this gives up only the one from exif_entry_new.
    exif_entry_unref(entry);
    exif_data_unref(exif);
    return out;
}
}  // namespace ImageMetadata

namespace ImageMetadata {
Ref<UIImage> uprightImage(const Ref<UIImage>& image) {
    if (!image || !image->bitmap() || image->imageOrientation == UIImageOrientationUp) return image;
    const UIImageBitmap& src = *image->bitmap();
    const int w = src.width, h = src.height;
    const UIImageOrientation o = image->imageOrientation;
    bool turned = o == UIImageOrientationLeft || o == UIImageOrientationRight || o == UIImageOrientationLeftMirrored ||
                  o == UIImageOrientationRightMirrored;
    auto out = std::make_shared<UIImageBitmap>();
    out->width = turned ? h : w;
    out->height = turned ? w : h;
    out->pixels.resize(size_t(w) * size_t(h));
    for (int y = 0; y < out->height; ++y)
        for (int x = 0; x < out->width; ++x) {
            // Works backwards from each output pixel to its source, so every output pixel is
            // filled exactly once. With Right and a 3 by 2 source, the output is 2 by 3 and its
            // (0, 0) comes from source (0, 1), the bottom left corner: a clockwise quarter turn.
            int sx = x, sy = y;
            switch (o) {
                case UIImageOrientationDown: sx = w - 1 - x, sy = h - 1 - y; break;
                case UIImageOrientationLeft: sx = w - 1 - y, sy = x; break;
                case UIImageOrientationRight: sx = y, sy = h - 1 - x; break;
                case UIImageOrientationUpMirrored: sx = w - 1 - x; break;
                case UIImageOrientationDownMirrored: sy = h - 1 - y; break;
                case UIImageOrientationLeftMirrored: sx = y, sy = x; break;
                case UIImageOrientationRightMirrored: sx = w - 1 - y, sy = h - 1 - x; break;
                case UIImageOrientationUp: break;
            }
            out->pixels[size_t(y) * size_t(out->width) + size_t(x)] = src.pixels[size_t(sy) * size_t(w) + size_t(sx)];
        }
    return make<UIImage>(out, image->scale());
}
}  // namespace ImageMetadata
