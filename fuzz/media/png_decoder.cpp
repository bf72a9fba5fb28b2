// PNG bytes into a picture through libpng: the header's size against the pixel budget, every
// colour type, depth and interlacing, damaged chunks and cut data.
#include <algorithm>

#include "platform/uikit/images/UIImage.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    // A PNG as the client tells one: the decoder is reached only past its signature.
    static const uint8_t signature[] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    Bytes bytes;
    if (size < sizeof signature || !std::equal(signature, signature + sizeof signature, data))
        bytes.assign(std::begin(signature), std::end(signature));
    bytes.insert(bytes.end(), data, data + size);
    auto image = UIImage::imageWithData(bytes);
    if (image) {
        auto bitmap = image->bitmap();
        if (!bitmap || long(bitmap->width) * bitmap->height > UIImage::kPixelBudget ||
            bitmap->pixels.size() != size_t(bitmap->width) * size_t(bitmap->height))
            __builtin_trap();
        // Premultiplied: no colour above its alpha.
        for (uint32_t px : bitmap->pixels) {
            uint32_t a = px >> 24;
            if ((px >> 16 & 0xFF) > a || (px >> 8 & 0xFF) > a || (px & 0xFF) > a) __builtin_trap();
        }
    }
    return 0;
}
