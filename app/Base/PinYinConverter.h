#pragma once
// Chinese text as sortable Latin text for alphabetic lists: every GB2312 character becomes its
// toneless pinyin syllable in capitals, ASCII stays (lower-case letters raised); and the
// section letter (A to Z, or '#') a string is filed under.

#include <optional>
#include <string>

class PinYinConverter {
public:
    // Nothing for a missing or empty string. Characters outside GB2312 are dropped whole.
    static std::optional<std::string> pinyinFromChineseString(const std::optional<std::string>& text);
    static char sortSectionTitle(const std::optional<std::string>& text);
};
