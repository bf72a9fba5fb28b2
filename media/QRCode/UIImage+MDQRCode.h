#pragma once
// QR code images over libqrencode: a square RGBA image of side × screen scale pixels, the
// modules filled in one colour with no quiet zone, the rest transparent.

#include <qrencode.h>  // a small C header; its record type cannot be declared ahead

#include <string>

#include "platform/uikit/drawing/CGBitmapContext.h"
#include "platform/uikit/drawing/UIColor.h"
#include "platform/uikit/images/UIImage.h"

namespace UIImage_MDQRCode {
// Nil for an empty text, a failed encoding, or a pixel side below the symbol's width.
Ref<UIImage> mdQRCodeForString(const std::string& text, CGFloat size);
Ref<UIImage> mdQRCodeForString(const std::string& text, CGFloat size, const Ref<UIColor>& fillColor);
// Draws the symbol's modules into a top-down context of `size` pixels.
void mdDrawQRCode(const QRcode* code, CGContextRef context, int size, const Ref<UIColor>& fillColor);
}  // namespace UIImage_MDQRCode
