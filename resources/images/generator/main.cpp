// quorvel-images: draws every row of the image table at @2x and @3x into a folder, where
// UIImage::imageNamed finds them. Run by the build; the folder is rebuilt from nothing each
// time, so a row taken out of the table takes its files with it.
//
//   quorvel-images --table T --palette P --codepoints CSS --font TTF --out DIR [--scale N]
//
// With --scale N each row is drawn once, at N pixels per point, to its own name (the sandbox's
// pictures, which stand for photos on the image service).

#include <cairo.h>
#include <fontconfig/fontconfig.h>
#include <pango/pangocairo.h>
#include <qrencode.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <map>
#include <string>
#include <vector>

#include "resources/images/ImageTable.h"

namespace {

constexpr const char* kIconFamily = "Material Icons";
constexpr int kScales[] = {2, 3};

void setColor(cairo_t* cr, const ImageColor& c) { cairo_set_source_rgba(cr, c.red, c.green, c.blue, c.alpha); }

void addShape(cairo_t* cr, const ImageRow& row, double inset) {
    double x = inset, y = inset, w = row.width - 2 * inset, h = row.height - 2 * inset;
    switch (row.shape) {
        case ImageRow::Shape::Rect: cairo_rectangle(cr, x, y, w, h); break;
        case ImageRow::Shape::Circle: {
            cairo_new_sub_path(cr);
            cairo_arc(cr, x + w / 2, y + h / 2, std::min(w, h) / 2, 0, 2 * M_PI);
            cairo_close_path(cr);
            break;
        }
        case ImageRow::Shape::Round: {
            double r = std::min({row.radius, w / 2, h / 2});
            cairo_new_sub_path(cr);
            cairo_arc(cr, x + w - r, y + r, r, -M_PI / 2, 0);
            cairo_arc(cr, x + w - r, y + h - r, r, 0, M_PI / 2);
            cairo_arc(cr, x + r, y + h - r, r, M_PI / 2, M_PI);
            cairo_arc(cr, x + r, y + r, r, M_PI, 3 * M_PI / 2);
            cairo_close_path(cr);
            break;
        }
    }
}

std::string utf8(char32_t c) {
    std::string s;
    if (c < 0x80) s += static_cast<char>(c);
    else if (c < 0x800) s += {static_cast<char>(0xC0 | (c >> 6)), static_cast<char>(0x80 | (c & 0x3F))};
    else if (c < 0x10000)
        s += {static_cast<char>(0xE0 | (c >> 12)), static_cast<char>(0x80 | ((c >> 6) & 0x3F)),
              static_cast<char>(0x80 | (c & 0x3F))};
    else
        s += {static_cast<char>(0xF0 | (c >> 18)), static_cast<char>(0x80 | ((c >> 12) & 0x3F)),
              static_cast<char>(0x80 | ((c >> 6) & 0x3F)), static_cast<char>(0x80 | (c & 0x3F))};
    return s;
}

void setIconSize(PangoLayout* layout, double size) {
    PangoFontDescription* font = pango_font_description_new();
    pango_font_description_set_family(font, kIconFamily);
    pango_font_description_set_absolute_size(font, size * PANGO_SCALE);
    pango_layout_set_font_description(layout, font);
    pango_font_description_free(font);
}

// The glyph, its ink centred in the image, em × the shorter side high (with em=fit, as large as
// the picture holds its ink); false when the icon font does not have it (a fallback font would
// draw some other picture).
bool drawGlyph(cairo_t* cr, const ImageRow& row) {
    PangoLayout* layout = pango_cairo_create_layout(cr);
    pango_layout_set_text(layout, utf8(row.codepoint).c_str(), -1);
    double size = row.em * std::min(row.width, row.height);
    if (row.fitInk) {
        // The ink of the glyph at a trial size, turned as it will be drawn, scaled to the picture:
        // a glyph's ink is a part of its em, which in a picture a few points high is a dot.
        const double trial = 100;
        setIconSize(layout, trial);
        PangoRectangle ink;
        pango_layout_get_extents(layout, &ink, nullptr);
        double a = row.rotate * M_PI / 180, w = ink.width / double(PANGO_SCALE), h = ink.height / double(PANGO_SCALE);
        double turnedW = std::abs(w * std::cos(a)) + std::abs(h * std::sin(a));
        double turnedH = std::abs(w * std::sin(a)) + std::abs(h * std::cos(a));
        if (turnedW > 0 && turnedH > 0) size = trial * std::min(row.width / turnedW, row.height / turnedH);
    }
    setIconSize(layout, size);
    bool known = pango_layout_get_unknown_glyphs_count(layout) == 0;
    // The font pango chose for the glyph must be the icon font itself.
    PangoLayoutLine* first = pango_layout_get_line_readonly(layout, 0);
    if (known && first && first->runs) {
        auto* run = static_cast<PangoGlyphItem*>(first->runs->data);
        PangoFontDescription* got = pango_font_describe(run->item->analysis.font);
        const char* family = pango_font_description_get_family(got);
        known = family && std::string(family) == kIconFamily;
        pango_font_description_free(got);
    } else {
        known = false;
    }
    PangoRectangle ink;
    pango_layout_get_extents(layout, &ink, nullptr);
    double cx = (ink.x + ink.width / 2.0) / PANGO_SCALE, cy = (ink.y + ink.height / 2.0) / PANGO_SCALE;
    cairo_save(cr);
    cairo_translate(cr, row.width / 2, row.height / 2);
    cairo_rotate(cr, row.rotate * M_PI / 180);
    cairo_translate(cr, -cx, -cy);
    setColor(cr, row.glyphColor);
    pango_cairo_show_layout(cr, layout);
    cairo_restore(cr);
    g_object_unref(layout);
    return known;
}

// The row's words in the CJK text face, a quarter of the shorter side × em high, wrapped to
// nine tenths of the width and centred.
void drawText(cairo_t* cr, const ImageRow& row) {
    PangoLayout* layout = pango_cairo_create_layout(cr);
    PangoFontDescription* font = pango_font_description_from_string("Noto Sans CJK SC Bold");
    pango_font_description_set_absolute_size(font, row.em * std::min(row.width, row.height) / 4 * PANGO_SCALE);
    pango_layout_set_font_description(layout, font);
    pango_font_description_free(font);
    pango_layout_set_width(layout, static_cast<int>(row.width * 0.9 * PANGO_SCALE));
    pango_layout_set_wrap(layout, PANGO_WRAP_WORD_CHAR);
    pango_layout_set_alignment(layout, PANGO_ALIGN_CENTER);
    pango_layout_set_text(layout, row.text.c_str(), -1);
    PangoRectangle logical;
    pango_layout_get_extents(layout, nullptr, &logical);
    cairo_save(cr);
    cairo_move_to(cr, row.width * 0.05, (row.height - logical.height / double(PANGO_SCALE)) / 2);
    setColor(cr, row.glyphColor);
    pango_cairo_show_layout(cr, layout);
    cairo_restore(cr);
    g_object_unref(layout);
}

// The row's button: a pill filling its frame in the first fill colour, its label centred in the
// CJK text face at two fifths of the frame's height, in the glyph colour.
void drawButton(cairo_t* cr, const ImageRow& row) {
    const auto& [x, y, w, h] = *row.button;
    const double r = std::min(w, h) / 2;
    cairo_new_sub_path(cr);
    cairo_arc(cr, x + w - r, y + r, r, -M_PI / 2, M_PI / 2);
    cairo_arc(cr, x + r, y + r, r, M_PI / 2, 3 * M_PI / 2);
    cairo_close_path(cr);
    setColor(cr, row.fill.at(0));
    cairo_fill(cr);
    PangoLayout* layout = pango_cairo_create_layout(cr);
    PangoFontDescription* font = pango_font_description_from_string("Noto Sans CJK SC Bold");
    pango_font_description_set_absolute_size(font, h * 0.4 * PANGO_SCALE);
    pango_layout_set_font_description(layout, font);
    pango_font_description_free(font);
    pango_layout_set_width(layout, static_cast<int>(w * PANGO_SCALE));
    pango_layout_set_alignment(layout, PANGO_ALIGN_CENTER);
    pango_layout_set_text(layout, row.label.c_str(), -1);
    PangoRectangle logical;
    pango_layout_get_extents(layout, nullptr, &logical);
    cairo_move_to(cr, x, y + (h - logical.height / double(PANGO_SCALE)) / 2);
    setColor(cr, row.glyphColor);
    pango_cairo_show_layout(cr, layout);
    g_object_unref(layout);
}

// The row's QR code: its modules in the row's colour, the code em × the shorter side, centred
// (the fill around it is the quiet zone a reader needs).
bool drawQR(cairo_t* cr, const ImageRow& row) {
    QRcode* code = QRcode_encodeString(row.qr.c_str(), 0, QR_ECLEVEL_M, QR_MODE_8, 1);
    if (!code) return false;
    double side = row.em * std::min(row.width, row.height), module = side / code->width;
    double x0 = (row.width - side) / 2, y0 = (row.height - side) / 2;
    for (int y = 0; y < code->width; ++y)
        for (int x = 0; x < code->width; ++x)
            if (code->data[y * code->width + x] & 1) cairo_rectangle(cr, x0 + x * module, y0 + y * module, module, module);
    QRcode_free(code);
    setColor(cr, row.glyphColor);
    cairo_fill(cr);
    return true;
}

bool drawRow(const ImageRow& row, int scale, const std::filesystem::path& file, std::string* error) {
    int w = static_cast<int>(std::lround(row.width * scale)), h = static_cast<int>(std::lround(row.height * scale));
    cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, w, h);
    cairo_t* cr = cairo_create(surface);
    cairo_scale(cr, scale, scale);
    if (!row.fill.empty()) {
        addShape(cr, row, 0);
        if (row.fill.size() == 1) {
            setColor(cr, row.fill[0]);
        } else {
            cairo_pattern_t* gradient = cairo_pattern_create_linear(0, 0, 0, row.height);
            for (size_t i = 0; i < row.fill.size(); ++i) {
                const ImageColor& c = row.fill[i];
                cairo_pattern_add_color_stop_rgba(gradient, static_cast<double>(i) / (row.fill.size() - 1), c.red, c.green,
                                                  c.blue, c.alpha);
            }
            cairo_set_source(cr, gradient);
            cairo_pattern_destroy(gradient);
        }
        cairo_fill(cr);
    }
    if (row.stroke) {
        addShape(cr, row, 0.5);
        setColor(cr, *row.stroke);
        cairo_set_line_width(cr, 1);
        cairo_stroke(cr);
    }
    bool ok = row.glyph.empty() || drawGlyph(cr, row);
    if (ok && !row.text.empty()) drawText(cr, row);
    if (ok && row.button) drawButton(cr, row);
    if (!ok) *error = row.name + ": the icon font \"" + kIconFamily + "\" does not draw " + row.glyph;
    if (ok && !row.qr.empty() && !(ok = drawQR(cr, row))) *error = row.name + ": no QR code holds " + row.qr;
    cairo_destroy(cr);
    std::filesystem::path temporary = file;
    temporary += ".tmp";
    if (ok && cairo_surface_write_to_png(surface, temporary.c_str()) != CAIRO_STATUS_SUCCESS) {
        *error = "cannot write " + temporary.string();
        ok = false;
    }
    cairo_surface_destroy(surface);
    std::error_code ec;
    if (ok) std::filesystem::rename(temporary, file, ec);
    if (ok && ec) {
        *error = "cannot write " + file.string();
        ok = false;
    }
    return ok;
}

}  // namespace

int main(int argc, char** argv) {
    std::map<std::string, std::string> args;
    for (int i = 1; i + 1 < argc; i += 2) args[argv[i]] = argv[i + 1];
    for (const char* key : {"--table", "--palette", "--codepoints", "--font", "--out"}) {
        if (!args.count(key)) {
            std::cerr << "usage: quorvel-images --table T --palette P --codepoints CSS --font TTF --out DIR\n";
            return 2;
        }
    }
    std::string error;
    ImageTable table = ImageTable::read(args["--table"], args["--palette"], args["--codepoints"], &error);
    if (!error.empty()) {
        std::cerr << "quorvel-images: " << error << "\n";
        return 1;
    }
    // The font file is added to the process's fonts, so the build does not rely on the
    // font cache having seen it.
    if (!FcConfigAppFontAddFile(nullptr, reinterpret_cast<const FcChar8*>(args["--font"].c_str()))) {
        std::cerr << "quorvel-images: cannot load the icon font " << args["--font"] << "\n";
        return 1;
    }
    namespace fs = std::filesystem;
    fs::path out(args["--out"]);
    std::error_code ec;
    fs::remove_all(out, ec);
    const int single = args.count("--scale") ? std::atoi(args["--scale"].c_str()) : 0;
    if (args.count("--scale") && (single < 1 || single > 4)) {
        std::cerr << "quorvel-images: --scale takes 1 to 4\n";
        return 2;
    }
    std::vector<int> scales = single ? std::vector<int>{single} : std::vector<int>(std::begin(kScales), std::end(kScales));
    for (const ImageRow& row : table.rows) {
        fs::path stem = out / ImageTable::fileStem(row.name);
        fs::create_directories(stem.parent_path(), ec);
        for (int scale : scales) {
            fs::path file = stem;
            // Built piece by piece: GCC's -Wrestrict misreads the chained operator+ here.
            std::string suffix = ".png";
            if (!single) {
                suffix = "@";
                suffix += std::to_string(scale);
                suffix += "x.png";
            }
            file += suffix;
            if (!drawRow(row, scale, file, &error)) {
                std::cerr << "quorvel-images: " << error << "\n";
                return 1;
            }
        }
    }
    std::cout << "quorvel-images: " << table.rows.size() << " images in " << out.string() << "\n";
    return 0;
}
