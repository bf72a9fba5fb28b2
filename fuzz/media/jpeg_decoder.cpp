// JPEG bytes into a picture: the header's size against the pixel budget, every kind of
// frame libjpeg reads, the EXIF orientation and the turned pixels.
#include "platform/uikit/images/ImageMetadata.h"
#include "platform/uikit/images/UIImage.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    // As given, and as a JPEG the client tells one by (the decoder is reached past its marker).
    Bytes marked = {0xFF, 0xD8, 0xFF};
    marked.insert(marked.end(), data, data + size);
    for (const Bytes& bytes : {Bytes(data, data + size), marked}) {
        auto image = UIImage::imageWithData(bytes);
        if (!image) continue;
        auto bitmap = image->bitmap();
        if (!bitmap || long(bitmap->width) * bitmap->height > UIImage::kPixelBudget ||
            bitmap->pixels.size() != size_t(bitmap->width) * size_t(bitmap->height))
            __builtin_trap();
        ImageMetadata::uprightImage(image);
    }
    return 0;
}
