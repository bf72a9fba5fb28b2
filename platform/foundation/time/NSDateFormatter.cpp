#include "platform/foundation/time/NSDateFormatter.h"

#include <unicode/dtptngen.h>
#include <unicode/locid.h>
#include <unicode/smpdtfmt.h>
#include <unicode/timezone.h>

#include <cmath>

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
    : locale_(NSLocale::currentLocale()), timeZone_(NSTimeZone::localTimeZone()), impl_(std::make_unique<Impl>()) {}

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

NSDateFormatter::Impl& NSDateFormatter::formatter() const {
    if (!impl_->format && !dateFormat_.empty()) {
        UErrorCode status = U_ZERO_ERROR;
        auto format = std::make_unique<icu::SimpleDateFormat>(icu::UnicodeString::fromUTF8(dateFormat_),
                                                              icu::Locale(locale_->localeIdentifier().c_str()), status);
        if (U_SUCCESS(status)) {
            format->adoptTimeZone(icu::TimeZone::createTimeZone(icu::UnicodeString::fromUTF8(timeZone_->name())));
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
    f.format->format(std::floor(date.timeIntervalSince1970() * 1000.0 + 0.5), out);
    return toUTF8(out);
}

std::optional<NSDate> NSDateFormatter::dateFromString(const std::string& text) const {
    auto& f = formatter();
    if (!f.format || text.empty()) return std::nullopt;
    icu::UnicodeString input = icu::UnicodeString::fromUTF8(text);
    icu::ParsePosition position(0);
    UDate ms = f.format->parse(input, position);
    if (position.getErrorIndex() >= 0 || position.getIndex() != input.length()) return std::nullopt;
    return NSDate(ms / 1000.0);
}

std::optional<std::string> NSDateFormatter::dateFormatFromTemplate(const std::string& skeleton, unsigned long,
                                                                   const Ref<NSLocale>& locale) {
    UErrorCode status = U_ZERO_ERROR;
    Ref<NSLocale> chosen = locale ? locale : NSLocale::currentLocale();
    std::unique_ptr<icu::DateTimePatternGenerator> generator(
        icu::DateTimePatternGenerator::createInstance(icu::Locale(chosen->localeIdentifier().c_str()), status));
    if (U_FAILURE(status)) return std::nullopt;
    icu::UnicodeString pattern = generator->getBestPattern(icu::UnicodeString::fromUTF8(skeleton), status);
    if (U_FAILURE(status)) return std::nullopt;
    return toUTF8(pattern);
}
