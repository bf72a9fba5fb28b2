#pragma once
// The one clock that NSDate, timers and delayed work read: real time in the client,
// a manual clock in tests that only moves when the harness advances it.

class PlatformClock {
public:
    // Seconds since 1970 on the current clock.
    static double now();
    static bool isManual();
    // Switches to a manual clock standing at `secondsSince1970`.
    static void useManual(double secondsSince1970);
    static void useReal();
    // Moves the manual clock (ignored on the real clock). Callers that want due work run
    // use the run loop's advance(), which steps through due times in order.
    static void setManualNow(double secondsSince1970);
};
