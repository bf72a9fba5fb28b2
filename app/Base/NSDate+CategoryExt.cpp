#include "app/Base/NSDate+CategoryExt.h"

#include "foundation/common/NSDate+Category.h"
#include "platform/foundation/time/NSCalendar.h"
#include "platform/foundation/time/NSDateFormatter.h"

namespace NSDate_CategoryExt {

namespace {
const char* kWeekdays[] = {"星期日", "星期一", "星期二", "星期三", "星期四", "星期五", "星期六"};
const char* kShortWeekdays[] = {"周日", "周一", "周二", "周三", "周四", "周五", "周六"};
const char* kMonths[] = {"一月", "二月", "三月", "四月", "五月", "六月", "七月", "八月", "九月", "十月", "十一月", "十二月"};

const char* pick(const char* const* table, int64_t index, int64_t count) {
    return index >= 1 && index <= count ? table[index - 1] : "";
}

// The pattern of a relative time: by the hours from the start of today, then the week.
std::string relativePattern(const NSDate& date, bool chat) {
    auto gregorian = NSCalendar::calendarWithIdentifier("gregorian");
    double h = fhoursAfterDate(date, gregorian->startOfDayForDate(NSDate::date()));
    if (h >= 0 && h < 6) return "凌晨 HH:mm";
    if (h >= 6 && h < 12) return "上午 HH:mm";
    if (h >= 12 && h < 18) return "下午 HH:mm";
    if (h >= 18 && h <= 24) return "晚上 HH:mm";
    if (h >= -24 && h < 0) return chat ? "昨天 HH:mm" : "昨天";
    if (NSDate_Category::isSameWeekAsDate(date, NSDate::date())) return chat ? weekDayStr(date) + " HH:mm" : weekDayStr(date);
    return chat ? "MM月dd日 HH:mm" : "MM月dd日";
}
}  // namespace

std::string strFromDate(const NSDate& date, const std::string& pattern) {
    return NSDateFormatter_Category::dateFormatterWithFormat(pattern)->stringFromDate(date);
}
std::string stringWithFormat(const NSDate& date, const std::string& pattern) { return strFromDate(date, pattern); }

std::optional<NSDate> dateFromStr(const std::optional<std::string>& text, const std::string& pattern) {
    if (!text || text->empty()) return std::nullopt;
    return NSDateFormatter_Category::dateFormatterWithFormat(pattern)->dateFromString(*text);
}

std::string chatFormattedTime(const NSDate& date) { return strFromDate(date, relativePattern(date, true)); }
std::string contactFormattedTime(const NSDate& date) { return strFromDate(date, relativePattern(date, false)); }
std::string formattedHistoryTime(const NSDate& date) { return chatFormattedTime(date); }

std::string weekDayStr(const NSDate& date) { return pick(kWeekdays, NSDate_Category::weekday(date), 7); }
std::string weekDayStr1(const NSDate& date) { return pick(kShortWeekdays, NSDate_Category::weekday(date), 7); }
std::string monthStr(const NSDate& date) { return pick(kMonths, NSDate_Category::month(date), 12); }

std::string timeSliceStr(const NSDate& date) {
    // The hours the bands leave open (0, 12, 18) go with the band the relative times give them.
    int64_t hour = NSDate_Category::hour(date);
    if (hour < 6) return "凌晨";
    if (hour < 12) return "上午";
    if (hour < 18) return "下午";
    return "晚上";
}

double fhoursAfterDate(const NSDate& date, const NSDate& other) { return date.timeIntervalSinceDate(other) / 3600.0; }

NSDate dateByAddingYears(const NSDate& date, int64_t years) {
    return NSCalendar::currentCalendar()->dateByAddingUnit(NSCalendarUnitYear, (long)years, date).value_or(date);
}
NSDate dateBySubtractingYears(const NSDate& date, int64_t years) { return dateByAddingYears(date, -years); }
NSDate dateByAddingMonths(const NSDate& date, int64_t months) {
    return NSCalendar::currentCalendar()->dateByAddingUnit(NSCalendarUnitMonth, (long)months, date).value_or(date);
}
NSDate dateBySubtractingMonths(const NSDate& date, int64_t months) { return dateByAddingMonths(date, -months); }

}  // namespace NSDate_CategoryExt
