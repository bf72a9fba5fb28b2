#pragma once
// Reading bar codes and QR codes (zxing), through the table of the codes module: a process maps
// zxing only once it first looks for a code, and nothing else of the media stack with it. zxing
// is C++ of templates and classes, so the module wraps the one call the program makes in a plain
// function of plain types, and no zxing header reaches the program.

#include <cstdint>
#include <string>

struct CodeFunctions {
    // The kinds of code looked for, as bits.
    enum Format : unsigned { QRCode = 1, EAN13 = 2, EAN8 = 4, Code128 = 8 };
    struct Found {
        Format format = QRCode;
        std::string text;        // as the code holds it, not checked for UTF-8
        double corners[4][2]{};  // pixels: top left, top right, bottom right, bottom left
    };
    // The first code of `formats` in a `width` × `height` picture of 8-bit luminance, row by
    // row; false when there is none.
    bool (*read)(const uint8_t* luminance, int width, int height, unsigned formats, Found* found);

    // The table, the codes module opened on the first call; nullptr when it cannot be opened
    // here (logged once), and no code is found.
    static const CodeFunctions* opened();
};

#define QUORVEL_CODES_ENTRY quorvel_codes_module
#define QUORVEL_CODES_ENTRY_NAME "quorvel_codes_module"
