/*
 * Gives UTF-8 strings the indexing of UTF-16 strings, and converts them to and from other
 * encodings and percent escapes. Length, index, substring, trimming and validity all go through
 * one walk over the code points, which reports the bytes and the UTF-16 width of each, so they
 * agree on where a character begins, even in malformed text. Conversions pass through UTF-16 and
 * are strict: what cannot be converted gives no value instead of a substitute. Query parsing
 * builds on the percent decoder and inherits its UTF-8 check.
 */
#include "platform/foundation/text/NSString.h"

#include <climits>
#include <memory>

#include <unicode/ucnv.h>
#include <unicode/ustring.h>
#include <unicode/utf16.h>
#include <unicode/utf8.h>

namespace {
// One code point of the text: its byte span and its UTF-16 width.
struct Step {
    size_t byteStart, byteEnd;
    UChar32 c;  // U+FFFD for a byte that is not UTF-8
    unsigned width;
    bool valid;
};

// Calls `f` for each code point until it returns false. For "a中😀" the steps span bytes 0-1, 1-4
// and 4-8 with widths 1, 1 and 2. U8_NEXT moves `i` forward and gives a negative value for
// malformed bytes.
template <class F> void forEachCodePoint(std::string_view text, F&& f) {
    const auto* s = reinterpret_cast<const uint8_t*>(text.data());
    auto n = static_cast<int32_t>(text.size());
    int32_t i = 0;
    while (i < n) {
        int32_t start = i;
        UChar32 c;
        U8_NEXT(s, i, n, c);
        bool valid = c >= 0;
        if (!valid) c = 0xFFFD;
        if (!f(Step{size_t(start), size_t(i), c, unsigned(U16_LENGTH(c)), valid})) return;
    }
}

int hexValue(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

struct ConverterCloser {
    void operator()(UConverter* c) const { ucnv_close(c); }
};
using Converter = std::unique_ptr<UConverter, ConverterCloser>;

// Null when ICU does not know the name or a callback cannot be set.
Converter openStrictConverter(const char* name) {
    UErrorCode status = U_ZERO_ERROR;
    Converter converter(ucnv_open(name, &status));
    if (U_FAILURE(status)) return nullptr;
    // Refuse what does not convert instead of putting substitution characters in its place.
    ucnv_setToUCallBack(converter.get(), UCNV_TO_U_CALLBACK_STOP, nullptr, nullptr, nullptr, &status);
    ucnv_setFromUCallBack(converter.get(), UCNV_FROM_U_CALLBACK_STOP, nullptr, nullptr, nullptr, &status);
    if (U_FAILURE(status)) return nullptr;
    return converter;
}

std::optional<std::u16string> toUTF16(std::string_view text) {
    UErrorCode status = U_ZERO_ERROR;
    int32_t length = 0;
    // The first call has no buffer and only measures, so an overflow error is the expected outcome
    // for text that is not empty. Malformed UTF-8 fails here.
    u_strFromUTF8(nullptr, 0, &length, text.data(), int32_t(text.size()), &status);
    if (status != U_BUFFER_OVERFLOW_ERROR && U_FAILURE(status)) return std::nullopt;
    std::u16string out(size_t(length), u'\0');
    // ICU functions return at once when handed a failed status, so the overflow must be cleared
    // before the real conversion.
    status = U_ZERO_ERROR;
    u_strFromUTF8(out.data(), length, nullptr, text.data(), int32_t(text.size()), &status);
    if (U_FAILURE(status)) return std::nullopt;
    return out;
}

// Measures first and then converts, like toUTF16; an unpaired surrogate makes it fail.
std::optional<std::string> toUTF8(const std::u16string& text) {
    UErrorCode status = U_ZERO_ERROR;
    int32_t length = 0;
    u_strToUTF8(nullptr, 0, &length, text.data(), int32_t(text.size()), &status);
    if (status != U_BUFFER_OVERFLOW_ERROR && U_FAILURE(status)) return std::nullopt;
    std::string out(size_t(length), '\0');
    status = U_ZERO_ERROR;
    u_strToUTF8(out.data(), length, nullptr, text.data(), int32_t(text.size()), &status);
    if (U_FAILURE(status)) return std::nullopt;
    return out;
}
}  // namespace

unsigned long NSString_length(std::string_view text) {
    unsigned long length = 0;
    forEachCodePoint(text, [&](const Step& step) {
        length += step.width;
        return true;
    });
    return length;
}

char16_t NSString_characterAtIndex(std::string_view text, unsigned long index) {
    unsigned long at = 0;
    char16_t unit = 0;
    forEachCodePoint(text, [&](const Step& step) {
        if (index < at + step.width) {
            // A character outside the basic plane is split on the fly: U+1F600 gives 0xD83D at its
            // first index and 0xDE00 at the next.
            unit = step.width == 1 ? char16_t(step.c) : index == at ? U16_LEAD(step.c) : U16_TRAIL(step.c);
            return false;
        }
        at += step.width;
        return true;
    });
    return unit;
}

std::string NSString_substringWithRange(std::string_view text, NSRange range) {
    unsigned long from = range.location;
    // Holds the end at the largest value instead of letting the sum wrap round to a small one.
    unsigned long to = range.length > ULONG_MAX - from ? ULONG_MAX : from + range.length;
    size_t byteStart = text.size(), byteEnd = text.size();
    bool started = false;
    unsigned long at = 0;
    forEachCodePoint(text, [&](const Step& step) {
        unsigned long end = at + step.width;
        // Tested before the start is set, so a character that crosses the end is left out: in
        // "a😀b" the range {1, 1} gives an empty string.
        if (end > to) {
            byteEnd = step.byteStart;
            return false;
        }
        // The first character that begins at or after `from` starts the result, so one already
        // half passed is dropped: in "a😀b" the range {2, 2} gives "b".
        if (!started && at >= from) {
            byteStart = step.byteStart;
            started = true;
        }
        at = end;
        return true;
    });
    if (!started || byteEnd < byteStart) return "";
    return std::string(text.substr(byteStart, byteEnd - byteStart));
}

std::string NSString_substringToIndex(std::string_view text, unsigned long index) {
    return NSString_substringWithRange(text, NSMakeRange(0, index));
}

std::string NSString_substringFromIndex(std::string_view text, unsigned long index) {
    // NSNotFound serves here as a length large enough to reach the end of any text.
    return NSString_substringWithRange(text, NSMakeRange(index, NSNotFound));
}

NSRange NSString_rangeOfString(std::string_view text, std::string_view search) {
    if (search.empty()) return {NSNotFound, 0};
    // A byte search is enough for valid UTF-8, where a lead byte never looks like a continuation
    // byte, so a hit begins at a character. The offset is then turned into units: "a" in "中文a" is
    // at byte 6 and gets location 2.
    size_t byte = text.find(search);
    if (byte == std::string_view::npos) return {NSNotFound, 0};
    return {NSString_length(text.substr(0, byte)), NSString_length(search)};
}

std::string NSString_stringByTrimmingCharactersInSet(std::string_view text, const NSCharacterSet& set) {
    // text.size() marks "nothing kept yet", as no character can begin there. For "  a b " the walk
    // ends with 2 and 5, which keeps "a b"; if every character is in the set, the start stays
    // behind the end and the result is empty.
    size_t keepStart = text.size(), keepEnd = 0;
    forEachCodePoint(text, [&](const Step& step) {
        if (!set.characterIsMember(char32_t(step.c))) {
            if (keepStart == text.size()) keepStart = step.byteStart;
            keepEnd = step.byteEnd;
        }
        return true;
    });
    if (keepStart >= keepEnd) return "";
    return std::string(text.substr(keepStart, keepEnd - keepStart));
}

void NSString_appendPercentEncoding(std::string& out, std::string_view text, const NSCharacterSet& allowed) {
    static const char* hex = "0123456789ABCDEF";
    auto escape = [&](uint8_t byte) {
        const char escaped[3] = {'%', hex[byte >> 4], hex[byte & 15]};
        out.append(escaped, 3);
    };
    size_t i = 0;
    while (i < text.size()) {
        auto byte = static_cast<uint8_t>(text[i]);
        if (byte < 0x80) {  // ASCII, most of a form: no decoding needed, allowed runs copied whole
            size_t end = i;
            while (end < text.size() && static_cast<uint8_t>(text[end]) < 0x80 &&
                   allowed.characterIsMember(static_cast<uint8_t>(text[end])))
                ++end;
            if (end > i) {
                out.append(text.substr(i, end - i));
                i = end;
            } else {
                escape(byte);
                ++i;
            }
            continue;
        }
        // Every byte of a multi-byte character is 0x80 or above, so a run that ends at an ASCII
        // byte or at the end of the text never cuts a valid character.
        size_t end = i;
        while (end < text.size() && static_cast<uint8_t>(text[end]) >= 0x80) ++end;
        std::string_view run = text.substr(i, end - i);
        forEachCodePoint(run, [&](const Step& step) {
            // Malformed bytes are reported as U+FFFD; without the validity test, a set that holds
            // U+FFFD would let them through raw.
            if (step.valid && allowed.characterIsMember(char32_t(step.c)))
                out.append(run.substr(step.byteStart, step.byteEnd - step.byteStart));
            else
                for (size_t b = step.byteStart; b < step.byteEnd; ++b) escape(static_cast<uint8_t>(run[b]));
            return true;
        });
        i = end;
    }
}

std::string NSString_stringByAddingPercentEncodingWithAllowedCharacters(std::string_view text, const NSCharacterSet& allowed) {
    std::string out;
    out.reserve(text.size());
    NSString_appendPercentEncoding(out, text, allowed);
    return out;
}

std::optional<std::string> NSString_stringByRemovingPercentEncoding(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (size_t i = 0; i < text.size(); ++i) {
        if (text[i] != '%') {
            out += text[i];
            continue;
        }
        // Two more characters must follow, so "%4" at the end gives nothing.
        if (i + 2 >= text.size()) return std::nullopt;
        int high = hexValue(text[i + 1]), low = hexValue(text[i + 2]);
        if (high < 0 || low < 0) return std::nullopt;
        // "%E4" becomes 14 * 16 + 4 = 228, a single byte that may be only part of a character.
        out += char(high * 16 + low);
        i += 2;
    }
    // Checked once all bytes are joined, since one character may be spread over several escapes.
    if (!NSString_isValidUTF8(out)) return std::nullopt;
    return out;
}

bool NSString_isValidUTF8(std::string_view text) {
    bool valid = true;
    // The assignment is also the return value, so the walk stops at the first malformed byte.
    // Empty text is valid.
    forEachCodePoint(text, [&](const Step& step) { return valid = step.valid; });
    return valid;
}

std::optional<Bytes> NSString_dataUsingEncoding(std::string_view text, NSStringEncoding encoding) {
    if (!NSString_isValidUTF8(text)) return std::nullopt;
    if (encoding == NSUTF8StringEncoding) return Bytes(text.begin(), text.end());
    if (encoding == NSUnicodeStringEncoding) {
        auto units = toUTF16(text);
        if (!units) return std::nullopt;
        // The mark FF FE announces the low byte first, and the loop must write units in that
        // order: "中" gives FF FE 2D 4E.
        Bytes out{0xFF, 0xFE};
        for (char16_t u : *units) {
            out.push_back(uint8_t(u & 0xFF));
            out.push_back(uint8_t(u >> 8));
        }
        return out;
    }
    if (encoding != kCFStringEncodingGB_18030_2000) return std::nullopt;
    auto utf16 = toUTF16(text);
    Converter converter = openStrictConverter("GB18030");
    if (!utf16 || !converter) return std::nullopt;
    UErrorCode status = U_ZERO_ERROR;
    // Measures the output before allocating it. The same converter can serve both passes because
    // ucnv_fromUChars resets it at the start.
    int32_t length = ucnv_fromUChars(converter.get(), nullptr, 0, utf16->data(), int32_t(utf16->size()), &status);
    if (status != U_BUFFER_OVERFLOW_ERROR && U_FAILURE(status)) return std::nullopt;
    Bytes out(static_cast<size_t>(length));
    status = U_ZERO_ERROR;
    ucnv_fromUChars(converter.get(), reinterpret_cast<char*>(out.data()), length, utf16->data(), int32_t(utf16->size()), &status);
    // The buffer has no room for a terminating zero, which ICU reports as a warning; U_FAILURE
    // lets warnings pass.
    if (U_FAILURE(status)) return std::nullopt;
    return out;
}

std::optional<std::string> NSString_initWithData(const Bytes& data, NSStringEncoding encoding) {
    std::string_view bytes(reinterpret_cast<const char*>(data.data()), data.size());
    if (encoding == NSUTF8StringEncoding) {
        if (!NSString_isValidUTF8(bytes)) return std::nullopt;
        return std::string(bytes);
    }
    if (encoding == NSUnicodeStringEncoding) {
        // A unit takes two bytes, so an odd count cannot be UTF-16.
        if (data.size() % 2) return std::nullopt;
        bool little = data.size() >= 2 && data[0] == 0xFF && data[1] == 0xFE;
        bool mark = little || (data.size() >= 2 && data[0] == 0xFE && data[1] == 0xFF);
        std::u16string units;
        // The mark is stepped over and does not become part of the text. Without one the high byte
        // comes first, so 4E 2D reads as "中".
        for (size_t i = mark ? 2 : 0; i + 1 < data.size(); i += 2)
            units.push_back(little ? char16_t(data[i] | data[i + 1] << 8) : char16_t(data[i] << 8 | data[i + 1]));
        // Fails for an unpaired surrogate, so that such data gives nothing.
        return toUTF8(units);
    }
    if (encoding != kCFStringEncodingGB_18030_2000) return std::nullopt;
    Converter converter = openStrictConverter("GB18030");
    if (!converter) return std::nullopt;
    UErrorCode status = U_ZERO_ERROR;
    // Bytes that are not GB 18030 stop the converter, in this measuring pass already.
    int32_t length = ucnv_toUChars(converter.get(), nullptr, 0, bytes.data(), int32_t(bytes.size()), &status);
    if (status != U_BUFFER_OVERFLOW_ERROR && U_FAILURE(status)) return std::nullopt;
    std::u16string utf16(size_t(length), u'\0');
    status = U_ZERO_ERROR;
    ucnv_toUChars(converter.get(), utf16.data(), length, bytes.data(), int32_t(bytes.size()), &status);
    if (U_FAILURE(status)) return std::nullopt;
    return toUTF8(utf16);
}

std::vector<std::pair<std::string, std::optional<std::string>>> NSString_queryFields(std::string_view query) {
    std::vector<std::pair<std::string, std::optional<std::string>>> fields;
    size_t start = 0;
    while (start <= query.size()) {
        size_t amp = query.find('&', start);
        std::string_view part = query.substr(start, amp == std::string_view::npos ? std::string_view::npos : amp - start);
        // After the last part the start goes one past the size, which ends the loop; a start equal
        // to the size, left by a final "&", still gives an empty part that is skipped.
        start = amp == std::string_view::npos ? query.size() + 1 : amp + 1;
        if (part.empty()) continue;
        size_t eq = part.find('=');
        if (eq != std::string_view::npos && part.find('=', eq + 1) != std::string_view::npos) continue;
        // Without "=" the position is npos and the whole part is the key. "=1" is kept with an
        // empty key.
        auto key = NSString_stringByRemovingPercentEncoding(part.substr(0, eq));
        if (!key) continue;
        std::optional<std::string> value;
        // "c=" has nothing after the sign and gets no value, the same as a plain "c".
        if (eq != std::string_view::npos && eq + 1 < part.size())
            value = NSString_stringByRemovingPercentEncoding(part.substr(eq + 1));
        // Repeated keys are all kept, so "a=1&a=2" gives two fields.
        fields.emplace_back(std::move(*key), std::move(value));
    }
    return fields;
}
