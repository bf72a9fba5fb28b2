/*
 * Makes locale objects from identifier strings, reading the device setting anew for each current
 * locale. Language and country are parsed out by ICU at each call.
 */
#include "platform/foundation/time/NSLocale.h"

#include <unicode/locid.h>

#include "platform/foundation/storage/Settings.h"

Ref<NSLocale> NSLocale::currentLocale() {
    std::string identifier = Settings::shared()->string("device.locale", "zh_CN");
    // A setting that holds an empty string falls back to zh_CN as well.
    return make<NSLocale>(identifier.empty() ? std::string("zh_CN") : identifier);
}

Ref<NSLocale> NSLocale::localeWithLocaleIdentifier(const std::string& identifier) { return make<NSLocale>(identifier); }

std::string NSLocale::languageCode() const { return icu::Locale(identifier_.c_str()).getLanguage(); }

std::string NSLocale::countryCode() const { return icu::Locale(identifier_.c_str()).getCountry(); }
