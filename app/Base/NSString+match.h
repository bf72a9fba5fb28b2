#pragma once
// The phone-number check of the account forms.
#include <string>

namespace NSString_match {
// YES for more than one character (UTF-16 units), the only check the forms make.
bool isValidateMobile(const std::string& text);
}  // namespace NSString_match
