#pragma once
// The timetable's date arithmetic in the device's calendar: weekdays 1 (Sunday) to 7, weeks from
// Sunday to Saturday, and a day number outside its month rolling into the neighbouring month.

#include <optional>
#include <string>

#include "platform/foundation/time/NSDate.h"

namespace ScheduleDates {

struct Day {
    long year, month, day;
};
Day dayOf(const NSDate& date);
long weekday(const NSDate& date);  // 1 = Sunday … 7 = Saturday
// Midnight of (year, month, day), the day rolling over into the neighbouring months.
NSDate date(long year, long month, long day);
long daysInMonth(const NSDate& date);
// Weeks (Sunday to Saturday) that the month of the date touches.
long weeksInMonth(const NSDate& date);
// The week of the month (from 1) that holds the date.
long weekOfMonth(const NSDate& date);
// "yyyy-MM-dd" / a text of a pattern; none for an unreadable text.
std::string dayText(const NSDate& date);
std::optional<NSDate> parse(const std::optional<std::string>& text, const char* pattern = "yyyy-MM-dd HH:mm:ss");

}  // namespace ScheduleDates
