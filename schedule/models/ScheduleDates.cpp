/*
 * Does the timetable's date arithmetic by splitting a date into its day numbers, computing on
 * those and building a date again through the current calendar. The week functions rest on date
 * and weekday to find where the month's first day falls.
 */
#include "schedule/models/ScheduleDates.h"

#include "app/Base/NSDate+CategoryExt.h"
#include "platform/foundation/time/NSCalendar.h"
#include "platform/foundation/time/NSDateComponents.h"

namespace ScheduleDates {

Day dayOf(const NSDate& date) {
    auto c = NSCalendar::currentCalendar()->components(NSCalendarUnitYear | NSCalendarUnitMonth | NSCalendarUnitDay, date);
    return {c.year, c.month, c.day};
}

long weekday(const NSDate& date) { return NSCalendar::currentCalendar()->component(NSCalendarUnitWeekday, date); }

NSDate date(long year, long month, long day) {
    // Built from the first of the month and moved by days, so any day number rolls over.
    NSDateComponents c;
    c.year = year;
    c.month = month;
    c.day = 1;
    auto calendar = NSCalendar::currentCalendar();
    auto first = calendar->dateFromComponents(c).value_or(NSDate());
    // Day 1 moves by nothing, day 0 gives the last day of the month before, and day 32 of March
    // gives 1 April. If the move fails, the first of the month is returned.
    return calendar->dateByAddingUnit(NSCalendarUnitDay, day - 1, first).value_or(first);
}

long daysInMonth(const NSDate& d) {
    return static_cast<long>(NSCalendar::currentCalendar()->rangeOfUnit(NSCalendarUnitDay, NSCalendarUnitMonth, d).length);
}

long weeksInMonth(const NSDate& d) {
    auto day = dayOf(d);
    const long first = weekday(date(day.year, day.month, 1));
    // Adds the empty cells before the 1st to the days and rounds up to whole weeks. August 2026
    // starts on a Saturday: (7 - 1 + 31 + 6) / 7 = 6.
    return (first - 1 + daysInMonth(d) + 6) / 7;
}

long weekOfMonth(const NSDate& d) {
    auto day = dayOf(d);
    const long first = weekday(date(day.year, day.month, 1));
    // The cell counted from 0 is (day - 1) + (first - 1). March 2026 starts on a Sunday, so the
    // 7th gives 6 / 7 + 1 = 1 and the 8th gives 7 / 7 + 1 = 2.
    return (day.day + first - 2) / 7 + 1;
}

std::string dayText(const NSDate& d) { return NSDate_CategoryExt::strFromDate(d, "yyyy-MM-dd"); }

std::optional<NSDate> parse(const std::optional<std::string>& text, const char* pattern) {
    return NSDate_CategoryExt::dateFromStr(text, pattern);
}

}  // namespace ScheduleDates
