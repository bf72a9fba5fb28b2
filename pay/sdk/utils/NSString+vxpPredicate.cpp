/*
 * Checks form fields by building patterns and handing them to one whole-text matcher.
 */
#include "pay/sdk/utils/NSString+vxpPredicate.h"

#include <cstdlib>

#include "platform/foundation/text/NSRegularExpression.h"

namespace NSString_vxpPredicate {

bool vxp_evaluateWithRegex(const std::string& text, const std::string& pattern) { return NSString_matchesRegex(text, pattern); }

bool vxp_isRepeatNum(const std::string& text, long count) {
    if (count < 2) return false;
    // The group takes one digit and the back-reference asks for the rest, so a count of 8 needs
    // seven more of the same digit.
    return vxp_evaluateWithRegex(text, "[0-9]*?(\\d)\\1{" + std::to_string(count - 1) + "}[0-9]*?");
}

bool vxp_isLegalOwnerName(const std::string& text) { return vxp_evaluateWithRegex(text, "^[一-龥\\*]{1,20}$"); }

bool vxp_isLegalOwnerId(const std::string& text) { return vxp_evaluateWithRegex(text, "^[0-9]{14,17}[A-Za-z0-9]$"); }

bool vxp_isLegalCardPeriod(const std::string& text) {
    if (!vxp_evaluateWithRegex(text, "^[0-9]{4}$")) return false;
    // Runs after the digit check, so the conversion sees two digits: "1225" passes and "1325" does
    // not.
    return std::atoi(text.substr(0, 2).c_str()) < 13;
}

bool vxp_isLegalCardCode(const std::string& text) { return vxp_evaluateWithRegex(text, "^[0-9]{3,4}$"); }

}  // namespace NSString_vxpPredicate
