/*
 * Draws paths, images and text into a caller's cairo context. Images go through drawImage, which
 * places them by content mode and either paints their pixels or draws a labelled box for a
 * placeholder. Plain text is laid out by the TextMeasurer, attributed text by an NSLayoutManager,
 * and both end in drawTextLine. The two meet again where a placeholder's label is drawn as text
 * and a text attachment is drawn as an image. The only state kept between calls is the placeholder
 * tally, which a mutex guards.
 */
#include "platform/render/CairoDrawing.h"

#include <algorithm>
#include <map>
#include <memory>
#include <mutex>

#include "platform/uikit/text/NSAttributedString.h"
#include "platform/uikit/text/NSLayoutManager.h"
#include "platform/uikit/text/NSParagraphStyle.h"
#include "platform/uikit/text/NSTextAttachment.h"
#include "platform/uikit/text/TextMeasurer.h"
#include "platform/uikit/detail/CairoImage.h"
#include "platform/uikit/detail/CairoText.h"
#include "platform/uikit/text/TextUTF16.h"
#include "platform/uikit/drawing/UIBezierPath.h"
#include "platform/uikit/drawing/UIColor.h"
#include "platform/uikit/text/UIFont.h"
#include "platform/uikit/images/UIImage.h"

namespace CairoDrawing {
namespace {

struct PlaceholderTally {
    std::mutex mutex;
    std::map<std::string, long> drawn;
};
// Created on first use and never destroyed, so it can still be used while other statics are torn
// down at exit.
PlaceholderTally& placeholderTally() {
    static PlaceholderTally* tally = new PlaceholderTally;
    return *tally;
}

// Natural and justified text is placed from the left; lines are not stretched to fill the box.
NSTextAlignment resolved(NSTextAlignment a) {
    return a == NSTextAlignmentNatural || a == NSTextAlignmentJustified ? NSTextAlignmentLeft : a;
}

CGFloat alignedX(NSTextAlignment a, CGRect box, CGFloat width) {
    switch (resolved(a)) {
        case NSTextAlignmentCenter: return box.origin.x + (box.size.width - width) / 2;
        case NSTextAlignmentRight: return box.origin.x + box.size.width - width;
        default: return box.origin.x;
    }
}

}  // namespace

bool setSource(cairo_t* cr, const Ref<UIColor>& color, double alpha) { return uikit_detail::setColorSource(cr, color, alpha); }

void addPath(cairo_t* cr, const UIBezierPath& path) { uikit_detail::addPath(cr, path); }

void addRoundedRect(cairo_t* cr, CGRect r, CGFloat radius) {
    r = CGRectStandardize(r);
    // Standardizing first makes the sides non-negative, so the upper bound can't fall below 0. A
    // 10 by 4 rectangle asked for radius 5 gets 2.
    radius = std::clamp<CGFloat>(radius, 0, std::min(r.size.width, r.size.height) / 2);
    if (radius <= 0) {
        cairo_rectangle(cr, r.origin.x, r.origin.y, r.size.width, r.size.height);
        return;
    }
    double x0 = r.origin.x, y0 = r.origin.y, x1 = x0 + r.size.width, y1 = y0 + r.size.height;
    // Starts a fresh subpath, so that no line runs from an earlier current point to the first arc.
    // Cairo joins the arcs with straight edges, clockwise from the top right corner, and closing
    // the path adds the top edge.
    cairo_new_sub_path(cr);
    cairo_arc(cr, x1 - radius, y0 + radius, radius, -M_PI / 2, 0);
    cairo_arc(cr, x1 - radius, y1 - radius, radius, 0, M_PI / 2);
    cairo_arc(cr, x0 + radius, y1 - radius, radius, M_PI / 2, M_PI);
    cairo_arc(cr, x0 + radius, y0 + radius, radius, M_PI, 3 * M_PI / 2);
    cairo_close_path(cr);
}

// The caller owns the returned surface and must destroy it. An image without pixels gives a 1 by 1
// transparent surface, not null.
cairo_surface_t* surfaceOfImage(const UIImage& image) {
    auto bitmap = image.bitmap();
    if (!bitmap || bitmap->width <= 0 || bitmap->height <= 0) return cairo_image_surface_create(CAIRO_FORMAT_ARGB32, 1, 1);
    // Cairo only reads a source surface; the bitmap stays alive as the surface's user data.
    auto* data = reinterpret_cast<unsigned char*>(const_cast<uint32_t*>(bitmap->pixels.data()));
    cairo_surface_t* s =
        cairo_image_surface_create_for_data(data, CAIRO_FORMAT_ARGB32, bitmap->width, bitmap->height, bitmap->width * 4);
    static cairo_user_data_key_t key;
    // A shared_ptr on the heap holds the bitmap for as long as cairo holds the surface, which may
    // be longer than the caller's reference. Cairo runs the deleter when the surface is finally
    // destroyed.
    auto* keep = new std::shared_ptr<const UIImageBitmap>(bitmap);
    cairo_surface_set_user_data(s, &key, keep, [](void* p) { delete static_cast<std::shared_ptr<const UIImageBitmap>*>(p); });
    return s;
}

Ref<UIImage> imageOfSurface(cairo_surface_t* surface, CGFloat scale) {
    // Pending drawing must reach the memory before the pixels are read directly.
    cairo_surface_flush(surface);
    auto bmp = std::make_shared<UIImageBitmap>();
    bmp->width = cairo_image_surface_get_width(surface);
    bmp->height = cairo_image_surface_get_height(surface);
    int stride = cairo_image_surface_get_stride(surface);
    const unsigned char* data = cairo_image_surface_get_data(surface);
    bmp->pixels.resize(static_cast<size_t>(bmp->width) * bmp->height);
    // Copied row by row because the surface's stride counts bytes and may include padding, while
    // the bitmap's rows lie end to end.
    for (int y = 0; y < bmp->height; ++y) {
        std::copy_n(reinterpret_cast<const uint32_t*>(data + static_cast<size_t>(y) * stride), bmp->width,
                    bmp->pixels.begin() + static_cast<size_t>(y) * bmp->width);
    }
    return make<UIImage>(bmp, scale);
}

namespace {

// Gives the rectangle the image covers, which may reach outside rect. For an image of 200 by 100
// in a 100 by 100 rect, aspect fit takes the smaller factor 0.5 and gives 100 by 50, set 25 down.
// Aspect fill takes 1 and gives 200 by 100, starting 50 to the left. The edge and corner modes
// keep the image's own size, and the remaining modes fill rect.
CGRect placed(CGSize size, CGRect rect, UIViewContentMode mode) {
    CGFloat w = size.width, h = size.height;
    CGFloat x = rect.origin.x, y = rect.origin.y, W = rect.size.width, H = rect.size.height;
    switch (mode) {
        case UIViewContentModeScaleAspectFit:
        case UIViewContentModeScaleAspectFill: {
            if (w <= 0 || h <= 0) return rect;
            CGFloat k = mode == UIViewContentModeScaleAspectFit ? std::min(W / w, H / h) : std::max(W / w, H / h);
            return {{x + (W - w * k) / 2, y + (H - h * k) / 2}, {w * k, h * k}};
        }
        case UIViewContentModeCenter: return {{x + (W - w) / 2, y + (H - h) / 2}, size};
        case UIViewContentModeTop: return {{x + (W - w) / 2, y}, size};
        case UIViewContentModeBottom: return {{x + (W - w) / 2, y + H - h}, size};
        case UIViewContentModeLeft: return {{x, y + (H - h) / 2}, size};
        case UIViewContentModeRight: return {{x + W - w, y + (H - h) / 2}, size};
        case UIViewContentModeTopLeft: return {{x, y}, size};
        case UIViewContentModeTopRight: return {{x + W - w, y}, size};
        case UIViewContentModeBottomLeft: return {{x, y + H - h}, size};
        case UIViewContentModeBottomRight: return {{x + W - w, y + H - h}, size};
        default: return rect;
    }
}

}  // namespace

void drawImage(cairo_t* cr, const Ref<UIImage>& image, CGRect rect, UIViewContentMode mode, const Ref<UIColor>& tint,
               double alpha) {
    if (!image || rect.size.width <= 0 || rect.size.height <= 0) return;
    CGRect dst = placed(image->size(), rect, mode);
    if (image->isPlaceholder()) {
        // A missing picture shows as a light crossed box with its name: a reviewer sees what
        // is absent, and the screen around it still reads.
        {
            // The lock covers just the count and is released before any drawing starts.
            std::lock_guard lock(placeholderTally().mutex);
            ++placeholderTally().drawn[image->name()];
        }
        cairo_save(cr);
        cairo_rectangle(cr, dst.origin.x, dst.origin.y, dst.size.width, dst.size.height);
        // Keeps the path for the fill and the outline that follow. The clip also holds the label
        // inside the box and lasts until cairo_restore.
        cairo_clip_preserve(cr);
        cairo_set_source_rgba(cr, 0.85, 0.85, 0.85, 0.25 * alpha);
        cairo_fill_preserve(cr);
        cairo_set_source_rgba(cr, 0.6, 0.6, 0.6, 0.5 * alpha);
        cairo_set_line_width(cr, 0.5);
        cairo_stroke(cr);
        cairo_move_to(cr, dst.origin.x, dst.origin.y);
        cairo_line_to(cr, dst.origin.x + dst.size.width, dst.origin.y + dst.size.height);
        cairo_move_to(cr, dst.origin.x + dst.size.width, dst.origin.y);
        cairo_line_to(cr, dst.origin.x, dst.origin.y + dst.size.height);
        cairo_set_source_rgba(cr, 0.6, 0.6, 0.6, 0.3 * alpha);
        cairo_set_line_width(cr, 0.5);
        cairo_stroke(cr);
        // A quarter of the box height, kept between 4 and 9 points: a box 20 high gets 5, one 60
        // high gets 9.
        auto font = UIFont::systemFontOfSize(std::clamp<CGFloat>(dst.size.height / 4, 4, 9));
        TextBox box{dst, NSTextAlignmentCenter, 2, NSLineBreakByTruncatingTail, true};
        drawText(cr, image->name(), font, UIColor::colorWithWhite(0.55, 0.7 * alpha), box);
        cairo_restore(cr);
        return;
    }
    auto bitmap = image->bitmap();
    if (!bitmap || bitmap->width <= 0 || bitmap->height <= 0) return;
    // Only a template image takes the tint; any other passes null and keeps its own colours.
    const Ref<UIColor> paint = image->renderingMode() == UIImageRenderingModeAlwaysTemplate ? tint : nullptr;
    cairo_surface_t* s = surfaceOfImage(*image);
    uikit_detail::paintImage(cr, *image, s, dst, paint, alpha);
    cairo_surface_destroy(s);
}

std::map<std::string, long> placeholdersDrawn() {
    std::lock_guard lock(placeholderTally().mutex);
    return placeholderTally().drawn;
}

void drawTextLine(cairo_t* cr, const std::string& text, const UIFont& font, const Ref<UIColor>& color, CGFloat x,
                  CGFloat baselineY, const TextAttributes* decoration) {
    if (text.empty() || font.pointSize() <= 0 || !setSource(cr, color)) return;
    uikit_detail::drawTextLine(cr, text, font, color, x, baselineY, decoration, 1, true);
}

CGRect drawText(cairo_t* cr, const std::string& text, const Ref<UIFont>& font, const Ref<UIColor>& color, const TextBox& box) {
    if (text.empty() || !font || !color) return CGRectZero;
    auto measurer = TextMeasurer::current();
    TextLayout layout = measurer->layoutText(text, *font, box.rect.size.width, box.numberOfLines, box.lineBreakMode);
    FontMetrics metrics = measurer->metricsOfFont(*font);
    // The layout's own line height comes first; the font's is used when the layout gives none.
    CGFloat lineHeight = layout.lineHeight > 0 ? layout.lineHeight : metrics.lineHeight;
    size_t shown = layout.lines.size();
    CGFloat height = lineHeight * static_cast<CGFloat>(shown);
    // Two lines of 15 in a box at y 10, 60 high, take 30 and start at 25 when centred. Text taller
    // than the box sticks out equally above and below.
    CGFloat top = box.rect.origin.y + (box.centerVertically ? (box.rect.size.height - height) / 2 : 0);
    // Starts as the null rectangle, which a union ignores; a zero rectangle would pull the point
    // 0,0 into the result.
    CGRect used = CGRectNull;
    for (size_t i = 0; i < shown; ++i) {
        const TextLine& line = layout.lines[i];
        const std::string& shownText = line.text;
        CGFloat width = line.width;
        CGFloat x = alignedX(box.alignment, box.rect, width);
        CGFloat y = top + lineHeight * static_cast<CGFloat>(i);
        // Cairo places text by its baseline, so the font's ascender is added to the line's top.
        drawTextLine(cr, shownText, *font, color, x, y + metrics.ascender);
        used = CGRectUnion(used, CGRectMake(x, y, width, lineHeight));
    }
    return CGRectIsNull(used) ? CGRectZero : used;
}

CGRect drawAttributedText(cairo_t* cr, const Ref<NSAttributedString>& text, const TextBox& box, const Ref<UIFont>& defaultFont,
                          const Ref<UIColor>& defaultColor) {
    if (!text || text->length() == 0) return CGRectZero;
    // Laid out as it is measured: runs without a font take the default one, and a paragraph
    // style that truncates wins over the box's mode.
    NSLineBreakMode mode = box.lineBreakMode;
    // The style at the first character decides for the whole text. A wrapping mode there leaves
    // the box's mode in force.
    if (auto style = text->attributesAtIndex(0).text.paragraphStyle;
        style && style->lineBreakMode != NSLineBreakByWordWrapping && style->lineBreakMode != NSLineBreakByCharWrapping)
        mode = style->lineBreakMode;
    NSLayoutManager manager(text, {box.rect.size.width, 0}, box.numberOfLines, defaultFont, mode);
    const auto& lines = manager.lines();
    if (lines.empty()) return CGRectZero;
    CGRect used = manager.usedRect();
    CGFloat top = box.rect.origin.y + (box.centerVertically ? (box.rect.size.height - used.size.height) / 2 : 0);
    const std::u16string& units = text->utf16();
    const Ref<UIFont> fallbackFont = defaultFont ? defaultFont : UIFont::systemFontOfSize(12);
    const Ref<UIColor> fallbackColor = defaultColor ? defaultColor : UIColor::blackColor();
    for (auto& line : lines) {
        // The paragraph style's alignment wins over the box's.
        NSTextAlignment alignment = box.alignment;
        auto first = text->attributesAtIndex(line.range.location);
        if (first.text.paragraphStyle && first.text.paragraphStyle->alignment != NSTextAlignmentNatural)
            alignment = first.text.paragraphStyle->alignment;
        // The manager's rectangles already contain the line's own x, so it is taken off before the
        // aligned position is added. A 40 wide line at x 0, centred in a box at x 10 and 100 wide,
        // gets a dx of 40.
        CGFloat dx = alignedX(alignment, box.rect, line.rect.size.width) - line.rect.origin.x;
        // A left-aligned line keeps the x the manager gave it and moves only by the box's origin.
        if (resolved(alignment) == NSTextAlignmentLeft) dx = box.rect.origin.x;
        text->enumerateAttributesInRange(line.range, [&](const NSAttributes& a, NSRange range, bool&) {
            // Line breaks at the end of the run are cut off so that they are not drawn as glyphs;
            // a run of nothing else is skipped.
            unsigned long end = NSMaxRange(range);
            while (end > range.location && (units[end - 1] == u'\n' || units[end - 1] == u'\r')) --end;
            if (end <= range.location) return;
            CGRect at = manager.boundingRectForCharacterAtIndex(range.location);
            // y grows downwards, so a positive baseline offset is subtracted to raise the run.
            CGFloat baseline = top + line.baseline - a.text.baselineOffset.value_or(0);
            if (a.attachment) {
                // Each attachment character shows its image on the baseline, raised by its bounds' y.
                CGSize size = a.attachment->attachmentSize();
                for (unsigned long i = range.location; i < end; ++i) {
                    if (units[i] != NSAttachmentCharacter) continue;
                    CGRect box2 = manager.boundingRectForCharacterAtIndex(i);
                    // With the baseline at 50, an image 12 high whose bounds have y 2 spans 36 to
                    // 48. A negative y lets it hang below the baseline.
                    drawImage(cr, a.attachment->image,
                              {{box2.origin.x + dx, baseline - a.attachment->bounds.origin.y - size.height}, size},
                              UIViewContentModeScaleToFill);
                }
                return;
            }
            std::string run = TextUTF16::toUTF8(units.substr(range.location, end - range.location));
            Ref<UIFont> font = a.text.font ? a.text.font : fallbackFont;
            Ref<UIColor> color = a.text.foregroundColor ? a.text.foregroundColor : fallbackColor;
            // The background is filled first because the glyphs go on top of it. drawTextLine sets
            // its own colour again, so the source left here does no harm.
            if (a.text.backgroundColor && setSource(cr, a.text.backgroundColor)) {
                CGRect box2 = manager.boundingRectForCharacterRange({range.location, end - range.location});
                cairo_rectangle(cr, box2.origin.x + dx, box2.origin.y + top, box2.size.width, box2.size.height);
                cairo_fill(cr);
            }
            drawTextLine(cr, run, *font, color, at.origin.x + dx, baseline, &a.text);
        });
        // The ellipsis isn't part of the text's own characters, so the run loop can't draw it. It
        // takes its font, colour and baseline offset from the character the layout names.
        if (line.truncated) {
            auto a = text->attributesAtIndex(line.ellipsisAttributesIndex);
            drawTextLine(cr, TextMeasurer::kEllipsis, a.text.font ? *a.text.font : *fallbackFont,
                         a.text.foregroundColor ? a.text.foregroundColor : fallbackColor, line.ellipsisRect.origin.x + dx,
                         top + line.baseline - a.text.baselineOffset.value_or(0), &a.text);
        }
    }
    return CGRectOffset(used, box.rect.origin.x, top);
}

}  // namespace CairoDrawing
