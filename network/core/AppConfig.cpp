#include "network/core/AppConfig.h"

#include "platform/foundation/storage/NSBundle.h"
#include "platform/foundation/NSLog.h"
#include "platform/foundation/coding/NSPropertyListSerialization.h"
#include "platform/foundation/storage/NSUserDefaults.h"
#include "platform/foundation/storage/Settings.h"

namespace {
long normalised(long index) { return index >= 1 && index <= 4 ? index : 0; }

// The host addresses are settings: one per environment and base.
std::string host(const char* environment, const char* base) {
    return Settings::shared()->string(std::string("network.") + environment + "." + base);
}

const char* environmentName(long index) {
    switch (normalised(index)) {
        case 1: return "test";
        case 2: return "beta";
        case 4: return "dev";
        default: return "production";
    }
}
}  // namespace

Ref<AppConfig> UIApplication_AppConfig::appConfig(const UIApplication*) { return Singletons::shared<AppConfig>(); }

bool AppConfig::isBundleExist() const { return NSBundle::mainBundle()->pathForResource("Settings", "bundle").has_value(); }

long AppConfig::testMode() const {
    if (!isBundleExist()) return 0;
    return NSUserDefaults::standardUserDefaults()->integerForKey("TestSegment");
}

std::optional<std::string> AppConfig::baseUrlWithTestMode(long index) {
    if (normalised(index) == 3) return NSUserDefaults::standardUserDefaults()->stringForKey("baseUrl");
    return host(environmentName(index), "baseUrl");
}

std::optional<std::string> AppConfig::securityBaseUrlWithTestMode(long index) {
    switch (normalised(index)) {
        case 0: return host("production", "securityBaseUrl");
        case 3: return NSUserDefaults::standardUserDefaults()->stringForKey("securityBaseUrl");
        default: return baseUrlWithTestMode(index);  // the secure base is the API base itself
    }
}

std::optional<std::string> AppConfig::mobileUrlWithTestMode(long index) {
    switch (normalised(index)) {
        case 3: return NSUserDefaults::standardUserDefaults()->stringForKey("mobileUrl");
        case 4: return host("test", "mobileUrl");  // dev has no web site of its own
        default: return host(environmentName(index), "mobileUrl");
    }
}

std::string AppConfig::wxAppidWithTestMode(long index) {
    long i = normalised(index);
    return Settings::shared()->string(i == 0 || i == 2 ? "wechat.production.appId" : "wechat.test.appId");
}

std::string AppConfig::unionPayModeWithTestMode(long index) {
    long i = normalised(index);
    return i == 0 || i == 2 ? "00" : "01";
}

std::optional<std::string> AppConfig::baseUrl() const { return baseUrlWithTestMode(testMode()); }
std::optional<std::string> AppConfig::securityBaseUrl() const { return securityBaseUrlWithTestMode(testMode()); }
std::optional<std::string> AppConfig::mobileUrl() const { return mobileUrlWithTestMode(testMode()); }
std::string AppConfig::analyzeUrl() const { return Settings::shared()->string("network.analyzeUrl"); }
std::string AppConfig::wxAppId() const { return wxAppidWithTestMode(testMode()); }
std::string AppConfig::unionPayMode() const { return unionPayModeWithTestMode(testMode()); }

void AppConfig::initDefaultSetting(long index) const {
    auto defaults = NSUserDefaults::standardUserDefaults();
    if (!defaults->objectForKey("TestSegment").is_null()) return;
    defaults->setInteger(index, "TestSegment");
    defaults->synchronize();
    auto store = [&](const std::optional<std::string>& value, const char* key) {
        defaults->setObject(value ? Json(*value) : Json(), key);
    };
    store(baseUrlWithTestMode(index), "baseUrl");
    store(securityBaseUrlWithTestMode(index), "securityBaseUrl");
    store(mobileUrlWithTestMode(index), "mobileUrl");
}

void AppConfig::registerDefaultsFromSettingsBundle() const {
    auto bundle = NSBundle::mainBundle()->pathForResource("Settings", "bundle");
    if (!bundle) {
        NSLog("Could not find Settings.bundle");
        return;
    }
    auto root = NSPropertyListSerialization::propertyListWithContentsOfFile(*bundle + "/Root.plist");
    Json defaults = Json::object();
    if (root)
        for (const Json& entry : jsonArray(*root, "PreferenceSpecifiers")) {
            auto key = jsonOptString(entry, "Key");
            if (!key) continue;
            const Json& value = jsonValue(entry, "DefaultValue");
            defaults[*key] = value;
            NSLog("writing as default {} to the key {}", value.dump(), *key);
        }
    NSUserDefaults::standardUserDefaults()->registerDefaults(defaults);
}
