#include "app/Base/NSString+utils.h"

#include <cctype>
#include <cfloat>
#include <cmath>

#include "foundation/base/NSString+VXCF.h"
#include "platform/foundation/text/NSCharacterSet.h"
#include "platform/foundation/text/NSRegularExpression.h"
#include "platform/foundation/text/NSString.h"
#include "platform/net/HTTPRequest.h"
#include "platform/uikit/text/NSString+Drawing.h"
#include "platform/uikit/text/TextMeasurer.h"
#include "platform/uikit/text/UIFont.h"
#include "platform/uikit/text/UILabel.h"

namespace NSString_utils {

namespace {
const char* kHTMLTag = "<[^>]+>";
const char* kUrlPattern =
    "((http|ftp|https)://)(([a-zA-Z0-9\\._-]+\\.[a-zA-Z]{2,6})|([0-9]{1,3}\\.[0-9]{1,3}\\.[0-9]{1,3}\\.[0-9]{1,3}))"
    "(:[0-9]{1,4})*(/[a-zA-Z0-9\\&%_\\./-~-]*)?";

TextAttributes fontOnly(const Ref<UIFont>& font) {
    TextAttributes attributes;
    attributes.font = font;
    return attributes;
}
}  // namespace

bool isNil(const Json& value) { return value.is_null(); }

std::string getStrByNil(const Json& value) {
    if (value.is_null()) return "";
    if (value.is_string()) return value.get<std::string>();
    if (value.is_number()) return NSNumberText(value);
    if (value.is_boolean()) return value.get<bool>() ? "1" : "0";
    return value.dump();
}

Json defaultString(const Json& value, const Json& defaultValue) { return value.is_null() ? defaultValue : value; }

double stringLengthWithFont(const std::string& text, const Ref<UIFont>& font) {
    // Only the first line counts (the measuring height is one line).
    std::string first = text.substr(0, text.find('\n'));
    if (first.empty()) return 0;
    CGRect r = NSString_Drawing::boundingRectWithSize(
        first, {DBL_MAX, DBL_MAX}, NSStringDrawingUsesLineFragmentOrigin | NSStringDrawingUsesFontLeading, fontOnly(font));
    return std::ceil(static_cast<float>(r.size.width));
}

double stringHeightWithFont(const std::string& text, const Ref<UIFont>& font, CGSize size) {
    if (text.empty()) return 1;  // no line at all, only the added point
    CGRect r = NSString_Drawing::boundingRectWithSize(
        text, {size.width, DBL_MAX},
        NSStringDrawingUsesLineFragmentOrigin | NSStringDrawingUsesFontLeading | NSStringDrawingTruncatesLastVisibleLine,
        fontOnly(font));
    return std::ceil(static_cast<float>(r.size.height + 1));
}

CGSize stringSizeWithFont(const std::string& text, const Ref<UIFont>& font, CGSize size) {
    return NSString_Drawing::boundingRectWithSize(
               text, size,
               NSStringDrawingUsesLineFragmentOrigin | NSStringDrawingUsesFontLeading | NSStringDrawingTruncatesLastVisibleLine,
               fontOnly(font))
        .size;
}

bool isBlankString(const std::optional<std::string>& value) {
    if (!value) return true;
    return NSString_stringByTrimmingCharactersInSet(*value, NSCharacterSet::whitespaceAndNewlineCharacterSet()).empty();
}

bool isBlankString(const Json& value) {
    if (value.is_null()) return true;
    if (!value.is_string()) return false;
    return isBlankString(std::optional<std::string>(value.get<std::string>()));
}

bool isUrl(const std::string& text) { return NSString_matchesRegex(text, kUrlPattern); }

std::string encodeToPercentEscapeString(const std::string& text) { return HTTPPercentEscape(text); }

std::optional<std::string> decodeFromPercentEscapeString(const std::string& text) {
    std::string spaced = text;
    for (char& c : spaced)
        if (c == '+') c = ' ';
    return NSString_VXCFEncoding::VXCF_urlDecodedString(spaced);
}

bool containsHTMLTag(const std::string& text) {
    static const auto re = NSRegularExpression::regularExpressionWithPattern(kHTMLTag);
    return re->numberOfMatchesInString(text) > 0;
}

std::string stringByStrippingHTML(const std::string& text) {
    static const auto re = NSRegularExpression::regularExpressionWithPattern(kHTMLTag);
    // Replacing all matches at once gives the same text as removing the first one again and
    // again: a removal cannot make a new tag out of the text around it unless the text holds a
    // "<" before it, which the repeat below covers.
    std::string current = text;
    for (;;) {
        std::string next = re->stringByReplacingMatchesInString(current, "");
        if (next == current) return current;
        current = std::move(next);
    }
}

std::vector<std::string> getSeparatedLinesFromLabel(const Ref<UILabel>& label) {
    std::vector<std::string> lines;
    if (!label || !label->font()) return lines;
    const auto& font = *label->font();
    CGRect bounds = label->bounds();
    TextLayout layout = TextMeasurer::current()->layoutText(label->text(), font, bounds.size.width);
    CGFloat lineHeight = layout.lineHeight > 0 ? layout.lineHeight : font.pointSize();
    for (size_t i = 0; i < layout.lines.size(); ++i) {
        if ((i + 1) * lineHeight > bounds.size.height + 0.001) break;
        const auto& line = layout.lines[i];
        lines.push_back(label->text().substr(line.start, line.length));
    }
    return lines;
}

}  // namespace NSString_utils
