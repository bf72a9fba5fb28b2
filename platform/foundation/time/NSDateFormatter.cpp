/*
 * Converts dates to text and back through an ICU formatter that is built on first use and then
 * kept. Each setter stores its value and drops the built formatter, so the next conversion builds
 * one from the current pattern, locale and zone. Parsing is strict first; text that fails gets a
 * second attempt meant for wall times the zone skips.
 */
#include "platform/foundation/time/NSDateFormatter.h"

#include <unicode/calendar.h>
#include <unicode/dtptngen.h>
#include <unicode/locid.h>
#include <unicode/smpdtfmt.h>
#include <unicode/timezone.h>

#include <cmath>
#include <memory>

struct NSDateFormatter::Impl {
    std::unique_ptr<icu::SimpleDateFormat> format;  // null until built, again after a change
};

namespace {
std::string toUTF8(const icu::UnicodeString& text) {
    std::string out;
    text.toUTF8String(out);
    return out;
}
}  // namespace

NSDateFormatter::NSDateFormatter()
    : locale_(NSLocale::currentLocale()),
      timeZone_(NSTimeZone::localTimeZone()),
      impl_(std::make_unique<Impl>()) {}

NSDateFormatter::~NSDateFormatter() = default;

void NSDateFormatter::setDateFormat(const std::string& pattern) {
    dateFormat_ = pattern;
    impl_->format.reset();
}

void NSDateFormatter::setLocale(Ref<NSLocale> locale) {
    locale_ = locale ? std::move(locale) : NSLocale::currentLocale();
    impl_->format.reset();
}

void NSDateFormatter::setTimeZone(Ref<NSTimeZone> timeZone) {
    timeZone_ = timeZone ? std::move(timeZone) : NSTimeZone::localTimeZone();
    impl_->format.reset();
}

// Builds on demand even from const methods, since constness does not reach through the impl_
// pointer. With an empty pattern or a failed ICU construction format stays null, so callers must
// test it; the next call tries again.
NSDateFormatter::Impl& NSDateFormatter::formatter() const {
    if (!impl_->format && !dateFormat_.empty()) {
        UErrorCode status = U_ZERO_ERROR;
        auto format = std::make_unique<icu::SimpleDateFormat>(icu::UnicodeString::fromUTF8(dateFormat_),
                                                              icu::Locale(locale_->localeIdentifier().c_str()), status);
        if (U_SUCCESS(status)) {
            // The formatter takes ownership of the raw zone pointer.
            format->adoptTimeZone(icu::TimeZone::createTimeZone(icu::UnicodeString::fromUTF8(timeZone_->name())));
            // Strict parsing rejects out-of-range fields that would otherwise roll over, such as
            // 30 February becoming a day in March.
            format->setLenient(false);
            impl_->format = std::move(format);
        }
    }
    return *impl_;
}

std::string NSDateFormatter::stringFromDate(const NSDate& date) const {
    auto& f = formatter();
    if (!f.format) return "";
    icu::UnicodeString out;
    // ICU counts in milliseconds. Adding 0.5 before floor rounds to the nearest one, also before
    // 1970: -1.6 ms becomes floor(-1.1) = -2.
    f.format->format(std::floor(date.timeIntervalSince1970() * 1000.0 + 0.5), out);
    return toUTF8(out);
}

namespace {
std::optional<UDate> parseWhole(const icu::SimpleDateFormat& format, const icu::UnicodeString& input) {
    icu::ParsePosition position(0);
    UDate ms = format.parse(input, position);
    // ICU stops without an error at the first character the pattern does not need, so the end
    // position is checked too: "2026-01-05x" against "yyyy-MM-dd" stops at 10 of 11 and is
    // refused.
    if (position.getErrorIndex() >= 0 || position.getIndex() != input.length()) return std::nullopt;
    return ms;
}

// A wall time the zone skips (the midnight a change to daylight saving jumps over) is no fault
// of the text, and the phone's formatter reads it: the fields are checked where no time is
// skipped, and the time is then read with the offset before the change, so it falls as far past
// the change as it lay past the skipped hour's start (00:00 → 01:00, 00:30 → 01:30).
std::optional<UDate> parseAcrossSkippedTime(const icu::SimpleDateFormat& strict, const icu::UnicodeString& input) {
    // Both attempts work on clones, which leaves the cached formatter strict and in its own zone.
    std::unique_ptr<icu::SimpleDateFormat> fields(static_cast<icu::SimpleDateFormat*>(strict.clone()));
    // GMT has no daylight saving, so a failure here means the text itself is wrong. This must come
    // before the lenient parse, which would accept 30 February by rolling it over.
    fields->setTimeZone(*icu::TimeZone::getGMT());
    if (!parseWhole(*fields, input)) return std::nullopt;
    std::unique_ptr<icu::SimpleDateFormat> lenient(static_cast<icu::SimpleDateFormat*>(strict.clone()));
    std::unique_ptr<icu::Calendar> calendar(strict.getCalendar()->clone());
    calendar->setLenient(true);
    // ICU applies this option only while the calendar is lenient, hence the line before.
    calendar->setSkippedWallTimeOption(UCAL_WALLTIME_LAST);
    lenient->adoptCalendar(calendar.release());
    return parseWhole(*lenient, input);
}
}  // namespace

std::optional<NSDate> NSDateFormatter::dateFromString(const std::string& text) const {
    auto& f = formatter();
    if (!f.format || text.empty()) return std::nullopt;
    icu::UnicodeString input = icu::UnicodeString::fromUTF8(text);
    auto ms = parseWhole(*f.format, input);
    // Reached only when the strict parse fails, so ordinary text is parsed once.
    if (!ms) ms = parseAcrossSkippedTime(*f.format, input);
    if (!ms) return std::nullopt;
    return NSDate(*ms / 1000.0);
}

std::optional<std::string> NSDateFormatter::dateFormatFromTemplate(const std::string& skeleton, unsigned long,
                                                                   const Ref<NSLocale>& locale) {
    UErrorCode status = U_ZERO_ERROR;
    Ref<NSLocale> chosen = locale ? locale : NSLocale::currentLocale();
    std::unique_ptr<icu::DateTimePatternGenerator> generator(
        icu::DateTimePatternGenerator::createInstance(icu::Locale(chosen->localeIdentifier().c_str()), status));
    // Checked before the generator is used, because a failed creation may leave no object behind
    // the pointer.
    if (U_FAILURE(status)) return std::nullopt;
    icu::UnicodeString pattern = generator->getBestPattern(icu::UnicodeString::fromUTF8(skeleton), status);
    if (U_FAILURE(status)) return std::nullopt;
    return toUTF8(pattern);
}
