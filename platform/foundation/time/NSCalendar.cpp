/*
 * Calendar arithmetic over one ICU calendar object: splitting dates into units, building dates
 * from units, adding, differences and ranges. That object doubles as scratch space, so the date
 * methods load a time or clear it, change or read its fields, and take the result, all under the
 * mutex even when const. Small helpers convert between seconds and ICU's milliseconds and between
 * month numbers. ICU calls share a status that stays failed once set; a failure yields an empty
 * optional, the input date, an empty range or a partly filled result, depending on the method.
 */
#include "platform/foundation/time/NSCalendar.h"

#include <unicode/calendar.h>
#include <unicode/locid.h>
#include <unicode/timezone.h>

#include <cmath>
#include <utility>
#include <vector>

#include "platform/foundation/storage/Settings.h"

struct NSCalendar::Impl {
    std::unique_ptr<icu::Calendar> calendar;
};

namespace {
// Marks a unit that was not given, which is different from a unit given as 0.
constexpr long kUndefined = NSDateComponentUndefined;

// ICU works in milliseconds, so the time is rounded to the nearest one: 1.2346 s becomes 1235.
// Using floor with 0.5 sends halves upward before 1970 too, so -1.5 ms becomes -1.
UDate toUDate(const NSDate& date) { return std::floor(date.timeIntervalSince1970() * 1000.0 + 0.5); }
NSDate fromUDate(UDate ms) { return NSDate(ms / 1000.0); }

// Units and their ICU fields, largest first.
struct UnitField {
    NSCalendarUnit unit;
    UCalendarDateFields field;
};
const std::vector<UnitField>& unitFields() {
    static const std::vector<UnitField> table = {
        {NSCalendarUnitEra, UCAL_ERA},
        {NSCalendarUnitYear, UCAL_YEAR},
        {NSCalendarUnitYearForWeekOfYear, UCAL_YEAR_WOY},
        {NSCalendarUnitMonth, UCAL_MONTH},
        {NSCalendarUnitWeekOfYear, UCAL_WEEK_OF_YEAR},
        {NSCalendarUnitWeekOfMonth, UCAL_WEEK_OF_MONTH},
        {NSCalendarUnitDay, UCAL_DATE},
        {NSCalendarUnitWeekday, UCAL_DAY_OF_WEEK},
        {NSCalendarUnitWeekdayOrdinal, UCAL_DAY_OF_WEEK_IN_MONTH},
        {NSCalendarUnitHour, UCAL_HOUR_OF_DAY},
        {NSCalendarUnitMinute, UCAL_MINUTE},
        {NSCalendarUnitSecond, UCAL_SECOND},
    };
    return table;
}

// ICU counts months from 0.
long fromICU(UCalendarDateFields field, int32_t value) { return field == UCAL_MONTH ? value + 1 : value; }
int32_t toICU(UCalendarDateFields field, long value) { return static_cast<int32_t>(field == UCAL_MONTH ? value - 1 : value); }

// Half of the int32 range leaves room for the month shift and the narrowing cast. 2000000000 is
// refused, although it would fit in an int32.
bool fitsICU(long value) { return value >= INT32_MIN / 2 && value <= INT32_MAX / 2; }
}  // namespace

NSCalendar::NSCalendar(const std::string& identifier)
    : identifier_(identifier.empty() ? std::string(NSCalendarIdentifierGregorian) : identifier),
      locale_(NSLocale::currentLocale()),
      timeZone_(NSTimeZone::localTimeZone()),
      impl_(std::make_unique<Impl>()) {
    rebuild();
    // The device's region setting decides the first weekday, as on the phone; without it
    // the locale's data does.
    long first = Settings::shared()->integer("device.firstWeekday", 0);
    // Must come after rebuild(), whose new ICU calendar starts with the locale's own week rules.
    // The default 0 falls outside 1 to 7 and so means no setting; 1 is Sunday.
    if (first >= 1 && first <= 7) impl_->calendar->setFirstDayOfWeek(static_cast<UCalendarDaysOfWeek>(first));
}

NSCalendar::~NSCalendar() = default;

// Replaces the ICU calendar with one for the present locale, identifier and time zone. The
// `@calendar=` keyword is how ICU picks the calendar system. Outside the constructor the caller
// must hold the mutex.
void NSCalendar::rebuild() {
    std::string id = locale_->localeIdentifier() + "@calendar=" + identifier_;
    UErrorCode status = U_ZERO_ERROR;
    impl_->calendar.reset(icu::Calendar::createInstance(
        icu::TimeZone::createTimeZone(icu::UnicodeString::fromUTF8(timeZone_->name())), icu::Locale(id.c_str()), status));
    if (U_FAILURE(status) || !impl_->calendar) {
        // ICU functions do nothing when handed a failed status, so it is reset before the second
        // try. The other methods dereference the calendar without a check, hence this plain GMT
        // calendar as a fallback. The zone is cloned because createInstance takes ownership and
        // getGMT returns a shared object.
        status = U_ZERO_ERROR;
        impl_->calendar.reset(icu::Calendar::createInstance(icu::TimeZone::getGMT()->clone(), icu::Locale::getRoot(), status));
    }
}

Ref<NSCalendar> NSCalendar::currentCalendar() { return make<NSCalendar>(NSCalendarIdentifierGregorian); }

Ref<NSCalendar> NSCalendar::calendarWithIdentifier(const std::string& identifier) { return make<NSCalendar>(identifier); }

Ref<NSLocale> NSCalendar::locale() const {
    // The reference is copied under the lock because setLocale may be replacing it on another
    // thread.
    std::lock_guard lock(mutex_);
    return locale_;
}

void NSCalendar::setLocale(Ref<NSLocale> locale) {
    std::lock_guard lock(mutex_);
    // Null goes back to the current locale. ICU fixes a calendar's locale when it is created, so a
    // change needs a rebuild.
    locale_ = locale ? std::move(locale) : NSLocale::currentLocale();
    rebuild();
}

Ref<NSTimeZone> NSCalendar::timeZone() const {
    std::lock_guard lock(mutex_);
    return timeZone_;
}

void NSCalendar::setTimeZone(Ref<NSTimeZone> timeZone) {
    std::lock_guard lock(mutex_);
    timeZone_ = timeZone ? std::move(timeZone) : NSTimeZone::localTimeZone();
    // The zone can be swapped in place, so the week settings survive. ICU takes ownership of the
    // new zone; for a name it does not know, createTimeZone gives a zone that behaves like GMT.
    impl_->calendar->adoptTimeZone(icu::TimeZone::createTimeZone(icu::UnicodeString::fromUTF8(timeZone_->name())));
}

unsigned long NSCalendar::firstWeekday() const {
    std::lock_guard lock(mutex_);
    UErrorCode status = U_ZERO_ERROR;
    return static_cast<unsigned long>(impl_->calendar->getFirstDayOfWeek(status));
}

void NSCalendar::setFirstWeekday(unsigned long weekday) {
    // A value outside 1 to 7 is ignored and the old first weekday stays.
    if (weekday < 1 || weekday > 7) return;
    std::lock_guard lock(mutex_);
    impl_->calendar->setFirstDayOfWeek(static_cast<UCalendarDaysOfWeek>(weekday));
}

unsigned long NSCalendar::minimumDaysInFirstWeek() const {
    std::lock_guard lock(mutex_);
    return impl_->calendar->getMinimalDaysInFirstWeek();
}

void NSCalendar::setMinimumDaysInFirstWeek(unsigned long days) {
    if (days < 1 || days > 7) return;
    std::lock_guard lock(mutex_);
    impl_->calendar->setMinimalDaysInFirstWeek(static_cast<uint8_t>(days));
}

NSDateComponents NSCalendar::components(unsigned long unitFlags, const NSDate& date) const {
    std::lock_guard lock(mutex_);
    NSDateComponents result;
    auto& cal = *impl_->calendar;
    UErrorCode status = U_ZERO_ERROR;
    cal.setTime(toUDate(date), status);
    for (const auto& uf : unitFields()) {
        // Units that were not asked for are left as a new NSDateComponents has them.
        if (!(unitFlags & uf.unit)) continue;
        int32_t value = cal.get(uf.field, status);
        // The status is not reset inside the loop, so after one failed read the units that follow
        // stay unset as well.
        if (U_SUCCESS(status)) result.setValue(fromICU(uf.field, value), uf.unit);
    }
    if (unitFlags & NSCalendarUnitNanosecond) {
        int32_t ms = cal.get(UCAL_MILLISECOND, status);
        // The resolution is a millisecond: 250 ms gives 250000000, and finer digits were already
        // rounded away.
        if (U_SUCCESS(status)) result.nanosecond = static_cast<long>(ms) * 1000000L;
    }
    return result;
}

long NSCalendar::component(NSCalendarUnit unit, const NSDate& date) const {
    return components(unit, date).valueForComponent(unit);
}

NSDateComponents NSCalendar::components(unsigned long unitFlags, const NSDate& from, const NSDate& to, unsigned long) const {
    std::lock_guard lock(mutex_);
    NSDateComponents result;
    auto& cal = *impl_->calendar;
    UErrorCode status = U_ZERO_ERROR;
    cal.setTime(toUDate(from), status);
    UDate target = toUDate(to);
    // Each difference moves the calendar on, so the next smaller unit counts the rest.
    const std::pair<NSCalendarUnit, UCalendarDateFields> order[] = {
        {NSCalendarUnitEra, UCAL_ERA},
        {NSCalendarUnitYear, UCAL_YEAR},
        {NSCalendarUnitMonth, UCAL_MONTH},
        {NSCalendarUnitWeekOfYear, UCAL_WEEK_OF_YEAR},
        {NSCalendarUnitWeekOfMonth, UCAL_WEEK_OF_YEAR},
        {NSCalendarUnitDay, UCAL_DATE},
        {NSCalendarUnitHour, UCAL_HOUR_OF_DAY},
        {NSCalendarUnitMinute, UCAL_MINUTE},
        {NSCalendarUnitSecond, UCAL_SECOND},
    };
    // fieldDifference returns the whole units up to the target and moves the calendar by them.
    // From 15 January to 20 March, month and day give 2 and 5; day alone, in a common year, gives
    // 64. If both week units are asked for, the week of year takes all the weeks and the week of
    // month gets 0. An earlier target gives negative numbers.
    for (const auto& [unit, field] : order) {
        if (!(unitFlags & unit)) continue;
        int32_t diff = cal.fieldDifference(target, field, status);
        // The units counted before the failure are still returned.
        if (U_FAILURE(status)) return result;
        result.setValue(diff, unit);
    }
    if (unitFlags & NSCalendarUnitNanosecond) {
        int32_t ms = cal.fieldDifference(target, UCAL_MILLISECOND, status);
        if (U_SUCCESS(status)) result.nanosecond = static_cast<long>(ms) * 1000000L;
    }
    return result;
}

std::optional<NSDate> NSCalendar::dateFromComponents(const NSDateComponents& c) const {
    std::lock_guard lock(mutex_);
    auto& cal = *impl_->calendar;
    // Wipes the fields left by the previous call, which would otherwise mix with the ones set
    // here.
    cal.clear();
    // Sets one field, using the fallback when the value is undefined. With both undefined the
    // field stays unset and that is a success; only a number too large for ICU gives false.
    auto set = [&](UCalendarDateFields field, long value, long fallback) {
        if (value == kUndefined) value = fallback;
        if (value == kUndefined) return true;
        if (!fitsICU(value)) return false;
        cal.set(field, toICU(field, value));
        return true;
    };
    UErrorCode status = U_ZERO_ERROR;
    long firstDay = cal.getFirstDayOfWeek(status);
    // ICU resolves competing fields by which was set last, so only one family is filled in: year
    // and week, or year, month and day. With a week of year or its year given, month and day are
    // not used.
    bool weekBased = c.yearForWeekOfYear != kUndefined || c.weekOfYear != kUndefined;
    bool ok = set(UCAL_ERA, c.era, kUndefined);
    if (weekBased) {
        // The plain year stands in for a missing week year, and a missing weekday means the first
        // day of the week. Year 2024 with week 10 gives the day on which that week starts.
        ok = ok && set(UCAL_YEAR_WOY, c.yearForWeekOfYear, c.year == kUndefined ? 1 : c.year) &&
             set(UCAL_WEEK_OF_YEAR, c.weekOfYear, 1) && set(UCAL_DAY_OF_WEEK, c.weekday, firstDay);
    } else {
        ok = ok && set(UCAL_YEAR, c.year, 1) && set(UCAL_MONTH, c.month, 1);
        // A given day wins over the weekday. Without one, weekday 2 with ordinal 2 in March 2024
        // is the second Monday, the 11th.
        if (c.weekday != kUndefined && c.day == kUndefined) {
            // A weekday of a month: the ordinal-th (or the week-of-month's) such weekday.
            ok = ok && set(UCAL_DAY_OF_WEEK, c.weekday, kUndefined);
            if (c.weekdayOrdinal != kUndefined) ok = ok && set(UCAL_DAY_OF_WEEK_IN_MONTH, c.weekdayOrdinal, 1);
            else ok = ok && set(UCAL_WEEK_OF_MONTH, c.weekOfMonth, 1);
        } else {
            ok = ok && set(UCAL_DATE, c.day, 1);
        }
    }
    // Missing time units become 0, so a year alone gives midnight on 1 January.
    ok = ok && set(UCAL_HOUR_OF_DAY, c.hour, 0) && set(UCAL_MINUTE, c.minute, 0) && set(UCAL_SECOND, c.second, 0);
    if (!ok) return std::nullopt;
    // ICU works out the date only here. Its calendars are lenient by default, so month 14 of 2024
    // becomes February 2025 instead of an error.
    UDate ms = cal.getTime(status);
    if (U_FAILURE(status)) return std::nullopt;
    double seconds = ms / 1000.0;
    // Added after ICU is done, because its times are handled here in whole milliseconds.
    if (c.nanosecond != kUndefined) seconds += static_cast<double>(c.nanosecond) / 1e9;
    return NSDate(seconds);
}

std::optional<NSDate> NSCalendar::dateByAddingComponents(const NSDateComponents& c, const NSDate& date,
                                                         unsigned long options) const {
    std::lock_guard lock(mutex_);
    auto& cal = *impl_->calendar;
    UErrorCode status = U_ZERO_ERROR;
    cal.setTime(toUDate(date), status);
    // The order matters, as each step starts from the last one's result. 30 January 2023 plus a
    // month and a day goes to 28 February, then 1 March; with the day first it would end on 28
    // February.
    const std::pair<long, UCalendarDateFields> steps[] = {
        {c.era, UCAL_ERA},
        {c.year, UCAL_YEAR},
        {c.yearForWeekOfYear, UCAL_YEAR_WOY},
        {c.month, UCAL_MONTH},
        {c.weekOfYear, UCAL_WEEK_OF_YEAR},
        {c.weekOfMonth, UCAL_WEEK_OF_MONTH},
        {c.day, UCAL_DATE},
        {c.weekday, UCAL_DAY_OF_WEEK},
        {c.weekdayOrdinal, UCAL_DAY_OF_WEEK_IN_MONTH},
        {c.hour, UCAL_HOUR_OF_DAY},
        {c.minute, UCAL_MINUTE},
        {c.second, UCAL_SECOND},
    };
    for (const auto& [amount, field] : steps) {
        if (amount == kUndefined || amount == 0) continue;
        if (!fitsICU(amount)) return std::nullopt;
        // roll changes its field without carrying into larger ones: 31 January plus one day wraps
        // to 1 January, while add moves on to 1 February.
        if (options & NSCalendarWrapComponents) cal.roll(field, static_cast<int32_t>(amount), status);
        else cal.add(field, static_cast<int32_t>(amount), status);
        if (U_FAILURE(status)) return std::nullopt;
    }
    UDate ms = cal.getTime(status);
    if (U_FAILURE(status)) return std::nullopt;
    double seconds = ms / 1000.0;
    if (c.nanosecond != kUndefined) seconds += static_cast<double>(c.nanosecond) / 1e9;
    return NSDate(seconds);
}

std::optional<NSDate> NSCalendar::dateByAddingUnit(NSCalendarUnit unit, long value, const NSDate& date,
                                                   unsigned long options) const {
    NSDateComponents c;
    c.setValue(value, unit);
    // Units that are undefined or 0 add nothing there, so the date moves by this one unit.
    return dateByAddingComponents(c, date, options);
}

NSDate NSCalendar::startOfDayForDate(const NSDate& date) const {
    std::lock_guard lock(mutex_);
    auto& cal = *impl_->calendar;
    UErrorCode status = U_ZERO_ERROR;
    cal.setTime(toUDate(date), status);
    // Setting the fields, instead of subtracting seconds, stays right on days of 23 or 25 hours.
    // The milliseconds must be cleared too, since setTime filled them from the date.
    cal.set(UCAL_HOUR_OF_DAY, 0);
    cal.set(UCAL_MINUTE, 0);
    cal.set(UCAL_SECOND, 0);
    cal.set(UCAL_MILLISECOND, 0);
    UDate ms = cal.getTime(status);
    return U_SUCCESS(status) ? fromUDate(ms) : date;
}

NSRange NSCalendar::rangeOfUnit(NSCalendarUnit smaller, NSCalendarUnit larger, const NSDate& date) const {
    // The answer for pairs of units not handled below, and for a failed ICU call.
    const NSRange none{NSNotFound, 0};
    UCalendarDateFields field;
    if (smaller == NSCalendarUnitDay && larger == NSCalendarUnitMonth) field = UCAL_DATE;
    else if (smaller == NSCalendarUnitDay && larger == NSCalendarUnitYear) field = UCAL_DAY_OF_YEAR;
    else if (smaller == NSCalendarUnitMonth && larger == NSCalendarUnitYear) field = UCAL_MONTH;
    else if (smaller == NSCalendarUnitWeekOfMonth && larger == NSCalendarUnitMonth) field = UCAL_WEEK_OF_MONTH;
    else if (smaller == NSCalendarUnitWeekOfYear && larger == NSCalendarUnitYear) field = UCAL_WEEK_OF_YEAR;
    else if (smaller == NSCalendarUnitWeekday && (larger == NSCalendarUnitWeekOfYear || larger == NSCalendarUnitWeekOfMonth))
        return {1, 7};
    else if (smaller == NSCalendarUnitHour && larger == NSCalendarUnitDay) return {0, 24};
    else if (smaller == NSCalendarUnitMinute && larger == NSCalendarUnitHour) return {0, 60};
    else if (smaller == NSCalendarUnitSecond && larger == NSCalendarUnitMinute) return {0, 60};
    else return none;

    // Locked only from here on, as the fixed answers above read neither the calendar nor the date;
    // hours in a day are 0 to 23 even when the clocks change.
    std::lock_guard lock(mutex_);
    auto& cal = *impl_->calendar;
    UErrorCode status = U_ZERO_ERROR;
    // The limits depend on the date loaded here: days in a month run from 1 to 29 for February
    // 2024, giving {1, 29}.
    cal.setTime(toUDate(date), status);
    int32_t low = cal.getActualMinimum(field, status);
    int32_t high = cal.getActualMaximum(field, status);
    // The length is unsigned, so a maximum below the minimum could wrap to a huge number.
    if (U_FAILURE(status) || high < low) return none;
    long location = fromICU(field, low);
    // The length uses ICU's raw limits, since the month shift would move both ends alike. Months
    // run from 0 to 11 in ICU, which gives {1, 12}.
    return {static_cast<unsigned long>(location), static_cast<unsigned long>(high - low + 1)};
}
