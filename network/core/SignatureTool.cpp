#include "network/core/SignatureTool.h"

#include <fmt/format.h>

#include <cmath>
#include <string_view>

#include "platform/foundation/Crypto.h"
#include "platform/foundation/storage/Settings.h"

std::string SignatureTool::applicationSigningKey() {
    static const SettingText key("network.signatureKey");
    return key.get();
}

std::string SignatureTool::timestampText(double timestamp) {
    // Every request formats its time twice (a field and the signature): a whole number of
    // seconds, rounded to nearest with ties to even as "{:.0f}" rounds, is written as an integer.
    if (timestamp >= 0 && timestamp < 1e15) return fmt::format_int(static_cast<long long>(std::nearbyint(timestamp))).str();
    return fmt::format("{:.0f}", timestamp);
}

namespace {
struct UrlParts {
    std::string_view host, group, action;
};

// The address's first three path parts after the scheme: host, group, action (missing ones empty).
UrlParts splitUrl(std::string_view rest) {
    if (rest.starts_with("http://")) rest.remove_prefix(7);
    else if (rest.starts_with("https://")) rest.remove_prefix(8);
    std::string_view parts[3];
    for (auto& part : parts) {
        size_t slash = rest.find('/');
        part = rest.substr(0, slash);
        if (slash == std::string_view::npos) break;
        rest.remove_prefix(slash + 1);
    }
    return {parts[0], parts[1], parts[2]};
}
}  // namespace

Json SignatureTool::transformUrl(const std::string& url) {
    UrlParts parts = splitUrl(url);
    return Json{{"host", "http://" + std::string(parts.host)},
                {"group", std::string(parts.group)},
                {"action", std::string(parts.action)}};
}

std::string SignatureTool::cretaSignatureWithGroup(const std::string& group, const std::string& action,
                                                   const std::optional<std::string>& auth_token, double timestamp,
                                                   const std::string& api_key) {
    std::string text = auth_token.value_or("") + group + action + timestampText(timestamp) + api_key;
    return md5Hex(text);
}

std::string SignatureTool::createSignatureWithUrl(const std::string& url, const std::optional<std::string>& auth_token,
                                                  const std::string& api_key, double timestamp) {
    UrlParts parts = splitUrl(url);
    return cretaSignatureWithGroup(std::string(parts.group), std::string(parts.action), auth_token, timestamp, api_key);
}
