/*
 * Returns either system time or a stored value, depending on a flag. Both are atomic, so threads
 * may read the time while another switches or moves the clock.
 */
#include "platform/foundation/time/PlatformClock.h"

#include <atomic>
#include <chrono>

namespace {
std::atomic<bool> manual{false};
std::atomic<double> manualNow{0};
}  // namespace

double PlatformClock::now() {
    if (manual.load()) return manualNow.load();
    using namespace std::chrono;
    return duration<double>(system_clock::now().time_since_epoch()).count();
}
bool PlatformClock::isManual() { return manual.load(); }
void PlatformClock::useManual(double t) {
    // The time is stored before the flag, so a thread that sees the switch does not read the
    // earlier manual time.
    manualNow = t;
    manual = true;
}
void PlatformClock::useReal() { manual = false; }
void PlatformClock::setManualNow(double t) { manualNow = t; }
