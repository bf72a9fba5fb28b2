/*
 * Holds times as a count of ticks over ticks per second and converts them from and to seconds. The
 * flag bits say what kind of time it is, so a default-constructed time, with flags 0, is invalid
 * and not zero.
 */
#pragma once
// Media times as rational numbers of seconds, with the invalid and indefinite marks.

#include <cmath>
#include <cstdint>

enum : uint32_t {
    kCMTimeFlags_Valid = 1u << 0,
    kCMTimeFlags_PositiveInfinity = 1u << 2,
    kCMTimeFlags_Indefinite = 1u << 4,
};

struct CMTime {
    int64_t value = 0;
    int32_t timescale = 0;
    uint32_t flags = 0;
};

struct CMTimeRange {
    CMTime start;
    CMTime duration;
};

inline CMTime CMTimeMake(int64_t value, int32_t timescale) { return {value, timescale, kCMTimeFlags_Valid}; }
inline CMTime CMTimeMakeWithSeconds(double seconds, int32_t preferredTimescale) {
    // A NaN, an infinity or a timescale of 0 or less gives the invalid time, not one marked with
    // kCMTimeFlags_PositiveInfinity.
    if (!std::isfinite(seconds) || preferredTimescale <= 0) return {};
    // Rounds to the nearest tick: 1.26 s at timescale 10 is 12.6 ticks, kept as 13 and read back
    // as 1.3 s.
    return CMTimeMake(int64_t(std::llround(seconds * preferredTimescale)), preferredTimescale);
}
inline bool CMTIME_IS_VALID(CMTime t) { return t.flags & kCMTimeFlags_Valid; }
inline bool CMTIME_IS_INVALID(CMTime t) { return !CMTIME_IS_VALID(t); }
inline bool CMTIME_IS_INDEFINITE(CMTime t) { return CMTIME_IS_VALID(t) && (t.flags & kCMTimeFlags_Indefinite); }
// NaN for an invalid or indefinite time.
inline double CMTimeGetSeconds(CMTime t) {
    if (!CMTIME_IS_VALID(t) || CMTIME_IS_INDEFINITE(t) || t.timescale <= 0) return NAN;
    if (t.flags & kCMTimeFlags_PositiveInfinity) return INFINITY;
    return double(t.value) / t.timescale;
}
inline constexpr CMTime kCMTimeZero = {0, 1, kCMTimeFlags_Valid};
inline constexpr CMTime kCMTimeInvalid = {0, 0, 0};
inline constexpr CMTime kCMTimeIndefinite = {0, 0, kCMTimeFlags_Valid | kCMTimeFlags_Indefinite};
inline CMTimeRange CMTimeRangeMake(CMTime start, CMTime duration) { return {start, duration}; }
