/*
 * Turns attributed text into placed lines and character boxes, in one pass run by the constructor;
 * the lookups afterwards just read the stored result. The pass measures each character into an
 * Item, groups the items into ranges that fit the width, shortens the last range when an ellipsis
 * is due, then stacks the ranges downwards from y 0, filling glyphs_ and lines_. used_ is derived
 * from the finished lines. The lookups scan glyphs_ in text order, so text that was cut off has no
 * box to find.
 */
#include "platform/uikit/text/NSLayoutManager.h"

#include <algorithm>
#include <cmath>

#include "platform/uikit/text/NSAttributedString.h"
#include "platform/uikit/text/NSParagraphStyle.h"
#include "platform/uikit/text/NSTextAttachment.h"
#include "platform/uikit/text/TextMeasurer.h"
#include "platform/uikit/text/TextUTF16.h"
#include "platform/uikit/text/UIFont.h"
#include "platform/uikit/detail/LineBreaks.h"

namespace {
// The platform's default font of attributed text.
constexpr CGFloat kDefaultFontSize = 12;

// One character as laid out. `index` and `length` count UTF-16 units, so after a surrogate pair an
// item's position in the vector is no longer its `index`; the two must not be mixed.
struct Item {
    unsigned long index, length;
    char32_t cp;
    CGFloat width, ascent, descent;  // descent positive
};
}  // namespace

NSLayoutManager::NSLayoutManager(Ref<NSAttributedString> text, CGSize containerSize, long maximumNumberOfLines,
                                 Ref<UIFont> fallbackFont, NSLineBreakMode lineBreakMode)
    : text_(text ? std::move(text) : make<NSAttributedString>()) {
    // layout appends to lines_ and glyphs_ without clearing them, so it counts on running once, on
    // a fresh object whose text_ is already set.
    layout(containerSize, maximumNumberOfLines, fallbackFont, lineBreakMode);
}

void NSLayoutManager::layout(CGSize container, long maxLines, const Ref<UIFont>& fallbackFont, NSLineBreakMode mode) {
    const std::u16string& s = text_->utf16();
    auto measurer = TextMeasurer::current();
    auto fallback = fallbackFont ? fallbackFont : UIFont::systemFontOfSize(kDefaultFontSize);

    auto fontOf = [&](const NSAttributes& a) -> const UIFont& { return a.text.font ? *a.text.font : *fallback; };
    std::vector<Item> items;
    items.reserve(s.size());
    // The attributes, font and metrics of the run the current character is in: looked up once a run.
    NSAttributes a;
    NSRange run{0, 0};
    // Points at a font kept alive by `a` or by `fallback`, so it has to be taken again each time
    // `a` is reassigned.
    const UIFont* runFont = nullptr;
    FontMetrics m;
    for (unsigned long i = 0; i < s.size();) {
        unsigned long len = (s[i] >= 0xD800 && s[i] <= 0xDBFF && i + 1 < s.size()) ? 2 : 1;
        std::u16string unit = s.substr(i, len);
        // Joins a surrogate pair: D83D DE00 gives 0x10000 + (0x3D << 10) + 0x200 = 0x1F600.
        char32_t cp = len == 2 ? 0x10000 + ((s[i] - 0xD800) << 10) + (s[i + 1] - 0xDC00) : s[i];
        if (!runFont || i < run.location || i >= run.location + run.length) {
            a = text_->attributesAtIndex(i, &run);
            runFont = &fontOf(a);
            m = measurer->metricsOfFont(*runFont);
        }
        const UIFont& font = *runFont;
        // The font's descender is negative below the baseline; negated here, so ascent + descent
        // is the line height.
        Item item{i, len, cp, 0, m.ascender, -m.descender};
        if (a.attachment) {
            CGSize size = a.attachment->attachmentSize();
            item.width = size.width;
            // bounds.origin.y moves the image up from the baseline
            item.ascent = std::max(item.ascent, size.height + a.attachment->bounds.origin.y);
            // An image 20 high with origin.y -5, in a font with ascent 11 and descent 3, gets
            // ascent max(11, 15) = 15 and descent max(3, 5) = 5.
            item.descent = std::max(item.descent, -a.attachment->bounds.origin.y);
        } else if (cp != '\n') {
            item.width = measurer->widthOfText(TextUTF16::toUTF8(unit), font) + a.text.kern.value_or(0);
        }
        items.push_back(item);
        i += len;
    }

    // Spacing and alignment come from the first character and hold for the whole text; the indents
    // are looked up per paragraph.
    Ref<NSParagraphStyle> style = s.empty() ? nullptr : text_->attributesAtIndex(0).text.paragraphStyle;
    CGFloat spacing = style ? style->lineSpacing : 0;
    NSTextAlignment alignment = style ? style->alignment : NSTextAlignmentNatural;
    const CGFloat maxWidth = container.width > 0 ? container.width : 0;

    // A line starts at its paragraph's head indent: the first line of a paragraph at the first
    // line's, the lines it wraps into at the other; the style is the paragraph's first character's.
    auto headIndent = [&](size_t item, bool firstLine) -> CGFloat {
        const auto& ps = text_->attributesAtIndex(items[item].index).text.paragraphStyle;
        if (!ps) return 0;
        // A negative indent counts as 0, and one wider than the container is cut to its width, so
        // the room left for text is never negative when wrapping.
        CGFloat indent = std::max<CGFloat>(0, firstLine ? ps->firstLineHeadIndent : ps->headIndent);
        return maxWidth > 0 ? std::min(indent, maxWidth) : indent;
    };

    // Break into lines: [begin, end) of items, with the indent each starts at.
    struct Range {
        // Positions in `items`, not UTF-16 indexes.
        size_t begin, end;
        CGFloat indent;
        bool truncated = false;
        CGFloat ellipsisWidth = 0;
        size_t ellipsisItem = 0;  // the item whose attributes the "…" takes
    };
    // Where lines may break, worked out only when a line is too long for its room.
    std::vector<bool> breaks;
    auto breakBefore = [&](size_t item) {
        // The break table is indexed by UTF-16 unit, hence the step through the item's `index`.
        if (breaks.empty()) breaks = uikit_detail::lineBreakOpportunities(s);
        return bool(breaks[items[item].index]);
    };
    std::vector<Range> ranges;
    size_t begin = 0;
    size_t paragraph = 0;  // the first item of the current paragraph
    // Each pass takes at least one item, so the loop ends. Text that ends in a line feed gets no
    // extra blank line after it.
    while (begin < items.size()) {
        if (begin > 0 && items[begin - 1].cp == '\n') paragraph = begin;
        const CGFloat indent = headIndent(paragraph, begin == paragraph);
        const CGFloat room = maxWidth - indent;
        CGFloat width = 0;
        size_t end = begin;
        while (end < items.size()) {
            const Item& it = items[end];
            if (it.cp == '\n') {
                ++end;
                break;
            }
            // A space fits even past the edge, so it stays on the line it ends. The first item
            // fits however wide it is, which keeps a line from being empty. The 1e-9 absorbs
            // rounding in the summed widths.
            bool fits = maxWidth <= 0 || width + it.width <= room + 1e-9 || it.cp == ' ' || end == begin;
            if (!fits) {
                // The line ends at the last break allowed after its first item, this one's included.
                size_t lastBreak = end;
                while (lastBreak > begin && !breakBefore(lastBreak)) --lastBreak;
                // With characters 10 wide and room for 45, "ab cde" overflows at "d"; the walk
                // back stops before "c", leaving "ab " here. If no break is found, `end` stays put
                // and the word is split by character.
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
    const bool truncating =
        mode == NSLineBreakByTruncatingTail || mode == NSLineBreakByTruncatingHead || mode == NSLineBreakByTruncatingMiddle;
    // Items are left over here only when the line limit stopped the loop above.
    if (truncating && maxWidth > 0 && !ranges.empty() && ranges.back().end < items.size()) {
        // Text is left over: the last line shows as much of the rest of its paragraph as fits
        // before a "…" in the attributes of the last character it had.
        Range& last = ranges.back();
        // Steps back over the line feed so the ellipsis takes the attributes of a visible
        // character; a line holding nothing but a feed keeps the feed's.
        size_t mark = last.end - 1;
        while (mark > last.begin && items[mark].cp == '\n') --mark;
        last.ellipsisItem = mark;
        last.ellipsisWidth = measurer->widthOfText(TextMeasurer::kEllipsis, fontOf(text_->attributesAtIndex(items[mark].index)));
        // Refilling starts again from the line's first item and may run past the word break chosen
        // before, up to the paragraph's end. With characters and "…" 10 wide and room for 50, "ab
        // cdef" had wrapped after "ab " and now becomes "ab c…".
        size_t stop = last.begin;
        while (stop < items.size() && items[stop].cp != '\n') ++stop;
        CGFloat width = 0;
        size_t end = last.begin;
        while (end < stop && width + items[end].width + last.ellipsisWidth <= maxWidth - last.indent + 1e-9)
            width += items[end++].width;
        while (end > last.begin && items[end - 1].cp == ' ') --end;
        last.end = end;
        last.truncated = true;
    }

    FontMetrics base = measurer->metricsOfFont(*fallback);
    CGFloat y = 0;
    for (const Range& range : ranges) {
        const size_t b = range.begin, e = range.end;
        CGFloat ascent = 0, descent = 0, width = range.ellipsisWidth;
        // The ellipsis's character may have been cut from the range, or the range may be empty, so
        // its metrics are counted separately.
        if (range.truncated) {
            ascent = items[range.ellipsisItem].ascent;
            descent = items[range.ellipsisItem].descent;
        }
        for (size_t k = b; k < e; ++k) {
            ascent = std::max(ascent, items[k].ascent);
            descent = std::max(descent, items[k].descent);
            if (items[k].cp != '\n') width += items[k].width;
        }
        // Trailing spaces hang past the edge and take no room.
        CGFloat shown = width;
        // "ab " with characters 10 wide has width 30 but shows 20, so centred in 100 it starts at
        // 40. A truncated line ends in "…", so it has nothing to trim.
        for (size_t k = e; !range.truncated && k > b && (items[k - 1].cp == ' ' || items[k - 1].cp == '\n'); --k)
            shown -= items[k - 1].width;
        if (ascent == 0 && descent == 0) ascent = base.ascender, descent = -base.descender;
        CGFloat height = ascent + descent;
        // The first line is kept even if it is taller than the container. Lines dropped here get
        // no glyphs either.
        if (container.height > 0 && !lines_.empty() && y + height > container.height + 1e-9) break;
        const CGFloat indent = range.indent;
        CGFloat x = indent;
        if (maxWidth > 0 && alignment == NSTextAlignmentCenter) x = indent + (maxWidth - indent - shown) / 2;
        if (maxWidth > 0 && alignment == NSTextAlignmentRight) x = maxWidth - shown;
        // Saved because x moves on through the glyphs; after the loop, x is where the ellipsis
        // goes.
        CGFloat left = x;
        for (size_t k = b; k < e; ++k) {
            glyphs_.push_back({items[k].index, items[k].length, CGRectMake(x, y, items[k].width, height)});
            x += items[k].width;
        }
        unsigned long start = items[b].index;
        // When only the ellipsis fitted, the line has an empty range at its first item's index.
        unsigned long stop = e > b ? items[e - 1].index + items[e - 1].length : start;
        Line line{{start, stop - start}, CGRectMake(left, y, shown, height), y + ascent};
        if (range.truncated) {
            line.truncated = true;
            line.ellipsisRect = CGRectMake(x, y, range.ellipsisWidth, height);
            line.ellipsisAttributesIndex = items[range.ellipsisItem].index;
        }
        lines_.push_back(line);
        y += height + spacing;
    }
    // Each line is measured from x 0, so its offset counts: one starting at 20 and 50 wide makes
    // the used width 70.
    for (const auto& line : lines_)
        used_ = CGRectUnion(used_,
                            CGRectMake(0, line.rect.origin.y, line.rect.origin.x + line.rect.size.width, line.rect.size.height));
    if (!lines_.empty()) used_.origin = CGPointZero;
    // Rounded up to a thousandth, so the reported width is not below the widest line's.
    used_.size.width = std::ceil(used_.size.width * 1000) / 1000;
}

unsigned long NSLayoutManager::characterIndexForPoint(CGPoint point) const {
    // Zero-width boxes, such as those of line feeds, are skipped.
    for (const auto& g : glyphs_)
        if (g.rect.size.width > 0 && CGRectContainsPoint(g.rect, point)) return g.index;
    return NSNotFound;
}

unsigned long NSLayoutManager::characterIndexNearestToPoint(CGPoint point) const {
    auto distance = [](CGFloat v, CGFloat low, CGFloat high) { return v < low ? low - v : v > high ? v - high : 0; };
    const Glyph* best = nullptr;
    CGFloat bestY = 0, bestX = 0;
    for (const auto& g : glyphs_) {
        const CGRect r = g.rect;
        const CGFloat dy = distance(point.y, r.origin.y, r.origin.y + r.size.height);
        const CGFloat dx = distance(point.x, r.origin.x, r.origin.x + r.size.width);
        // Vertical distance decides first, horizontal distance breaks ties, and on a full tie the
        // earlier character stays. For a point right of a line ending in a line feed, the last
        // visible character therefore wins over the zero-width feed at the same edge.
        if (!best || dy < bestY || (dy == bestY && dx < bestX)) best = &g, bestY = dy, bestX = dx;
    }
    return best ? best->index : NSNotFound;
}

// Either half of a surrogate pair gives the pair's whole box.
CGRect NSLayoutManager::boundingRectForCharacterAtIndex(unsigned long index) const {
    for (const auto& g : glyphs_)
        if (index >= g.index && index < g.index + g.length) return g.rect;
    return CGRectZero;
}

CGRect NSLayoutManager::boundingRectForCharacterRange(NSRange range) const {
    // CGRectNull is the neutral start of a union; starting from CGRectZero would stretch the
    // result to the origin.
    CGRect out = CGRectNull;
    for (const auto& g : glyphs_)
        if (g.index < NSMaxRange(range) && g.index + g.length > range.location) out = CGRectUnion(out, g.rect);
    return CGRectIsNull(out) ? CGRectZero : out;
}
