#pragma once
// Cairo helpers shared by drawing and rendering: pixels between images and surfaces (both
// premultiplied ARGB32) and paths.

#include <cairo.h>

#include <memory>

#include "platform/uikit/drawing/UIBezierPath.h"
#include "platform/uikit/drawing/UIColor.h"
#include "platform/uikit/images/UIImage.h"

namespace uikit_detail {
// A new surface with the bitmap's pixels (the caller destroys it).
cairo_surface_t* surfaceFromBitmap(const UIImageBitmap& bitmap);
// The surface's pixels; nil for a failed or empty surface. Opaque (RGB24) surfaces come back
// with full alpha.
std::shared_ptr<UIImageBitmap> bitmapFromSurface(cairo_surface_t* surface);
// Sets a colour (or its repeating pattern image) as the source, its alpha times `alpha`.
// False for nil.
bool setColorSource(cairo_t* cr, const Ref<UIColor>& color, double alpha);
// Appends the path to the cairo context's current path.
void addPath(cairo_t* cr, const UIBezierPath& path);
// Paints an image whose pixels are `pixels` into `dst` (points): a resizable image in nine
// parts whose corners keep their size (caps that leave no middle shrink until one device
// pixel is left to stretch), any other image whole. With a tint the picture's alpha is
// painted in the tint.
void paintImage(cairo_t* cr, const UIImage& image, cairo_surface_t* pixels, CGRect dst, const Ref<UIColor>& tint, double alpha);
}  // namespace uikit_detail
