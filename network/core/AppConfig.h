#pragma once
// The server environment in force and its base URLs. The environment index is read anew on
// every call, so a change of the "TestSegment" setting takes effect with the next URL formed.

#include <optional>
#include <string>

#include "platform/foundation/NSObject.h"

class UIApplication;

class AppConfig : public NSObject {
public:
    // 0 production (and every value outside 1…4), 1 test, 2 beta, 3 custom, 4 dev.
    long testMode() const;
    std::optional<std::string> baseUrl() const;
    std::optional<std::string> securityBaseUrl() const;
    std::optional<std::string> mobileUrl() const;
    std::string analyzeUrl() const;
    std::string wxAppId() const;
    std::string unionPayMode() const;
    bool isBundleExist() const;

    void initDefaultSetting(long index) const;
    void registerDefaultsFromSettingsBundle() const;

    // Index 3 reads the user defaults; the other indexes read the host settings.
    static std::optional<std::string> baseUrlWithTestMode(long index);
    static std::optional<std::string> securityBaseUrlWithTestMode(long index);
    static std::optional<std::string> mobileUrlWithTestMode(long index);
    static std::string wxAppidWithTestMode(long index);
    static std::string unionPayModeWithTestMode(long index);
};

namespace UIApplication_AppConfig {
// The one configuration object of the process, made on first use.
Ref<AppConfig> appConfig(const UIApplication* application = nullptr);
}  // namespace UIApplication_AppConfig
