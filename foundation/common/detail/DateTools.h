#pragma once
// The date utilities of the common and foundation libraries: Chinese relative-time labels,
// calendar arithmetic, comparisons, components and fixed patterns. One implementation, one
// shared formatter per library (Tag): every formatting operation sets its pattern on it, so it
// is for the main thread only.

#include <cstdint>
#include <string>

#include "platform/foundation/time/NSDate.h"
#include "platform/foundation/time/NSDateComponents.h"
#include "platform/foundation/NSObject.h"

class NSDateFormatter;

namespace detail {

struct CommonDateTag;
struct FoundationDateTag;

template <class Tag> class DateTools {
public:
    static std::string timeIntervalDescription(const NSDate& date);
    static std::string minuteDescription(const NSDate& date);
    static std::string formattedTimeWithAMPM(const NSDate& date, bool twelveHour);
    static std::string formattedTime(const NSDate& date);
    static bool isAMPM();
    static std::string formattedDateDescription(const NSDate& date);
    static std::string formattedTimeFromTimeInterval(int64_t value);
    static std::string dayString(const NSDate& date);
    static std::string monthString(const NSDate& date);

    static double timeIntervalSince1970InMilliSecond(const NSDate& date);
    static NSDate dateWithTimeIntervalInMilliSecondSince1970(double value);

    static NSDate dateWithDaysFromNow(int64_t n);
    static NSDate dateWithDaysBeforeNow(int64_t n);
    static NSDate dateTomorrow();
    static NSDate dateYesterday();
    static NSDate dateWithHoursFromNow(int64_t n);
    static NSDate dateWithHoursBeforeNow(int64_t n);
    static NSDate dateWithMinutesFromNow(int64_t n);
    static NSDate dateWithMinutesBeforeNow(int64_t n);

    static NSDate dateByAddingDays(const NSDate& date, int64_t n);
    static NSDate dateBySubtractingDays(const NSDate& date, int64_t n);
    static NSDate nextDays(const NSDate& date, int64_t n);
    static NSDate backDays(const NSDate& date, int64_t n);
    static NSDate dateByAddingHours(const NSDate& date, int64_t n);
    static NSDate dateBySubtractingHours(const NSDate& date, int64_t n);
    static NSDate dateByAddingMinutes(const NSDate& date, int64_t n);
    static NSDate dateBySubtractingMinutes(const NSDate& date, int64_t n);
    static NSDate nextMonth(const NSDate& date);
    static NSDate lastMonth(const NSDate& date);

    static bool isEqualToDateIgnoringTime(const NSDate& date, const NSDate& other);
    static bool isToday(const NSDate& date);
    static bool isTomorrow(const NSDate& date);
    static bool isYesterday(const NSDate& date);
    static bool isSameWeekAsDate(const NSDate& date, const NSDate& other);
    static bool isThisWeek(const NSDate& date);
    static bool isNextWeek(const NSDate& date);
    static bool isLastWeek(const NSDate& date);
    static bool isSameMonthAsDate(const NSDate& date, const NSDate& other);
    static bool isThisMonth(const NSDate& date);
    static bool isSameYearAsDate(const NSDate& date, const NSDate& other);
    static bool isThisYear(const NSDate& date);
    static bool isNextYear(const NSDate& date);
    static bool isLastYear(const NSDate& date);
    static bool isEarlierThanDate(const NSDate& date, const NSDate& other);
    static bool isLaterThanDate(const NSDate& date, const NSDate& other);
    static bool isInFuture(const NSDate& date);
    static bool isInPast(const NSDate& date);
    static bool isTypicallyWeekend(const NSDate& date);
    static bool isTypicallyWorkday(const NSDate& date);

    static int64_t minutesAfterDate(const NSDate& date, const NSDate& other);
    static int64_t minutesBeforeDate(const NSDate& date, const NSDate& other);
    static int64_t hoursAfterDate(const NSDate& date, const NSDate& other);
    static int64_t hoursBeforeDate(const NSDate& date, const NSDate& other);
    static int64_t daysAfterDate(const NSDate& date, const NSDate& other);
    static int64_t daysBeforeDate(const NSDate& date, const NSDate& other);
    static int64_t maxHoursAfterDate(const NSDate& date, const NSDate& other);
    static int64_t distanceInDaysToDate(const NSDate& date, const NSDate& other);
    static NSDateComponents componentsWithOffsetFromDate(const NSDate& date, const NSDate& other);

    static NSDate dateAtStartOfDay(const NSDate& date);
    static NSDate beginningOfDay(const NSDate& date);
    static NSDate endOfDay(const NSDate& date);
    static NSDate beginningOfWeek(const NSDate& date);
    static NSDate endOfWeek(const NSDate& date);
    static NSDate beginningOfMonth(const NSDate& date);
    static NSDate endOfMonth(const NSDate& date);

    static int64_t hour(const NSDate& date);
    static int64_t minute(const NSDate& date);
    static int64_t seconds(const NSDate& date);
    static int64_t day(const NSDate& date);
    static int64_t month(const NSDate& date);
    static int64_t week(const NSDate& date);
    static int64_t weekday(const NSDate& date);
    static int64_t nthWeekday(const NSDate& date);
    static int64_t year(const NSDate& date);
    static int64_t nearestHour();

    static Ref<NSDateFormatter> dateFormatter();
    static Ref<NSDateFormatter> dateFormatterWithFormat(const std::string& pattern);
    static Ref<NSDateFormatter> defaultDayDateFormatter();
    static Ref<NSDateFormatter> defaultDayDateFormatter2();
    static Ref<NSDateFormatter> defaultDateFormatter();
    static Ref<NSDateFormatter> defaultDateFormatter2();
    static Ref<NSDateFormatter> defaultOnlyHourDateFormatter();
    static Ref<NSDateFormatter> defaultTimeDateFormatter();

private:
    static std::string format(const NSDate& date, const std::string& pattern);
};

extern template class DateTools<CommonDateTag>;
extern template class DateTools<FoundationDateTag>;

}  // namespace detail
