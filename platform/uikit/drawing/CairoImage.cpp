#include "platform/uikit/detail/CairoImage.h"

#include <algorithm>
#include <cmath>

namespace uikit_detail {
namespace {

// Paints the pixels `src` of the surface scaled into `dst` (points).
void paintImagePart(cairo_t* cr, cairo_surface_t* s, CGRect src, CGRect dst, const Ref<UIColor>& tint, double alpha) {
    if (src.size.width <= 0 || src.size.height <= 0 || dst.size.width <= 0 || dst.size.height <= 0) return;
    cairo_save(cr);
    cairo_rectangle(cr, dst.origin.x, dst.origin.y, dst.size.width, dst.size.height);
    cairo_clip(cr);
    cairo_pattern_t* p = cairo_pattern_create_for_surface(s);
    // The part's edge pixels reach its border instead of fading into what lies outside, and
    // scaled pixels are interpolated, so an upscaled picture stays smooth and its edges crisp.
    cairo_pattern_set_extend(p, CAIRO_EXTEND_PAD);
    cairo_pattern_set_filter(p, CAIRO_FILTER_GOOD);
    cairo_matrix_t m;
    cairo_matrix_init_translate(&m, src.origin.x, src.origin.y);
    cairo_matrix_scale(&m, src.size.width / dst.size.width, src.size.height / dst.size.height);
    cairo_matrix_translate(&m, -dst.origin.x, -dst.origin.y);
    cairo_pattern_set_matrix(p, &m);
    if (tint) {
        setColorSource(cr, tint, alpha);
        cairo_mask(cr, p);
    } else {
        cairo_set_source(cr, p);
        cairo_paint_with_alpha(cr, alpha);
    }
    cairo_pattern_destroy(p);
    cairo_restore(cr);
}

// The two caps of one axis in pixels of a picture `pixels` long. Caps that reach or pass the
// picture shrink in proportion until one device pixel is left between them to stretch; a
// picture of one pixel stretches whole.
struct AxisCaps {
    CGFloat near, far;
};
AxisCaps capsOfAxis(CGFloat nearPoints, CGFloat farPoints, CGFloat pixels, CGFloat scale) {
    CGFloat near = std::max<CGFloat>(0, nearPoints) * scale, far = std::max<CGFloat>(0, farPoints) * scale;
    if (near + far < pixels) return {near, far};
    CGFloat room = std::max<CGFloat>(0, pixels - 1);
    CGFloat nearShare = std::floor(room * near / (near + far));
    return {nearShare, room - nearShare};
}

}  // namespace

void paintImage(cairo_t* cr, const UIImage& image, cairo_surface_t* pixels, CGRect dst, const Ref<UIColor>& tint, double alpha) {
    auto bitmap = image.bitmap();
    if (!bitmap || bitmap->width <= 0 || bitmap->height <= 0) return;
    CGFloat k = image.scale() > 0 ? image.scale() : 1;
    CGFloat pw = bitmap->width, ph = bitmap->height;
    UIEdgeInsets c = image.capInsets();
    if (image.isResizable() && c == UIEdgeInsetsZero && (image.leftCapWidth() > 0 || image.topCapHeight() > 0)) {
        // The old stretchable form: one middle column and row stretch.
        CGFloat l = image.leftCapWidth(), t = image.topCapHeight();
        c = {t, l, t > 0 ? image.size().height - t - 1 : 0, l > 0 ? image.size().width - l - 1 : 0};
    }
    if (!image.isResizable() || c == UIEdgeInsetsZero) {
        paintImagePart(cr, pixels, {{0, 0}, {pw, ph}}, dst, tint, alpha);
        return;
    }
    // Nine parts: the corners keep their pixels' size, the edges and the middle stretch.
    AxisCaps h = capsOfAxis(c.left, c.right, pw, k), v = capsOfAxis(c.top, c.bottom, ph, k);
    CGFloat xs[4] = {0, h.near, pw - h.far, pw}, ys[4] = {0, v.near, ph - v.far, ph};
    CGFloat xd[4] = {dst.origin.x, dst.origin.x + h.near / k, dst.origin.x + dst.size.width - h.far / k,
                     dst.origin.x + dst.size.width};
    CGFloat yd[4] = {dst.origin.y, dst.origin.y + v.near / k, dst.origin.y + dst.size.height - v.far / k,
                     dst.origin.y + dst.size.height};
    // The seams between parts lie on device pixels: a seam inside a pixel leaves it covered by
    // two antialiased halves, which add up to less than the picture (a pale line across it).
    // Caps that overlap in a smaller place keep their place.
    auto onPixel = [cr](CGFloat x, CGFloat y, bool across) {
        double dx = x, dy = y;
        cairo_user_to_device(cr, &dx, &dy);
        (across ? dx : dy) = std::round(across ? dx : dy);
        cairo_device_to_user(cr, &dx, &dy);
        return across ? dx : dy;
    };
    if (xd[1] <= xd[2])
        for (int i : {1, 2}) xd[i] = onPixel(xd[i], yd[0], true);
    if (yd[1] <= yd[2])
        for (int i : {1, 2}) yd[i] = onPixel(xd[0], yd[i], false);
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j)
            paintImagePart(cr, pixels, {{xs[j], ys[i]}, {xs[j + 1] - xs[j], ys[i + 1] - ys[i]}},
                           {{xd[j], yd[i]}, {xd[j + 1] - xd[j], yd[i + 1] - yd[i]}}, tint, alpha);
}

}  // namespace uikit_detail
