/*
 * Sorts strings into 27 index sections, A to Z and then "#", by their first letter without case or
 * accent.
 */
#include "platform/uikit/scrolling/UILocalizedIndexedCollation.h"

#include <unicode/normalizer2.h>
#include <unicode/uchar.h>
#include <unicode/unistr.h>

UILocalizedIndexedCollation::UILocalizedIndexedCollation() {
    // The order matters: sectionForObject returns letter minus 'A' as the index and takes the last
    // title as the place for everything else.
    for (char c = 'A'; c <= 'Z'; ++c) titles_.emplace_back(1, c);
    titles_.emplace_back("#");
}

Ref<UILocalizedIndexedCollation> UILocalizedIndexedCollation::currentCollation() { return make<UILocalizedIndexedCollation>(); }

long UILocalizedIndexedCollation::sectionForObject(const std::string& collationString) const {
    const long other = static_cast<long>(titles_.size()) - 1;
    if (collationString.empty()) return other;
    icu::UnicodeString text = icu::UnicodeString::fromUTF8(collationString);
    UErrorCode status = U_ZERO_ERROR;
    const icu::Normalizer2* nfd = icu::Normalizer2::getNFDInstance(status);
    if (U_SUCCESS(status)) {
        // Decomposing splits "É" into E and a combining accent, so the first character becomes E,
        // section 4. Only the first code point is needed, and moveIndex32 keeps a surrogate pair
        // whole. If ICU fails, the text is used as it came.
        icu::UnicodeString decomposed = nfd->normalize(text.tempSubString(0, text.moveIndex32(0, 1)), status);
        if (U_SUCCESS(status)) text = decomposed;
    }
    const UChar32 first = u_toupper(text.char32At(0));
    // Full-width Latin letters count as their plain forms.
    const UChar32 plain = first >= 0xFF21 && first <= 0xFF3A ? first - 0xFF21 + 'A' : first;
    if (plain >= 'A' && plain <= 'Z') return plain - 'A';
    return other;
}
