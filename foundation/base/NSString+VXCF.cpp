#include "foundation/base/NSString+VXCF.h"

#include "platform/foundation/text/NSCharacterSet.h"
#include "platform/foundation/text/NSRegularExpression.h"
#include "platform/foundation/text/NSString.h"

namespace NSString_VXCF {

bool vxcf_evaluateWithRegex(const std::string& text, const std::string& pattern) { return NSString_matchesRegex(text, pattern); }

bool vxcf_isLegalOwnerId(const std::string& text) { return vxcf_evaluateWithRegex(text, "^[0-9]{14,17}[A-Za-z0-9]$"); }

bool vxcf_isRepeatNum(const std::string& text, int64_t n) {
    if (n < 2) return false;
    return vxcf_evaluateWithRegex(text, "[0-9]*?(\\d)\\1{" + std::to_string(n - 1) + "}[0-9]*?");
}

bool vxcf_isOnlyNumber(const std::string& text) { return vxcf_evaluateWithRegex(text, "^[0-9]*"); }

std::string vxcf_removeNonNumberStr(const std::string& text) {
    std::string out;
    for (char c : text)
        if (c >= '0' && c <= '9') out += c;
    return out;
}

}  // namespace NSString_VXCF

namespace NSString_VXCFEncoding {

std::string VXCF_urlEncodedString(const std::string& text) {
    auto allowed = NSCharacterSet::URLQueryAllowedCharacterSet();
    allowed.removeCharactersInString(":!*();@/&?#[]+$,='%\xE2\x80\x99\"");
    return NSString_stringByAddingPercentEncodingWithAllowedCharacters(text, allowed);
}

std::optional<std::string> VXCF_urlDecodedString(const std::string& text) {
    return NSString_stringByRemovingPercentEncoding(text);
}

}  // namespace NSString_VXCFEncoding
