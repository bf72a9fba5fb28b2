/*
 * Draws wrapped text whose last visible line is cut to a narrower width than the others.
 * drawnLines does the layout, choosing the lines that fit and giving each its text and origin, and
 * drawRect only paints that result. An attributed string takes precedence over the plain text, but
 * just the font and colour at its first character are used, for the whole text.
 */
#include "ui/widgets/labels/RQHalfBreakLabel.h"

#include <algorithm>
#include <cmath>

#include "platform/uikit/text/NSString+Drawing.h"
#include "platform/uikit/text/TextMeasurer.h"

// Half the width at construction. drawnLines reads this field, not half of the current bounds.
RQHalfBreakLabel::RQHalfBreakLabel(CGRect frame) : UIView(frame), constrainedWidth(frame.size.width / 2) {}

void RQHalfBreakLabel::didInit() {
    UIView::didInit();
    setBackgroundColor(UIColor::whiteColor());
}

std::vector<RQHalfBreakLabel::DrawnLine> RQHalfBreakLabel::drawnLines() const {
    std::string source = text;
    Ref<UIFont> f = font ? font : UIFont::systemFontOfSize(20);
    if (attributedString) {
        source = attributedString->string();
        if (auto first = attributedString->attributesAtIndex(0).text.font) f = first;
    }
    std::vector<DrawnLine> out;
    if (source.empty()) return out;
    const CGRect b = bounds();
    auto measurer = TextMeasurer::current();
    TextLayout layout = measurer->layoutText(source, *f, b.size.width);
    // With a line height of 24 and a spacing of 4 the step is 28. A height of 80 holds three
    // lines, the third ending at 56 + 24 = 80, as no spacing is needed below the last; a height of
    // 79 holds two.
    const CGFloat step = layout.lineHeight + lineSpacing;
    // The lines whose whole height lies inside the bounds.
    size_t fit = 0;
    while (fit < layout.lines.size() && fit * step + layout.lineHeight <= b.size.height + 1e-6) ++fit;
    if (fit == 0) return out;
    size_t last = fit - 1;
    // The stricter limit wins: with five lines laid out, three fitting and maxNumberLine 2, last
    // becomes 1. Zero or less means no limit.
    if (maxNumberLine > 0 && layout.lines.size() > static_cast<size_t>(maxNumberLine))
        last = std::min(last, static_cast<size_t>(maxNumberLine) - 1);
    // The share of the spare width put on the left: for a line of 120 in 200 points, 0, 40 or 80.
    const double flush = textAlignment == 1 ? 0.5 : textAlignment == 2 ? 1.0 : 0;
    for (size_t i = 0; i <= last; ++i) {
        std::string line = layout.lines[i].text;
        CGFloat width = layout.lines[i].width;
        if (i == last) {
            // The last line drawn goes through this even when the text ends there. Its width is
            // replaced too, so that alignment uses the cut text; a negative constrainedWidth
            // counts as 0.
            TextLayout cut = measurer->layoutText(line, *f, static_cast<CGFloat>(std::max(0.0, constrainedWidth)), 1,
                                                  NSLineBreakByTruncatingTail);
            line = cut.lines.empty() ? std::string() : cut.lines.front().text;
            width = cut.lines.empty() ? 0 : cut.lines.front().width;
        }
        out.push_back({line, {b.origin.x + flush * (b.size.width - width), b.origin.y + static_cast<CGFloat>(i) * step}});
    }
    return out;
}

void RQHalfBreakLabel::drawRect(CGRect) {
    TextAttributes attributes;
    attributes.font = font;
    attributes.foregroundColor = textColor;
    // The first character's font matches the one drawnLines measures with; without it the lines
    // would be painted at other widths than those laid out.
    if (attributedString && attributedString->length() > 0) {
        auto first = attributedString->attributesAtIndex(0).text;
        if (first.font) attributes.font = first.font;
        if (first.foregroundColor) attributes.foregroundColor = first.foregroundColor;
    }
    for (const auto& line : drawnLines()) NSString_Drawing::drawAtPoint(line.text, line.origin, attributes);
}
