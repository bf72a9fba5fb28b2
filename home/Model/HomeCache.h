#pragma once
// The home reply's cache entry ("homeCache" + the app's short version, so an update never
// reads an older version's entry) and the shipped fallback "HomeApi.json". The stamp
// "requestTime" is a date: in the stored dictionary it is kept as {"NSDate": seconds since
// 1970}, so a reader always gets a date back, never a text or a bare number.

#include <optional>
#include <string>

#include "platform/foundation/coding/Json.h"
#include "platform/foundation/time/NSDate.h"

namespace HomeCache {
inline constexpr const char* kRequestTimeKey = "requestTime";
std::string key();
// The cached dictionary; null when absent.
Json read();
void write(const Json& result);
// The shipped reply; an empty object when missing or not valid JSON.
Json fallback();
Json dateValue(const NSDate& date);
std::optional<NSDate> date(const Json& value);
}  // namespace HomeCache
