#include "app/Base/NSString+Valid.h"

#include "platform/foundation/text/NSRegularExpression.h"
#include "platform/foundation/text/NSString.h"

namespace NSString_Valid {
bool isChinese(const std::string& text) { return NSString_matchesRegex(text, "(^[\u4e00-\u9fa5]+$)"); }
bool isContactFormate(const std::string& text) { return NSString_matchesRegex(text, "[a-zA-Z0-9@]+"); }
}  // namespace NSString_Valid

namespace NSString_match {
bool isValidateMobile(const std::optional<std::string>& text) { return text && NSString_length(*text) > 1; }
bool isValidMobile(const std::string& text) { return isValidateMobile(text); }
bool isValidateEmail(const std::optional<std::string>& text) {
    return text && NSString_matchesRegex(*text, "[A-Z0-9a-z._%+-]+@[A-Za-z0-9.-]+\\.[A-Za-z]{2,4}");
}
bool isValidEmail(const std::string& text) { return isValidateEmail(text); }
}  // namespace NSString_match
