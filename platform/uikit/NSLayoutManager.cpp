/*
 * Lays out attributed text once, in the constructor, and then answers hit tests and rectangle
 * queries from the stored result. The layout runs in three passes: measure each character, break
 * the characters into lines, then place the lines from the top down. The last pass fills the glyph
 * list, the line list and the used rectangle; the queries only read the glyph list. Characters
 * left out by the line or height limit have no glyph, so the queries do not find them.
 */
#include "platform/uikit/NSLayoutManager.h"

#include <algorithm>
#include <cmath>

#include "platform/uikit/NSAttributedString.h"
#include "platform/uikit/NSParagraphStyle.h"
#include "platform/uikit/NSTextAttachment.h"
#include "platform/uikit/TextMeasurer.h"
#include "platform/uikit/TextUTF16.h"
#include "platform/uikit/UIFont.h"

namespace {
// The platform's default font of attributed text.
constexpr CGFloat kDefaultFontSize = 12;

// Next to a character in these ranges a line may break without a space.
bool isCJK(char32_t c) {
    return (c >= 0x2E80 && c <= 0x9FFF) || (c >= 0xAC00 && c <= 0xD7AF) || (c >= 0xF900 && c <= 0xFAFF) ||
           (c >= 0xFF00 && c <= 0xFFEF) || (c >= 0x20000 && c <= 0x2FFFF) || (c >= 0x3000 && c <= 0x303F);
}

// One code point with its place in the UTF-16 text; length is 2 for a surrogate pair. Ascent and
// descent are distances from the baseline, so their sum is a height.
struct Item {
    unsigned long index, length;
    char32_t cp;
    CGFloat width, ascent, descent;  // descent positive
};
}  // namespace

NSLayoutManager::NSLayoutManager(Ref<NSAttributedString> text, CGSize containerSize, long maximumNumberOfLines,
                                 Ref<UIFont> fallbackFont)
    : text_(text ? std::move(text) : make<NSAttributedString>()) {
    layout(containerSize, maximumNumberOfLines, fallbackFont);
}

void NSLayoutManager::layout(CGSize container, long maxLines, const Ref<UIFont>& fallbackFont) {
    const std::u16string& s = text_->utf16();
    auto measurer = TextMeasurer::current();
    auto fallback = fallbackFont ? fallbackFont : UIFont::systemFontOfSize(kDefaultFontSize);

    std::vector<Item> items;
    for (unsigned long i = 0; i < s.size();) {
        // A high surrogate is joined with the unit after it: D83D DE00 gives 0x10000 + 0xF400 +
        // 0x200 = 0x1F600. One at the very end of the text stays a single unit.
        unsigned long len = (s[i] >= 0xD800 && s[i] <= 0xDBFF && i + 1 < s.size()) ? 2 : 1;
        std::u16string unit = s.substr(i, len);
        char32_t cp = len == 2 ? 0x10000 + ((s[i] - 0xD800) << 10) + (s[i + 1] - 0xDC00) : s[i];
        NSAttributes a = text_->attributesAtIndex(i);
        const UIFont& font = a.text.font ? *a.text.font : *fallback;
        FontMetrics m = measurer->metricsOfFont(font);
        Item item{i, len, cp, 0, m.ascender, -m.descender};
        if (a.attachment) {
            // The font's own ascent and descent stay as the minimum. A picture 20 high with
            // bounds.origin.y at -4 asks for an ascent of 16 and a descent of 4.
            CGSize size = a.attachment->attachmentSize();
            item.width = size.width;
            // bounds.origin.y moves the image up from the baseline
            item.ascent = std::max(item.ascent, size.height + a.attachment->bounds.origin.y);
            item.descent = std::max(item.descent, -a.attachment->bounds.origin.y);
        } else if (cp != '\n') {
            // Each character is measured alone, so a line's width is the plain sum of its items. A
            // newline keeps width 0 but still has its font's height.
            item.width = measurer->widthOfText(TextUTF16::toUTF8(unit), font) + a.text.kern.value_or(0);
        }
        items.push_back(item);
        i += len;
    }

    // Line spacing and alignment come from the first character and hold for the whole text; only
    // the indents are looked up per paragraph.
    Ref<NSParagraphStyle> style = s.empty() ? nullptr : text_->attributesAtIndex(0).text.paragraphStyle;
    CGFloat spacing = style ? style->lineSpacing : 0;
    NSTextAlignment alignment = style ? style->alignment : NSTextAlignmentNatural;
    // Zero stands for no width limit in all the steps below.
    const CGFloat maxWidth = container.width > 0 ? container.width : 0;

    // A line starts at its paragraph's head indent: the first line of a paragraph at the first
    // line's, the lines it wraps into at the other; the style is the paragraph's first character's.
    auto headIndent = [&](size_t item, bool firstLine) -> CGFloat {
        const auto& ps = text_->attributesAtIndex(items[item].index).text.paragraphStyle;
        if (!ps) return 0;
        // A negative indent counts as 0, and one wider than the container is cut to its width, so
        // the room left never goes below zero.
        CGFloat indent = std::max<CGFloat>(0, firstLine ? ps->firstLineHeadIndent : ps->headIndent);
        return maxWidth > 0 ? std::min(indent, maxWidth) : indent;
    };

    // Break into lines: [begin, end) of items, with the indent each starts at.
    struct Range {
        size_t begin, end;
        CGFloat indent;
    };
    std::vector<Range> ranges;
    size_t begin = 0;
    size_t paragraph = 0;  // the first item of the current paragraph
    while (begin < items.size()) {
        if (begin > 0 && items[begin - 1].cp == '\n') paragraph = begin;
        const CGFloat indent = headIndent(paragraph, begin == paragraph);
        const CGFloat room = maxWidth - indent;
        CGFloat width = 0;
        size_t end = begin;
        // While this still equals begin, the line has no break opportunity yet.
        size_t lastBreak = begin;  // a break is allowed before this item
        while (end < items.size()) {
            const Item& it = items[end];
            if (it.cp == '\n') {
                ++end;
                break;
            }
            if (end > begin && (items[end - 1].cp == ' ' || isCJK(it.cp) || isCJK(items[end - 1].cp)))
                lastBreak = end;
            // A space always fits, since it may hang past the edge. The first item always fits
            // too, or a character wider than the room would leave the line empty and the outer
            // loop would never advance. The small constant absorbs rounding in the summed widths.
            bool fits = maxWidth <= 0 || width + it.width <= room + 1e-9 || it.cp == ' ' || end == begin;
            if (!fits) {
                // Goes back to the last break. With room for 50 and characters 10 wide, "ab cdefg"
                // overflows at e and breaks before c. With no break in the line, it splits right
                // before the item that did not fit.
                if (lastBreak > begin) end = lastBreak;
                break;
            }
            width += it.width;
            ++end;
        }
        ranges.push_back({begin, end, indent});
        begin = end;
        if (maxLines > 0 && static_cast<long>(ranges.size()) >= maxLines) break;
    }
    if (s.empty()) ranges.clear();

    FontMetrics base = measurer->metricsOfFont(*fallback);
    CGFloat y = 0;
    for (auto [b, e, indent] : ranges) {
        CGFloat ascent = 0, descent = 0, width = 0;
        for (size_t k = b; k < e; ++k) {
            ascent = std::max(ascent, items[k].ascent);
            descent = std::max(descent, items[k].descent);
            if (items[k].cp != '\n') width += items[k].width;
        }
        // Trailing spaces hang past the edge and take no room.
        CGFloat shown = width;
        // Walks back from the line's end; a newline has width 0, so only spaces reduce the shown
        // width.
        for (size_t k = e; k > b && (items[k - 1].cp == ' ' || items[k - 1].cp == '\n'); --k)
            shown -= items[k - 1].width;
        if (ascent == 0 && descent == 0) ascent = base.ascender, descent = -base.descender;
        CGFloat height = ascent + descent;
        // The first line is kept even when it is taller than the container; later lines must fit
        // whole.
        if (container.height > 0 && !lines_.empty() && y + height > container.height + 1e-9) break;
        CGFloat x = indent;
        // Centres within the room right of the indent: width 100, indent 10 and shown 50 put the
        // line at 10 + 20 = 30.
        if (maxWidth > 0 && alignment == NSTextAlignmentCenter) x = indent + (maxWidth - indent - shown) / 2;
        if (maxWidth > 0 && alignment == NSTextAlignmentRight) x = maxWidth - shown;
        CGFloat left = x;
        for (size_t k = b; k < e; ++k) {
            // Each glyph takes the full line height, so a point above a small character in a tall
            // line still hits it. Trailing spaces get their width here as well.
            glyphs_.push_back({items[k].index, items[k].length, CGRectMake(x, y, items[k].width, height)});
            x += items[k].width;
        }
        unsigned long start = items[b].index;
        // The line's range includes its trailing spaces and newline, though its rectangle does
        // not.
        unsigned long stop = items[e - 1].index + items[e - 1].length;
        lines_.push_back({{start, stop - start}, CGRectMake(left, y, shown, height), y + ascent});
        y += height + spacing;
    }
    // Each line is widened back to x 0 before the union, so the offset of an indented or centred
    // line counts in the used width.
    for (const auto& line : lines_) used_ = CGRectUnion(used_, CGRectMake(0, line.rect.origin.y, line.rect.origin.x + line.rect.size.width, line.rect.size.height));
    if (!lines_.empty()) used_.origin = CGPointZero;
    // Rounds up to a thousandth, so the reported width is not smaller than the lines need.
    used_.size.width = std::ceil(used_.size.width * 1000) / 1000;
}

unsigned long NSLayoutManager::characterIndexForPoint(CGPoint point) const {
    // Newlines have no width and are skipped. A point outside the glyphs, such as beside a short
    // line, gives NSNotFound.
    for (const auto& g : glyphs_)
        if (g.rect.size.width > 0 && CGRectContainsPoint(g.rect, point)) return g.index;
    return NSNotFound;
}

CGRect NSLayoutManager::boundingRectForCharacterAtIndex(unsigned long index) const {
    // Both halves of a surrogate pair give the same rectangle.
    for (const auto& g : glyphs_)
        if (index >= g.index && index < g.index + g.length) return g.rect;
    return CGRectZero;
}

CGRect NSLayoutManager::boundingRectForCharacterRange(NSRange range) const {
    // The union starts from the null rectangle because a zero one would stretch the result to the
    // origin. If no glyph overlaps the range, the caller gets the zero rectangle instead.
    CGRect out = CGRectNull;
    for (const auto& g : glyphs_)
        if (g.index < NSMaxRange(range) && g.index + g.length > range.location) out = CGRectUnion(out, g.rect);
    return CGRectIsNull(out) ? CGRectZero : out;
}
