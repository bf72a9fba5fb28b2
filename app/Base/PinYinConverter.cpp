#include "app/Base/PinYinConverter.h"

#include "app/Base/detail/PinYinTables.h"
#include "platform/foundation/text/NSString.h"

namespace {
constexpr unsigned char kHighByte = 0xA1;

// Bytes of one GB18030 character from `at`: 1 below 0x80; 4 for a digit second byte; else 2.
size_t characterLength(const Bytes& bytes, size_t at) {
    if (bytes[at] < 0x80) return 1;
    if (at + 1 < bytes.size() && bytes[at + 1] >= '0' && bytes[at + 1] <= '9') return 4;
    return 2;
}
}  // namespace

std::optional<std::string> PinYinConverter::pinyinFromChineseString(const std::optional<std::string>& text) {
    if (!text || text->empty()) return std::nullopt;
    auto bytes = NSString_dataUsingEncoding(*text, kCFStringEncodingGB_18030_2000);
    if (!bytes) return std::string();
    std::string out;
    for (size_t i = 0; i < bytes->size();) {
        unsigned char b = (*bytes)[i];
        if (b < 0x80) {
            out.push_back(static_cast<char>(b >= 96 ? b - 32 : b));
            ++i;
            continue;
        }
        if (b >= kHighByte && i + 1 < bytes->size() && (*bytes)[i + 1] >= kHighByte) {
            if (const char* syllable = PinYinTables::syllableForCode((b - 160) * 100 + ((*bytes)[i + 1] - 160))) out += syllable;
            i += 2;
            continue;
        }
        // Outside GB2312 (a GBK extension or a four-byte sequence): dropped whole, so none of
        // its trail bytes is read as ASCII.
        i += characterLength(*bytes, i);
    }
    return out;
}

char PinYinConverter::sortSectionTitle(const std::optional<std::string>& text) {
    if (!text || text->empty()) return '#';
    char16_t c = NSString_characterAtIndex(*text, 0);
    if (c >= u'A' && c <= u'Z') return static_cast<char>(c);
    if (c >= u'a' && c <= u'z') return static_cast<char>(c - u'a' + 'A');
    if (char letter = PinYinTables::firstLetter(c)) return static_cast<char>(letter - 'a' + 'A');
    return '#';
}
