/*
 * Measures strings by choosing a font, turning the given size into a width limit and a line limit,
 * and passing both to the current TextMeasurer. A dimension that is not positive, or that reaches
 * 1e8, means no limit. The functions keep no state, and those that take a font fall back to the
 * same 12-point system font as those that take attributes.
 */
#include "platform/uikit/NSString+Drawing.h"

#include <cmath>

#include "platform/uikit/NSParagraphStyle.h"
#include "platform/uikit/TextMeasurer.h"
#include "platform/uikit/UIFont.h"

namespace {
// Text with no font attribute is drawn in the 12-point system font.
Ref<UIFont> fontOf(const TextAttributes& a) { return a.font ? a.font : UIFont::systemFontOfSize(12); }
}  // namespace

namespace NSString_Drawing {

CGSize sizeWithAttributes(const std::string& text, const TextAttributes& attributes) {
    return TextMeasurer::current()->sizeOfText(text, *fontOf(attributes));
}

CGRect boundingRectWithSize(const std::string& text, CGSize size, unsigned options, const TextAttributes& attributes) {
    auto font = fontOf(attributes);
    auto measurer = TextMeasurer::current();
    CGFloat lineSpacing = attributes.paragraphStyle ? attributes.paragraphStyle->lineSpacing : 0;
    // Without line fragments the given size is ignored, and the height is one line of the font
    // whatever the text holds.
    if (!(options & NSStringDrawingUsesLineFragmentOrigin)) {
        CGSize s = measurer->sizeOfText(text, *font);
        return CGRectMake(0, 0, s.width, font->lineHeight());
    }
    FontMetrics metrics = measurer->metricsOfFont(*font);
    CGFloat lineHeight = metrics.lineHeight + ((options & NSStringDrawingUsesFontLeading) ? metrics.leading : 0);
    long maxLines = 0;
    if (size.height > 0 && size.height < 1e8) {
        // The last line needs no spacing after it, so one spacing is added to the height first.
        // Height 50, lines of 20 and spacing 5 give 55 / 25, so 2 lines, which take 45. At least
        // one line is kept, as 0 would mean no limit.
        maxLines = std::max<long>(1, static_cast<long>(std::floor((size.height + lineSpacing) / (lineHeight + lineSpacing))));
    }
    NSLineBreakMode mode = (options & NSStringDrawingTruncatesLastVisibleLine) ? NSLineBreakByTruncatingTail
                                                                               : NSLineBreakByWordWrapping;
    CGFloat width = size.width > 0 && size.width < 1e8 ? size.width : 0;
    auto layout = measurer->layoutText(text, *font, width, maxLines, mode, lineSpacing);
    size_t n = layout.lines.size();
    // The height is rebuilt from the line count so that it includes the optional leading. The test
    // for zero also keeps the unsigned n - 1 from wrapping.
    CGFloat height = n ? n * lineHeight + (n - 1) * lineSpacing : 0;
    return CGRectMake(0, 0, layout.size.width, height);
}

CGSize sizeWithFont(const std::string& text, const Ref<UIFont>& font) {
    TextAttributes a;
    a.font = font;
    CGSize s = sizeWithAttributes(text, a);
    // Rounds up to whole points, unlike sizeWithAttributes, so a frame of this size does not cut
    // the text.
    return {std::ceil(s.width), std::ceil(s.height)};
}

CGSize sizeWithFont(const std::string& text, const Ref<UIFont>& font, CGSize constrainedToSize,
                    NSLineBreakMode lineBreakMode) {
    auto f = font ? font : UIFont::systemFontOfSize(12);
    auto measurer = TextMeasurer::current();
    CGFloat lh = f->lineHeight();
    // No line spacing here: height 50 with lines of 20 allows 2 lines.
    long maxLines = constrainedToSize.height > 0 && constrainedToSize.height < 1e8
                        ? std::max<long>(1, static_cast<long>(std::floor(constrainedToSize.height / lh)))
                        : 0;
    CGFloat width = constrainedToSize.width > 0 && constrainedToSize.width < 1e8 ? constrainedToSize.width : 0;
    auto layout = measurer->layoutText(text, *f, width, maxLines, lineBreakMode);
    return {std::ceil(layout.size.width), std::ceil(layout.size.height)};
}

}  // namespace NSString_Drawing
