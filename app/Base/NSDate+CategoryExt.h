#pragma once
// Chinese date texts of chats, contacts, weekdays, months and times of day, and calendar-year
// and month arithmetic. Every text goes through the shared date formatter: main thread only.

#include <cstdint>
#include <optional>
#include <string>

#include "platform/foundation/time/NSDate.h"

namespace NSDate_CategoryExt {
std::string chatFormattedTime(const NSDate& date);
std::string contactFormattedTime(const NSDate& date);
std::string formattedHistoryTime(const NSDate& date);
std::optional<NSDate> dateFromStr(const std::optional<std::string>& text, const std::string& pattern);
std::string strFromDate(const NSDate& date, const std::string& pattern);
std::string stringWithFormat(const NSDate& date, const std::string& pattern);
std::string weekDayStr(const NSDate& date);   // 星期日 … 星期六
std::string weekDayStr1(const NSDate& date);  // 周日 … 周六
std::string timeSliceStr(const NSDate& date);
std::string monthStr(const NSDate& date);  // 一月 … 十二月
double fhoursAfterDate(const NSDate& date, const NSDate& other);
NSDate dateByAddingYears(const NSDate& date, int64_t years);
NSDate dateBySubtractingYears(const NSDate& date, int64_t years);
NSDate dateByAddingMonths(const NSDate& date, int64_t months);
NSDate dateBySubtractingMonths(const NSDate& date, int64_t months);
}  // namespace NSDate_CategoryExt
