#include "platform/foundation/text/NSString+CaseInsensitive.h"

#include <unicode/uchar.h>
#include <unicode/unistr.h>

NSRange NSString_rangeOfStringCaseInsensitive(std::string_view text, std::string_view search) {
    const auto haystack = icu::UnicodeString::fromUTF8(icu::StringPiece(text.data(), static_cast<int32_t>(text.size())));
    const auto needle = icu::UnicodeString::fromUTF8(icu::StringPiece(search.data(), static_cast<int32_t>(search.size())));
    if (needle.isEmpty()) return {NSNotFound, 0};
    // Folding may change lengths (ß, ﬁ), so candidates are compared in place, each start and
    // length in the text's own code units.
    const int32_t n = haystack.length();
    for (int32_t start = 0; start < n; ++start)
        for (int32_t length = 1; start + length <= n; ++length) {
            int8_t order = haystack.caseCompare(start, length, needle, U_FOLD_CASE_DEFAULT);
            if (order == 0) return {static_cast<unsigned long>(start), static_cast<unsigned long>(length)};
            // Past the needle: longer candidates only fold to longer texts.
            if (length > needle.length() * 3) break;
        }
    return {NSNotFound, 0};
}
