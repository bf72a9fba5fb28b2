/*
 * Blurs a copy of an image's pixels through a cairo surface laid directly over them.
 */
#include "platform/render/UIImage+StackBlur.h"

#include <cairo.h>

#include <cmath>
#include <memory>

#include "platform/uikit/detail/CairoBlur.h"

namespace UIImage_StackBlur {

int boxRadiusForStackRadius(int radius) {
    if (radius < 1) return 0;
    // Triangle of radius R: variance R(R + 2) / 6; three boxes of radius r: variance r(r + 1).
    const double variance = radius * (radius + 2.0) / 6.0;
    // The positive root of r(r + 1) = variance, rounded: radius 10 has variance 20, so r = (9 - 1)
    // / 2 = 4.
    const int r = static_cast<int>(std::lround((std::sqrt(1 + 4 * variance) - 1) / 2));
    return r < 1 ? 1 : r;
}

Ref<UIImage> stackBlurImage(const Ref<UIImage>& image, int radius) {
    if (!image) return nullptr;
    auto source = image->bitmap();
    if (radius < 1 || !source || source->width <= 0 || source->height <= 0) return image;
    // The blur works in place, so it gets its own copy and the source image stays unchanged.
    auto out = std::make_shared<UIImageBitmap>(*source);
    const int stride = cairo_format_stride_for_width(CAIRO_FORMAT_ARGB32, out->width);
    // The surface reads the pixels as rows without padding, so cairo's stride must match.
    if (stride != out->width * 4) return image;
    cairo_surface_t* surface = cairo_image_surface_create_for_data(reinterpret_cast<unsigned char*>(out->pixels.data()),
                                                                   CAIRO_FORMAT_ARGB32, out->width, out->height, stride);
    uikit_detail::blurSurface(surface, boxRadiusForStackRadius(radius));
    cairo_surface_destroy(surface);
    return make<UIImage>(std::shared_ptr<const UIImageBitmap>(out), image->scale());
}

}  // namespace UIImage_StackBlur
