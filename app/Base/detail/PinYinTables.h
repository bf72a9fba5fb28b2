#pragma once
// The tables behind PinYinConverter, generated at build time from ICU's readings
// (app/Base/generator/pinyin_tables.cpp).

namespace PinYinTables {
// The capitalised toneless syllable of a GB2312 region-position code, or nothing.
const char* syllableForCode(int code);
// The lower-case first letter of an ideograph U+4E00..U+9FA5, 0 for any other code unit.
char firstLetter(char16_t c);
}  // namespace PinYinTables
