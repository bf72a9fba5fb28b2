/*
 * Measures strings and paints them with pango on a cairo context. The measuring functions turn a
 * box into a wrap width and a line limit for the current TextMeasurer. The drawing functions
 * settle font, colour and alignment and pass them to paintText, which lays the text out through
 * the same measurer, fills each line's background and calls drawTextLine. That puts one line on
 * its baseline and has decorate add underline and strikethrough. Cairo's state is saved and
 * restored around the painting, so the clip and colours set here do not stay in the context.
 */
#include "platform/uikit/text/NSString+Drawing.h"

#include <pango/pangocairo.h>

#include <algorithm>
#include <cmath>

#include "platform/foundation/storage/Settings.h"
#include "platform/uikit/text/NSParagraphStyle.h"
#include "platform/uikit/text/TextMeasurer.h"
#include "platform/uikit/drawing/UIColor.h"
#include "platform/uikit/text/UIFont.h"
#include "platform/uikit/detail/CairoText.h"

namespace {
// Text with no font attribute is drawn in the 12-point system font.
Ref<UIFont> fontOf(const TextAttributes& a) { return a.font ? a.font : UIFont::systemFontOfSize(12); }

// The family the pango measurer reads: the same setting and default.
PangoFontDescription* describe(const UIFont& font) {
    // The caller owns the returned description and has to free it, as drawTextLine does.
    return uikit_detail::describeFont(Settings::shared()->string("uikit.fontFamily", "Noto Sans CJK SC"), font);
}

// Returns false and leaves the source as it was when there is no colour, so callers can skip the
// fill. The two alphas multiply: a half-transparent colour at alpha 0.5 paints at 0.25.
bool setSolid(cairo_t* cr, const Ref<UIColor>& color, double alpha) {
    if (!color) return false;
    cairo_set_source_rgba(cr, color->red(), color->green(), color->blue(), color->alpha() * alpha);
    return true;
}

void decorate(cairo_t* cr, const TextAttributes& a, const UIFont& font, const Ref<UIColor>& color, double alpha, CGFloat x,
              CGFloat baseline, CGFloat width) {
    // One fourteenth of the point size, but at least 1: a 28-point font gives 2, a 12-point one
    // gives 1.
    CGFloat thickness = std::max<CGFloat>(1, font.pointSize() / 14);
    if (a.underlineStyle.value_or(0) != 0 && setSolid(cr, a.underlineColor ? a.underlineColor : color, alpha)) {
        // y grows downwards, so this lies below the text: with the baseline at 100 and thickness 2
        // it covers 103 to 105.
        cairo_rectangle(cr, x, baseline + thickness * 1.5, width, thickness);
        cairo_fill(cr);
    }
    if (a.strikethroughStyle.value_or(0) != 0 && setSolid(cr, a.strikethroughColor ? a.strikethroughColor : color, alpha)) {
        // Centred on half the x-height: baseline 100, x-height 8 and thickness 2 give 95 to 97,
        // around 96.
        cairo_rectangle(cr, x, baseline - font.xHeight() / 2 - thickness / 2, width, thickness);
        cairo_fill(cr);
    }
}

CGFloat alignedX(NSTextAlignment a, CGRect box, CGFloat width) {
    switch (a) {
        case NSTextAlignmentCenter: return box.origin.x + (box.size.width - width) / 2;
        case NSTextAlignmentRight: return box.origin.x + box.size.width - width;
        default: return box.origin.x;
    }
}

// Lays the lines out and paints them; the size they take.
CGSize paintText(const std::string& text, CGRect rect, bool wraps, const Ref<UIFont>& font, const Ref<UIColor>& color,
                 const TextAttributes* attributes, NSTextAlignment alignment, NSLineBreakMode mode) {
    auto paint = uikit_detail::paintOfContext(UIGraphicsGetCurrentContext());
    // Without a context, text or usable font, the size is zero and nothing is measured.
    if (!paint.cr || text.empty() || !font || font->pointSize() <= 0) return CGSizeZero;
    auto measurer = TextMeasurer::current();
    FontMetrics metrics = measurer->metricsOfFont(*font);
    CGFloat spacing = attributes && attributes->paragraphStyle ? attributes->paragraphStyle->lineSpacing : 0;
    // 0 means no limit, which also holds for a rectangle with no height. The spacing is added to
    // the height below because the last line needs none after it: height 50, line height 14 and
    // spacing 2 give 52 / 16, so 3 lines.
    long maxLines = 0;
    if (wraps && rect.size.height > 0) {
        // Whole lines only, but never less than the first one.
        maxLines = std::max<long>(
            1, static_cast<long>(std::floor((rect.size.height + spacing + 1e-6) / (metrics.lineHeight + spacing))));
    }
    TextLayout layout =
        measurer->layoutText(text, *font, wraps ? rect.size.width : 0, maxLines, wraps ? mode : NSLineBreakByClipping, spacing);
    CGFloat lineHeight = layout.lineHeight > 0 ? layout.lineHeight : metrics.lineHeight;
    cairo_t* cr = paint.cr;
    cairo_save(cr);
    if (wraps) {
        // The clip is at least one line high, since the first line is kept even when the rectangle
        // is shorter.
        cairo_rectangle(cr, rect.origin.x, rect.origin.y, rect.size.width, std::max(rect.size.height, lineHeight));
        cairo_clip(cr);
    }
    for (size_t i = 0; i < layout.lines.size(); ++i) {
        const TextLine& line = layout.lines[i];
        CGFloat x = wraps ? alignedX(alignment, rect, line.width) : rect.origin.x;
        CGFloat y = rect.origin.y + static_cast<CGFloat>(i) * (lineHeight + spacing);
        // Filled before the text, so that it lies behind it.
        if (attributes && attributes->backgroundColor && setSolid(cr, attributes->backgroundColor, paint.alpha)) {
            cairo_rectangle(cr, x, y, line.width, lineHeight);
            cairo_fill(cr);
        }
        uikit_detail::drawTextLine(cr, line.text, *font, color, x, y + metrics.ascender, attributes, paint.alpha);
    }
    cairo_restore(cr);
    return layout.size;
}
}  // namespace

// Draws one line with its baseline at baselineY and returns its width, or 0 if nothing is drawn.
// With sourceSet the caller has already chosen the cairo source for the glyphs; `color` must still
// be given, as a null one stops the drawing, and the decorations use it.
CGFloat uikit_detail::drawTextLine(cairo_t* cr, const std::string& text, const UIFont& font, const Ref<UIColor>& color, CGFloat x,
                                   CGFloat baselineY, const TextAttributes* decoration, double alpha, bool sourceSet) {
    if (text.empty() || !color || font.pointSize() <= 0) return 0;
    PangoLayout* layout = pango_cairo_create_layout(cr);
    // Placed at the fractional advances the measurer laid the line out with.
    pango_context_set_round_glyph_positions(pango_layout_get_context(layout), FALSE);
    // Pango has to be told that the context was changed directly, or the layout may keep results
    // worked out with the old setting.
    pango_layout_context_changed(layout);
    PangoFontDescription* d = describe(font);
    // The layout keeps its own copy, so the description can be freed at once.
    pango_layout_set_font_description(layout, d);
    pango_font_description_free(d);
    if (decoration && decoration->kern) {
        PangoAttrList* attrs = pango_attr_list_new();
        // Pango counts in 1/PANGO_SCALE units: with a scale of 1024, a kern of 1.5 becomes 1536.
        // The list takes over the attribute, and the layout holds its own reference to the list,
        // so just ours is released.
        pango_attr_list_insert(attrs, pango_attr_letter_spacing_new(static_cast<int>(*decoration->kern * PANGO_SCALE)));
        pango_layout_set_attributes(layout, attrs);
        pango_attr_list_unref(attrs);
    }
    pango_layout_set_text(layout, text.c_str(), static_cast<int>(text.size()));
    CGFloat baseline = static_cast<CGFloat>(pango_layout_get_baseline(layout)) / PANGO_SCALE;
    PangoRectangle logical;
    pango_layout_get_extents(layout, nullptr, &logical);
    CGFloat width = static_cast<CGFloat>(logical.width) / PANGO_SCALE;
    if (!sourceSet) setSolid(cr, color, alpha);
    // Pango draws from the layout's top left, so the start is moved up by the layout's baseline:
    // baselineY 100 with a baseline of 11 starts at 89.
    cairo_move_to(cr, x, baselineY - baseline);
    pango_cairo_show_layout(cr, layout);
    // Clears the current point so that the decorations begin with an empty path.
    cairo_new_path(cr);
    if (decoration) decorate(cr, *decoration, font, color, alpha, x, baselineY, width);
    g_object_unref(layout);
    return width;
}

namespace NSString_Drawing {

CGSize sizeWithAttributes(const std::string& text, const TextAttributes& attributes) {
    return TextMeasurer::current()->sizeOfText(text, *fontOf(attributes));
}

CGRect boundingRectWithSize(const std::string& text, CGSize size, unsigned options, const TextAttributes& attributes) {
    auto font = fontOf(attributes);
    auto measurer = TextMeasurer::current();
    CGFloat lineSpacing = attributes.paragraphStyle ? attributes.paragraphStyle->lineSpacing : 0;
    // Without line fragments, the height is one line of the font, whatever the text holds.
    if (!(options & NSStringDrawingUsesLineFragmentOrigin)) {
        CGSize s = measurer->sizeOfText(text, *font);
        return CGRectMake(0, 0, s.width, font->lineHeight());
    }
    FontMetrics metrics = measurer->metricsOfFont(*font);
    CGFloat lineHeight = metrics.lineHeight + ((options & NSStringDrawingUsesFontLeading) ? metrics.leading : 0);
    long maxLines = 0;
    // A height of 0 or less, or of 1e8 and more, counts as unlimited; the width is treated the
    // same way below. At least one line is allowed: height 30, line height 14 and spacing 4 give
    // 34 / 18, so 1, as two lines would need 32.
    if (size.height > 0 && size.height < 1e8) {
        maxLines = std::max<long>(1, static_cast<long>(std::floor((size.height + lineSpacing) / (lineHeight + lineSpacing))));
    }
    NSLineBreakMode mode =
        (options & NSStringDrawingTruncatesLastVisibleLine) ? NSLineBreakByTruncatingTail : NSLineBreakByWordWrapping;
    CGFloat width = size.width > 0 && size.width < 1e8 ? size.width : 0;
    auto layout = measurer->layoutText(text, *font, width, maxLines, mode, lineSpacing);
    size_t n = layout.lines.size();
    // Worked out here because the line height may include leading. Three lines of 14 with spacing
    // 2 take 46; the check for n keeps the unsigned n - 1 from wrapping round when there are no
    // lines.
    CGFloat height = n ? n * lineHeight + (n - 1) * lineSpacing : 0;
    return CGRectMake(0, 0, layout.size.width, height);
}

CGSize sizeWithFont(const std::string& text, const Ref<UIFont>& font) {
    TextAttributes a;
    a.font = font;
    CGSize s = sizeWithAttributes(text, a);
    // Rounded up to whole points, so the text is not larger than the size returned.
    return {std::ceil(s.width), std::ceil(s.height)};
}

CGSize sizeWithFont(const std::string& text, const Ref<UIFont>& font, CGSize constrainedToSize, NSLineBreakMode lineBreakMode) {
    auto f = font ? font : UIFont::systemFontOfSize(12);
    auto measurer = TextMeasurer::current();
    CGFloat lh = f->lineHeight();
    // Counts whole lines, at least one: height 40 with a line height of 15 gives 2.
    long maxLines = constrainedToSize.height > 0 && constrainedToSize.height < 1e8
                        ? std::max<long>(1, static_cast<long>(std::floor(constrainedToSize.height / lh)))
                        : 0;
    CGFloat width = constrainedToSize.width > 0 && constrainedToSize.width < 1e8 ? constrainedToSize.width : 0;
    auto layout = measurer->layoutText(text, *f, width, maxLines, lineBreakMode);
    return {std::ceil(layout.size.width), std::ceil(layout.size.height)};
}

// --- drawing

void drawAtPoint(const std::string& text, CGPoint point, const TextAttributes& attributes) {
    // Without wrapping, paintText reads just the rectangle's origin, so a zero size does.
    paintText(text, {point, {0, 0}}, false, fontOf(attributes),
              attributes.foregroundColor ? attributes.foregroundColor : UIColor::blackColor(), &attributes, NSTextAlignmentLeft,
              NSLineBreakByClipping);
}

void drawInRect(const std::string& text, CGRect rect, const TextAttributes& attributes) {
    const auto& style = attributes.paragraphStyle;
    NSTextAlignment alignment = style ? style->alignment : NSTextAlignmentLeft;
    if (alignment == NSTextAlignmentNatural || alignment == NSTextAlignmentJustified) alignment = NSTextAlignmentLeft;
    paintText(text, rect, true, fontOf(attributes),
              attributes.foregroundColor ? attributes.foregroundColor : UIColor::blackColor(), &attributes, alignment,
              style ? style->lineBreakMode : NSLineBreakByWordWrapping);
}

CGSize drawAtPoint(const std::string& text, CGPoint point, const Ref<UIFont>& font) {
    auto paint = uikit_detail::paintOfContext(UIGraphicsGetCurrentContext());
    // Null attributes mean no background, decorations, kern or extra line spacing.
    CGSize s = paintText(text, {point, {0, 0}}, false, font ? font : UIFont::systemFontOfSize(12),
                         paint.fill ? paint.fill : UIColor::blackColor(), nullptr, NSTextAlignmentLeft, NSLineBreakByClipping);
    return {std::ceil(s.width), std::ceil(s.height)};
}

CGSize drawInRect(const std::string& text, CGRect rect, const Ref<UIFont>& font, NSLineBreakMode lineBreakMode,
                  NSTextAlignment alignment) {
    auto paint = uikit_detail::paintOfContext(UIGraphicsGetCurrentContext());
    if (alignment == NSTextAlignmentNatural || alignment == NSTextAlignmentJustified) alignment = NSTextAlignmentLeft;
    CGSize s = paintText(text, rect, true, font ? font : UIFont::systemFontOfSize(12),
                         paint.fill ? paint.fill : UIColor::blackColor(), nullptr, alignment, lineBreakMode);
    // This is the laid-out text's size rounded up, not the rectangle's.
    return {std::ceil(s.width), std::ceil(s.height)};
}

}  // namespace NSString_Drawing
