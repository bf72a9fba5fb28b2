#pragma once
// Phone numbers in the pay library's forms.

#include <string>

namespace NSString_vxpPhone {
bool vxp_isLegalPhone(const std::string& text);
// The first three characters, "****", then every character from the ninth on; "" for a text
// of fewer than 11 characters.
std::string vxp_maintainPhoneStr(const std::string& text);
}  // namespace NSString_vxpPhone
