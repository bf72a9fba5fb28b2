#pragma once
// Finds links, phone numbers and dates in text written for people, as the system's data
// detector does for the locale the client serves: web addresses with a scheme, beginning
// with "www." or ending in a common top-level domain (a link without a scheme gets
// "http://"), mainland phone numbers (mobile, with an area code, 400/800 service numbers,
// local numbers of 7 or 8 digits; dashes or spaces between the groups allowed), and dates
// and times ("2026年12月19日", "12月19号", "2026-12-19", "明天下午3点", "10:30").
// Results are in text order and never overlap; ranges count UTF-16 code units.

#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

#include "platform/foundation/text/NSRegularExpression.h"

class NSDataDetector : public NSObject {
public:
    // `types` is a mask of NSTextCheckingType; nothing when it names none of the three.
    static Ref<NSDataDetector> dataDetectorWithTypes(uint64_t types);

    uint64_t checkingTypes() const { return types_; }
    std::vector<NSTextCheckingResult> matchesInString(std::string_view text) const;
    unsigned long numberOfMatchesInString(std::string_view text) const { return matchesInString(text).size(); }

    struct Compiled;
    NSDataDetector(uint64_t types, std::shared_ptr<const Compiled> compiled);
    ~NSDataDetector() override;

private:
    uint64_t types_;
    std::shared_ptr<const Compiled> compiled_;
};
