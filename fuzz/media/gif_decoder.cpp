// GIF bytes into animated images: frames, delays and the size limits.
#include "platform/uikit/images/UIImage+GIF.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    Bytes bytes(data, data + size);
    auto image = UIImage_GIF::animatedImageWithGIFData(bytes);
    if (image) {
        for (const auto& frame : image->images())
            if (!frame || frame->bitmap()->pixels.size() != size_t(frame->bitmap()->width) * size_t(frame->bitmap()->height))
                __builtin_trap();
    }
    UIImage::imageWithData(bytes);
    return 0;
}
