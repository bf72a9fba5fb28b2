/*
 * Two ways of changing how an image is shown. The turns and flips go through retagged, which looks
 * up a new orientation tag and leaves the bitmap alone. The others go through uprightPixels, which
 * rearranges the pixels as the tag shows them; drawInContext then paints that result into a bitmap
 * context, which is also how the scaling code gets upright output.
 */
#include "media/Category/UIImage+imagePickerOrientation.h"

#include "platform/uikit/drawing/UIGraphics.h"

namespace UIImage_imagePickerOrientation {
namespace {
// These values are the column numbers of kTurned, so both must keep the same order.
enum Turn { kCCW, kCW, k180, kFlipH, kFlipV };

// The new tag for each old tag (rows: old tag 0…7).
constexpr UIImageOrientation kTurned[8][5] = {
    {UIImageOrientationLeft, UIImageOrientationRight, UIImageOrientationDown, UIImageOrientationUpMirrored,
     UIImageOrientationDownMirrored},
    {UIImageOrientationRight, UIImageOrientationLeft, UIImageOrientationUp, UIImageOrientationDownMirrored,
     UIImageOrientationUpMirrored},
    {UIImageOrientationDown, UIImageOrientationUp, UIImageOrientationRight, UIImageOrientationRightMirrored,
     UIImageOrientationLeftMirrored},
    {UIImageOrientationUp, UIImageOrientationDown, UIImageOrientationLeft, UIImageOrientationLeftMirrored,
     UIImageOrientationRightMirrored},
    {UIImageOrientationRightMirrored, UIImageOrientationLeftMirrored, UIImageOrientationDownMirrored, UIImageOrientationUp,
     UIImageOrientationDown},
    {UIImageOrientationLeftMirrored, UIImageOrientationRightMirrored, UIImageOrientationUpMirrored, UIImageOrientationDown,
     UIImageOrientationUp},
    {UIImageOrientationUpMirrored, UIImageOrientationDownMirrored, UIImageOrientationRightMirrored, UIImageOrientationRight,
     UIImageOrientationLeft},
    {UIImageOrientationDownMirrored, UIImageOrientationUpMirrored, UIImageOrientationLeftMirrored, UIImageOrientationLeft,
     UIImageOrientationRight},
};

// The old tag picks the row and the turn the column: an Up image turned clockwise becomes Right.
// The range check keeps an unknown tag from indexing outside the table.
Ref<UIImage> retagged(const Ref<UIImage>& image, Turn turn) {
    if (!image) return nullptr;
    int tag = int(image->imageOrientation);
    if (tag < 0 || tag > 7) return nullptr;
    auto out = make<UIImage>(image->bitmap(), 1);
    out->imageOrientation = kTurned[tag][turn];
    return out;
}
}  // namespace

Ref<UIImage> uprightPixels(const Ref<UIImage>& image) {
    if (!image || !image->bitmap()) return image;
    if (image->imageOrientation == UIImageOrientationUp) return image;
    const UIImageBitmap& raw = *image->bitmap();
    const int W = raw.width, H = raw.height;
    // Leaves the four quarter-turn tags, Left, Right and their mirrored forms, for which width and
    // height change places.
    bool turned = image->imageOrientation >= UIImageOrientationLeft && image->imageOrientation != UIImageOrientationUpMirrored &&
                  image->imageOrientation != UIImageOrientationDownMirrored;
    auto out = std::make_shared<UIImageBitmap>();
    out->width = turned ? H : W;
    out->height = turned ? W : H;
    out->pixels.resize(size_t(W) * size_t(H));
    // Walks the output and asks where each pixel comes from, so every output pixel is written
    // exactly once.
    for (int y = 0; y < out->height; ++y)
        for (int x = 0; x < out->width; ++x) {
            // Column and row in the raw bitmap. For a 4 × 3 bitmap tagged Right the output is 3 ×
            // 4, and its top-left pixel takes u = 0, v = 2: the raw bottom-left corner, index 2 *
            // 4 + 0 = 8.
            int u = x, v = y;
            switch (image->imageOrientation) {
                case UIImageOrientationDown: u = W - 1 - x, v = H - 1 - y; break;
                case UIImageOrientationLeft: u = W - 1 - y, v = x; break;   // shown turned a quarter to the left
                case UIImageOrientationRight: u = y, v = H - 1 - x; break;  // a quarter to the right
                case UIImageOrientationUpMirrored: u = W - 1 - x; break;
                case UIImageOrientationDownMirrored: v = H - 1 - y; break;
                case UIImageOrientationLeftMirrored: u = y, v = x; break;
                case UIImageOrientationRightMirrored: u = W - 1 - y, v = H - 1 - x; break;
                default: break;
            }
            // The two strides differ for a quarter turn: rows are out->width long in the output
            // but W long in the source.
            out->pixels[size_t(y) * size_t(out->width) + size_t(x)] = raw.pixels[size_t(v) * size_t(W) + size_t(u)];
        }
    return make<UIImage>(out, image->scale());
}

Ref<UIImage> drawInContext(const Ref<UIImage>& image, CGSize size, CGRect rect) {
    // Less than one point either way leaves nothing to draw, so callers must expect nil.
    if (!image || size.width < 1 || size.height < 1) return nullptr;
    UIGraphicsBeginImageContextWithOptions(size, false, 1);
    // The pixels are turned before drawing, so rect is laid out in the picture's shown
    // orientation, not the raw bitmap's.
    UIGraphicsDrawImage(uprightPixels(image), rect);
    // The image must be taken before the context ends, and each begin needs its end.
    auto out = UIGraphicsGetImageFromCurrentImageContext();
    UIGraphicsEndImageContext();
    return out;
}

Ref<UIImage> fixOrientation(const Ref<UIImage>& image) {
    if (!image || image->imageOrientation == UIImageOrientationUp) return image;
    auto upright = uprightPixels(image);
    return make<UIImage>(upright->bitmap(), image->scale());
}

Ref<UIImage> rotate90CounterClockwise(const Ref<UIImage>& image) { return retagged(image, kCCW); }
Ref<UIImage> rotate90Clockwise(const Ref<UIImage>& image) { return retagged(image, kCW); }
Ref<UIImage> rotate180(const Ref<UIImage>& image) { return retagged(image, k180); }
Ref<UIImage> flipHorizontal(const Ref<UIImage>& image) { return retagged(image, kFlipH); }
Ref<UIImage> flipVertical(const Ref<UIImage>& image) { return retagged(image, kFlipV); }
// Mirroring both left-right and top-bottom equals a half turn.
Ref<UIImage> flipAll(const Ref<UIImage>& image) { return rotate180(image); }

Ref<UIImage> rotateImageToOrientationUp(const Ref<UIImage>& image) {
    if (!image) return nullptr;
    CGSize s = image->size();
    // An image of 100 × 50 points at scale 2 becomes 200 × 100 points at scale 1, so no pixels are
    // lost.
    CGSize pixels{s.width * image->scale(), s.height * image->scale()};
    return drawInContext(image, pixels, {{0, 0}, pixels});
}

}  // namespace UIImage_imagePickerOrientation
