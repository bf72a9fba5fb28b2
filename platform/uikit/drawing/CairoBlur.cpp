/*
 * Blurs cairo image surfaces in place and converts between a context's user space and whole device
 * pixels. A blur is three rounds of box averages, rows then columns, which together come close to
 * a Gaussian. For a soft shape, the shape is rendered into an alpha-only surface, blurred there
 * and used as a mask for one flat colour. The area helpers find the pixel box that a user-space
 * rectangle covers and copy such a box out of the current group target; the caller owns the copy.
 */
#include "platform/uikit/detail/CairoBlur.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

namespace uikit_detail {
namespace {

// One box pass over `count` samples `step` bytes apart, each sample `channels` bytes.
void boxPass(unsigned char* base, int count, int step, int channels, int radius, std::vector<unsigned>& sums,
             std::vector<unsigned char>& line) {
    // The pass overwrites its own input, so it reads from a copy; otherwise averaged samples would
    // leak into later windows.
    line.resize(static_cast<size_t>(count) * channels);
    for (int i = 0; i < count; ++i)
        for (int ch = 0; ch < channels; ++ch) line[size_t(i) * channels + ch] = base[size_t(i) * step + ch];
    // Radius 2 gives a window of 5 samples.
    const unsigned window = 2u * unsigned(radius) + 1;
    sums.assign(channels, 0);
    // Positions past either end repeat the end sample, so borders do not darken and the radius may
    // exceed the count.
    auto at = [&](int i, int ch) -> unsigned { return line[size_t(std::clamp(i, 0, count - 1)) * channels + ch]; };
    for (int ch = 0; ch < channels; ++ch)
        for (int i = -radius; i <= radius; ++i) sums[ch] += at(i, ch);
    for (int i = 0; i < count; ++i) {
        for (int ch = 0; ch < channels; ++ch) {
            // Half a window is added to round to nearest: a sum of 13 over 5 gives 15 / 5 = 3, not
            // 2.
            base[size_t(i) * step + ch] = static_cast<unsigned char>((sums[ch] + window / 2) / window);
            // The window slides by one sample in and one out, so the cost does not grow with the
            // radius.
            sums[ch] += at(i + radius + 1, ch);
            sums[ch] -= at(i - radius, ch);
        }
    }
}

}  // namespace

void blurSurface(cairo_surface_t* surface, int radius) {
    if (!surface || radius <= 0 || cairo_surface_get_type(surface) != CAIRO_SURFACE_TYPE_IMAGE) return;
    cairo_format_t format = cairo_image_surface_get_format(surface);
    // Other formats get 0 channels and are left unblurred.
    int channels = format == CAIRO_FORMAT_A8 ? 1 : format == CAIRO_FORMAT_ARGB32 || format == CAIRO_FORMAT_RGB24 ? 4 : 0;
    if (!channels) return;
    // Cairo requires a flush before its pixels are touched directly, and the mark-dirty call
    // afterwards.
    cairo_surface_flush(surface);
    unsigned char* data = cairo_image_surface_get_data(surface);
    int w = cairo_image_surface_get_width(surface), h = cairo_image_surface_get_height(surface);
    int stride = cairo_image_surface_get_stride(surface);
    if (!data || w <= 0 || h <= 0) return;
    std::vector<unsigned> sums;
    std::vector<unsigned char> line;
    for (int pass = 0; pass < 3; ++pass) {
        for (int y = 0; y < h; ++y) boxPass(data + size_t(y) * stride, w, channels, channels, radius, sums, line);
        for (int x = 0; x < w; ++x) boxPass(data + size_t(x) * channels, h, stride, channels, radius, sums, line);
    }
    cairo_surface_mark_dirty(surface);
}

void paintBlurredAlpha(cairo_t* cr, cairo_pattern_t* shape, int x, int y, int width, int height, int radius, double dx, double dy,
                       double r, double g, double b, double a) {
    if (width <= 0 || height <= 0 || a <= 0) return;
    cairo_surface_t* alpha = cairo_image_surface_create(CAIRO_FORMAT_A8, width, height);
    cairo_t* ac = cairo_create(alpha);
    cairo_matrix_t m;
    cairo_get_matrix(cr, &m);
    // Device pixel (x, y) of `cr` becomes pixel (0, 0) of the small surface.
    m.x0 -= x;
    m.y0 -= y;
    cairo_set_matrix(ac, &m);
    cairo_set_source(ac, shape);
    cairo_paint(ac);
    cairo_destroy(ac);
    blurSurface(alpha, radius);
    cairo_save(cr);
    // The position and offset are device pixels, so the user transform must not apply to them.
    cairo_identity_matrix(cr);
    cairo_set_source_rgba(cr, r, g, b, a);
    cairo_mask_surface(cr, alpha, x + dx, y + dy);
    cairo_restore(cr);
    cairo_surface_destroy(alpha);
}

cairo_surface_t* copyDeviceArea(cairo_t* cr, int x, int y, int width, int height) {
    cairo_surface_t* copy = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, std::max(1, width), std::max(1, height));
    cairo_surface_t* target = cairo_get_group_target(cr);
    cairo_surface_flush(target);
    cairo_t* c = cairo_create(copy);
    // The target's device space (a group's device offset included) shifted to the area.
    cairo_set_source_surface(c, target, -x, -y);
    // Where the area passes the target's border, the border pixels are repeated.
    cairo_pattern_set_extend(cairo_get_source(c), CAIRO_EXTEND_PAD);
    cairo_set_operator(c, CAIRO_OPERATOR_SOURCE);
    cairo_paint(c);
    cairo_destroy(c);
    return copy;
}

// All four corners are transformed because a rotation can make any of them the extreme one. The
// 1e-6 absorbs rounding noise: a right edge at 20.0000001 ends at pixel 20 instead of taking in
// another column.
void deviceAreaOf(cairo_t* cr, double x, double y, double width, double height, int* dx, int* dy, int* dw, int* dh) {
    double xs[4] = {x, x + width, x, x + width}, ys[4] = {y, y, y + height, y + height};
    double minX = HUGE_VAL, minY = HUGE_VAL, maxX = -HUGE_VAL, maxY = -HUGE_VAL;
    for (int i = 0; i < 4; ++i) {
        cairo_user_to_device(cr, &xs[i], &ys[i]);
        minX = std::min(minX, xs[i]), maxX = std::max(maxX, xs[i]);
        minY = std::min(minY, ys[i]), maxY = std::max(maxY, ys[i]);
    }
    *dx = static_cast<int>(std::floor(minX + 1e-6));
    *dy = static_cast<int>(std::floor(minY + 1e-6));
    *dw = static_cast<int>(std::ceil(maxX - 1e-6)) - *dx;
    *dh = static_cast<int>(std::ceil(maxY - 1e-6)) - *dy;
}

}  // namespace uikit_detail
