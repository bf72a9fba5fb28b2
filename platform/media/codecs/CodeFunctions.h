#pragma once
// Reading bar codes and QR codes (zxing), through the table of the codecs module (see
// AVFunctions.h). zxing is C++ of templates and classes, so the module wraps the one call the
// program makes in a plain function of plain types, and no zxing header reaches the program.

#include <cstdint>
#include <string>

struct CodeFunctions {
    // The kinds of code looked for, as bits.
    enum Format : unsigned { QRCode = 1, EAN13 = 2, EAN8 = 4, Code128 = 8 };
    struct Found {
        Format format = QRCode;
        std::string text;       // as the code holds it, not checked for UTF-8
        double corners[4][2]{};  // pixels: top left, top right, bottom right, bottom left
    };
    // The first code of `formats` in a `width` × `height` picture of 8-bit luminance, row by
    // row; false when there is none.
    bool (*read)(const uint8_t* luminance, int width, int height, unsigned formats, Found* found);

    // The table; nullptr when the codecs module cannot be opened here (logged once).
    static const CodeFunctions* opened();
};
