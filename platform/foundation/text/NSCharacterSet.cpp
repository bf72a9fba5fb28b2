/*
 * Builds character sets as membership functions over code points. Adding or removing characters
 * wraps the existing function in a new one, so a long chain of changes makes lookups beyond ASCII
 * slower, while ASCII answers come from a table rebuilt after each change.
 */
#include "platform/foundation/text/NSCharacterSet.h"

#include <set>
#include <string>

#include <unicode/uchar.h>
#include <unicode/utf8.h>

namespace {
std::set<char32_t> codePoints(std::string_view text) {
    std::set<char32_t> out;
    int32_t i = 0;
    const auto* s = reinterpret_cast<const uint8_t*>(text.data());
    auto n = static_cast<int32_t>(text.size());
    while (i < n) {
        UChar32 c;
        // Moves i past the sequence and gives a negative c for malformed bytes, which are left out
        // of the set.
        U8_NEXT(s, i, n, c);
        if (c >= 0) out.insert(static_cast<char32_t>(c));
    }
    return out;
}

NSCharacterSet asciiSet(std::string_view extra) {
    auto set = NSCharacterSet::characterSetWithCharactersInString(extra);
    set.addCharactersInString("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789-._~");
    return set;
}

bool isNewline(char32_t c) { return (c >= 0x0A && c <= 0x0D) || c == 0x85 || c == 0x2028 || c == 0x2029; }
}  // namespace

NSCharacterSet NSCharacterSet::characterSetWithCharactersInString(std::string_view characters) {
    auto set = codePoints(characters);
    return NSCharacterSet([set](char32_t c) { return set.count(c) > 0; }, true);
}

// Sub-delimiters plus the component's own delimiters, as RFC 3986 allows them in each part.
NSCharacterSet NSCharacterSet::URLQueryAllowedCharacterSet() { return asciiSet("!$&'()*+,;=:@/?"); }
NSCharacterSet NSCharacterSet::URLFragmentAllowedCharacterSet() { return asciiSet("!$&'()*+,;=:@/?"); }
// Unlike the query set this lacks ; and ?, so /p a;t becomes /p%20a%3Bt.
NSCharacterSet NSCharacterSet::URLPathAllowedCharacterSet() { return asciiSet("!$&'()*+,=:@/"); }
NSCharacterSet NSCharacterSet::URLHostAllowedCharacterSet() { return asciiSet("!$&'()*+,;=:[]"); }

NSCharacterSet NSCharacterSet::whitespaceCharacterSet() {
    return NSCharacterSet([](char32_t c) { return c == '\t' || u_charType(static_cast<UChar32>(c)) == U_SPACE_SEPARATOR; });
}

NSCharacterSet NSCharacterSet::newlineCharacterSet() { return NSCharacterSet(isNewline); }

NSCharacterSet NSCharacterSet::whitespaceAndNewlineCharacterSet() {
    return NSCharacterSet([](char32_t c) {
        if (c == '\t' || isNewline(c)) return true;
        auto type = u_charType(static_cast<UChar32>(c));
        return type == U_SPACE_SEPARATOR || type == U_LINE_SEPARATOR || type == U_PARAGRAPH_SEPARATOR;
    });
}

NSCharacterSet NSCharacterSet::invertedSet() const {
    auto member = member_;
    // The table is not copied: the constructor builds a new one from the inverted function when
    // the source had one.
    return NSCharacterSet([member](char32_t c) { return !member(c); }, tabulated_);
}

void NSCharacterSet::addCharactersInString(std::string_view characters) {
    auto added = codePoints(characters);
    // The old function is copied into the new one before the assignment replaces it.
    member_ = [member = member_, added](char32_t c) { return added.count(c) > 0 || member(c); };
    tabulateAscii();
}

void NSCharacterSet::removeCharactersInString(std::string_view characters) {
    auto removed = codePoints(characters);
    member_ = [member = member_, removed](char32_t c) { return removed.count(c) == 0 && member(c); };
    // Skipping this would leave a removed ASCII character answering as a member from the old
    // table.
    tabulateAscii();
}

void NSCharacterSet::tabulateAscii() {
    // Asks member_ directly, since characterIsMember could answer from the table being replaced.
    for (char32_t c = 0; c < ascii_.size(); ++c) ascii_[c] = member_(c);
    tabulated_ = true;
}
