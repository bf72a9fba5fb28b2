/*
 * Holds one double, so comparing and shifting dates is plain floating-point arithmetic. Only
 * date(), dateWithTimeIntervalSinceNow() and timeIntervalSinceNow() read the clock; the other
 * members work from stored values alone.
 */
#pragma once
// A point in time: seconds since 1970 on the platform clock. A value; nil is std::optional.

#include <compare>

class NSDate {
public:
    // A default date is the 1970 epoch, not an unset marker.
    constexpr NSDate() = default;
    constexpr explicit NSDate(double secondsSince1970) : seconds_(secondsSince1970) {}

    static NSDate date();  // now
    static NSDate dateWithTimeIntervalSinceNow(double seconds);
    static constexpr NSDate dateWithTimeIntervalSince1970(double seconds) { return NSDate(seconds); }
    static constexpr NSDate distantFuture() { return NSDate(64092211200.0); }  // 4001-01-01
    static constexpr NSDate distantPast() { return NSDate(-62135769600.0); }   // 0001-01-01

    constexpr double timeIntervalSince1970() const { return seconds_; }
    double timeIntervalSinceNow() const;
    constexpr double timeIntervalSinceDate(const NSDate& other) const { return seconds_ - other.seconds_; }
    constexpr NSDate dateByAddingTimeInterval(double seconds) const { return NSDate(seconds_ + seconds); }
    constexpr bool isEqualToDate(const NSDate& other) const { return seconds_ == other.seconds_; }
    // Equal dates give *this, here and in laterDate().
    NSDate earlierDate(const NSDate& other) const { return other.seconds_ < seconds_ ? other : *this; }
    NSDate laterDate(const NSDate& other) const { return other.seconds_ > seconds_ ? other : *this; }

    // Defaulting this also supplies ==. The ordering is partial because the field is a double: a
    // NaN date is neither before, after nor equal to another.
    constexpr auto operator<=>(const NSDate&) const = default;

private:
    double seconds_ = 0;
};
