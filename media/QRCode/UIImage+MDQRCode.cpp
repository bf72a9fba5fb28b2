/*
 * Turns a text into a QR code bitmap through libqrencode and Core Graphics. The text is encoded to
 * a grid of modules, a transparent bitmap is created and flipped to count rows from the top, and
 * mdDrawQRCode() fills the dark modules as whole-pixel squares.
 */
#include "media/QRCode/UIImage+MDQRCode.h"

#include <qrencode.h>

#include <cmath>
#include <cstdio>

#include "platform/uikit/drawing/CGContext.h"
#include "platform/uikit/UIScreen.h"

namespace UIImage_MDQRCode {

Ref<UIImage> mdQRCodeForString(const std::string& text, CGFloat size) {
    return mdQRCodeForString(text, size, UIColor::blackColor());
}

Ref<UIImage> mdQRCodeForString(const std::string& text, CGFloat size, const Ref<UIColor>& fillColor) {
    if (text.empty()) return nullptr;
    // Version 0 lets the library pick the smallest symbol that fits; L is the lowest error
    // correction level, and the final 1 keeps upper and lower case distinct.
    QRcode* code = QRcode_encodeString(text.c_str(), 0, QR_ECLEVEL_L, QR_MODE_8, 1);
    if (!code) return nullptr;
    int pixels = int(size * UIScreen::mainScreen()->scale());
    // Guarantees at least one pixel per module, so the division in mdDrawQRCode() cannot give
    // squares of size 0.
    if (code->width > pixels) {
        std::printf("Image size is less than qr code size (%d)\n", code->width);
        std::fflush(stdout);
        QRcode_free(code);
        return nullptr;
    }
    CGColorSpaceRef space = CGColorSpaceCreateDeviceRGB();
    CGContextRef context = CGBitmapContextCreate(nullptr, size_t(pixels), size_t(pixels), 8, size_t(pixels) * 4, space,
                                                 kCGImageAlphaPremultipliedLast);
    Ref<UIImage> image;
    if (context) {
        // Maps y to pixels - y, because a bitmap context has its origin at the bottom left while
        // the symbol's rows start at the top.
        CGContextConcatCTM(
            context, CGAffineTransformConcat(CGAffineTransformMakeTranslation(0, -pixels), CGAffineTransformMakeScale(1, -1)));
        mdDrawQRCode(code, context, pixels, fillColor);
        image = CGBitmapContextCreateImage(context);
        CGContextRelease(context);
    }
    CGColorSpaceRelease(space);
    QRcode_free(code);
    return image;
}

void mdDrawQRCode(const QRcode* code, CGContextRef context, int size, const Ref<UIColor>& fillColor) {
    int n = code->width;
    int side = int(std::floor(float(size)));
    // Modules get a whole number of pixels to keep edges sharp, and the remainder is split around
    // them. For 200 pixels and 21 modules, m is 9, r is 11 and the margin is 5, leaving 6 at the
    // far side.
    int m = side / n;
    int r = side - m * n;
    int margin = r == 0 ? 0 : r / 2;
    CGContextSetFillColorWithColor(context, fillColor);
    for (int i = 0; i < n; ++i)
        for (int j = 0; j < n; ++j)
            if (code->data[i * n + j] & 1)
                CGContextAddRect(context, {{double(margin + j * m), double(margin + i * m)}, {double(m), double(m)}});
    CGContextFillPath(context);
}

}  // namespace UIImage_MDQRCode
