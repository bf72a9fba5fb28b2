/*
 * Masks and filters digit texts, reads integers from text and measures text for layout. The
 * measuring functions form a chain: the line-mode form wraps its mode in a paragraph style and
 * calls the paragraph-style form, and the width form takes the width of that result.
 * vxp_sizeWithFont_andWidth stands apart, with other drawing options and no rounding.
 */
#include "pay/sdk/utils/NSString+vxpUtils.h"

#include <cctype>
#include <cfloat>
#include <climits>
#include <cmath>

#include "pay/sdk/utils/NSString+vxpPredicate.h"
#include "platform/foundation/text/NSString.h"
#include "platform/uikit/text/NSParagraphStyle.h"
#include "platform/uikit/text/NSString+Drawing.h"

namespace NSString_vxpUtils {

std::string vxp_idNumhiddenStr(const std::string& text) {
    unsigned long length = NSString_length(text);
    // Three characters in front and four behind make seven, so from eight on at least one is
    // hidden: "12345678" becomes "123****5678".
    if (length < 8) return text;
    return NSString_substringToIndex(text, 3) + "****" + NSString_substringFromIndex(text, length - 4);
}

// The star also admits an empty text.
bool vxp_isOnlyNumber(const std::string& text) { return NSString_vxpPredicate::vxp_evaluateWithRegex(text, "^[0-9]*"); }

std::string vxp_removeNonNumberStr(const std::string& text) {
    std::string out;
    for (char c : text)
        if (c >= '0' && c <= '9') out += c;
    return out;
}

// As the platform's 64-bit integer value reads it: blanks, a sign, digits; saturating.
int64_t vxp_errorIntegerValue(const std::string& text) {
    size_t i = 0;
    while (i < text.size() && std::isspace(static_cast<unsigned char>(text[i]))) ++i;
    bool negative = false;
    // Takes a single sign and steps past it; in "+-5" the second sign is not a digit, so the
    // result is 0.
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) negative = text[i++] == '-';
    uint64_t value = 0;
    // The negative side reaches one further, 2^63 against 2^63 - 1, because INT64_MIN has no
    // positive counterpart.
    const uint64_t limit = negative ? uint64_t(INT64_MAX) + 1 : uint64_t(INT64_MAX);
    for (; i < text.size() && text[i] >= '0' && text[i] <= '9'; ++i) {
        value = value * 10 + uint64_t(text[i] - '0');
        if (value >= limit) return negative ? INT64_MIN : INT64_MAX;
    }
    // The value is below 2^63 here, so neither the cast nor the negation can overflow.
    return negative ? -int64_t(value) : int64_t(value);
}

CGSize vxp_sizeWithFont_andWidth(const std::string& text, const Ref<UIFont>& font, CGFloat width) {
    TextAttributes attributes;
    attributes.font = font;
    return NSString_Drawing::boundingRectWithSize(text, {width, CGFLOAT_MAX}, NSStringDrawingUsesLineFragmentOrigin, attributes)
        .size;
}

CGSize vxp_maxSizeWithConstrainedSize_font_paragraphStyle(const std::string& text, CGSize size, const Ref<UIFont>& font,
                                                          const Ref<NSParagraphStyle>& paragraphStyle) {
    TextAttributes attributes;
    attributes.font = font;
    attributes.paragraphStyle = paragraphStyle;
    // Font leading counts towards the height, which the width-only function above does not ask
    // for.
    CGRect rect = NSString_Drawing::boundingRectWithSize(
        text, size, NSStringDrawingUsesLineFragmentOrigin | NSStringDrawingUsesFontLeading, attributes);
    // Passing through float drops tiny excesses before rounding up: 20.000000001 becomes 20, where
    // a direct ceiling would give 21.
    return {std::ceil(CGFloat(float(rect.size.width))), std::ceil(CGFloat(float(rect.size.height)))};
}

namespace {
Ref<NSParagraphStyle> styleWithLineMode(NSLineBreakMode lineMode) {
    // A new style per call, so setting the mode cannot affect another text's style.
    auto style = make<NSMutableParagraphStyle>();
    style->lineBreakMode = lineMode;
    return style;
}
}  // namespace

CGSize vxp_maxSizeWithConstrainedSize_font_lineMode(const std::string& text, CGSize size, const Ref<UIFont>& font,
                                                    NSLineBreakMode lineMode) {
    return vxp_maxSizeWithConstrainedSize_font_paragraphStyle(text, size, font, styleWithLineMode(lineMode));
}

CGFloat vxp_widthWithSize_font_lineMode(const std::string& text, CGSize size, const Ref<UIFont>& font, NSLineBreakMode lineMode) {
    // The size still matters in full, since its width decides where lines wrap; the measured
    // height is dropped.
    return vxp_maxSizeWithConstrainedSize_font_lineMode(text, size, font, lineMode).width;
}

}  // namespace NSString_vxpUtils
