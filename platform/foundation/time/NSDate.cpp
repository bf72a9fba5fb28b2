/*
 * Takes the current instant from PlatformClock and not the system clock, so a manual clock governs
 * these results.
 */
#include "platform/foundation/time/NSDate.h"

#include "platform/foundation/time/PlatformClock.h"

NSDate NSDate::date() { return NSDate(PlatformClock::now()); }
NSDate NSDate::dateWithTimeIntervalSinceNow(double seconds) { return NSDate(PlatformClock::now() + seconds); }
double NSDate::timeIntervalSinceNow() const { return seconds_ - PlatformClock::now(); }
