#pragma once
// Calendar components of a date, or the amounts to add to one. A value (copy it freely);
// a field not set holds NSDateComponentUndefined.

#include <climits>

enum NSCalendarUnit : unsigned long {
    NSCalendarUnitEra = 1UL << 1,
    NSCalendarUnitYear = 1UL << 2,
    NSCalendarUnitMonth = 1UL << 3,
    NSCalendarUnitDay = 1UL << 4,
    NSCalendarUnitHour = 1UL << 5,
    NSCalendarUnitMinute = 1UL << 6,
    NSCalendarUnitSecond = 1UL << 7,
    NSCalendarUnitWeekday = 1UL << 9,
    NSCalendarUnitWeekdayOrdinal = 1UL << 10,
    NSCalendarUnitWeekOfMonth = 1UL << 12,
    NSCalendarUnitWeekOfYear = 1UL << 13,
    NSCalendarUnitYearForWeekOfYear = 1UL << 14,
    NSCalendarUnitNanosecond = 1UL << 15,
};

inline constexpr long NSDateComponentUndefined = LONG_MAX;

class NSDateComponents {
public:
    long era = NSDateComponentUndefined;
    long year = NSDateComponentUndefined;
    long month = NSDateComponentUndefined;
    long day = NSDateComponentUndefined;
    long hour = NSDateComponentUndefined;
    long minute = NSDateComponentUndefined;
    long second = NSDateComponentUndefined;
    long nanosecond = NSDateComponentUndefined;
    long weekday = NSDateComponentUndefined;         // 1 = Sunday … 7 = Saturday
    long weekdayOrdinal = NSDateComponentUndefined;  // 1 for the month's first such weekday
    long weekOfMonth = NSDateComponentUndefined;
    long weekOfYear = NSDateComponentUndefined;
    long yearForWeekOfYear = NSDateComponentUndefined;

    long valueForComponent(NSCalendarUnit unit) const;
    void setValue(long value, NSCalendarUnit unit);
};
