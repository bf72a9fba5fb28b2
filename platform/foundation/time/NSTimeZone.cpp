/*
 * Keeps a zone as a name and has ICU resolve it each time an offset is needed. Names from callers
 * or settings are checked first, while fixed offsets are formatted straight into a name ICU can
 * parse.
 */
#include "platform/foundation/time/NSTimeZone.h"

#include <unicode/timezone.h>
#include <unicode/ucal.h>

#include <cstdio>
#include <cstdlib>
#include <memory>

#include "platform/foundation/storage/Settings.h"

namespace {
bool isKnown(const std::string& name) {
    // An empty name is refused without asking ICU.
    if (name.empty()) return false;
    std::unique_ptr<icu::TimeZone> zone(icu::TimeZone::createTimeZone(icu::UnicodeString::fromUTF8(name)));
    icu::UnicodeString id;
    zone->getID(id);
    // ICU answers an unrecognised name with its unknown zone, not with null, so the ID is what
    // tells them apart.
    return id != UNICODE_STRING_SIMPLE(UCAL_UNKNOWN_ZONE_ID);
}
}  // namespace

Ref<NSTimeZone> NSTimeZone::timeZoneWithName(const std::string& name) { return isKnown(name) ? make<NSTimeZone>(name) : nullptr; }

Ref<NSTimeZone> NSTimeZone::timeZoneForSecondsFromGMT(long seconds) {
    // The sign is split off so that division and remainder work on a positive number: -12600 gives
    // 3 and 30, hence "GMT-03:30".
    long magnitude = std::labs(seconds);
    char name[32];
    std::snprintf(name, sizeof name, "GMT%c%02ld:%02ld", seconds < 0 ? '-' : '+', magnitude / 3600, (magnitude % 3600) / 60);
    return make<NSTimeZone>(name);
}

Ref<NSTimeZone> NSTimeZone::localTimeZone() {
    std::string name = Settings::shared()->string("device.timeZone", "Asia/Shanghai");
    if (auto zone = timeZoneWithName(name)) return zone;
    // An unknown name in the setting yields GMT, so the result is never null.
    return make<NSTimeZone>("GMT");
}

long NSTimeZone::secondsFromGMTForDate(const NSDate& date) const {
    std::unique_ptr<icu::TimeZone> zone(icu::TimeZone::createTimeZone(icu::UnicodeString::fromUTF8(name_)));
    int32_t raw = 0, dst = 0;
    UErrorCode status = U_ZERO_ERROR;
    // The false argument marks the time as UTC, not local wall time. Both offsets come back in
    // milliseconds: New York in summer gives -18000000 + 3600000, or -14400 seconds.
    zone->getOffset(date.timeIntervalSince1970() * 1000.0, false, raw, dst, status);
    if (U_FAILURE(status)) return 0;
    return (static_cast<long>(raw) + dst) / 1000;
}
