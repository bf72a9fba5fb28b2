#pragma once
// Moving pixels between images and cairo surfaces (both premultiplied ARGB32).

#include <cairo.h>

#include <memory>

#include "platform/uikit/UIImage.h"

namespace uikit_detail {
// A new surface with the bitmap's pixels (the caller destroys it).
cairo_surface_t* surfaceFromBitmap(const UIImageBitmap& bitmap);
// The surface's pixels; nil for a failed or empty surface. Opaque (RGB24) surfaces come back
// with full alpha.
std::shared_ptr<UIImageBitmap> bitmapFromSurface(cairo_surface_t* surface);
}  // namespace uikit_detail
