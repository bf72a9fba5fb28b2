#pragma once
// Regular expressions in ICU syntax over UTF-8 text. Match ranges count UTF-16 code units, like
// every text range of the platform.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/foundation/NSObject.h"
#include "platform/foundation/text/NSRange.h"

// What a data detector found (NSDataDetector.h); a regular expression's matches leave it 0.
enum NSTextCheckingType : uint64_t {
    NSTextCheckingTypeDate = 1ULL << 3,
    NSTextCheckingTypeLink = 1ULL << 5,
    NSTextCheckingTypePhoneNumber = 1ULL << 11,
};

struct NSTextCheckingResult {
    NSRange range;                // the whole match
    std::vector<NSRange> groups;  // capture groups 1…n; {NSNotFound, 0} for a group that took no part
    uint64_t resultType = 0;
    std::optional<std::string> URL;            // a link's address, with a scheme
    std::optional<std::string> phoneNumber;    // a phone number as written
    NSRange rangeAtIndex(size_t index) const;  // 0 is the whole match
};

enum NSRegularExpressionOptions : unsigned long {
    NSRegularExpressionCaseInsensitive = 1 << 0,
};

class NSRegularExpression : public NSObject {
public:
    // Nothing for a pattern that does not compile.
    static Ref<NSRegularExpression> regularExpressionWithPattern(const std::string& pattern, unsigned long options = 0);

    std::vector<NSTextCheckingResult> matchesInString(std::string_view text) const;
    unsigned long numberOfMatchesInString(std::string_view text) const;
    // {NSNotFound, 0} when nothing matches.
    NSRange rangeOfFirstMatchInString(std::string_view text) const;
    // `replacement` is a template: "$1" stands for a group, "\$" for a dollar sign.
    std::string stringByReplacingMatchesInString(std::string_view text, const std::string& replacement) const;

    struct Compiled;
    explicit NSRegularExpression(std::shared_ptr<const Compiled> compiled) : compiled_(std::move(compiled)) {}
    ~NSRegularExpression() override;

private:
    std::shared_ptr<const Compiled> compiled_;
};

// Whether the whole text matches the pattern (the platform predicate "SELF MATCHES %@"); false
// for a pattern that does not compile.
bool NSString_matchesRegex(std::string_view text, const std::string& pattern);
