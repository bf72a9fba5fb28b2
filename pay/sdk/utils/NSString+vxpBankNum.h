#pragma once
// Bank-card numbers: validity, grouping by four, and the edits of the card-number field that
// keep the cursor where the user typed.

#include <string>

namespace NSString_vxpBankNum {
// At least 14 characters and no digit eight times in a row.
bool vxp_isLegalBankNum(const std::string& text);
bool vxp_hasSpaceBankNum(const std::string& text);
// Groups of four joined by single spaces, the rest (0 to 3 characters) always added: a length
// that is a multiple of four ends with one space.
std::string vxp_bankNumHasSpace(const std::string& text);
std::string vxp_bankNumNormal(const std::string& text);
// The digits alone; the cursor (a UTF-16 index) moves back for each character dropped before it.
std::string vxp_removeNonDigitsWithPreserveCursorPosition(const std::string& text, unsigned long* cursorPosition);
// The digits in groups of four (no trailing space); the cursor follows its digit.
std::string vxp_insertSpacesWithPreserveCursorPosition(const std::string& text, unsigned long* cursorPosition);
}  // namespace NSString_vxpBankNum
