#pragma once
// Date formatting and parsing with Unicode date patterns ("yyyy年MM月dd日 HH:mm") on ICU,
// in the device locale and time zone unless set otherwise.
//
// Not thread-safe, as on the platform: use one formatter from one thread at a time (give
// each thread its own formatter).

#include <memory>
#include <optional>
#include <string>

#include "platform/foundation/time/NSDate.h"
#include "platform/foundation/time/NSLocale.h"
#include "platform/foundation/NSObject.h"
#include "platform/foundation/time/NSTimeZone.h"

class NSDateFormatter : public NSObject {
public:
    NSDateFormatter();
    ~NSDateFormatter() override;

    const std::string& dateFormat() const { return dateFormat_; }
    void setDateFormat(const std::string& pattern);
    Ref<NSLocale> locale() const { return locale_; }
    void setLocale(Ref<NSLocale> locale);  // nullptr: the device locale
    Ref<NSTimeZone> timeZone() const { return timeZone_; }
    void setTimeZone(Ref<NSTimeZone> timeZone);  // nullptr: the device time zone

    // "" while no pattern is set.
    std::string stringFromDate(const NSDate& date) const;
    // nullopt unless the whole text matches the pattern and names a real date
    // ("2026-02-30" does not); fields the pattern lacks take 1970-01-01 00:00:00.
    std::optional<NSDate> dateFromString(const std::string& text) const;

    // The locale's pattern for a skeleton ("j" → "HH:mm"'s hour part, "yMMMd" → "y年M月d日").
    static std::optional<std::string> dateFormatFromTemplate(const std::string& skeleton, unsigned long options,
                                                             const Ref<NSLocale>& locale);

private:
    struct Impl;
    std::string dateFormat_;
    Ref<NSLocale> locale_;
    Ref<NSTimeZone> timeZone_;
    std::unique_ptr<Impl> impl_;
    Impl& formatter() const;
};
