#pragma once
// UTF-8 text seen as the UTF-16 code units that the platform's string ranges count.
// Invalid UTF-8 bytes read as U+FFFD, so no input can make an offset run past the text.

#include <string>

namespace TextUTF16 {
std::u16string fromUTF8(const std::string& text);
std::string toUTF8(const std::u16string& text);
// Number of UTF-16 code units of UTF-8 text.
unsigned long length(const std::string& text);
// The UTF-8 text with a UTF-16 range (inside it) replaced.
std::string replace(const std::string& text, unsigned long location, unsigned long length, const std::string& with);
// Whether a cut at `index` would split a surrogate pair.
bool splitsPair(const std::u16string& text, unsigned long index);
}  // namespace TextUTF16
