/*
 * Encodes a text as Code 128, paints the resulting modules black on white with cairo and returns
 * the PNG bytes from memory. A size out of range, or a text the encoder throws on, gives an empty
 * result.
 */
#include "sandbox/api/money/PayBarcode.h"

#include <cairo.h>

#include <ZXing/BitMatrix.h>
#include <ZXing/MultiFormatWriter.h>

namespace PayBarcode {
std::optional<std::string> png(const std::string& text, int width, int height) {
    if (text.empty() || width < 1 || height < 1 || width > 4096 || height > 4096) return std::nullopt;
    ZXing::BitMatrix bits;
    try {
        bits = ZXing::MultiFormatWriter(ZXing::BarcodeFormat::Code128).setMargin(10).encode(text, width, height);
    } catch (const std::exception&) {
        return std::nullopt;
    }
    // Sized from the matrix, not from the arguments, so the loops below stay within the surface.
    cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_RGB24, bits.width(), bits.height());
    cairo_t* cr = cairo_create(surface);
    cairo_set_source_rgb(cr, 1, 1, 1);
    cairo_paint(cr);
    cairo_set_source_rgb(cr, 0, 0, 0);
    for (int y = 0; y < bits.height(); ++y)
        for (int x = 0; x < bits.width(); ++x)
            if (bits.get(x, y)) cairo_rectangle(cr, x, y, 1, 1);
    // The loops only collect rectangles in the path; this single fill paints them all.
    cairo_fill(cr);
    cairo_destroy(cr);
    std::string out;
    // Cairo hands over the PNG in pieces, so each call appends to `out`.
    cairo_surface_write_to_png_stream(
        surface,
        [](void* closure, const unsigned char* data, unsigned int length) {
            static_cast<std::string*>(closure)->append(reinterpret_cast<const char*>(data), length);
            return CAIRO_STATUS_SUCCESS;
        },
        &out);
    cairo_surface_destroy(surface);
    return out;
}
}  // namespace PayBarcode
