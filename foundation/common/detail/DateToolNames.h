#pragma once
// The operation names of the date utilities, forwarded to one implementation (X-macro list).

#define QV_DATE_OPERATIONS(X)                                                                                                   \
    X(timeIntervalDescription)                                                                                                  \
    X(minuteDescription) X(formattedTimeWithAMPM) X(formattedTime) X(isAMPM) X(formattedDateDescription)                        \
        X(formattedTimeFromTimeInterval) X(dayString) X(monthString) X(timeIntervalSince1970InMilliSecond)                      \
            X(dateWithTimeIntervalInMilliSecondSince1970) X(dateWithDaysFromNow) X(dateWithDaysBeforeNow) X(dateTomorrow)       \
                X(dateYesterday) X(dateWithHoursFromNow) X(dateWithHoursBeforeNow) X(dateWithMinutesFromNow)                    \
                    X(dateWithMinutesBeforeNow) X(dateByAddingDays) X(dateBySubtractingDays) X(nextDays) X(backDays)            \
                        X(dateByAddingHours) X(dateBySubtractingHours) X(dateByAddingMinutes) X(dateBySubtractingMinutes)       \
                            X(nextMonth) X(lastMonth) X(isEqualToDateIgnoringTime) X(isToday) X(isTomorrow) X(isYesterday)      \
                                X(isSameWeekAsDate) X(isThisWeek) X(isNextWeek) X(isLastWeek) X(isSameMonthAsDate)              \
                                    X(isThisMonth) X(isSameYearAsDate) X(isThisYear) X(isNextYear) X(isLastYear)                \
                                        X(isEarlierThanDate) X(isLaterThanDate) X(isInFuture) X(isInPast) X(isTypicallyWeekend) \
                                            X(isTypicallyWorkday) X(minutesAfterDate) X(minutesBeforeDate) X(hoursAfterDate)    \
                                                X(hoursBeforeDate) X(daysAfterDate) X(daysBeforeDate) X(maxHoursAfterDate)      \
                                                    X(distanceInDaysToDate) X(componentsWithOffsetFromDate) X(dateAtStartOfDay) \
                                                        X(beginningOfDay) X(endOfDay) X(beginningOfWeek) X(endOfWeek)           \
                                                            X(beginningOfMonth) X(endOfMonth) X(hour) X(minute) X(seconds)      \
                                                                X(day) X(month) X(week) X(weekday) X(nthWeekday) X(year)        \
                                                                    X(nearestHour)

#define QV_DATE_FORMATTER_OPERATIONS(X)                                                                       \
    X(dateFormatter)                                                                                          \
    X(dateFormatterWithFormat) X(defaultDayDateFormatter) X(defaultDayDateFormatter2) X(defaultDateFormatter) \
        X(defaultDateFormatter2) X(defaultOnlyHourDateFormatter)
