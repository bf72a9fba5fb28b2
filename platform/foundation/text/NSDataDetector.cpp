/*
 * Finds links, dates and phone numbers by running one combined ICU expression over the text. The
 * factory narrows the mask, joins the parts from the pattern functions and hands the compiled
 * result to a detector. Matching then goes from left to right, tells the kind of each find by the
 * capture group that took part, and shortens a link before reporting it. Group numbers tie these
 * steps together: one more capture group in the link pattern would shift the date's groups and
 * break both the kind test and the date's back reference.
 */
#include "platform/foundation/text/NSDataDetector.h"

#include <unicode/regex.h>
#include <unicode/unistr.h>

// Only declared in the header, so users of the class need no ICU header; a shared pointer may hold
// the type while it is incomplete.
struct NSDataDetector::Compiled {
    std::unique_ptr<icu::RegexPattern> pattern;
};

namespace {
// Characters a link may hold after its start; trailing punctuation is taken off afterwards.
constexpr const char* kLinkTail = "[A-Za-z0-9\\-._~:/?#\\[\\]@!$&'()*+,;=%]";
constexpr const char* kTopLevel = "(?:com|cn|net|org|edu|gov|info|io|me|cc|tv|biz|mobi)";

std::string linkPattern() {
    const std::string tail = kLinkTail;
    const std::string label = "[A-Za-z0-9](?:[A-Za-z0-9\\-]*[A-Za-z0-9])?";
    return "(?<![A-Za-z0-9@.\\-])(?:"
           "(?:https?|ftp)://" +
           tail +
           "+"
           "|www\\." +
           label + "(?:\\." + label + ")+(?:[/?#]" + tail +
           "*)?"
           "|" +
           label + "(?:\\." + label + ")*\\." + kTopLevel + "(?![A-Za-z0-9\\-])(?:[/?#]" + tail +
           "*)?"
           ")";
}

std::string phonePattern() {
    // Both ends refuse a neighbouring digit, so eight digits inside a longer number are not taken
    // for a local one. A "+" directly before is refused too, unless it belongs to the "+86"
    // prefix.
    return "(?<![0-9+])(?:\\+?86[- ]?)?(?:"
           "1[3-9][0-9](?:[- ]?[0-9]{4}){2}"
           "|0[1-9][0-9]{1,2}[- ]?[0-9]{7,8}"
           "|[48]00[- ]?[0-9]{3}[- ]?[0-9]{4}"
           "|[2-9][0-9]{6,7}"
           ")(?![0-9])";
}

std::string datePattern() {
    // A bare hour is not a time: minutes or 点/时 must follow, so "明天3点半" is found and "明天3" is not.
    const std::string clock = "(?:上午|下午|晚上|中午)?(?:[01]?[0-9]|2[0-3])(?:[:：][0-5][0-9]|[点时](?:[0-5]?[0-9]分|半)?)";
    // \3 repeats the separator captured here, so "2026-12-19" is a date and "2026-12/19" is not.
    // The number holds because the link is group 1 and the whole date group 2.
    return "(?<![0-9])(?:"
           "(?:(?:[0-9]{4}年)?(?:1[0-2]|0?[1-9])月(?:3[01]|[12][0-9]|0?[1-9])[日号]"
           "|[0-9]{4}([-/.])(?:1[0-2]|0?[1-9])\\3(?:3[01]|[12][0-9]|0?[1-9]))(?![0-9])(?:\\s?" +
           clock +
           ")?"
           "|(?:今天|明天|后天|昨天)" +
           clock +
           "|(?:[01]?[0-9]|2[0-3])[:：][0-5][0-9](?![0-9])"
           ")";
}

std::string utf8(const icu::UnicodeString& text, int32_t start, int32_t length) {
    std::string out;
    text.tempSubString(start, length).toUTF8String(out);
    return out;
}

bool isTrailingPunctuation(char16_t c) {
    return c == '.' || c == ',' || c == ';' || c == ':' || c == '!' || c == '?' || c == '\'' || c == ')' || c == ']';
}

// A link ends before punctuation that closes the sentence around it; a ")" or "]" stays when
// the link opened one.
int32_t trimmedLinkEnd(const icu::UnicodeString& text, int32_t start, int32_t end) {
    while (end > start && isTrailingPunctuation(text.charAt(end - 1))) {
        char16_t last = text.charAt(end - 1);
        if (last == ')' || last == ']') {
            char16_t open = last == ')' ? '(' : '[';
            int balance = 0;
            for (int32_t i = start; i < end; ++i) balance += text.charAt(i) == open ? 1 : text.charAt(i) == last ? -1 : 0;
            if (balance >= 0) break;
        }
        --end;
    }
    return end;
}
}  // namespace

Ref<NSDataDetector> NSDataDetector::dataDetectorWithTypes(uint64_t types) {
    // Other bits are dropped, so checkingTypes() reports just the kinds that are searched for.
    types &= NSTextCheckingTypeLink | NSTextCheckingTypePhoneNumber | NSTextCheckingTypeDate;
    if (!types) return nullptr;
    // One alternation, so that the leftmost thing found wins; at one place a link goes before a
    // date and a date before a phone number.
    std::string pattern;
    // A kind not asked for becomes "(?!)", which cannot match but still takes up a group, so
    // groups 1 and 2 exist for every mask.
    auto add = [&](uint64_t type, const std::string& part) {
        pattern += (pattern.empty() ? "" : "|") + std::string("(") + ((types & type) ? part : "(?!)") + ")";
    };
    add(NSTextCheckingTypeLink, linkPattern());
    add(NSTextCheckingTypeDate, datePattern());
    add(NSTextCheckingTypePhoneNumber, phonePattern());
    UParseError parseError;
    UErrorCode status = U_ZERO_ERROR;
    std::unique_ptr<icu::RegexPattern> compiled(
        icu::RegexPattern::compile(icu::UnicodeString::fromUTF8(pattern), UREGEX_CASE_INSENSITIVE, parseError, status));
    if (U_FAILURE(status)) return nullptr;
    return make<NSDataDetector>(types, std::make_shared<const Compiled>(Compiled{std::move(compiled)}));
}

NSDataDetector::NSDataDetector(uint64_t types, std::shared_ptr<const Compiled> compiled)
    : types_(types),
      compiled_(std::move(compiled)) {}

NSDataDetector::~NSDataDetector() = default;

std::vector<NSTextCheckingResult> NSDataDetector::matchesInString(std::string_view text) const {
    std::vector<NSTextCheckingResult> results;
    // The matcher refers to this string without copying it, so it must outlive the matcher.
    icu::UnicodeString input = icu::UnicodeString::fromUTF8(icu::StringPiece(text.data(), int32_t(text.size())));
    UErrorCode status = U_ZERO_ERROR;
    std::unique_ptr<icu::RegexMatcher> matcher(compiled_->pattern->matcher(input, status));
    if (U_FAILURE(status)) return results;
    // Groups 1, 2 and 4 are the three kinds; group 3 is the date's separator.
    while (matcher->find(status) && U_SUCCESS(status)) {
        int32_t start = matcher->start(status), end = matcher->end(status);
        NSTextCheckingResult result;
        // A group that took no part starts at -1.
        if (matcher->start(1, status) >= 0) {
            end = trimmedLinkEnd(input, start, end);
            if (end == start) continue;
            std::string link = utf8(input, start, end - start);
            bool hasScheme = link.find("://") != std::string::npos;
            result.resultType = NSTextCheckingTypeLink;
            result.URL = hasScheme ? link : "http://" + link;
        } else if (matcher->start(2, status) >= 0) {
            result.resultType = NSTextCheckingTypeDate;
        } else {
            result.resultType = NSTextCheckingTypePhoneNumber;
            result.phoneNumber = utf8(input, start, end - start);
        }
        result.range = {static_cast<unsigned long>(start), static_cast<unsigned long>(end - start)};
        results.push_back(std::move(result));
    }
    return results;
}
