#pragma once
// The pay library's regular-expression checks of its card forms; a pattern matches the whole
// text ("SELF MATCHES"), in ICU syntax.

#include <string>

namespace NSString_vxpPredicate {
bool vxp_evaluateWithRegex(const std::string& text, const std::string& pattern);
// Digits only, one digit `count` times in a row; false for a count below 2.
bool vxp_isRepeatNum(const std::string& text, long count);
bool vxp_isLegalOwnerName(const std::string& text);
bool vxp_isLegalOwnerId(const std::string& text);
// Four digits whose first two (the month) are below 13.
bool vxp_isLegalCardPeriod(const std::string& text);
bool vxp_isLegalCardCode(const std::string& text);
}  // namespace NSString_vxpPredicate
