/*
 * Decodes GIF data held in memory into full-size images with delays, using giflib. The library
 * reads the bytes through a small cursor, and the frames are then painted one after another onto a
 * shared canvas that is copied for each result. A frame may cover only part of the picture, so
 * they must be processed in order. The animated image is built from that list.
 */
#include "platform/uikit/UIImage+GIF.h"

#include <gif_lib.h>

#include <algorithm>
#include <cstring>

namespace {
// A picture bigger than this, or more pixels over all frames, is refused instead of decoded:
// a few bytes of GIF can ask for gigabytes.
constexpr long kMaxCanvasPixels = 4096L * 4096L;
// For a 1000 by 1000 picture this admits 67 frames and refuses 68.
constexpr long kMaxTotalPixels = 64L * 1024 * 1024;

struct Reader {
    const Bytes* data;
    size_t at = 0;
    // Called by giflib for each piece of input. At the end it returns fewer bytes than asked,
    // which giflib takes as a failed read, and at never passes the size.
    static int read(GifFileType* gif, GifByteType* out, int size) {
        auto* r = static_cast<Reader*>(gif->UserData);
        size_t n = std::min(size_t(std::max(size, 0)), r->data->size() - r->at);
        memcpy(out, r->data->data() + r->at, n);
        r->at += n;
        return int(n);
    }
};

// Alpha is always full: red 0x12, green 0x34, blue 0x56 give 0xFF123456.
uint32_t argb(const GifColorType& c) { return 0xFF000000u | uint32_t(c.Red) << 16 | uint32_t(c.Green) << 8 | c.Blue; }
}  // namespace

namespace UIImage_GIF {
std::vector<Frame> framesOfGIFData(const Bytes& data) {
    if (data.size() < 6 || memcmp(data.data(), "GIF8", 4) != 0) return {};
    Reader reader{&data};
    int error = 0;
    GifFileType* gif = DGifOpen(&reader, Reader::read, &error);
    if (!gif) return {};
    // Closes the file on every return below.
    std::unique_ptr<GifFileType, void (*)(GifFileType*)> owner(gif, [](GifFileType* g) { DGifCloseFile(g, nullptr); });
    long width = gif->SWidth, height = gif->SHeight;
    if (width <= 0 || height <= 0 || width * height > kMaxCanvasPixels) return {};
    // A damaged tail still leaves the frames read before it.
    if (DGifSlurp(gif) != GIF_OK && gif->ImageCount == 0) return {};
    if (gif->ImageCount <= 0 || long(gif->ImageCount) * width * height > kMaxTotalPixels) return {};

    // Starts fully transparent and carries the picture from frame to frame.
    std::vector<uint32_t> canvas(size_t(width * height), 0);
    std::vector<Frame> frames;
    for (int i = 0; i < gif->ImageCount; ++i) {
        const SavedImage& saved = gif->SavedImages[i];
        GraphicsControlBlock gcb{DISPOSAL_UNSPECIFIED, false, 0, NO_TRANSPARENT_COLOR};
        DGifSavedExtensionToGCB(gif, i, &gcb);
        const ColorMapObject* map = saved.ImageDesc.ColorMap ? saved.ImageDesc.ColorMap : gif->SColorMap;
        // Ends the decoding but keeps the frames finished so far.
        if (!map || !saved.RasterBits) break;
        // The copy has to be taken before this frame is painted, and only this disposal mode needs
        // it.
        std::vector<uint32_t> before = gcb.DisposalMode == DISPOSE_PREVIOUS ? canvas : std::vector<uint32_t>{};
        long fx = saved.ImageDesc.Left, fy = saved.ImageDesc.Top, fw = saved.ImageDesc.Width, fh = saved.ImageDesc.Height;
        for (long y = 0; y < fh; ++y) {
            long cy = fy + y;
            if (cy < 0 || cy >= height) continue;
            for (long x = 0; x < fw; ++x) {
                long cx = fx + x;
                if (cx < 0 || cx >= width) continue;
                int index = saved.RasterBits[y * fw + x];
                // A skipped pixel lets the earlier picture show through.
                if (index == gcb.TransparentColor || index >= map->ColorCount) continue;
                canvas[size_t(cy * width + cx)] = argb(map->Colors[index]);
            }
        }
        auto bitmap = std::make_shared<UIImageBitmap>();
        bitmap->width = int(width);
        bitmap->height = int(height);
        bitmap->pixels = canvas;
        double delay = gcb.DelayTime / 100.0;
        // Delays come in hundredths of a second. 0 or 1 is too short and becomes 0.1 s, while 2
        // stays 0.02 s.
        frames.push_back({make<UIImage>(bitmap, 1), delay < 0.02 ? 0.1 : delay});
        // Disposal comes after the copy, so it affects only the next frame. The cleared area is
        // cut to the canvas.
        if (gcb.DisposalMode == DISPOSE_BACKGROUND) {
            for (long y = std::max(0L, fy); y < std::min(height, fy + fh); ++y)
                for (long x = std::max(0L, fx); x < std::min(width, fx + fw); ++x) canvas[size_t(y * width + x)] = 0;
        } else if (gcb.DisposalMode == DISPOSE_PREVIOUS) {
            canvas = std::move(before);
        }
    }
    return frames;
}

Ref<UIImage> animatedImageWithGIFData(const Bytes& data) {
    auto frames = framesOfGIFData(data);
    if (frames.empty()) return nullptr;
    std::vector<Ref<UIImage>> images;
    double duration = 0;
    for (auto& f : frames) {
        images.push_back(f.image);
        // Only the sum of the delays is handed on, not each frame's own.
        duration += f.delay;
    }
    return UIImage::animatedImageWithImages(images, duration);
}
}  // namespace UIImage_GIF
