#pragma once
// Bitmap contexts as Core Graphics makes them: pixels of their own (8-bit RGBA with alpha
// premultiplied, or 8-bit grey), origin at the bottom left with y growing upward, so a caller that flips
// the transform (translate by the height, scale y by −1) draws top-down as on the device.
// The CGContext.h calls draw into them.

#include <cstddef>
#include <cstdint>

#include "platform/uikit/drawing/UIGraphics.h"

struct CGColorSpace;
using CGColorSpaceRef = CGColorSpace*;
CGColorSpaceRef CGColorSpaceCreateDeviceRGB();
CGColorSpaceRef CGColorSpaceCreateDeviceGray();
void CGColorSpaceRelease(CGColorSpaceRef space);

enum CGImageAlphaInfo : uint32_t {
    kCGImageAlphaNone = 0,
    kCGImageAlphaPremultipliedLast = 1,
    kCGImageAlphaPremultipliedFirst = 2,
    kCGImageAlphaNoneSkipLast = 5,
};

// `data` must be null (the context keeps its own pixels); 8 bits a component. RGB: a row of at
// least 4 × width bytes. Grey: at least width bytes and no alpha (kCGImageAlphaNone); colours
// drawn into it keep their luminance. Nil for any other request.
CGContextRef CGBitmapContextCreate(void* data, size_t width, size_t height, size_t bitsPerComponent, size_t bytesPerRow,
                                   CGColorSpaceRef space, uint32_t bitmapInfo);
// What the context holds now, as an image of scale 1.
Ref<UIImage> CGBitmapContextCreateImage(CGContextRef context);
void CGContextRelease(CGContextRef context);
void CGContextConcatCTM(CGContextRef context, CGAffineTransform transform);
