/*
 * Paints the system keyboard into a given panel with cairo. The entry point fills the background
 * and passes the panel to one of two layouts, which work out key rectangles from it and draw caps,
 * labels and glyphs there. Colours and most sizes come from one constant table, and no state is
 * kept between calls. Later painting covers earlier painting, so a cap has to be drawn before its
 * label or glyph.
 */
#include "platform/render/KeyboardDrawing.h"

#include <cairo.h>

#include <cmath>
#include <string>

#include "platform/render/CairoDrawing.h"
#include "platform/uikit/detail/RGBColor.h"
#include "platform/uikit/text/UIFont.h"

namespace {

using namespace CairoDrawing;

// The system keyboard's look, one table.
struct KeyboardLook {
    // Colours are 0xRRGGBB, the form colorOfRGB is given throughout.
    unsigned panel = 0xD2D5DB, letterKey = 0xFFFFFF, functionKey = 0xACB3BC, shadow = 0x898A8D, actionKey = 0x007AFF,
             ink = 0x000000, padLine = 0xBCC0C6;
    // The letter layout: keys 39 high on rows 54 apart from 12 below the panel's top, 6 apart.
    CGFloat gap = 6, keyHeight = 39, rowPitch = 54, top = 12, radius = 5;
    CGFloat letterSize = 22, functionSize = 15, digitSize = 25, lettersUnderDigitSize = 9;
};
constexpr KeyboardLook kKeyboardLook;

// rfind with position 0 can match only at the start, so this is a prefix test: "zh-Hans" passes.
// The mode is asked for on each call, so a language change shows at the next drawing.
bool chineseKeyboard() { return UITextInputMode::currentInputMode()->primaryLanguage.rfind("zh", 0) == 0; }

// The return key's title for its type, in the keyboard's language; the default and next ones are
// grey keys, the others the blue action key.
std::string returnKeyTitle(UIReturnKeyType type) {
    const bool zh = chineseKeyboard();
    switch (type) {
        case UIReturnKeyGo: return zh ? "前往" : "Go";
        // The three search types share one title.
        case UIReturnKeyGoogle:
        case UIReturnKeyYahoo:
        case UIReturnKeySearch: return zh ? "搜索" : "Search";
        case UIReturnKeyJoin: return zh ? "加入" : "Join";
        case UIReturnKeyNext: return zh ? "下一项" : "Next";
        case UIReturnKeyRoute: return zh ? "路线" : "Route";
        case UIReturnKeySend: return zh ? "发送" : "Send";
        case UIReturnKeyDone: return zh ? "完成" : "Done";
        case UIReturnKeyEmergencyCall: return zh ? "紧急呼叫" : "Emergency";
        default: return zh ? "换行" : "return";
    }
}

// One line, centred across the key; text too wide for it is clipped, not shortened with dots.
void keyLabel(cairo_t* cr, CGRect key, const std::string& text, const Ref<UIFont>& font, unsigned rgb) {
    drawText(cr, text, font, uikit_detail::colorOfRGB(rgb), {key, NSTextAlignmentCenter, 1, NSLineBreakByClipping, true});
}

// A key cap with the one-point shadow under it.
void keyCap(cairo_t* cr, CGRect key, unsigned rgb) {
    // The shadow is the same shape moved down one point and painted first, so the cap then hides
    // all of it but a thin edge at the bottom.
    setSource(cr, uikit_detail::colorOfRGB(kKeyboardLook.shadow));
    cairo_new_path(cr);
    addRoundedRect(cr, CGRectOffset(key, 0, 1), kKeyboardLook.radius);
    cairo_fill(cr);
    setSource(cr, uikit_detail::colorOfRGB(rgb));
    cairo_new_path(cr);
    addRoundedRect(cr, key, kKeyboardLook.radius);
    cairo_fill(cr);
}

// The shift key's hollow arrow, pointing up.
void shiftGlyph(cairo_t* cr, CGRect key) {
    // The size is fixed and does not follow the key: the arrow is 18 wide and 18 high about the
    // key's centre, with a shaft 9 wide.
    const CGFloat cx = CGRectGetMidX(key), cy = CGRectGetMidY(key), w = 9, h = 9;
    cairo_new_path(cr);
    cairo_move_to(cr, cx, cy - h);
    cairo_line_to(cr, cx + w, cy);
    cairo_line_to(cr, cx + w / 2, cy);
    cairo_line_to(cr, cx + w / 2, cy + h);
    cairo_line_to(cr, cx - w / 2, cy + h);
    cairo_line_to(cr, cx - w / 2, cy);
    cairo_line_to(cr, cx - w, cy);
    cairo_close_path(cr);
    setSource(cr, uikit_detail::colorOfRGB(kKeyboardLook.ink));
    cairo_set_line_width(cr, 1.2);
    cairo_stroke(cr);
}

// The delete key's tag with a cross in it, pointing left.
void deleteGlyph(cairo_t* cr, CGRect key) {
    const CGFloat cx = CGRectGetMidX(key), cy = CGRectGetMidY(key), w = 11, h = 8;
    cairo_new_path(cr);
    // The tip lies 16 left of the centre and the body runs from 9 left to 11 right of it.
    cairo_move_to(cr, cx - w - 5, cy);
    cairo_line_to(cr, cx - w + 2, cy - h);
    cairo_line_to(cr, cx + w, cy - h);
    cairo_line_to(cr, cx + w, cy + h);
    cairo_line_to(cr, cx - w + 2, cy + h);
    cairo_close_path(cr);
    // The cross is moved 2 right of the key's centre so that it sits in the body, away from the
    // tip.
    const CGFloat x = cx + 2, d = 3.5;
    // Each move starts a new subpath, so one stroke at the end draws the outline and both bars of
    // the cross.
    cairo_move_to(cr, x - d, cy - d);
    cairo_line_to(cr, x + d, cy + d);
    cairo_move_to(cr, x + d, cy - d);
    cairo_line_to(cr, x - d, cy + d);
    setSource(cr, uikit_detail::colorOfRGB(kKeyboardLook.ink));
    cairo_set_line_width(cr, 1.2);
    cairo_stroke(cr);
}

// The keyboard switch: a globe of a circle, its meridian and its equator.
void globeGlyph(cairo_t* cr, CGRect key) {
    const CGFloat cx = CGRectGetMidX(key), cy = CGRectGetMidY(key), r = 9;
    setSource(cr, uikit_detail::colorOfRGB(kKeyboardLook.ink));
    cairo_set_line_width(cr, 1.2);
    cairo_new_path(cr);
    cairo_arc(cr, cx, cy, r, 0, 2 * M_PI);
    cairo_stroke(cr);
    // The squeezed circle is added to the path under the scale but stroked after the restore.
    // Stroked under the scale, its line would be thinner at the sides than at top and bottom. The
    // translation comes first so that the squeeze is about the globe's centre.
    cairo_save(cr);
    cairo_translate(cr, cx, cy);
    cairo_scale(cr, 0.45, 1);
    cairo_arc(cr, 0, 0, r, 0, 2 * M_PI);
    cairo_restore(cr);
    cairo_stroke(cr);
    cairo_move_to(cr, cx - r, cy);
    cairo_line_to(cr, cx + r, cy);
    cairo_stroke(cr);
}

void drawLetters(cairo_t* cr, CGRect panel, UIReturnKeyType returnKey) {
    const CGFloat x0 = panel.origin.x, width = panel.size.width, margin = kKeyboardLook.gap / 2;
    // Ten keys, nine gaps and a half-gap margin at each side fill the width: at 320 a key is (320
    // - 6 - 54) / 10 = 26 wide.
    const CGFloat key = (width - kKeyboardLook.gap - 9 * kKeyboardLook.gap) / 10;
    auto rect = [&](CGFloat x, int row, CGFloat w) {
        // Only widths follow the panel; rows stand at fixed heights. Row 3 starts at 12 + 3 * 54 =
        // 174 and ends at 213 below the panel's top.
        return CGRectMake(x0 + x, panel.origin.y + kKeyboardLook.top + row * kKeyboardLook.rowPitch, w, kKeyboardLook.keyHeight);
    };
    const auto letterFont = UIFont::systemFontOfSize(kKeyboardLook.letterSize);
    const auto functionFont = UIFont::systemFontOfSize(kKeyboardLook.functionSize);
    auto letterRow = [&](int row, const char* letters, CGFloat from) {
        for (int i = 0; letters[i]; ++i) {
            // Each byte is one key, so the row strings must stay plain ASCII.
            CGRect r = rect(from + i * (key + kKeyboardLook.gap), row, key);
            keyCap(cr, r, kKeyboardLook.letterKey);
            keyLabel(cr, CGRectOffset(r, 0, -1), std::string(1, letters[i]), letterFont, kKeyboardLook.ink);
        }
    };
    letterRow(0, "qwertyuiop", margin);
    // Half a key's pitch further in centres nine keys: at width 320 they run from 19 to 301.
    letterRow(1, "asdfghjkl", margin + (key + kKeyboardLook.gap) / 2);
    const CGFloat wide = key * 1.4;  // shift and delete beside the third row's seven letters
    CGRect shift = rect(margin, 2, wide), erase = rect(width - margin - wide, 2, wide);
    keyCap(cr, shift, kKeyboardLook.functionKey);
    shiftGlyph(cr, shift);
    // Centred by its own width: at 320 the seven letters take 218 and start at 51, clear of the
    // shift key, which ends at 39.4.
    letterRow(2, "zxcvbnm", (width - 7 * key - 6 * kKeyboardLook.gap) / 2);
    keyCap(cr, erase, kKeyboardLook.functionKey);
    deleteGlyph(cr, erase);

    const CGFloat side = key * 1.6, enter = key * 2.8;  // the keyboard switches, space and return
    CGRect numbers = rect(margin, 3, side), globe = rect(margin + side + kKeyboardLook.gap, 3, side);
    keyCap(cr, numbers, kKeyboardLook.functionKey);
    keyLabel(cr, numbers, "123", functionFont, kKeyboardLook.ink);
    keyCap(cr, globe, kKeyboardLook.functionKey);
    globeGlyph(cr, globe);
    const CGFloat spaceFrom = margin + 2 * (side + kKeyboardLook.gap);
    // Space takes what the other keys leave: at width 320 it starts at 98.2 and is 140 wide,
    // ending one gap before the return key.
    CGRect space = rect(spaceFrom, 3, width - margin - enter - kKeyboardLook.gap - spaceFrom);
    keyCap(cr, space, kKeyboardLook.letterKey);
    keyLabel(cr, space, chineseKeyboard() ? "空格" : "space", functionFont, kKeyboardLook.ink);
    CGRect ret = rect(width - margin - enter, 3, enter);
    // Must agree with the grey and blue split described at returnKeyTitle; it also turns the title
    // white.
    const bool action = returnKey != UIReturnKeyDefault && returnKey != UIReturnKeyNext;
    keyCap(cr, ret, action ? kKeyboardLook.actionKey : kKeyboardLook.functionKey);
    keyLabel(cr, ret, returnKeyTitle(returnKey), functionFont, action ? 0xFFFFFF : kKeyboardLook.ink);
}

// Four rows of three keys edge to edge, hairlines between them: the digits with their letters
// under them, and beside the 0 the pad's own key (none, the decimal point, or "+*#") and delete.
void drawPad(cairo_t* cr, CGRect panel, UIKeyboard::Layout layout) {
    // Indexed by the digit itself, so it needs an entry for each of 0 to 9.
    static const char* const kLettersUnder[] = {"", "", "ABC", "DEF", "GHI", "JKL", "MNO", "PQRS", "TUV", "WXYZ"};
    const CGFloat line = 0.5, columns = 3, rows = 4;
    const CGFloat keyWidth = (panel.size.width - (columns - 1) * line) / columns;
    // There is a hairline above each row, the first included, but only between columns. A panel
    // 216 high gives keys of (216 - 2) / 4 = 53.5, and the last row ends exactly at the bottom.
    const CGFloat keyHeight = (panel.size.height - rows * line) / rows;
    auto rect = [&](int column, int row) {
        return CGRectMake(panel.origin.x + column * (keyWidth + line), panel.origin.y + line + row * (keyHeight + line), keyWidth,
                          keyHeight);
    };
    // No line is ever stroked: the whole pad is filled with the line colour and the keys are
    // painted over it, so the gaps left between them are the hairlines.
    setSource(cr, uikit_detail::colorOfRGB(kKeyboardLook.padLine));
    cairo_rectangle(cr, panel.origin.x, panel.origin.y, panel.size.width, panel.size.height);
    cairo_fill(cr);
    const auto digitFont = UIFont::systemFontOfSize(kKeyboardLook.digitSize);
    const auto lettersFont = UIFont::boldSystemFontOfSize(kKeyboardLook.lettersUnderDigitSize);
    const CGFloat digitLine = digitFont->lineHeight(), lettersLine = lettersFont->lineHeight();
    auto digitKey = [&](CGRect r, int digit) {
        setSource(cr, uikit_detail::colorOfRGB(kKeyboardLook.letterKey));
        cairo_rectangle(cr, r.origin.x, r.origin.y, r.size.width, r.size.height);
        cairo_fill(cr);
        const std::string under = kLettersUnder[digit];
        const CGFloat block = digitLine + (under.empty() ? 0 : lettersLine - 4);
        const CGFloat top = r.origin.y + (r.size.height - block) / 2;
        keyLabel(cr, CGRectMake(r.origin.x, top, r.size.width, digitLine), std::to_string(digit), digitFont, kKeyboardLook.ink);
        if (!under.empty())
            keyLabel(cr, CGRectMake(r.origin.x, top + digitLine - 4, r.size.width, lettersLine), under, lettersFont,
                     kKeyboardLook.ink);
    };
    // Counting from zero gives column and row: 6 becomes 5, so column 2, row 1.
    for (int digit = 1; digit <= 9; ++digit) digitKey(rect((digit - 1) % 3, (digit - 1) / 3), digit);
    digitKey(rect(1, 3), 0);
    CGRect own = rect(0, 3), erase = rect(2, 3);
    // These two take the panel's grey instead of white. They must be filled even when left blank,
    // or the line colour beneath would show.
    for (const CGRect& r : {own, erase}) {
        setSource(cr, uikit_detail::colorOfRGB(kKeyboardLook.panel));
        cairo_rectangle(cr, r.origin.x, r.origin.y, r.size.width, r.size.height);
        cairo_fill(cr);
    }
    if (layout == UIKeyboard::Layout::DecimalPad) keyLabel(cr, own, ".", digitFont, kKeyboardLook.ink);
    else if (layout == UIKeyboard::Layout::PhonePad) keyLabel(cr, own, "+*#", UIFont::systemFontOfSize(20), kKeyboardLook.ink);
    deleteGlyph(cr, erase);
}

}  // namespace

void KeyboardDrawing::drawKeys(cairo_t* cr, CGRect panel, UIKeyboard::Layout layout, UIReturnKeyType returnKey) {
    // An empty panel draws nothing, which also keeps negative key sizes out of the layouts.
    if (panel.size.width <= 0 || panel.size.height <= 0) return;
    setSource(cr, uikit_detail::colorOfRGB(kKeyboardLook.panel));
    cairo_rectangle(cr, panel.origin.x, panel.origin.y, panel.size.width, panel.size.height);
    cairo_fill(cr);
    // The return key's type matters only to the letters, as the pads have no return key.
    if (layout == UIKeyboard::Layout::Letters) drawLetters(cr, panel, returnKey);
    else drawPad(cr, panel, layout);
}
