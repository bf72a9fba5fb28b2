/*
 * Checks for a mainland-style mobile number, eleven digits starting with 1, and masks numbers for
 * display.
 */
#include "pay/sdk/utils/NSString+vxpPhone.h"

#include "pay/sdk/utils/NSString+vxpPredicate.h"
#include "platform/foundation/text/NSString.h"

namespace NSString_vxpPhone {

bool vxp_isLegalPhone(const std::string& text) { return NSString_vxpPredicate::vxp_evaluateWithRegex(text, "^1[0-9]{10}$"); }

std::string vxp_maintainPhoneStr(const std::string& text) {
    if (NSString_length(text) < 11) return "";
    // Five characters give way to four stars: "12345678901" becomes "123****901".
    return NSString_substringToIndex(text, 3) + "****" + NSString_substringFromIndex(text, 8);
}

}  // namespace NSString_vxpPhone
