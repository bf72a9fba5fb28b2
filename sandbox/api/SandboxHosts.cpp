#include "sandbox/api/SandboxHosts.h"

#include <fstream>

#include "platform/foundation/storage/Settings.h"
#include "sandbox/api/money/PayRoutes.h"

namespace SandboxHosts {
int pointSettingsAt(const std::string& httpBase, const std::string& webSocketBase) {
    std::ifstream in(Settings::resourcesPath() + "/settings.json");
    Json settings = Json::parse(in, nullptr, false);
    if (!settings.is_object()) return 0;
    auto starts = [](const std::string& text, const char* prefix) { return text.rfind(prefix, 0) == 0; };
    int changed = 0;
    for (const auto& [key, value] : settings.items()) {
        if (!value.is_string()) continue;
        const std::string& text = value.get_ref<const std::string&>();
        bool socket = starts(text, "ws://") || starts(text, "wss://");
        bool web = starts(text, "http://") || starts(text, "https://");
        if (!socket && !web) continue;
        // The pay service answers under a path of its own: its paths are app API paths too.
        if (key.rfind("pay.host.", 0) == 0) Settings::shared()->set(key, httpBase + PayRoutes::kPrefix);
        else Settings::shared()->set(key, socket && !webSocketBase.empty() ? webSocketBase : httpBase);
        ++changed;
    }
    // The vendors' services, which hear how a payment in a vendor's app ended, have no host of
    // their own outside the sandbox.
    Settings::shared()->set("vendor.payServiceUrl", httpBase + PayRoutes::kVendorPrefix);
    return changed + 1;
}
}  // namespace SandboxHosts
