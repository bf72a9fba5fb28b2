#pragma once
// Images: decoded pixels (premultiplied ARGB, 32 bits a pixel, as cairo keeps them) with a
// point size and a scale. imageNamed() loads from the resources' images folder, then from the
// images the build draws from resources/images/images.txt, preferring the file of the
// screen's scale (@2x/@3x); a name with no file gives a named placeholder of a fixed size, so
// layout and tests still see an image.

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/foundation/NSObject.h"
#include "platform/uikit/CGGeometry.h"

typedef enum {
    UIImageRenderingModeAutomatic = 0,
    UIImageRenderingModeAlwaysOriginal = 1,
    UIImageRenderingModeAlwaysTemplate = 2,
} UIImageRenderingMode;

typedef enum {
    UIImageResizingModeTile = 0,
    UIImageResizingModeStretch = 1,
} UIImageResizingMode;

typedef enum {
    UIImageOrientationUp = 0,
    UIImageOrientationDown = 1,
    UIImageOrientationLeft = 2,
    UIImageOrientationRight = 3,
    UIImageOrientationUpMirrored = 4,
    UIImageOrientationDownMirrored = 5,
    UIImageOrientationLeftMirrored = 6,
    UIImageOrientationRightMirrored = 7,
} UIImageOrientation;

// Pixel storage shared between an image and the images derived from it.
struct UIImageBitmap {
    int width = 0;  // pixels
    int height = 0;
    std::vector<uint32_t> pixels;  // premultiplied ARGB, row-major, stride = width
};

class UIImage : public NSObject {
public:
    // The point size of the placeholder given for a name with no file.
    static constexpr CGFloat kPlaceholderSide = 20;
    // The most pixels a decoded picture may hold (a GIF: all its frames together). A few bytes
    // of header can claim gigabytes, so a picture past it is refused before its raster exists.
    static constexpr long kPixelBudget = 4096L * 4096L;

    UIImage(std::shared_ptr<const UIImageBitmap> bitmap, CGFloat scale);

    static Ref<UIImage> imageNamed(const std::string& name);
    // The file imageNamed() reads for a name (shipped first, then drawn; the screen's scale
    // first), none when there is none. A name that carries its scale ("x@3x.jpg") finds the
    // file of exactly that name, whatever picture format the build drew it in.
    static std::optional<std::string> pathForImageNamed(const std::string& name);
    static Ref<UIImage> imageWithContentsOfFile(const std::string& path);
    // PNG, JPEG (turned as its EXIF orientation says) or GIF (its first frame) bytes; nil for
    // anything else, and for a picture past the pixel budget.
    static Ref<UIImage> imageWithData(const Bytes& data, CGFloat scale = 1);
    // A solid image (used by placeholders, drawing contexts and tests).
    static Ref<UIImage> imageWithSize(CGSize size, CGFloat scale, uint32_t argb);
    // An animated image: it draws as its first frame; nil without frames.
    static Ref<UIImage> animatedImageWithImages(const std::vector<Ref<UIImage>>& images, double duration);
    // Forgets the imageNamed cache.
    static void clearCache();

    CGSize size() const;
    CGFloat scale() const { return scale_; }
    UIImageOrientation imageOrientation = UIImageOrientationUp;
    // The frames of an animated image (empty for a still one) and the time they take.
    const std::vector<Ref<UIImage>>& images() const { return images_; }
    double duration() const { return duration_; }

    // The name it was loaded by, and whether it is the stand-in for a missing file.
    const std::string& name() const { return name_; }
    bool isPlaceholder() const { return placeholder_; }
    const std::shared_ptr<const UIImageBitmap>& bitmap() const { return bitmap_; }

    UIImageRenderingMode renderingMode() const { return renderingMode_; }
    Ref<UIImage> imageWithRenderingMode(UIImageRenderingMode mode) const;

    UIEdgeInsets capInsets() const { return capInsets_; }
    UIImageResizingMode resizingMode() const { return resizingMode_; }
    Ref<UIImage> resizableImageWithCapInsets(UIEdgeInsets insets) const;
    Ref<UIImage> resizableImageWithCapInsets(UIEdgeInsets insets, UIImageResizingMode mode) const;
    // The old form: the middle column and row of one point stretch.
    Ref<UIImage> stretchableImageWithLeftCapWidth(long leftCapWidth, long topCapHeight) const;
    long leftCapWidth() const { return leftCapWidth_; }
    long topCapHeight() const { return topCapHeight_; }
    bool isResizable() const { return resizable_; }

    // Pixel at point coordinates (for tests and the renderer), 0 outside.
    uint32_t pixelAt(int px, int py) const;

private:
    friend Bytes UIImagePNGRepresentation(const Ref<UIImage>& image);
    Ref<UIImage> copyWith() const;
    std::shared_ptr<const UIImageBitmap> bitmap_;
    CGFloat scale_ = 1;
    std::string name_;
    bool placeholder_ = false;
    UIImageRenderingMode renderingMode_ = UIImageRenderingModeAutomatic;
    UIEdgeInsets capInsets_;
    UIImageResizingMode resizingMode_ = UIImageResizingModeTile;
    long leftCapWidth_ = 0, topCapHeight_ = 0;
    bool resizable_ = false;
    std::vector<Ref<UIImage>> images_;
    double duration_ = 0;
};

// Encoded bytes; empty for a null image.
Bytes UIImagePNGRepresentation(const Ref<UIImage>& image);
Bytes UIImageJPEGRepresentation(const Ref<UIImage>& image, CGFloat compressionQuality);
