#include "app/Base/NSString+utils.h"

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
