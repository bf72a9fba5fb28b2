/*
 * Checks, groups and cleans card numbers. The two cursor functions serve an edited field:
 * vxp_insertSpacesWithPreserveCursorPosition first strips the text to digits, then groups them,
 * moving the same cursor through both steps. A null cursor is accepted and simply not tracked.
 */
#include "pay/sdk/utils/NSString+vxpBankNum.h"

#include "pay/sdk/utils/NSString+vxpPredicate.h"
#include "platform/foundation/text/NSString.h"
#include "platform/uikit/text/TextUTF16.h"

namespace NSString_vxpBankNum {

bool vxp_isLegalBankNum(const std::string& text) {
    return NSString_length(text) >= 14 && !NSString_vxpPredicate::vxp_isRepeatNum(text, 8);
}

bool vxp_hasSpaceBankNum(const std::string& text) { return text.find(' ') != std::string::npos; }

std::string vxp_bankNumHasSpace(const std::string& text) {
    std::u16string units = TextUTF16::fromUTF8(text);
    std::u16string out;
    size_t i = 0;
    // "62220212345" becomes "6222 0212 345"; a text of eight characters ends in a space, ready for
    // the next group.
    for (; i + 4 <= units.size(); i += 4) out += units.substr(i, 4) + u" ";
    out += units.substr(i);
    return TextUTF16::toUTF8(out);
}

std::string vxp_bankNumNormal(const std::string& text) {
    std::string out;
    for (char c : text)
        if (c != ' ') out += c;
    return out;
}

std::string vxp_removeNonDigitsWithPreserveCursorPosition(const std::string& text, unsigned long* cursorPosition) {
    std::u16string units = TextUTF16::fromUTF8(text);
    // The original cursor is kept for the comparison because the live one shrinks on the way. With
    // "12 34" and cursor 4, the space at index 2 lies before it and the cursor becomes 3.
    const unsigned long start = cursorPosition ? *cursorPosition : 0;
    std::string digits;
    for (unsigned long i = 0; i < units.size(); ++i) {
        char16_t c = units[i];
        if (c >= u'0' && c <= u'9') digits += char(c);
        else if (i < start && cursorPosition && *cursorPosition > 0) --*cursorPosition;
    }
    return digits;
}

std::string vxp_insertSpacesWithPreserveCursorPosition(const std::string& text, unsigned long* cursorPosition) {
    std::string digits = vxp_removeNonDigitsWithPreserveCursorPosition(text, cursorPosition);
    // Counts digits before the cursor, with spaces already gone. For "12345" a cursor of 5 moves
    // to 6, past the new space, while a cursor of 4 stays in front of it.
    const unsigned long noted = cursorPosition ? *cursorPosition : 0;
    std::string out;
    for (unsigned long i = 0; i < digits.size(); ++i) {
        if (i > 0 && i % 4 == 0) {
            out += ' ';
            if (i < noted && cursorPosition) ++*cursorPosition;
        }
        out += digits[i];
    }
    return out;
}

}  // namespace NSString_vxpBankNum
