#pragma once
// Text tests by regular expression (ICU syntax, whole-text match) and URL percent coding.

#include <cstdint>
#include <optional>
#include <string>

namespace NSString_VXCF {
bool vxcf_evaluateWithRegex(const std::string& text, const std::string& pattern);
// 14 to 17 digits followed by one digit or letter (an identity-card number's form).
bool vxcf_isLegalOwnerId(const std::string& text);
// All digits, holding a run of n equal digits; NO for n below 2.
bool vxcf_isRepeatNum(const std::string& text, int64_t n);
// ASCII digits only (the empty text too).
bool vxcf_isOnlyNumber(const std::string& text);
std::string vxcf_removeNonNumberStr(const std::string& text);
}  // namespace NSString_VXCF

namespace NSString_VXCFEncoding {
// Escapes everything a URL may not hold and also :!*();@/&?#[]+$,='%’ and the double quote.
std::string VXCF_urlEncodedString(const std::string& text);
// Nothing when an escape is not valid UTF-8; "+" stays "+".
std::optional<std::string> VXCF_urlDecodedString(const std::string& text);
}  // namespace NSString_VXCFEncoding
