/*
 * Converts between UTF-8 and UTF-16 so that ranges counted in UTF-16 units can be applied to UTF-8
 * strings. fromUTF8 decodes through next(), and toUTF8 reverses it; length and replace go through
 * a full conversion, so their cost grows with the text on each call. Whatever can't be decoded
 * becomes U+FFFD in either direction.
 */
#include "platform/uikit/text/TextUTF16.h"

#include <algorithm>

namespace TextUTF16 {
namespace {
// Decodes one code point at `i`, moving `i` past it; a bad sequence gives U+FFFD and
// moves one byte.
char32_t next(const std::string& s, size_t& i) {
    auto byte = [&](size_t k) { return static_cast<unsigned char>(s[k]); };
    unsigned char c = byte(i);
    int extra = c < 0x80 ? 0 : (c >> 5) == 6 ? 1 : (c >> 4) == 14 ? 2 : (c >> 3) == 30 ? 3 : -1;
    if (extra == 0) {
        ++i;
        return c;
    }
    if (extra < 0) {
        ++i;
        return 0xFFFD;
    }
    // E4 B8 AD starts with 0x4, becomes 0x138 and then 0x4E2D.
    char32_t cp = c & (0x3F >> extra);
    for (int k = 1; k <= extra; ++k) {
        if (i + k >= s.size() || (byte(i + k) & 0xC0) != 0x80) {
            ++i;
            return 0xFFFD;
        }
        cp = (cp << 6) | (byte(i + k) & 0x3F);
    }
    i += extra + 1;
    // Here i is already past the sequence, so an encoded surrogate or a value over U+10FFFF gives
    // one U+FFFD for all its bytes.
    if (cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) return 0xFFFD;
    return cp;
}
}  // namespace

std::u16string fromUTF8(const std::string& text) {
    std::u16string out;
    // Enough for any input, as no byte yields more than one unit.
    out.reserve(text.size());
    for (size_t i = 0; i < text.size();) {
        char32_t cp = next(text, i);
        if (cp >= 0x10000) {
            cp -= 0x10000;
            out.push_back(static_cast<char16_t>(0xD800 + (cp >> 10)));
            out.push_back(static_cast<char16_t>(0xDC00 + (cp & 0x3FF)));
        } else {
            out.push_back(static_cast<char16_t>(cp));
        }
    }
    return out;
}

std::string toUTF8(const std::u16string& text) {
    std::string out;
    out.reserve(text.size());
    for (size_t i = 0; i < text.size(); ++i) {
        char32_t cp = text[i];
        if (cp >= 0xD800 && cp <= 0xDBFF && i + 1 < text.size() && text[i + 1] >= 0xDC00 && text[i + 1] <= 0xDFFF) {
            // D83D DE00 gives 0x10000 + 0xF400 + 0x200 = U+1F600.
            cp = 0x10000 + ((cp - 0xD800) << 10) + (text[i + 1] - 0xDC00);
            ++i;
        } else if (cp >= 0xD800 && cp <= 0xDFFF) {
            cp = 0xFFFD;  // a lone half of a pair
        }
        if (cp < 0x80) {
            out.push_back(static_cast<char>(cp));
        } else if (cp < 0x800) {
            out.push_back(static_cast<char>(0xC0 | (cp >> 6)));
            out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
        } else if (cp < 0x10000) {
            out.push_back(static_cast<char>(0xE0 | (cp >> 12)));
            out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
            out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
        } else {
            out.push_back(static_cast<char>(0xF0 | (cp >> 18)));
            out.push_back(static_cast<char>(0x80 | ((cp >> 12) & 0x3F)));
            out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
            out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
        }
    }
    return out;
}

unsigned long length(const std::string& text) { return fromUTF8(text).size(); }

// Both ends are clamped, and comparing the length with what is left avoids overflow in location +
// length. In "a😀b", replacing 2 units at 1 with "x" gives "axb". A range that cuts a pair leaves a
// lone half, which comes back as U+FFFD; splitsPair tells beforehand.
std::string replace(const std::string& text, unsigned long location, unsigned long length, const std::string& with) {
    std::u16string units = fromUTF8(text);
    location = std::min<unsigned long>(location, units.size());
    units.replace(location, std::min<unsigned long>(length, units.size() - location), fromUTF8(with));
    return toUTF8(units);
}

// Neither end of the text counts as a split; for "a😀" only index 2 does.
bool splitsPair(const std::u16string& text, unsigned long index) {
    return index > 0 && index < text.size() && text[index - 1] >= 0xD800 && text[index - 1] <= 0xDBFF && text[index] >= 0xDC00 &&
           text[index] <= 0xDFFF;
}
}  // namespace TextUTF16
