/*
 * Wraps ICU's regular expressions for UTF-8 text. A pattern is compiled once by the factory and
 * then shared read-only; each call converts its text to UTF-16 and makes its own matcher, so no
 * matching state lives in the object. Offsets come straight from the matcher and therefore already
 * count UTF-16 code units. ICU errors do not reach the caller as such: they end in an empty list,
 * "not found", the unchanged text or false.
 */
#include "platform/foundation/text/NSRegularExpression.h"

#include <unicode/regex.h>
#include <unicode/unistr.h>

struct NSRegularExpression::Compiled {
    std::unique_ptr<icu::RegexPattern> pattern;
};

namespace {
// Offsets in the result differ from byte offsets: in "中a" the "a" is at byte 3 but at unit 1.
icu::UnicodeString unicode(std::string_view text) {
    return icu::UnicodeString::fromUTF8(icu::StringPiece(text.data(), int32_t(text.size())));
}

// Case folding is the one option passed on to ICU; other bits have no effect.
std::unique_ptr<icu::RegexPattern> compile(const std::string& pattern, unsigned long options) {
    uint32_t flags = (options & NSRegularExpressionCaseInsensitive) ? UREGEX_CASE_INSENSITIVE : 0;
    UParseError parseError;
    UErrorCode status = U_ZERO_ERROR;
    std::unique_ptr<icu::RegexPattern> compiled(icu::RegexPattern::compile(unicode(pattern), flags, parseError, status));
    if (U_FAILURE(status)) return nullptr;
    return compiled;
}

// Uses a status of its own, so a failure here gives "not found" without ending the caller's
// search. A group that took no part starts at -1, which must be caught before the cast to
// unsigned.
NSRange rangeOf(icu::RegexMatcher& matcher, int32_t group) {
    UErrorCode status = U_ZERO_ERROR;
    int32_t start = matcher.start(group, status);
    int32_t end = matcher.end(group, status);
    if (U_FAILURE(status) || start < 0) return {NSNotFound, 0};
    return {static_cast<unsigned long>(start), static_cast<unsigned long>(end - start)};
}
}  // namespace

NSRange NSTextCheckingResult::rangeAtIndex(size_t index) const {
    if (index == 0) return range;
    // Group numbers begin at 1 and the vector at 0, so group 2 is groups[1].
    if (index <= groups.size()) return groups[index - 1];
    return {NSNotFound, 0};
}

Ref<NSRegularExpression> NSRegularExpression::regularExpressionWithPattern(const std::string& pattern, unsigned long options) {
    auto compiled = compile(pattern, options);
    if (!compiled) return nullptr;
    return make<NSRegularExpression>(std::make_shared<const Compiled>(Compiled{std::move(compiled)}));
}

NSRegularExpression::~NSRegularExpression() = default;

std::vector<NSTextCheckingResult> NSRegularExpression::matchesInString(std::string_view text) const {
    std::vector<NSTextCheckingResult> results;
    icu::UnicodeString input = unicode(text);
    UErrorCode status = U_ZERO_ERROR;
    std::unique_ptr<icu::RegexMatcher> matcher(compiled_->pattern->matcher(input, status));
    if (U_FAILURE(status)) return results;
    while (matcher->find(status) && U_SUCCESS(status)) {
        NSTextCheckingResult result;
        result.range = rangeOf(*matcher, 0);
        // Groups without a part are stored as well; leaving them out would move later groups to
        // wrong indexes.
        for (int32_t g = 1; g <= matcher->groupCount(); ++g) result.groups.push_back(rangeOf(*matcher, g));
        results.push_back(std::move(result));
    }
    return results;
}

unsigned long NSRegularExpression::numberOfMatchesInString(std::string_view text) const { return matchesInString(text).size(); }

NSRange NSRegularExpression::rangeOfFirstMatchInString(std::string_view text) const {
    icu::UnicodeString input = unicode(text);
    UErrorCode status = U_ZERO_ERROR;
    std::unique_ptr<icu::RegexMatcher> matcher(compiled_->pattern->matcher(input, status));
    if (U_FAILURE(status) || !matcher->find(status) || U_FAILURE(status)) return {NSNotFound, 0};
    return rangeOf(*matcher, 0);
}

std::string NSRegularExpression::stringByReplacingMatchesInString(std::string_view text, const std::string& replacement) const {
    icu::UnicodeString input = unicode(text);
    UErrorCode status = U_ZERO_ERROR;
    std::unique_ptr<icu::RegexMatcher> matcher(compiled_->pattern->matcher(input, status));
    if (U_FAILURE(status)) return std::string(text);
    icu::UnicodeString replaced = matcher->replaceAll(unicode(replacement), status);
    // A template that names a group the pattern lacks fails here, and the text comes back as it
    // was.
    if (U_FAILURE(status)) return std::string(text);
    std::string out;
    replaced.toUTF8String(out);
    return out;
}

// Compiles the pattern on each call, so a pattern used often is cheaper as an NSRegularExpression
// object. The match must span the whole text: "1[0-9]" accepts "12" but not "123".
bool NSString_matchesRegex(std::string_view text, const std::string& pattern) {
    auto compiled = compile(pattern, 0);
    if (!compiled) return false;
    icu::UnicodeString input = unicode(text);
    UErrorCode status = U_ZERO_ERROR;
    std::unique_ptr<icu::RegexMatcher> matcher(compiled->matcher(input, status));
    if (U_FAILURE(status)) return false;
    bool matched = matcher->matches(status);
    return U_SUCCESS(status) && matched;
}
