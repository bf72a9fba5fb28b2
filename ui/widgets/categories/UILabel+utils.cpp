/*
 * Measures label text for layout, pads it with blank lines, and turns HTML into attributed or
 * plain text. Plain-text measuring goes through one helper that leaves one side of the constraint
 * unbounded: the width for lengths, the height for heights. The padding functions compare the
 * height the label's line count allows with the height the wrapped text takes, then add the
 * difference as lines to the label's own text. The measuring functions change nothing on the label
 * and use its current frame, so the frame must be set before they are called.
 */
#include "ui/widgets/categories/UILabel+utils.h"

#include <cfloat>
#include <cmath>

#include "platform/foundation/text/NSScanner.h"
#include "platform/foundation/text/NSString.h"
#include "platform/uikit/text/NSAttributedString+HTML.h"
#include "platform/uikit/text/NSAttributedString.h"
#include "platform/uikit/text/NSParagraphStyle.h"
#include "platform/uikit/text/NSString+Drawing.h"
#include "platform/uikit/text/UIFont.h"

namespace UILabel_utils {
namespace {

constexpr unsigned kOrigin = NSStringDrawingUsesLineFragmentOrigin;
constexpr unsigned kOriginLeading = NSStringDrawingUsesLineFragmentOrigin | NSStringDrawingUsesFontLeading;
constexpr unsigned kOriginLeadingTruncating = kOriginLeading | NSStringDrawingTruncatesLastVisibleLine;

// An empty text measures as nothing, not as one empty line.
CGRect measure(const std::string& text, const Ref<UIFont>& font, CGSize constraint, unsigned options,
               const Ref<NSParagraphStyle>& style = nullptr) {
    if (text.empty()) return {};
    TextAttributes attributes;
    attributes.font = font;
    attributes.paragraphStyle = style;
    return NSString_Drawing::boundingRectWithSize(text, constraint, options, attributes);
}

// The extra point is added before rounding, so a height of 20 gives 21 and 20.3 gives 22.
float plusOneUp(double height) { return static_cast<float>(std::ceil(height + 1)); }

}  // namespace

float labelLength(const Ref<UILabel>& label) {
    if (!label) return 0;
    const std::string text = label->text();
    const CGFloat height = label->frame().size.height;
    if (text.find('\n') != std::string::npos) return static_cast<float>(std::ceil(label->sizeThatFits({DBL_MAX, height}).width));
    return static_cast<float>(std::ceil(measure(text, label->font(), {DBL_MAX, height}, kOriginLeadingTruncating).size.width));
}

float labelHeight(const Ref<UILabel>& label) {
    // The same result as for an empty text, whose height of 0 becomes ceil(0 + 1) = 1.
    if (!label) return 1;
    return plusOneUp(measure(label->text(), label->font(), {label->frame().size.width, DBL_MAX}, kOriginLeading).size.height);
}

float labelLength(const Ref<UILabel>& label, const std::string& text) {
    // The label is checked here because its font is read before the other overload can test it.
    return label ? labelLength(label, text, label->font()) : 0;
}

float labelLength(const Ref<UILabel>& label, const std::string& text, const Ref<UIFont>& font) {
    if (!label) return 0;
    return static_cast<float>(measure(text, font, {DBL_MAX, label->frame().size.height}, kOriginLeading).size.width);
}

float labelheight(const Ref<UILabel>& label, const std::string& text, const Ref<UIFont>& font) {
    if (!label) return 1;
    auto style = make<NSMutableParagraphStyle>();
    // The line-break mode decides where the text wraps, and so how many lines the height covers.
    style->lineBreakMode = label->lineBreakMode;
    return plusOneUp(measure(text, font, {label->frame().size.width, DBL_MAX}, kOriginLeading, style).size.height);
}

float labelAttributeHeight(const Ref<UILabel>& label) {
    if (!label || !label->attributedText()) return 0;
    return static_cast<float>(
        label->attributedText()->boundingRectWithSize({label->frame().size.width, DBL_MAX}, kOriginLeading).size.height);
}

float labelAttributeLength(const Ref<UILabel>& label) {
    if (!label || !label->attributedText()) return 0;
    return static_cast<float>(
        label->attributedText()->boundingRectWithSize({DBL_MAX, label->frame().size.height}, kOriginLeading).size.width);
}

namespace {

// How many empty lines fit under (or over) the text.
long spareLines(const Ref<UILabel>& label) {
    // With 0 lines, meaning no limit, there is no fixed room to fill.
    if (!label || label->numberOfLines() == 0) return 0;
    const std::string text = label->text();
    // With both sides unbounded nothing wraps, so a text without line feeds gives the height of
    // one line; an empty text gives 0 and stops before the division below.
    const double line = measure(text, label->font(), {DBL_MAX, DBL_MAX}, kOrigin).size.height;
    if (line <= 0) return 0;
    const double room = line * label->numberOfLines();
    auto style = make<NSMutableParagraphStyle>();
    style->lineBreakMode = label->lineBreakMode;
    const double height = measure(text, label->font(), {label->frame().size.width, room}, kOrigin, style).size.height;
    return static_cast<long>((room - height) / line);
}

}  // namespace

void alignTop(const Ref<UILabel>& label) {
    long n = spareLines(label);
    if (n < 1) return;
    std::string text = label->text();
    // Two spare lines turn "ab" into "ab\n \n ", each added line holding one space.
    for (long i = 0; i < n; ++i) text += "\n ";
    label->setText(text);
}

void alignBottom(const Ref<UILabel>& label) {
    long n = spareLines(label);
    if (n < 1) return;
    std::string text = label->text();
    // Lines go in front here, so the text is pushed down: two of them give " \n \nab".
    for (long i = 0; i < n; ++i) text = " \n" + text;
    label->setText(text);
}

void setHtml(const Ref<UILabel>& label, const std::string& html) {
    if (!label) return;
    Ref<NSAttributedString> text;
    if (auto data = NSString_dataUsingEncoding(html, NSUnicodeStringEncoding))
        text = NSAttributedString_HTML::initWithData(*data, NSAttributedStringDocumentOptions{});
    // Set even when the conversion gave nothing, so the previous content does not stay on show.
    label->setAttributedText(text);
}

std::string filterHTML(const std::string& html) {
    std::string result = html;
    // The scanner walks the untouched input while the erasing is done on the copy, so removals
    // never shift its position.
    auto scanner = NSScanner::scannerWithString(html);
    std::string tag;
    while (!scanner->isAtEnd()) {
        scanner->scanUpToString("<", nullptr);
        scanner->scanUpToString(">", &tag);  // when nothing is read, the last tag is used again
        // Still empty only while no "<" has been met; the first scan has then reached the end and
        // the loop stops.
        if (tag.empty()) continue;
        // The scan stops before ">", so it is put back: "<b>Hi</b>" yields "<b", and erasing "<b>"
        // leaves "Hi</b>" for the next round.
        const std::string whole = tag + ">";
        // The search resumes at the same index because the following text has moved into the gap.
        for (size_t at = result.find(whole); at != std::string::npos; at = result.find(whole, at)) result.erase(at, whole.size());
    }
    return result;
}

}  // namespace UILabel_utils
