#include "foundation/common/detail/DateTools.h"

#include <cmath>
#include <cstdio>

#include "platform/foundation/time/NSCalendar.h"
#include "platform/foundation/time/NSDateFormatter.h"
#include "platform/foundation/time/NSLocale.h"

namespace detail {
namespace {

constexpr double kMinute = 60, kHour = 3600, kDay = 86400, kWeek = 604800;
constexpr double kLabelMonth = 2592000, kLabelYear = 31536000;

// Each library's one formatter, kept in the singleton registry so every test starts afresh.
template <class Tag> struct SharedFormatter : NSObject { Ref<NSDateFormatter> formatter = make<NSDateFormatter>(); };

Ref<NSCalendar> calendar() { return NSCalendar::currentCalendar(); }

// "%.f": no decimals, exact halves to even.
std::string wholeNumber(double value, const char* suffix) {
    char buf[64];
    std::snprintf(buf, sizeof buf, "%.f%s", value, suffix);
    return buf;
}

constexpr unsigned long kYMD = NSCalendarUnitYear | NSCalendarUnitMonth | NSCalendarUnitDay;

NSDate dayStart(const Ref<NSCalendar>& cal, const NSDate& date) {
    NSDateComponents c = cal->components(kYMD, date);
    return cal->dateFromComponents(c).value_or(date);
}

NSDate addUnit(NSCalendarUnit unit, long value, const NSDate& date) {
    return calendar()->dateByAddingUnit(unit, value, date).value_or(date);
}

}  // namespace

template <class Tag> Ref<NSDateFormatter> DateTools<Tag>::dateFormatter() {
    return Singletons::shared<SharedFormatter<Tag>>()->formatter;
}

template <class Tag> std::string DateTools<Tag>::format(const NSDate& date, const std::string& pattern) {
    return dateFormatterWithFormat(pattern)->stringFromDate(date);
}

template <class Tag> std::string DateTools<Tag>::timeIntervalDescription(const NSDate& date) {
    double t = date.timeIntervalSinceNow();
    if (t > -kMinute) return "1分钟内";
    if (t > -kHour) return wholeNumber(-t / kMinute, "分钟前");
    if (t > -kDay) return wholeNumber(-t / kHour, "小时前");
    if (t > -kLabelMonth) return wholeNumber(-t / kDay, "天前");
    if (t > -kLabelYear) return format(date, "M月d日");
    return wholeNumber(-t / kLabelYear, "年前");
}

template <class Tag> std::string DateTools<Tag>::minuteDescription(const NSDate& date) {
    NSDate now = NSDate::date();
    std::string day = format(date, "yyyy-MM-dd");
    std::string today = format(now, "yyyy-MM-dd");
    if (day == today) return format(date, "ah:mm");
    auto formatter = dateFormatter();
    auto dayStartDate = formatter->dateFromString(day);
    auto todayStart = formatter->dateFromString(today);
    double difference = (todayStart && dayStartDate) ? todayStart->timeIntervalSinceDate(*dayStartDate) : 0;
    if (difference == kDay) return "昨天 " + format(date, "ah:mm");
    return format(date, difference < kWeek ? "EEEE ah:mm" : "yyyy-MM-dd ah:mm");
}

template <class Tag> std::string DateTools<Tag>::formattedTimeWithAMPM(const NSDate& date, bool twelveHour) {
    auto gregorian = NSCalendar::calendarWithIdentifier(NSCalendarIdentifierGregorian);
    int64_t h = maxHoursAfterDate(date, dayStart(gregorian, NSDate::date()));
    const char* pattern;
    if (h >= 0 && h <= 6) pattern = twelveHour ? "凌晨hh:mm" : "HH:mm";
    else if (h >= 7 && h <= 12) pattern = twelveHour ? "上午hh:mm" : "HH:mm";
    else if (h >= 13 && h <= 18) pattern = twelveHour ? "下午hh:mm" : "HH:mm";
    else if (h >= 19 && h <= 24) pattern = twelveHour ? "晚上hh:mm" : "HH:mm";
    else if (h >= -24 && h <= -1) pattern = "昨天HH:mm";
    else pattern = "yyyy-MM-dd";
    return format(date, pattern);
}

template <class Tag> std::string DateTools<Tag>::formattedTime(const NSDate& date) {
    return formattedTimeWithAMPM(date, isAMPM());
}

template <class Tag> bool DateTools<Tag>::isAMPM() {
    auto pattern = NSDateFormatter::dateFormatFromTemplate("j", 0, NSLocale::currentLocale());
    return pattern && pattern->find('a') != std::string::npos;
}

template <class Tag> std::string DateTools<Tag>::formattedDateDescription(const NSDate& date) {
    NSDate now = NSDate::date();
    long s = (long)now.timeIntervalSinceDate(date);
    if (s <= 59) return "1分钟内";
    if (s <= 3599) return std::to_string(s / 60) + "分钟前";
    if (s <= 21599) return std::to_string(s / 3600) + "小时前";
    std::string day = format(date, "yyyy-MM-dd");
    std::string today = format(now, "yyyy-MM-dd");
    if (day == today) return "今天 " + format(date, "HH:mm");
    auto formatter = dateFormatter();
    auto dayStartDate = formatter->dateFromString(day);
    auto todayStart = formatter->dateFromString(today);
    if (todayStart && dayStartDate && todayStart->timeIntervalSinceDate(*dayStartDate) == kDay)
        return "昨天 " + format(date, "HH:mm");
    return format(date, "yyyy-MM-dd HH:mm");
}

template <class Tag> std::string DateTools<Tag>::formattedTimeFromTimeInterval(int64_t value) {
    return formattedTime(dateWithTimeIntervalInMilliSecondSince1970((double)value));
}

template <class Tag> std::string DateTools<Tag>::dayString(const NSDate& date) { return format(date, "yyyy-MM-dd"); }
template <class Tag> std::string DateTools<Tag>::monthString(const NSDate& date) { return format(date, "yyyy-MM"); }

template <class Tag> double DateTools<Tag>::timeIntervalSince1970InMilliSecond(const NSDate& date) {
    return date.timeIntervalSince1970() * 1000;
}
template <class Tag> NSDate DateTools<Tag>::dateWithTimeIntervalInMilliSecondSince1970(double value) {
    return NSDate(value > 140000000000.0 ? value / 1000 : value);
}

template <class Tag> NSDate DateTools<Tag>::dateWithDaysFromNow(int64_t n) {
    return NSDate::dateWithTimeIntervalSinceNow((double)n * kDay);
}
template <class Tag> NSDate DateTools<Tag>::dateWithDaysBeforeNow(int64_t n) {
    return NSDate::dateWithTimeIntervalSinceNow(-(double)n * kDay);
}
template <class Tag> NSDate DateTools<Tag>::dateTomorrow() { return dateWithDaysFromNow(1); }
template <class Tag> NSDate DateTools<Tag>::dateYesterday() { return dateWithDaysBeforeNow(1); }
template <class Tag> NSDate DateTools<Tag>::dateWithHoursFromNow(int64_t n) {
    return NSDate::dateWithTimeIntervalSinceNow((double)n * kHour);
}
template <class Tag> NSDate DateTools<Tag>::dateWithHoursBeforeNow(int64_t n) {
    return NSDate::dateWithTimeIntervalSinceNow(-(double)n * kHour);
}
template <class Tag> NSDate DateTools<Tag>::dateWithMinutesFromNow(int64_t n) {
    return NSDate::dateWithTimeIntervalSinceNow((double)n * kMinute);
}
template <class Tag> NSDate DateTools<Tag>::dateWithMinutesBeforeNow(int64_t n) {
    return NSDate::dateWithTimeIntervalSinceNow(-(double)n * kMinute);
}

template <class Tag> NSDate DateTools<Tag>::dateByAddingDays(const NSDate& d, int64_t n) {
    return d.dateByAddingTimeInterval((double)n * kDay);
}
template <class Tag> NSDate DateTools<Tag>::dateBySubtractingDays(const NSDate& d, int64_t n) {
    return d.dateByAddingTimeInterval(-(double)n * kDay);
}
template <class Tag> NSDate DateTools<Tag>::nextDays(const NSDate& d, int64_t n) { return dateByAddingDays(d, n); }
template <class Tag> NSDate DateTools<Tag>::backDays(const NSDate& d, int64_t n) { return dateBySubtractingDays(d, n); }
template <class Tag> NSDate DateTools<Tag>::dateByAddingHours(const NSDate& d, int64_t n) {
    return d.dateByAddingTimeInterval((double)n * kHour);
}
template <class Tag> NSDate DateTools<Tag>::dateBySubtractingHours(const NSDate& d, int64_t n) {
    return d.dateByAddingTimeInterval(-(double)n * kHour);
}
template <class Tag> NSDate DateTools<Tag>::dateByAddingMinutes(const NSDate& d, int64_t n) {
    return d.dateByAddingTimeInterval((double)n * kMinute);
}
template <class Tag> NSDate DateTools<Tag>::dateBySubtractingMinutes(const NSDate& d, int64_t n) {
    return d.dateByAddingTimeInterval(-(double)n * kMinute);
}
template <class Tag> NSDate DateTools<Tag>::nextMonth(const NSDate& d) { return addUnit(NSCalendarUnitMonth, 1, d); }
template <class Tag> NSDate DateTools<Tag>::lastMonth(const NSDate& d) { return addUnit(NSCalendarUnitMonth, -1, d); }

template <class Tag> bool DateTools<Tag>::isEqualToDateIgnoringTime(const NSDate& a, const NSDate& b) {
    auto cal = calendar();
    auto x = cal->components(kYMD, a), y = cal->components(kYMD, b);
    return x.year == y.year && x.month == y.month && x.day == y.day;
}
template <class Tag> bool DateTools<Tag>::isToday(const NSDate& d) { return isEqualToDateIgnoringTime(d, NSDate::date()); }
template <class Tag> bool DateTools<Tag>::isTomorrow(const NSDate& d) { return isEqualToDateIgnoringTime(d, dateTomorrow()); }
template <class Tag> bool DateTools<Tag>::isYesterday(const NSDate& d) { return isEqualToDateIgnoringTime(d, dateYesterday()); }
template <class Tag> bool DateTools<Tag>::isSameWeekAsDate(const NSDate& a, const NSDate& b) {
    if (week(a) != week(b)) return false;
    return std::fabs(a.timeIntervalSinceDate(b)) < kWeek;
}
template <class Tag> bool DateTools<Tag>::isThisWeek(const NSDate& d) { return isSameWeekAsDate(d, NSDate::date()); }
template <class Tag> bool DateTools<Tag>::isNextWeek(const NSDate& d) {
    return isSameWeekAsDate(d, NSDate::dateWithTimeIntervalSinceNow(kWeek));
}
template <class Tag> bool DateTools<Tag>::isLastWeek(const NSDate& d) {
    return isSameWeekAsDate(d, NSDate::dateWithTimeIntervalSinceNow(-kWeek));
}
template <class Tag> bool DateTools<Tag>::isSameMonthAsDate(const NSDate& a, const NSDate& b) {
    return month(a) == month(b) && year(a) == year(b);
}
template <class Tag> bool DateTools<Tag>::isThisMonth(const NSDate& d) { return isSameMonthAsDate(d, NSDate::date()); }
template <class Tag> bool DateTools<Tag>::isSameYearAsDate(const NSDate& a, const NSDate& b) { return year(a) == year(b); }
template <class Tag> bool DateTools<Tag>::isThisYear(const NSDate& d) { return isSameYearAsDate(d, NSDate::date()); }
template <class Tag> bool DateTools<Tag>::isNextYear(const NSDate& d) { return year(d) == year(NSDate::date()) + 1; }
template <class Tag> bool DateTools<Tag>::isLastYear(const NSDate& d) { return year(d) == year(NSDate::date()) - 1; }
template <class Tag> bool DateTools<Tag>::isEarlierThanDate(const NSDate& a, const NSDate& b) { return a < b; }
template <class Tag> bool DateTools<Tag>::isLaterThanDate(const NSDate& a, const NSDate& b) { return a > b; }
template <class Tag> bool DateTools<Tag>::isInFuture(const NSDate& d) { return d > NSDate::date(); }
template <class Tag> bool DateTools<Tag>::isInPast(const NSDate& d) { return d < NSDate::date(); }
template <class Tag> bool DateTools<Tag>::isTypicallyWeekend(const NSDate& d) {
    auto w = weekday(d);
    return w == 1 || w == 7;
}
template <class Tag> bool DateTools<Tag>::isTypicallyWorkday(const NSDate& d) { return !isTypicallyWeekend(d); }

template <class Tag> int64_t DateTools<Tag>::minutesAfterDate(const NSDate& a, const NSDate& b) {
    return (int64_t)(a.timeIntervalSinceDate(b) / kMinute);
}
template <class Tag> int64_t DateTools<Tag>::minutesBeforeDate(const NSDate& a, const NSDate& b) {
    return (int64_t)(b.timeIntervalSinceDate(a) / kMinute);
}
template <class Tag> int64_t DateTools<Tag>::hoursAfterDate(const NSDate& a, const NSDate& b) {
    return (int64_t)(a.timeIntervalSinceDate(b) / kHour);
}
template <class Tag> int64_t DateTools<Tag>::hoursBeforeDate(const NSDate& a, const NSDate& b) {
    return (int64_t)(b.timeIntervalSinceDate(a) / kHour);
}
template <class Tag> int64_t DateTools<Tag>::daysAfterDate(const NSDate& a, const NSDate& b) {
    return (int64_t)(a.timeIntervalSinceDate(b) / kDay);
}
template <class Tag> int64_t DateTools<Tag>::daysBeforeDate(const NSDate& a, const NSDate& b) {
    return (int64_t)(b.timeIntervalSinceDate(a) / kDay);
}
template <class Tag> int64_t DateTools<Tag>::maxHoursAfterDate(const NSDate& a, const NSDate& b) {
    double h = a.timeIntervalSinceDate(b) / kHour;
    return (int64_t)(h >= 0 ? std::ceil(h) : std::floor(h));
}
template <class Tag> int64_t DateTools<Tag>::distanceInDaysToDate(const NSDate& a, const NSDate& b) {
    auto gregorian = NSCalendar::calendarWithIdentifier(NSCalendarIdentifierGregorian);
    return gregorian->components(NSCalendarUnitDay, a, b).day;
}
template <class Tag> NSDateComponents DateTools<Tag>::componentsWithOffsetFromDate(const NSDate& a, const NSDate& b) {
    constexpr unsigned long kFull = kYMD | NSCalendarUnitHour | NSCalendarUnitMinute | NSCalendarUnitSecond |
                                    NSCalendarUnitWeekOfYear | NSCalendarUnitWeekday | NSCalendarUnitWeekdayOrdinal;
    return calendar()->components(kFull, b, a);
}

template <class Tag> NSDate DateTools<Tag>::dateAtStartOfDay(const NSDate& d) { return dayStart(calendar(), d); }
template <class Tag> NSDate DateTools<Tag>::beginningOfDay(const NSDate& d) { return dayStart(calendar(), d); }
template <class Tag> NSDate DateTools<Tag>::endOfDay(const NSDate& d) {
    return addUnit(NSCalendarUnitDay, 1, beginningOfDay(d)).dateByAddingTimeInterval(-1);
}
template <class Tag> NSDate DateTools<Tag>::beginningOfWeek(const NSDate& d) {
    auto cal = calendar();
    long w = cal->component(NSCalendarUnitWeekday, d);
    long offset = w == (long)cal->firstWeekday() ? 6 : w - 2;
    return addUnit(NSCalendarUnitDay, -offset, beginningOfDay(d));
}
template <class Tag> NSDate DateTools<Tag>::endOfWeek(const NSDate& d) {
    return addUnit(NSCalendarUnitWeekOfYear, 1, beginningOfWeek(d)).dateByAddingTimeInterval(-1);
}
template <class Tag> NSDate DateTools<Tag>::beginningOfMonth(const NSDate& d) {
    auto cal = calendar();
    NSDateComponents c = cal->components(NSCalendarUnitYear | NSCalendarUnitMonth, d);
    c.day = 1;
    return cal->dateFromComponents(c).value_or(d);
}
template <class Tag> NSDate DateTools<Tag>::endOfMonth(const NSDate& d) {
    return addUnit(NSCalendarUnitMonth, 1, beginningOfMonth(d)).dateByAddingTimeInterval(-1);
}

template <class Tag> int64_t DateTools<Tag>::hour(const NSDate& d) { return calendar()->component(NSCalendarUnitHour, d); }
template <class Tag> int64_t DateTools<Tag>::minute(const NSDate& d) { return calendar()->component(NSCalendarUnitMinute, d); }
template <class Tag> int64_t DateTools<Tag>::seconds(const NSDate& d) { return calendar()->component(NSCalendarUnitSecond, d); }
template <class Tag> int64_t DateTools<Tag>::day(const NSDate& d) { return calendar()->component(NSCalendarUnitDay, d); }
template <class Tag> int64_t DateTools<Tag>::month(const NSDate& d) { return calendar()->component(NSCalendarUnitMonth, d); }
template <class Tag> int64_t DateTools<Tag>::week(const NSDate& d) { return calendar()->component(NSCalendarUnitWeekOfYear, d); }
template <class Tag> int64_t DateTools<Tag>::weekday(const NSDate& d) { return calendar()->component(NSCalendarUnitWeekday, d); }
template <class Tag> int64_t DateTools<Tag>::nthWeekday(const NSDate& d) {
    return calendar()->component(NSCalendarUnitWeekdayOrdinal, d);
}
template <class Tag> int64_t DateTools<Tag>::year(const NSDate& d) { return calendar()->component(NSCalendarUnitYear, d); }
template <class Tag> int64_t DateTools<Tag>::nearestHour() { return hour(NSDate::dateWithTimeIntervalSinceNow(30 * kMinute)); }

template <class Tag> Ref<NSDateFormatter> DateTools<Tag>::dateFormatterWithFormat(const std::string& pattern) {
    auto formatter = dateFormatter();
    formatter->setDateFormat(pattern);
    return formatter;
}
template <class Tag> Ref<NSDateFormatter> DateTools<Tag>::defaultDayDateFormatter() {
    return dateFormatterWithFormat("yyyy.MM.dd");
}
template <class Tag> Ref<NSDateFormatter> DateTools<Tag>::defaultDayDateFormatter2() {
    return dateFormatterWithFormat("yyyy-MM-dd");
}
template <class Tag> Ref<NSDateFormatter> DateTools<Tag>::defaultDateFormatter() {
    return dateFormatterWithFormat("yyyy-MM-dd HH:mm:ss");
}
template <class Tag> Ref<NSDateFormatter> DateTools<Tag>::defaultDateFormatter2() {
    return dateFormatterWithFormat("yyyy-MM-dd HH:mm");
}
template <class Tag> Ref<NSDateFormatter> DateTools<Tag>::defaultOnlyHourDateFormatter() { return dateFormatterWithFormat("dd"); }
template <class Tag> Ref<NSDateFormatter> DateTools<Tag>::defaultTimeDateFormatter() { return dateFormatterWithFormat("HH:mm"); }

template class DateTools<CommonDateTag>;
template class DateTools<FoundationDateTag>;

}  // namespace detail
