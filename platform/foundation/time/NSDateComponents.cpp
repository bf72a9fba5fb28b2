/*
 * Reads and writes a component chosen at run time by its unit bit. Both accessors go through one
 * switch that maps the unit to the address of its field.
 */
#include "platform/foundation/time/NSDateComponents.h"

namespace {
// The pointer aims into c and lasts only as long as c does. A combined mask such as year | month
// (4 | 8 = 12) matches no case and gives nullptr.
long* field(NSDateComponents& c, NSCalendarUnit unit) {
    switch (unit) {
        case NSCalendarUnitEra: return &c.era;
        case NSCalendarUnitYear: return &c.year;
        case NSCalendarUnitMonth: return &c.month;
        case NSCalendarUnitDay: return &c.day;
        case NSCalendarUnitHour: return &c.hour;
        case NSCalendarUnitMinute: return &c.minute;
        case NSCalendarUnitSecond: return &c.second;
        case NSCalendarUnitNanosecond: return &c.nanosecond;
        case NSCalendarUnitWeekday: return &c.weekday;
        case NSCalendarUnitWeekdayOrdinal: return &c.weekdayOrdinal;
        case NSCalendarUnitWeekOfMonth: return &c.weekOfMonth;
        case NSCalendarUnitWeekOfYear: return &c.weekOfYear;
        case NSCalendarUnitYearForWeekOfYear: return &c.yearForWeekOfYear;
    }
    return nullptr;
}
}  // namespace

long NSDateComponents::valueForComponent(NSCalendarUnit unit) const {
    // The cast lets the const getter share the lookup; the field is only read through it.
    long* f = field(const_cast<NSDateComponents&>(*this), unit);
    return f ? *f : NSDateComponentUndefined;
}

void NSDateComponents::setValue(long value, NSCalendarUnit unit) {
    if (long* f = field(*this, unit)) *f = value;
}
