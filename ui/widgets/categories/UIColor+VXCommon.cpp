/*
 * Serves the palette's colours by name, one function per entry, from a single table. A macro turns
 * each function's own name into the text that is looked up, so table and functions are tied by
 * spelling alone. The word lookup calls those functions, and rgbValue goes the other way, from a
 * colour to a number.
 */
#include "ui/widgets/categories/UIColor+VXCommon.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace UIColor_VXCommon {
namespace {

struct Entry {
    const char* name;
    unsigned rgb;
    CGFloat alpha = 1.0;
};

// The palette: the values bind as they stand (orange 600 and 800 differ in red only; grey 40
// is neutral where grey 50 is bluish).
constexpr Entry kPalette[] = {
    {"vx_orange", 0xff9100},     {"vx_orange_800", 0xf16c00}, {"vx_orange_600", 0xff6c00}, {"vx_orange_500", 0xf57c00},
    {"vx_orange_300", 0xffb74d}, {"vx_orange_200", 0xffcc80}, {"vx_orange_50", 0xfff3e0},  {"vx_blue_800", 0x2b5490},
    {"vx_blue_600", 0x0f86e8},   {"vx_blue", 0x37a4f5},       {"vx_blue_300", 0x64b5f6},   {"vx_blue_200", 0x8cc8fd},
    {"vx_blue_100", 0xbbdefb},   {"vx_blue_50", 0xe3f2fd},    {"vx_green", 0x48b14b},      {"vx_red", 0xf95e5e},
    {"vx_red_100", 0xffcdd2},    {"vx_grey_800", 0x283038},   {"vx_grey_700", 0x323c46},   {"vx_grey_600", 0x3c3d3d},
    {"vx_grey_500", 0x6d6d6e},   {"vx_grey_400", 0x9d9e9e},   {"vx_grey_300", 0xdcddde},   {"vx_grey_200", 0xebeced},
    {"vx_grey_100", 0xf2f4f5},   {"vx_grey_50", 0xf7f9fa},    {"vx_grey_40", 0xf8f8f8},    {"vx_bg_mask", 0x000000, 0.6},
    {"vx_gold_600", 0xc38c3b},   {"vx_gold", 0xd19d4f},
};

const Entry& entry(const char* name) {
    for (const Entry& e : kPalette)
        if (std::strcmp(e.name, name) == 0) return e;
    return kPalette[0];  // names are the functions' own: never reached
}

Ref<UIColor> color(const char* name) {
    const Entry& e = entry(name);
    // A translucent entry comes out black whatever its rgb, which fits the table's one such row.
    if (e.alpha != 1.0) return UIColor::colorWithRed(0, 0, 0, e.alpha);
    // Each channel as the hex reader gives it: the byte over 255, at single precision.
    auto channel = [&](int shift) { return static_cast<float>((e.rgb >> shift) & 0xff) / 255.0f; };
    // 0xff9100 splits into 255, 145 and 0, giving 1.0, about 0.569 and 0.
    return UIColor::colorWithRed(channel(16), channel(8), channel(0), 1.0);
}

}  // namespace

// A name listed below needs a row of the same spelling in the palette; without one it would come
// out as the first row, vx_orange.
#define VX_PALETTE_ENTRY(name) \
    Ref<UIColor> name() { return color(#name); }
VX_PALETTE_ENTRY(vx_orange)
VX_PALETTE_ENTRY(vx_orange_800)
VX_PALETTE_ENTRY(vx_orange_600)
VX_PALETTE_ENTRY(vx_orange_500)
VX_PALETTE_ENTRY(vx_orange_300)
VX_PALETTE_ENTRY(vx_orange_200)
VX_PALETTE_ENTRY(vx_orange_50)
VX_PALETTE_ENTRY(vx_blue_800)
VX_PALETTE_ENTRY(vx_blue_600)
VX_PALETTE_ENTRY(vx_blue)
VX_PALETTE_ENTRY(vx_blue_300)
VX_PALETTE_ENTRY(vx_blue_200)
VX_PALETTE_ENTRY(vx_blue_100)
VX_PALETTE_ENTRY(vx_blue_50)
VX_PALETTE_ENTRY(vx_green)
VX_PALETTE_ENTRY(vx_red)
VX_PALETTE_ENTRY(vx_red_100)
VX_PALETTE_ENTRY(vx_grey_800)
VX_PALETTE_ENTRY(vx_grey_700)
VX_PALETTE_ENTRY(vx_grey_600)
VX_PALETTE_ENTRY(vx_grey_500)
VX_PALETTE_ENTRY(vx_grey_400)
VX_PALETTE_ENTRY(vx_grey_300)
VX_PALETTE_ENTRY(vx_grey_200)
VX_PALETTE_ENTRY(vx_grey_100)
VX_PALETTE_ENTRY(vx_grey_50)
VX_PALETTE_ENTRY(vx_grey_40)
VX_PALETTE_ENTRY(vx_bg_mask)
VX_PALETTE_ENTRY(vx_gold_600)
VX_PALETTE_ENTRY(vx_gold)
#undef VX_PALETTE_ENTRY

Ref<UIColor> getColorFromStr(const std::optional<std::string>& word) {
    // Holds functions, not colours, so a match still makes a new colour; "gray" stands for grey
    // 400.
    static const std::pair<const char*, Ref<UIColor> (*)()> kWords[] = {
        {"blue", vx_blue}, {"red", vx_red}, {"gray", vx_grey_400}, {"orange", vx_orange}, {"green", vx_green},
    };
    if (word)
        for (const auto& [text, make] : kWords)
            if (*word == text) return make();
    return vx_orange();
}

unsigned rgbValue(const Ref<UIColor>& color) {
    // No colour gives the same 0 as black; alpha is dropped, so vx_bg_mask gives 0 as well.
    if (!color) return 0;
    // Rounds because a single-precision channel times 255 can land just below its byte, and
    // cutting off would lose one. Channels are clamped first so that none spills into the
    // neighbouring byte.
    auto byte = [](CGFloat c) { return static_cast<unsigned>(std::lround(std::clamp(c, 0.0, 1.0) * 255)); };
    return byte(color->red()) << 16 | byte(color->green()) << 8 | byte(color->blue());
}

}  // namespace UIColor_VXCommon
