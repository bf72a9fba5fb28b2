/*
 * Makes new images by drawing into a temporary bitmap context, and leaves the source image
 * untouched. Resizing, grey conversion and colour fills share one helper that opens the context,
 * runs a drawing closure and closes it again; the grey copy then rewrites the pixels it got back.
 */
#include "foundation/kit/categories/UIImage+VXCKUitls.h"

#include <cmath>

#include "platform/uikit/drawing/UIGraphics.h"

namespace UIImage_VXCKUitls {
namespace {
// Zero, negative and NaN sides all fail these comparisons.
bool drawable(CGSize size) { return size.width > 0 && size.height > 0; }

Ref<UIImage> drawAtOnePixelPerPoint(CGSize size, const std::function<void(CGRect)>& draw) {
    if (!drawable(size)) return nullptr;
    // The context is not opaque, so undrawn areas stay transparent, and the fixed scale of 1 makes
    // a 30 by 20 size give 30 by 20 pixels on any screen.
    UIGraphicsBeginImageContextWithOptions(size, false, 1);
    draw(CGRectMake(0, 0, size.width, size.height));
    // The image must be taken before the context ends, and the closure must return normally so
    // that begin and end stay paired.
    auto image = UIGraphicsGetImageFromCurrentImageContext();
    UIGraphicsEndImageContext();
    return image;
}
}  // namespace

Ref<UIImage> vxck_imageToSize(const Ref<UIImage>& image, CGSize size) {
    if (!image) return nullptr;
    return drawAtOnePixelPerPoint(size, [&](CGRect r) { UIGraphicsDrawImage(image, r); });
}

Ref<UIImage> vxck_grayImage(const Ref<UIImage>& image) {
    if (!image) return nullptr;
    CGSize points = image->size();
    // A size of 10.7 by 4.2 points becomes 10 by 4 pixels; a side under one point yields no image.
    CGSize pixels{std::floor(points.width), std::floor(points.height)};
    if (pixels.width < 1 || pixels.height < 1) return nullptr;
    auto drawn = drawAtOnePixelPerPoint(pixels, [&](CGRect r) { UIGraphicsDrawImage(image, r); });
    if (!drawn || !drawn->bitmap()) return nullptr;
    // The drawn bitmap is shared, so the pixels are edited in a copy.
    auto grey = std::make_shared<UIImageBitmap>(*drawn->bitmap());
    for (uint32_t& p : grey->pixels) {
        // Drawn over black with no alpha kept: the premultiplied components are what shows.
        uint32_t r = (p >> 16) & 0xFF, g = (p >> 8) & 0xFF, b = p & 0xFF;
        // The weights add up to 256 and 128 rounds to nearest: white gives 65408 >> 8 = 255 and
        // pure red 19763 >> 8 = 77, so the result always fits its byte.
        uint32_t y = (r * 77 + g * 150 + b * 29 + 128) >> 8;
        p = 0xFF000000u | (y << 16) | (y << 8) | y;
    }
    auto result = make<UIImage>(std::shared_ptr<const UIImageBitmap>(grey), image->scale());
    result->imageOrientation = image->imageOrientation;
    return result;
}

Ref<UIImage> vxck_imageWithRenderingOriginal(const Ref<UIImage>& image) {
    return image ? image->imageWithRenderingMode(UIImageRenderingModeAlwaysOriginal) : nullptr;
}
Ref<UIImage> vxck_imageWithRenderingTemplate(const Ref<UIImage>& image) {
    return image ? image->imageWithRenderingMode(UIImageRenderingModeAlwaysTemplate) : nullptr;
}

Ref<UIImage> vxck_imageWithColor(const Ref<UIColor>& color, CGSize size) {
    return drawAtOnePixelPerPoint(size, [&](CGRect r) {
        // A null colour gives a fully transparent image of the requested size.
        UIGraphicsSetFillColor(color ? color : UIColor::clearColor());
        UIRectFill(r);
    });
}
}  // namespace UIImage_VXCKUitls
