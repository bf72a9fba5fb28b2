#include "app/Entry/ClientEnvironment.h"

#include <array>

#include "platform/foundation/storage/NSUserDefaults.h"

namespace {
constexpr std::array<const char*, 5> kNames = {"production", "test", "beta", "custom", "dev"};
constexpr long kCustom = 3;
}  // namespace

std::optional<long> ClientEnvironment::testModeNamed(const std::string& name) {
    for (size_t i = 0; i < kNames.size(); ++i)
        if (name == kNames[i] || name == std::to_string(i)) return static_cast<long>(i);
    return std::nullopt;
}

bool ClientEnvironment::apply() const {
    if (testMode == kCustom && baseUrl.empty()) return false;
    auto defaults = NSUserDefaults::standardUserDefaults();
    defaults->setInteger(testMode, "TestSegment");
    if (testMode == kCustom) {
        defaults->setObject(Json(baseUrl), "baseUrl");
        defaults->setObject(Json(securityBaseUrl.empty() ? baseUrl : securityBaseUrl), "securityBaseUrl");
        defaults->setObject(Json(mobileUrl.empty() ? baseUrl : mobileUrl), "mobileUrl");
    }
    // Written before the loop starts, on this thread, so a folder that cannot be written is
    // reported here rather than by a later write nobody waits for.
    NSUserDefaults::synchronizeAll();
    return defaults->synchronize();
}
