/*
 * Turns encoded bytes into shared premultiplied ARGB bitmaps and back. Data is told apart by its
 * first bytes: GIF goes to the frame composer, PNG and JPEG to their own decoders, which check the
 * header's size against the pixel budget before they allocate a raster. Lookup by name runs
 * through a mutex-guarded cache, then a search of the image folders, then a grey placeholder.
 * Variants made by the rendering-mode and resizing methods are new objects over the same bitmap.
 * Both libraries report errors by a long jump, so the order of set-up around each setjmp matters.
 */
#include "platform/uikit/images/UIImage.h"

#include <jpeglib.h>
#include <png.h>

#include <csetjmp>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <map>
#include <mutex>
#include <optional>

#include "platform/foundation/storage/Settings.h"
#include "platform/uikit/images/ImageMetadata.h"
#include "platform/uikit/images/UIImage+GIF.h"
#include "platform/uikit/UIScreen.h"
#include "platform/uikit/detail/CairoImage.h"

namespace {

// cairo calls this repeatedly while it writes a PNG, so each call appends to the Bytes passed as
// the closure and must keep what is already there.
cairo_status_t writeBytes(void* closure, const unsigned char* in, unsigned int length) {
    auto* out = static_cast<Bytes*>(closure);
    out->insert(out->end(), in, in + length);
    return CAIRO_STATUS_SUCCESS;
}

// PNG through libpng, so the size is checked from the header before any pixel is allocated
// (cairo's loader allocates up to 32767² first). Decoded as cairo decodes: palettes, grey and
// 16-bit samples widened or narrowed to 8-bit RGBA, then premultiplied.
struct PngRead {
    // Borrowed, so the bytes must outlive the read. The struct itself lives on decodePNG's stack
    // for as long as libpng uses it.
    const Bytes* data;
    size_t pos = 0;
    static void read(png_structp png, png_bytep out, png_size_t length) {
        auto* r = static_cast<PngRead*>(png_get_io_ptr(png));
        // pos never passes the size, so the subtraction cannot wrap. Comparing with what is left,
        // rather than adding length to pos, also rules out an overflow. png_error does not return,
        // so the copy below runs only with enough bytes.
        if (length > r->data->size() - r->pos) png_error(png, "truncated");
        std::memcpy(out, r->data->data() + r->pos, length);
        r->pos += length;
    }
};
// libpng requires its error handler not to return. The jump lands in readPNG's setjmp, which then
// returns false.
void pngFail(png_structp png, png_const_charp) { png_longjmp(png, 1); }
constexpr png_uint_32 kLongestPNGSide = 16384;
void pngWarning(png_structp, png_const_charp) {}

// The part of the decoding libpng may jump out of, so no object with a destructor lives in it.
bool readPNG(png_structp png, png_infop info, PngRead* reader, UIImageBitmap* bmp, std::vector<png_bytep>* rows) {
    // Must come before any call that can fail, since pngFail jumps here. Whatever was written into
    // bmp by then is dropped by decodePNG.
    if (setjmp(png_jmpbuf(png))) return false;
    png_set_read_fn(png, reader, PngRead::read);
    // No side longer than a panorama's, no ancillary chunk that could be a zip bomb of text.
    png_set_user_limits(png, kLongestPNGSide, kLongestPNGSide);
    // 8u << 20 is 8,388,608 bytes, the most libpng may allocate for one chunk.
    png_set_chunk_malloc_max(png, 8u << 20);
    png_read_info(png, info);
    png_uint_32 width = png_get_image_width(png, info), height = png_get_image_height(png, info);
    // Multiplied in 64 bits, so two large sides cannot wrap to a small product. A picture exactly
    // on the budget passes: 16384 by 1024 is 16,777,216 pixels, the same as 4096 by 4096.
    if (width == 0 || height == 0 || uint64_t(width) * height > uint64_t(UIImage::kPixelBudget)) png_error(png, "too large");
    // Palettes become RGB, low-bit grey becomes 8-bit and a transparency chunk becomes an alpha
    // channel. Together with the calls below this brings the input formats to four bytes a pixel.
    // They have to come before png_read_update_info, which works out the row size from them.
    png_set_expand(png);
    png_set_strip_16(png);
    png_set_gray_to_rgb(png);
    // Adds an opaque fourth byte to pictures without alpha; those that have an alpha channel keep
    // it.
    png_set_filler(png, 0xFF, PNG_FILLER_AFTER);
    png_set_interlace_handling(png);
    png_read_update_info(png, info);
    // The row pointers below are spaced width words apart, so a longer row would write into the
    // next one and, at the end, past the raster.
    if (png_get_rowbytes(png, info) != size_t(width) * 4) png_error(png, "unexpected layout");
    bmp->width = int(width);
    bmp->height = int(height);
    bmp->pixels.resize(size_t(width) * height);
    rows->resize(height);
    // The pointers go straight into bmp->pixels, so the vector must not be resized again before
    // png_read_image has finished.
    for (png_uint_32 y = 0; y < height; ++y) (*rows)[y] = reinterpret_cast<png_bytep>(&bmp->pixels[size_t(y) * width]);
    png_read_image(png, rows->data());
    return true;
}

// Owns the libpng structures and the buffers, while readPNG does the part that may be jumped out
// of. Gives null when libpng cannot be set up or the read fails.
std::shared_ptr<UIImageBitmap> decodePNG(const Bytes& data) {
    png_structp png = png_create_read_struct(PNG_LIBPNG_VER_STRING, nullptr, pngFail, pngWarning);
    if (!png) return nullptr;
    png_infop info = png_create_info_struct(png);
    auto bmp = std::make_shared<UIImageBitmap>();
    std::vector<png_bytep> rows;
    // The bitmap, the row list and the reader are declared here, outside the function that is
    // jumped into, so they are destroyed normally whether or not the read succeeds.
    PngRead reader{&data};
    const bool read = info && readPNG(png, info, &reader, bmp.get(), &rows);
    // Runs for success and failure alike, before the result is looked at, so neither path leaks
    // the structures.
    png_destroy_read_struct(&png, info ? &info : nullptr, nullptr);
    if (!read) return nullptr;
    // RGBA bytes into premultiplied ARGB words, in place.
    for (auto& px : bmp->pixels) {
        // b points into the word being rewritten, so the four bytes are copied out before px is
        // assigned.
        const auto* b = reinterpret_cast<const uint8_t*>(&px);
        uint32_t r = b[0], g = b[1], bl = b[2], a = b[3];
        // Adding 127 rounds to the nearest value instead of down. With alpha 128, a channel of 200
        // becomes (25600 + 127) / 255 = 100.
        auto pm = [a](uint32_t c) { return (c * a + 127) / 255; };
        px = a << 24 | pm(r) << 16 | pm(g) << 8 | pm(bl);
    }
    return bmp;
}

// mgr has to stay the first member: libjpeg hands back a pointer to it, and jpegFail casts that
// pointer to the whole struct to reach jump.
struct JpegError {
    jpeg_error_mgr mgr;
    jmp_buf jump;
};
// libjpeg expects error_exit not to return. The jump goes to the setjmp of whichever function set
// up this JpegError, so both the decoder and the encoder can use it.
void jpegFail(j_common_ptr info) { longjmp(reinterpret_cast<JpegError*>(info->err)->jump, 1); }

std::shared_ptr<UIImageBitmap> decodeJPEG(const Bytes& data) {
    jpeg_decompress_struct info;
    JpegError err;
    info.err = jpeg_std_error(&err.mgr);
    err.mgr.error_exit = jpegFail;
    // Made before setjmp, so the failure branch below can return normally and release it.
    auto bmp = std::make_shared<UIImageBitmap>();
    if (setjmp(err.jump)) {
        jpeg_destroy_decompress(&info);
        return nullptr;
    }
    jpeg_create_decompress(&info);
    jpeg_mem_src(&info, data.data(), static_cast<unsigned long>(data.size()));
    // Reading the header allocates no raster, so an oversized picture is turned away here at
    // little cost.
    if (jpeg_read_header(&info, TRUE) != JPEG_HEADER_OK ||
        uint64_t(info.image_width) * info.image_height > uint64_t(UIImage::kPixelBudget)) {
        jpeg_destroy_decompress(&info);
        return nullptr;
    }
    // A progressive picture keeps every coefficient while it decodes: no more than the raster's
    // budget twice over (past it libjpeg fails rather than allocate).
    info.mem->max_memory_to_use = long(UIImage::kPixelBudget) * 4 * 2;
    // Set after jpeg_read_header, which fills in the defaults, and before jpeg_start_decompress,
    // which fixes the output format. Rows then have three bytes a pixel, as the loop below reads
    // them; a colour space libjpeg cannot convert to RGB ends in jpegFail.
    info.out_color_space = JCS_RGB;
    jpeg_start_decompress(&info);
    bmp->width = static_cast<int>(info.output_width);
    bmp->height = static_cast<int>(info.output_height);
    bmp->pixels.resize(static_cast<size_t>(bmp->width) * bmp->height);
    // In libjpeg's own pool, so a failure's jump out of the reading frees it too.
    JSAMPARRAY rows = (*info.mem->alloc_sarray)(reinterpret_cast<j_common_ptr>(&info), JPOOL_IMAGE, info.output_width * 3, 1);
    const unsigned char* row = rows[0];
    while (info.output_scanline < info.output_height) {
        unsigned char* rp = rows[0];
        // Taken before the read, because jpeg_read_scanlines advances output_scanline.
        size_t y = info.output_scanline;
        jpeg_read_scanlines(&info, &rp, 1);
        for (int x = 0; x < bmp->width; ++x)
            bmp->pixels[y * bmp->width + x] = 0xFF000000u | (row[x * 3] << 16) | (row[x * 3 + 1] << 8) | row[x * 3 + 2];
    }
    jpeg_finish_decompress(&info);
    jpeg_destroy_decompress(&info);
    return bmp;
}

// Goes by the leading bytes, not by a file extension, so a JPEG named .png still decodes. The
// length checks come first to keep the comparisons inside short or empty data. GIF is handled
// earlier, in imageWithData.
std::shared_ptr<UIImageBitmap> decode(const Bytes& data) {
    static const unsigned char png[] = {0x89, 'P', 'N', 'G'};
    if (data.size() >= 4 && std::memcmp(data.data(), png, 4) == 0) return decodePNG(data);
    if (data.size() >= 3 && data[0] == 0xFF && data[1] == 0xD8 && data[2] == 0xFF) return decodeJPEG(data);
    return nullptr;
}

bool readFile(const std::string& path, Bytes& out) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return false;
    out.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    return true;
}

// The scale a file name says (@2x / @3x), 1 otherwise.
CGFloat scaleOfPath(const std::string& path) {
    auto stem = std::filesystem::path(path).stem().string();
    if (stem.size() > 3 && stem.compare(stem.size() - 3, 3, "@2x") == 0) return 2;
    if (stem.size() > 3 && stem.compare(stem.size() - 3, 3, "@3x") == 0) return 3;
    return 1;
}

struct NamedCache {
    std::mutex mutex;
    std::map<std::string, Ref<UIImage>> images;
};
// Allocated once and not destroyed at exit, so it stays usable while other static objects are torn
// down. Callers lock the mutex themselves.
NamedCache& namedCache() {
    static NamedCache* c = new NamedCache;
    return *c;
}

// The file an image name loads: the shipped images first, then the ones the build draws
// (PNG only, so a GIF name finds the still picture drawn for it); the file of the screen's
// scale first. Names may be relative paths below the images folders, but never leave them.
std::optional<std::filesystem::path> namedFile(const std::string& name) {
    namespace fs = std::filesystem;
    fs::path given(name);
    // Any ".." is refused wherever it stands, so a harmless name such as "a..b" finds no file
    // either.
    if (given.is_absolute() || name.find("..") != std::string::npos) return std::nullopt;
    std::string stem = given.has_extension() ? given.stem().string() : given.filename().string();
    std::vector<std::string> shippedExts;
    if (given.has_extension()) shippedExts.push_back(given.extension().string());
    else shippedExts = {".png", ".jpg", ".jpeg"};
    const std::pair<fs::path, std::vector<std::string>> folders[] = {
        {fs::path(Settings::resourcesPath()) / "images", shippedExts},
        {fs::path(QUORVEL_BUILT_IMAGES), {".png"}},
    };
    // Rounded to a whole number to choose the order of suffixes: the exact scale first, then the
    // other ones as fallbacks.
    long screenScale = std::lround(UIScreen::mainScreen()->scale());
    std::vector<std::string> suffixes;
    if (screenScale >= 3) suffixes = {"@3x", "@2x", ""};
    else if (screenScale == 2) suffixes = {"@2x", "@3x", ""};
    else suffixes = {"", "@2x", "@3x"};
    for (auto& [dir, exts] : folders) {
        for (auto& suffix : suffixes) {
            for (auto& ext : exts) {
                fs::path p = dir / given.parent_path() / (stem + suffix + ext);
                // With an error code, a missing folder or an unreadable path counts as no file
                // instead of throwing.
                std::error_code ec;
                if (fs::is_regular_file(p, ec)) return p;
            }
        }
    }
    return std::nullopt;
}

}  // namespace

namespace uikit_detail {
// Copies the pixels, so the surface does not depend on the bitmap afterwards. The caller owns the
// surface and must destroy it. If cairo cannot create it there is no data to fill, and the surface
// returned carries cairo's error status.
cairo_surface_t* surfaceFromBitmap(const UIImageBitmap& bmp) {
    cairo_surface_t* s = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, bmp.width, bmp.height);
    cairo_surface_flush(s);
    unsigned char* data = cairo_image_surface_get_data(s);
    // Rows are copied one at a time because cairo decides the stride, while the bitmap packs its
    // rows with no padding.
    int stride = cairo_image_surface_get_stride(s);
    if (data)
        for (int y = 0; y < bmp.height; ++y)
            std::memcpy(data + static_cast<size_t>(y) * stride, &bmp.pixels[static_cast<size_t>(y) * bmp.width],
                        static_cast<size_t>(bmp.width) * 4);
    cairo_surface_mark_dirty(s);
    return s;
}

// The reverse of surfaceFromBitmap, also a copy; the surface stays the caller's. Null for a
// failed, empty or non-image surface. It copies four bytes a pixel, so the surface must have a
// 32-bit format.
std::shared_ptr<UIImageBitmap> bitmapFromSurface(cairo_surface_t* s) {
    if (!s || cairo_surface_status(s) != CAIRO_STATUS_SUCCESS) return nullptr;
    cairo_surface_flush(s);
    auto bmp = std::make_shared<UIImageBitmap>();
    bmp->width = cairo_image_surface_get_width(s);
    bmp->height = cairo_image_surface_get_height(s);
    int stride = cairo_image_surface_get_stride(s);
    const unsigned char* data = cairo_image_surface_get_data(s);
    if (bmp->width <= 0 || bmp->height <= 0 || !data) return nullptr;
    // RGB24 leaves the top byte of a pixel undefined, so it is forced to full alpha below.
    bool opaque = cairo_image_surface_get_format(s) == CAIRO_FORMAT_RGB24;
    bmp->pixels.resize(static_cast<size_t>(bmp->width) * bmp->height);
    for (int y = 0; y < bmp->height; ++y) {
        uint32_t* row = &bmp->pixels[static_cast<size_t>(y) * bmp->width];
        std::memcpy(row, data + static_cast<size_t>(y) * stride, static_cast<size_t>(bmp->width) * 4);
        if (opaque)
            for (int x = 0; x < bmp->width; ++x) row[x] |= 0xFF000000u;
    }
    return bmp;
}
}  // namespace uikit_detail

// A scale of zero or less becomes 1, which keeps the divisions in size() valid. The bitmap may be
// null; size() and pixelAt() check for it.
UIImage::UIImage(std::shared_ptr<const UIImageBitmap> bitmap, CGFloat scale)
    : bitmap_(std::move(bitmap)),
      scale_(scale > 0 ? scale : 1) {}

Ref<UIImage> UIImage::imageWithData(const Bytes& data, CGFloat scale) {
    // These four bytes begin both GIF87a and GIF89a. The composed first frame's bitmap is wrapped
    // anew so that it carries the scale asked for here.
    if (data.size() >= 4 && std::memcmp(data.data(), "GIF8", 4) == 0) {
        auto frames = UIImage_GIF::framesOfGIFData(data);
        return frames.empty() ? nullptr : make<UIImage>(frames.front().image->bitmap(), scale);
    }
    auto bmp = decode(data);
    if (!bmp) return nullptr;
    auto image = make<UIImage>(bmp, scale);
    // The pixels stay as they are stored; the orientation is recorded beside them, and size()
    // swaps the sides for the turned ones.
    image->imageOrientation = ImageMetadata::exifOrientation(data);
    return image;
}

Ref<UIImage> UIImage::animatedImageWithImages(const std::vector<Ref<UIImage>>& images, double duration) {
    if (images.empty() || !images.front()) return nullptr;
    auto image = make<UIImage>(images.front()->bitmap(), images.front()->scale());
    image->images_ = images;
    image->duration_ = duration;
    return image;
}

Ref<UIImage> UIImage::imageWithContentsOfFile(const std::string& path) {
    Bytes data;
    if (!readFile(path, data)) return nullptr;
    auto image = imageWithData(data, scaleOfPath(path));
    // The stem keeps a scale suffix, such as "icon@2x". imageNamed replaces it with the name it
    // was asked for.
    if (image) image->name_ = std::filesystem::path(path).stem().string();
    return image;
}

Ref<UIImage> UIImage::imageWithSize(CGSize size, CGFloat scale, uint32_t argb) {
    auto bmp = std::make_shared<UIImageBitmap>();
    if (scale <= 0) scale = 1;
    // 20 points at scale 3 make 60 pixels. Fractions round to the nearest pixel and negative sizes
    // become 0.
    bmp->width = std::max(0, static_cast<int>(std::lround(size.width * scale)));
    bmp->height = std::max(0, static_cast<int>(std::lround(size.height * scale)));
    // Premultiply the colour once.
    uint32_t a = argb >> 24;
    // The argument is a plain, unpremultiplied colour: 0x80FF0000 is stored as 0x80800000.
    auto pm = [a](uint32_t c) { return (c * a + 127) / 255; };
    uint32_t px = (a << 24) | (pm((argb >> 16) & 0xFF) << 16) | (pm((argb >> 8) & 0xFF) << 8) | pm(argb & 0xFF);
    bmp->pixels.assign(static_cast<size_t>(bmp->width) * bmp->height, px);
    return make<UIImage>(bmp, scale);
}

Ref<UIImage> UIImage::imageNamed(const std::string& name) {
    if (name.empty()) return nullptr;
    {
        std::lock_guard lock(namedCache().mutex);
        // The lock is let go before the file is read, so a slow decode does not hold up other
        // names. Two threads that miss on the same name may each load it, and the later one stays
        // in the cache.
        if (auto it = namedCache().images.find(name); it != namedCache().images.end()) return it->second;
    }
    Ref<UIImage> image;
    if (auto path = namedFile(name)) image = imageWithContentsOfFile(path->string());
    // Also reached when a file was found but did not decode. The placeholder is cached like any
    // image, so a file added later is seen only after clearCache().
    if (!image) {
        image = imageWithSize({kPlaceholderSide, kPlaceholderSide}, UIScreen::mainScreen()->scale(), 0xFFCCCCCC);
        image->placeholder_ = true;
    }
    image->name_ = name;
    std::lock_guard lock(namedCache().mutex);
    namedCache().images[name] = image;
    return image;
}

std::optional<std::string> UIImage::pathForImageNamed(const std::string& name) {
    auto path = namedFile(name);
    if (!path) return std::nullopt;
    return path->string();
}

void UIImage::clearCache() {
    std::lock_guard lock(namedCache().mutex);
    // Drops the cache's own references; images already handed out stay with their holders.
    namedCache().images.clear();
}

CGSize UIImage::size() const {
    if (!bitmap_) return CGSizeZero;
    CGSize s{bitmap_->width / scale_, bitmap_->height / scale_};
    // A quarter turn swaps the sides: 300 by 200 pixels at scale 2 is 150 by 100 points upright,
    // and 100 by 150 for Left or Right.
    bool turned = imageOrientation == UIImageOrientationLeft || imageOrientation == UIImageOrientationRight ||
                  imageOrientation == UIImageOrientationLeftMirrored || imageOrientation == UIImageOrientationRightMirrored;
    return turned ? CGSize{s.height, s.width} : s;
}

// The base of the methods that derive a variant: the bitmap is shared, the other properties are
// copied. A new member has to be added here too, or derived images lose it.
Ref<UIImage> UIImage::copyWith() const {
    auto c = make<UIImage>(bitmap_, scale_);
    c->imageOrientation = imageOrientation;
    c->images_ = images_;
    c->duration_ = duration_;
    c->name_ = name_;
    c->placeholder_ = placeholder_;
    c->renderingMode_ = renderingMode_;
    c->capInsets_ = capInsets_;
    c->resizingMode_ = resizingMode_;
    c->leftCapWidth_ = leftCapWidth_;
    c->topCapHeight_ = topCapHeight_;
    c->resizable_ = resizable_;
    return c;
}

Ref<UIImage> UIImage::imageWithRenderingMode(UIImageRenderingMode mode) const {
    auto c = copyWith();
    c->renderingMode_ = mode;
    return c;
}

Ref<UIImage> UIImage::resizableImageWithCapInsets(UIEdgeInsets insets) const {
    return resizableImageWithCapInsets(insets, UIImageResizingModeTile);
}
Ref<UIImage> UIImage::resizableImageWithCapInsets(UIEdgeInsets insets, UIImageResizingMode mode) const {
    auto c = copyWith();
    c->capInsets_ = insets;
    c->resizingMode_ = mode;
    c->resizable_ = true;
    return c;
}
Ref<UIImage> UIImage::stretchableImageWithLeftCapWidth(long leftCapWidth, long topCapHeight) const {
    // Caps are in points, as size() is. For a 21 by 30 image with a left cap of 10 and no top cap,
    // the right inset is 21 - 10 - 1 = 10 and top and bottom are 0, so the full height stretches.
    // A cap as large as the image leaves 0 on the far side.
    CGSize s = size();
    // The right and bottom caps are what is left after one stretching point.
    UIEdgeInsets insets{static_cast<CGFloat>(topCapHeight), static_cast<CGFloat>(leftCapWidth),
                        topCapHeight ? std::max(0.0, s.height - topCapHeight - 1) : 0,
                        leftCapWidth ? std::max(0.0, s.width - leftCapWidth - 1) : 0};
    auto c = resizableImageWithCapInsets(insets, UIImageResizingModeStretch);
    c->leftCapWidth_ = leftCapWidth;
    c->topCapHeight_ = topCapHeight;
    return c;
}

uint32_t UIImage::pixelAt(int px, int py) const {
    if (!bitmap_) return 0;
    // Point (5, 5) at scale 2 reads pixel (10, 10) of the stored raster. The value returned is
    // premultiplied.
    int x = static_cast<int>(px * scale_), y = static_cast<int>(py * scale_);
    if (x < 0 || y < 0 || x >= bitmap_->width || y >= bitmap_->height) return 0;
    return bitmap_->pixels[static_cast<size_t>(y) * bitmap_->width + x];
}

Bytes UIImagePNGRepresentation(const Ref<UIImage>& image) {
    Bytes out;
    if (!image || !image->bitmap() || image->bitmap()->width == 0 || image->bitmap()->height == 0) return out;
    // The surface is a temporary copy. cairo undoes the premultiplication as it writes, since PNG
    // stores plain colour.
    cairo_surface_t* s = uikit_detail::surfaceFromBitmap(*image->bitmap());
    cairo_surface_write_to_png_stream(s, writeBytes, &out);
    cairo_surface_destroy(s);
    return out;
}

Bytes UIImageJPEGRepresentation(const Ref<UIImage>& image, CGFloat compressionQuality) {
    Bytes out;
    if (!image || !image->bitmap() || image->bitmap()->width == 0 || image->bitmap()->height == 0) return out;
    auto& bmp = *image->bitmap();
    jpeg_compress_struct info;
    JpegError err;
    info.err = jpeg_std_error(&err.mgr);
    err.mgr.error_exit = jpegFail;
    unsigned char* buffer = nullptr;
    unsigned long size = 0;
    if (setjmp(err.jump)) {
        jpeg_destroy_compress(&info);
        free(buffer);
        return {};
    }
    jpeg_create_compress(&info);
    jpeg_mem_dest(&info, &buffer, &size);
    info.image_width = static_cast<JDIMENSION>(bmp.width);
    info.image_height = static_cast<JDIMENSION>(bmp.height);
    // The colour space has to be set before jpeg_set_defaults, which chooses the compression
    // settings from it.
    info.input_components = 3;
    info.in_color_space = JCS_RGB;
    jpeg_set_defaults(&info);
    // Clamped first, then scaled to libjpeg's range: 0.5 gives 50, and anything above 1 gives 100.
    jpeg_set_quality(&info, static_cast<int>(std::clamp(compressionQuality, 0.0, 1.0) * 100), TRUE);
    jpeg_start_compress(&info, TRUE);
    std::vector<unsigned char> row(static_cast<size_t>(bmp.width) * 3);
    while (info.next_scanline < info.image_height) {
        size_t y = info.next_scanline;
        for (int x = 0; x < bmp.width; ++x) {
            uint32_t p = bmp.pixels[y * bmp.width + x];
            uint32_t a = p >> 24;
            // Un-premultiply over white, as a JPEG has no alpha.
            for (int k = 0; k < 3; ++k) {
                // The channel is already multiplied by alpha, so white showing through adds 255 -
                // a and no division is needed. Red 100 at alpha 128 becomes 100 + 127 = 227, and a
                // fully transparent pixel becomes white.
                uint32_t c = (p >> (16 - 8 * k)) & 0xFF;
                row[x * 3 + k] = static_cast<unsigned char>(std::min<uint32_t>(255, c + (255 - a)));
            }
        }
        unsigned char* rp = row.data();
        jpeg_write_scanlines(&info, &rp, 1);
    }
    // Flushes the last bytes and settles buffer and size, so the copy into out has to come after
    // it.
    jpeg_finish_compress(&info);
    jpeg_destroy_compress(&info);
    out.assign(buffer, buffer + size);
    free(buffer);
    return out;
}
