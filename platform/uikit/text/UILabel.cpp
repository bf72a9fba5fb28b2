/*
 * Stores a label's text, font and line limit, and answers every size and line query by laying the
 * text out afresh with the current TextMeasurer. The content setters mark the intrinsic size and
 * the drawing as stale. effectiveFontSize() supplies the shrunk size to the text rectangle,
 * visible line and truncation queries, while sizeThatFits() measures at the full font size.
 * Attributed text goes through NSLayoutManager in sizeThatFits() alone; the other queries work on
 * its plain string in the label's font.
 */
#include "platform/uikit/text/UILabel.h"

#include <algorithm>
#include <cmath>

#include "platform/uikit/text/NSAttributedString.h"
#include "platform/uikit/text/NSLayoutManager.h"
#include "platform/uikit/text/TextMeasurer.h"

UILabel::UILabel() {
    // hitTest() skips a view with interaction off, so touches on a label fall through to what lies
    // behind it.
    userInteractionEnabled = false;
    opaque = false;
}
UILabel::UILabel(CGRect frame) : UIView(frame) {
    userInteractionEnabled = false;
    opaque = false;
}

void UILabel::setText(const std::string& text) {
    // The same string still counts as a change while attributed text is set, because setting plain
    // text has to drop the attributes.
    if (text == text_ && !attributedText_) return;
    text_ = text;
    attributedText_.reset();
    invalidateIntrinsicContentSize();
    setNeedsDisplay();
}

void UILabel::setAttributedText(const Ref<NSAttributedString>& text) {
    attributedText_ = text;
    // text_ mirrors the attributed string, so the emptiness checks serve both kinds of text; null
    // clears both.
    text_ = text ? text->string() : "";
    invalidateIntrinsicContentSize();
    setNeedsDisplay();
}

void UILabel::setFont(const Ref<UIFont>& font) {
    // nil restores the default font, as the platform does.
    font_ = font ? font : UIFont::systemFontOfSize(17);
    invalidateIntrinsicContentSize();
    setNeedsDisplay();
}

void UILabel::setNumberOfLines(long lines) {
    // A negative count becomes 0, which means no limit.
    numberOfLines_ = std::max(0L, lines);
    invalidateIntrinsicContentSize();
    setNeedsDisplay();
}

CGFloat UILabel::effectiveFontSize() {
    CGFloat size = font_->pointSize();
    if (!adjustsFontSizeToFitWidth || numberOfLines_ != 1 || text_.empty()) return size;
    CGFloat width = bounds().size.width;
    if (width <= 0) return size;
    // The scale factor takes precedence over the minimum size, and with neither set the minimum is
    // the full size, so nothing shrinks. For example, size 17, factor 0.5, width 100 and a full
    // text width of 130 give 17 * 100 / 130 = 13.07, floored to the half point 13, above the
    // minimum of 8.5.
    CGFloat minimum = minimumScaleFactor > 0 ? size * minimumScaleFactor : (minimumFontSize > 0 ? minimumFontSize : size);
    auto measurer = TextMeasurer::current();
    CGFloat full = measurer->widthOfText(text_, *font_);
    if (full <= width) return size;
    // Widths scale with the size: shrink proportionally, then step down until it fits.
    CGFloat s = std::max(minimum, std::floor(size * width / full * 2) / 2);
    while (s > minimum && measurer->widthOfText(text_, *font_->fontWithSize(s)) > width) s = std::max(minimum, s - 0.5);
    // At the minimum the text may still be too wide; the line break mode then deals with the rest.
    return s;
}

CGSize UILabel::sizeThatFits(CGSize size) {
    if (text_.empty()) return {0, 0};
    if (attributedText_) {
        // A width of 0 means unbounded and turns into 1e9 for the layout manager.
        CGFloat w = numberOfLines_ == 1 ? 0 : size.width;
        // Measured as it is drawn: runs without a font of their own take the label's.
        CGRect r = make<NSLayoutManager>(attributedText_, CGSizeMake(w > 0 ? w : 1e9, 1e9), 0, font_)->usedRect();
        CGFloat h = r.size.height;
        if (numberOfLines_ > 0) {
            // Cap at the number of lines of the first run's font.
            CGFloat lh = font_->lineHeight();
            // The part of the height beyond whole lines is kept on top of the cap: with a line
            // height of 20, two lines and h = 65, the remainder is 5 and the result 45.
            h = std::min(h, lh * numberOfLines_ + 1e-9 + (h - std::floor(h / lh) * lh));
        }
        return {std::ceil(r.size.width), std::ceil(h)};
    }
    auto measurer = TextMeasurer::current();
    // Widths of 0 or less, or from 1e8 up, count as no limit.
    CGFloat width = numberOfLines_ == 1 ? 0 : (size.width > 0 && size.width < 1e8 ? size.width : 0);
    auto layout = measurer->layoutText(text_, *font_, width, numberOfLines_, lineBreakMode);
    CGFloat w = layout.size.width;
    // A single line was measured unbounded, so its width is cut to the one offered here.
    if (numberOfLines_ == 1 && size.width > 0 && size.width < 1e8) w = std::min(w, size.width);
    return {std::ceil(w), std::ceil(layout.size.height)};
}

CGSize UILabel::intrinsicContentSize() {
    CGFloat w = preferredMaxLayoutWidth > 0 ? preferredMaxLayoutWidth : 0;
    // The height passed is 0 because sizeThatFits() ignores it.
    CGSize s = sizeThatFits({w, 0});
    return s;
}

CGRect UILabel::textRectForBounds(CGRect b, long lines) {
    auto measurer = TextMeasurer::current();
    auto font = font_->fontWithSize(effectiveFontSize());
    auto layout = measurer->layoutText(text_, *font, b.size.width, lines, lineBreakMode);
    // Text larger than the bounds is clamped to them. Centred text of 60 by 20 in bounds of 100 by
    // 40 lands at x = 20, y = 10.
    CGFloat h = std::min(layout.size.height, b.size.height);
    CGFloat w = std::min(layout.size.width, b.size.width);
    CGFloat x = b.origin.x;
    if (textAlignment == NSTextAlignmentCenter) x += (b.size.width - w) / 2;
    else if (textAlignment == NSTextAlignmentRight) x += b.size.width - w;
    return CGRectMake(x, b.origin.y + (b.size.height - h) / 2, w, h);
}

std::vector<std::string> UILabel::visibleLines() {
    std::vector<std::string> out;
    if (text_.empty()) return out;
    auto font = font_->fontWithSize(effectiveFontSize());
    CGFloat lh = font->lineHeight();
    // Counts the whole lines that fit the height; the 1e-6 keeps 2.9999999 from dropping to 2
    // through rounding.
    long fit = lh > 0 ? static_cast<long>(std::floor(bounds().size.height / lh + 1e-6)) : 0;
    long lines = numberOfLines_;
    if (fit > 0 && (lines == 0 || fit < lines)) lines = fit;
    // Still 0 only when the label has no limit and not even one line fits; one line is shown then.
    if (lines == 0) lines = 1;
    auto layout = TextMeasurer::current()->layoutText(text_, *font, bounds().size.width, lines, lineBreakMode);
    for (auto& l : layout.lines) out.push_back(l.text);
    return out;
}

bool UILabel::isTruncated() {
    if (text_.empty()) return false;
    auto font = font_->fontWithSize(effectiveFontSize());
    // The limit is worked out as in visibleLines(); the two must stay in step, or the answer
    // describes a different layout from the one shown.
    long lines = numberOfLines_;
    CGFloat lh = font->lineHeight();
    long fit = lh > 0 ? static_cast<long>(std::floor(bounds().size.height / lh + 1e-6)) : 0;
    if (fit > 0 && (lines == 0 || fit < lines)) lines = fit;
    if (lines == 0) lines = 1;
    return TextMeasurer::current()->layoutText(text_, *font, bounds().size.width, lines, lineBreakMode).truncated;
}
