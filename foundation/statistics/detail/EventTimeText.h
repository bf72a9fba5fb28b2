#pragma once
// The store's own "yyyy-MM-dd HH:mm:ss" formatter (POSIX locale, device time zone). Each store
// has its own, used on the store's queue only: the shared formatters belong to the main thread.

#include <optional>
#include <string>

#include "platform/foundation/time/NSDateFormatter.h"

namespace detail {
struct EventTimeText {
    EventTimeText() {
        formatter.setLocale(NSLocale::localeWithLocaleIdentifier("en_US_POSIX"));
        formatter.setDateFormat("yyyy-MM-dd HH:mm:ss");
    }
    std::string format(const NSDate& date) const { return formatter.stringFromDate(date); }
    std::optional<NSDate> parse(const std::string& text) const { return formatter.dateFromString(text); }
    NSDateFormatter formatter;
};
}  // namespace detail
