#pragma once
// How the router's actions read the decoded query values of a link: a missing key, an empty
// value and a key without "=" (the null marker) are all absent.

#include <cstdint>
#include <optional>
#include <string>

#include "platform/foundation/coding/JsonFwd.h"

namespace RouterParams {

// The text as decoded; none when absent.
std::optional<std::string> text(const Json& params, const char* key);
// The decimal integer at the start of the text (leading blanks and a sign allowed, reading
// stops at the first other character), on 32 bits, saturating; 0 when absent or not a number.
long integer(const Json& params, const char* key);
// The same on 64 bits.
int64_t integer64(const Json& params, const char* key);
// The 64-bit reading of a text.
int64_t leadingInteger64(const std::string& text);
// The value decoded a second time: "+" becomes a blank, then percent escapes are resolved as
// UTF-8. A text whose escapes do not decode stays as it was after the "+" step.
std::string decodedAgain(const std::string& value);

}  // namespace RouterParams
