#pragma once
// Blurring on cairo, one routine for every blurred thing the platform draws: shadows of the
// drawing context, the visual-effect blur and the glow of glowing labels.

#include <cairo.h>

namespace uikit_detail {
// Blurs an ARGB32 or A8 image surface in place: three box passes of `radius` pixels each way,
// close to a Gaussian of that standard deviation. Radius 0 leaves it as it is.
void blurSurface(cairo_surface_t* surface, int radius);

// Paints the colour (r, g, b, a) through the alpha of `shape` (a pattern of `cr`'s user space)
// blurred by `radius` pixels and moved by (dx, dy) device pixels, within the device area
// (x, y, width, height): the one way shadows and glows are drawn.
void paintBlurredAlpha(cairo_t* cr, cairo_pattern_t* shape, int x, int y, int width, int height, int radius, double dx, double dy,
                       double r, double g, double b, double a);

// The pixels of `cr`'s current target under the device rectangle (x, y, width, height), in a
// new ARGB32 surface of that size; beyond the target's edges its edge pixels repeat.
cairo_surface_t* copyDeviceArea(cairo_t* cr, int x, int y, int width, int height);

// The device-pixel rectangle that holds `rect` (user space of `cr`), rounded outwards.
void deviceAreaOf(cairo_t* cr, double x, double y, double width, double height, int* dx, int* dy, int* dw, int* dh);
}  // namespace uikit_detail
