#pragma once
// A time zone by its tz name ("Asia/Shanghai") or a fixed offset. The local zone is the
// device's, the setting "device.timeZone" (default Asia/Shanghai), not the host's.

#include <string>

#include "platform/foundation/time/NSDate.h"
#include "platform/foundation/NSObject.h"

class NSTimeZone : public NSObject {
public:
    // Use timeZoneWithName(), which checks the name; an unknown name here acts as GMT.
    explicit NSTimeZone(std::string name) : name_(std::move(name)) {}

    // nullptr for a name the time-zone database does not know.
    static Ref<NSTimeZone> timeZoneWithName(const std::string& name);
    static Ref<NSTimeZone> timeZoneForSecondsFromGMT(long seconds);
    static Ref<NSTimeZone> localTimeZone();
    static Ref<NSTimeZone> systemTimeZone() { return localTimeZone(); }
    static Ref<NSTimeZone> defaultTimeZone() { return localTimeZone(); }

    const std::string& name() const { return name_; }
    long secondsFromGMTForDate(const NSDate& date) const;
    long secondsFromGMT() const { return secondsFromGMTForDate(NSDate::date()); }

private:
    std::string name_;
};
