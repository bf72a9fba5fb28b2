#include "app/Base/NSString+utils.h"

#include <cctype>
#include <cfloat>
#include <cmath>

#include "platform/foundation/NSCharacterSet.h"
#include "platform/foundation/NSString.h"
#include "platform/uikit/NSString+Drawing.h"

namespace NSString_utils {

double stringLengthWithFont(const std::string& text, const Ref<UIFont>& font) {
    if (text.empty()) return 0;
    TextAttributes attributes;
    attributes.font = font;
    CGRect r = NSString_Drawing::boundingRectWithSize(text, {DBL_MAX, DBL_MAX}, NSStringDrawingUsesLineFragmentOrigin,
                                                      attributes);
    return std::ceil(static_cast<float>(r.size.width));
}

double stringHeightWithFont(const std::string& text, const Ref<UIFont>& font, CGSize size) {
    TextAttributes attributes;
    attributes.font = font;
    CGRect r = NSString_Drawing::boundingRectWithSize(
        text, {size.width, DBL_MAX}, NSStringDrawingUsesLineFragmentOrigin | NSStringDrawingUsesFontLeading, attributes);
    return std::ceil(r.size.height + 1);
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

}  // namespace NSString_utils

namespace NSString_utils {

namespace {
bool opensTag(const std::string& text, size_t i) {
    if (text[i] != '<' || i + 1 >= text.size()) return false;
    unsigned char c = static_cast<unsigned char>(text[i + 1]);
    return std::isalpha(c) || c == '/' || c == '!';
}
}  // namespace

bool containsHTMLTag(const std::string& text) {
    for (size_t i = 0; i < text.size(); ++i)
        if (opensTag(text, i) && text.find('>', i) != std::string::npos) return true;
    return false;
}

std::string stringByStrippingHTML(const std::string& text) {
    std::string out;
    out.reserve(text.size());
    for (size_t i = 0; i < text.size(); ++i) {
        if (opensTag(text, i)) {
            size_t end = text.find('>', i);
            if (end != std::string::npos) {
                i = end;
                continue;
            }
        }
        out += text[i];
    }
    return out;
}

}  // namespace NSString_utils
