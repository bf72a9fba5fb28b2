#pragma once
// Calendars on ICU. The current calendar is Gregorian with the device locale and time zone
// (settings "device.locale" and "device.timeZone"); its first weekday is the setting
// "device.firstWeekday" (1 = Sunday, the phone's default for zh_CN), else the locale's.
// One calendar may be used from several threads.

#include <memory>
#include <mutex>
#include <optional>
#include <string>

#include "platform/foundation/time/NSDate.h"
#include "platform/foundation/time/NSDateComponents.h"
#include "platform/foundation/time/NSLocale.h"
#include "platform/foundation/NSObject.h"
#include "platform/foundation/text/NSRange.h"
#include "platform/foundation/time/NSTimeZone.h"

inline constexpr const char* NSCalendarIdentifierGregorian = "gregorian";

enum NSCalendarOptions : unsigned long { NSCalendarWrapComponents = 1UL << 0 };

class NSCalendar : public NSObject {
public:
    // initWithCalendarIdentifier: — with the device locale and time zone.
    explicit NSCalendar(const std::string& identifier);
    ~NSCalendar() override;

    static Ref<NSCalendar> currentCalendar();
    static Ref<NSCalendar> calendarWithIdentifier(const std::string& identifier);

    const std::string& calendarIdentifier() const { return identifier_; }
    Ref<NSLocale> locale() const;
    void setLocale(Ref<NSLocale> locale);  // also resets the first weekday to the locale's
    Ref<NSTimeZone> timeZone() const;
    void setTimeZone(Ref<NSTimeZone> timeZone);
    unsigned long firstWeekday() const;  // 1 = Sunday … 7 = Saturday
    void setFirstWeekday(unsigned long weekday);
    unsigned long minimumDaysInFirstWeek() const;
    void setMinimumDaysInFirstWeek(unsigned long days);

    // The components named by `unitFlags` (NSCalendarUnit bits) of `date`.
    NSDateComponents components(unsigned long unitFlags, const NSDate& date) const;
    long component(NSCalendarUnit unit, const NSDate& date) const;
    // The difference from `from` to `to` in the units asked, largest unit first.
    NSDateComponents components(unsigned long unitFlags, const NSDate& from, const NSDate& to, unsigned long options = 0) const;

    // Missing fields take the platform's defaults (year 1, month 1, day 1, 0:00:00).
    std::optional<NSDate> dateFromComponents(const NSDateComponents& components) const;
    // Adds every set field, largest first; a month step keeps the day within the month
    // (31 January + 1 month = the last day of February).
    std::optional<NSDate> dateByAddingComponents(const NSDateComponents& components, const NSDate& date,
                                                 unsigned long options = 0) const;
    std::optional<NSDate> dateByAddingUnit(NSCalendarUnit unit, long value, const NSDate& date, unsigned long options = 0) const;
    NSDate startOfDayForDate(const NSDate& date) const;
    // The range the smaller unit takes within the larger one at `date` (days of the month:
    // {1, 28…31}); {NSNotFound, 0} for a pair that has no such range.
    NSRange rangeOfUnit(NSCalendarUnit smaller, NSCalendarUnit larger, const NSDate& date) const;

private:
    struct Impl;
    std::string identifier_;
    Ref<NSLocale> locale_;
    Ref<NSTimeZone> timeZone_;
    mutable std::mutex mutex_;
    std::unique_ptr<Impl> impl_;
    void rebuild();
};
