#include "platform/uikit/images/UIImage+GIF.h"

#include <gif_lib.h>

#include <algorithm>
#include <cstring>

namespace {
// A canvas past the pixel budget, or more pixels over all the frames kept, is refused instead of
// decoded: a few bytes of GIF can ask for gigabytes. A frame that leaves the canvas as it was
// shares the frame before it, so a run of such frames costs nothing.
constexpr long kMaxCanvasPixels = UIImage::kPixelBudget;
constexpr long kMaxTotalPixels = UIImage::kPixelBudget;

struct Reader {
    const Bytes* data;
    size_t at = 0;
    static int read(GifFileType* gif, GifByteType* out, int size) {
        auto* r = static_cast<Reader*>(gif->UserData);
        size_t n = std::min(size_t(std::max(size, 0)), r->data->size() - r->at);
        memcpy(out, r->data->data() + r->at, n);
        r->at += n;
        return int(n);
    }
};

uint32_t argb(const GifColorType& c) { return 0xFF000000u | uint32_t(c.Red) << 16 | uint32_t(c.Green) << 8 | c.Blue; }
}  // namespace

namespace {
// One frame's palette indices, read line by line in the file's order (interlaced or not).
bool readRaster(GifFileType* gif, long width, long height, std::vector<GifByteType>& raster) {
    raster.assign(size_t(width * height), 0);
    if (!gif->Image.Interlace) {
        for (long y = 0; y < height; ++y)
            if (DGifGetLine(gif, raster.data() + y * width, int(width)) != GIF_OK) return false;
        return true;
    }
    static constexpr long kStart[] = {0, 4, 2, 1}, kStep[] = {8, 8, 4, 2};
    for (int pass = 0; pass < 4; ++pass)
        for (long y = kStart[pass]; y < height; y += kStep[pass])
            if (DGifGetLine(gif, raster.data() + y * width, int(width)) != GIF_OK) return false;
    return true;
}

// Passes over a frame's image data without decoding it (a frame with no pixels).
bool skipRaster(GifFileType* gif) {
    int codeSize = 0;
    GifByteType* block = nullptr;
    if (DGifGetCode(gif, &codeSize, &block) != GIF_OK) return false;
    while (block)
        if (DGifGetCodeNext(gif, &block) != GIF_OK) return false;
    return true;
}
}  // namespace

namespace UIImage_GIF {
std::vector<Frame> framesOfGIFData(const Bytes& data) {
    if (data.size() < 6 || memcmp(data.data(), "GIF8", 4) != 0) return {};
    Reader reader{&data};
    int error = 0;
    GifFileType* gif = DGifOpen(&reader, Reader::read, &error);
    if (!gif) return {};
    std::unique_ptr<GifFileType, void (*)(GifFileType*)> owner(gif, [](GifFileType* g) { DGifCloseFile(g, nullptr); });
    long width = gif->SWidth, height = gif->SHeight;
    if (width <= 0 || height <= 0 || width * height > kMaxCanvasPixels) return {};

    // Read record by record: each frame's size is checked against the canvas and the budget
    // before its pixels are allocated (a frame's descriptor may ask for any size up to 65535²).
    std::vector<uint32_t> canvas(size_t(width * height), 0);
    std::vector<Frame> frames;
    size_t kept = 0;  // frames with a bitmap of their own
    std::vector<GifByteType> raster;
    GraphicsControlBlock gcb{DISPOSAL_UNSPECIFIED, false, 0, NO_TRANSPARENT_COLOR};
    for (;;) {
        GifRecordType record = UNDEFINED_RECORD_TYPE;
        // A damaged tail still leaves the frames read before it.
        if (DGifGetRecordType(gif, &record) != GIF_OK || record == TERMINATE_RECORD_TYPE) break;
        if (record == EXTENSION_RECORD_TYPE) {
            int code = 0;
            GifByteType* block = nullptr;
            if (DGifGetExtension(gif, &code, &block) != GIF_OK) break;
            if (code == GRAPHICS_EXT_FUNC_CODE && block && block[0] >= 4) DGifExtensionToGCB(block[0], block + 1, &gcb);
            bool whole = true;
            while (block && whole) whole = DGifGetExtensionNext(gif, &block) == GIF_OK;
            if (!whole) break;
            continue;
        }
        if (record != IMAGE_DESC_RECORD_TYPE) break;
        if (DGifGetImageDesc(gif) != GIF_OK) break;
        const GifImageDesc& desc = gif->Image;
        long fx = desc.Left, fy = desc.Top, fw = desc.Width, fh = desc.Height;
        // A frame larger than the canvas, or one frame more than the budget holds, refuses the
        // whole picture, as a canvas too large does.
        if (fw > width || fh > height) return {};
        const ColorMapObject* map = desc.ColorMap ? desc.ColorMap : gif->SColorMap;
        bool empty = fw <= 0 || fh <= 0;
        if (empty ? !skipRaster(gif) : !readRaster(gif, fw, fh, raster)) break;
        if (!map) break;
        std::vector<uint32_t> before = gcb.DisposalMode == DISPOSE_PREVIOUS ? canvas : std::vector<uint32_t>{};
        for (long y = 0; y < fh && !empty; ++y) {
            long cy = fy + y;
            if (cy < 0 || cy >= height) continue;
            for (long x = 0; x < fw; ++x) {
                long cx = fx + x;
                if (cx < 0 || cx >= width) continue;
                int index = raster[size_t(y * fw + x)];
                if (index == gcb.TransparentColor || index >= map->ColorCount) continue;
                canvas[size_t(cy * width + cx)] = argb(map->Colors[index]);
            }
        }
        double delay = gcb.DelayTime / 100.0;
        if (!frames.empty() && frames.back().image->bitmap()->pixels == canvas) {
            frames.push_back({make<UIImage>(frames.back().image->bitmap(), 1), delay < 0.02 ? 0.1 : delay});
        } else {
            if (long(kept + 1) * width * height > kMaxTotalPixels) return {};
            ++kept;
            auto bitmap = std::make_shared<UIImageBitmap>();
            bitmap->width = int(width);
            bitmap->height = int(height);
            bitmap->pixels = canvas;
            frames.push_back({make<UIImage>(bitmap, 1), delay < 0.02 ? 0.1 : delay});
        }
        if (gcb.DisposalMode == DISPOSE_BACKGROUND) {
            for (long y = std::max(0L, fy); y < std::min(height, fy + fh); ++y)
                for (long x = std::max(0L, fx); x < std::min(width, fx + fw); ++x) canvas[size_t(y * width + x)] = 0;
        } else if (gcb.DisposalMode == DISPOSE_PREVIOUS) {
            canvas = std::move(before);
        }
        // A control block speaks for the one frame after it.
        gcb = GraphicsControlBlock{DISPOSAL_UNSPECIFIED, false, 0, NO_TRANSPARENT_COLOR};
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
        duration += f.delay;
    }
    return UIImage::animatedImageWithImages(images, duration);
}
}  // namespace UIImage_GIF
