#pragma once
// Whole-text checks of input fields.

#include <optional>
#include <string>

namespace NSString_Valid {
// One or more characters, all from U+4E00 to U+9FA5.
bool isChinese(const std::string& text);
// One or more ASCII letters, digits or "@".
bool isContactFormate(const std::string& text);
}  // namespace NSString_Valid

namespace NSString_match {
// Only "more than one character": the server checks the number itself.
bool isValidateMobile(const std::optional<std::string>& text);
bool isValidMobile(const std::string& text);
bool isValidateEmail(const std::optional<std::string>& text);
bool isValidEmail(const std::string& text);
}  // namespace NSString_match
