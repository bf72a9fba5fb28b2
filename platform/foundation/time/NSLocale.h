#pragma once
// A locale by identifier ("zh_CN", "en_US_POSIX"). The current locale is the device's,
// the setting "device.locale" (default zh_CN).

#include <string>

#include "platform/foundation/NSObject.h"

class NSLocale : public NSObject {
public:
    explicit NSLocale(std::string identifier) : identifier_(std::move(identifier)) {}

    static Ref<NSLocale> currentLocale();
    static Ref<NSLocale> localeWithLocaleIdentifier(const std::string& identifier);

    const std::string& localeIdentifier() const { return identifier_; }
    std::string languageCode() const;  // "zh"
    std::string countryCode() const;   // "CN", "" when the identifier has none

private:
    std::string identifier_;
};
