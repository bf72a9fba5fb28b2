#pragma once
// A span of text or of a list: a start and a count. Text ranges count UTF-16 code units, as the
// platform's strings do.

#include <climits>

struct NSRange {
    unsigned long location = 0;
    unsigned long length = 0;
    bool operator==(const NSRange&) const = default;
};

// "Not found", as a location: the largest signed long.
inline constexpr unsigned long NSNotFound = static_cast<unsigned long>(LONG_MAX);

constexpr NSRange NSMakeRange(unsigned long location, unsigned long length) { return {location, length}; }
constexpr unsigned long NSMaxRange(NSRange range) { return range.location + range.length; }
constexpr bool NSLocationInRange(unsigned long location, NSRange range) {
    return location >= range.location && location - range.location < range.length;
}
