#pragma once
// The table of the client's own images (images.txt beside this file): one row per name the
// code loads, with its size in points and what it draws. The generator draws the rows; the
// tests hold the code's names and the drawn files against them.

#include <array>
#include <map>
#include <optional>
#include <string>
#include <vector>

struct ImageColor {
    std::string name;  // as the table spells it ("vx_orange", "white@0.9")
    double red = 0, green = 0, blue = 0, alpha = 1;
};

struct ImageRow {
    enum class Shape { Rect, Round, Circle };

    std::string name;              // as the code spells it
    double width = 0, height = 0;  // points
    Shape shape = Shape::Rect;
    double radius = 0;                 // corners of a round shape
    std::vector<ImageColor> fill;      // none, one (flat) or two (top to bottom)
    std::optional<ImageColor> stroke;  // a 1-point outline of the shape
    std::string glyph;                 // icon font glyph by its CSS name; empty for none
    char32_t codepoint = 0;
    ImageColor glyphColor;
    double em = 1;                                // glyph size as a fraction of the shorter side
    bool fitInk = false;                          // em=fit: the glyph's ink as large as the picture holds it
    double rotate = 0;                            // degrees, clockwise
    std::string text;                             // words drawn centred (UTF-8); empty for none
    std::string qr;                               // a QR code of this text drawn centred, em × the shorter side
    std::optional<std::array<double, 4>> button;  // x, y, w, h: a pill in the first fill colour
    std::string label;                            // the pill's words, in the glyph colour
    int line = 0;                                 // in the table
};

struct ImageTable {
    std::vector<ImageRow> rows;

    // Reads the table, with colour names resolved through the palette header and glyph
    // names through the icon font's CSS. Empty with `error` naming the line on a fault.
    static ImageTable read(const std::string& tablePath, const std::string& palettePath, const std::string& codepointsPath,
                           std::string* error);

    // The row an image name loads, nil for none. "x" and "x.png" load one file, as on the
    // device, so they share a row.
    const ImageRow* find(const std::string& name) const;

    // The file an image name is drawn to, without scale and extension: "a/x.png" -> "a/x".
    static std::string fileStem(const std::string& name);
};

namespace ImageTableFiles {
// The palette's colours by name, from its `name() { return hex("#rrggbb"); }` lines.
std::map<std::string, ImageColor> readPalette(const std::string& path, std::string* error);
// Glyph names to code points, from the CSS's `.material-icons.name:before { content: "\e88a"; }`.
std::map<std::string, char32_t> readCodepoints(const std::string& path, std::string* error);
}  // namespace ImageTableFiles
