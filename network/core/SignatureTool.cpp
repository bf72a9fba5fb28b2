#include "network/core/SignatureTool.h"

#include <fmt/format.h>

#include "platform/foundation/Crypto.h"
#include "platform/foundation/Settings.h"

std::string SignatureTool::applicationSigningKey() { return Settings::shared()->string("network.signatureKey"); }

std::string SignatureTool::timestampText(double timestamp) { return fmt::format("{:.0f}", timestamp); }

Json SignatureTool::transformUrl(const std::string& url) {
    std::string rest = url;
    if (rest.rfind("http://", 0) == 0) rest = rest.substr(7);
    else if (rest.rfind("https://", 0) == 0) rest = rest.substr(8);
    std::vector<std::string> parts;
    size_t start = 0;
    for (;;) {
        size_t slash = rest.find('/', start);
        parts.push_back(rest.substr(start, slash == std::string::npos ? std::string::npos : slash - start));
        if (slash == std::string::npos) break;
        start = slash + 1;
    }
    auto part = [&](size_t i) { return i < parts.size() ? parts[i] : std::string(); };
    return Json{{"host", "http://" + part(0)}, {"group", part(1)}, {"action", part(2)}};
}

std::string SignatureTool::cretaSignatureWithGroup(const std::string& group, const std::string& action,
                                                   const std::optional<std::string>& auth_token, double timestamp,
                                                   const std::string& api_key) {
    std::string text = auth_token.value_or("") + group + action + timestampText(timestamp) + api_key;
    return md5Hex(text);
}

std::string SignatureTool::createSignatureWithUrl(const std::string& url,
                                                  const std::optional<std::string>& auth_token,
                                                  const std::string& api_key, double timestamp) {
    Json parts = transformUrl(url);
    return cretaSignatureWithGroup(jsonString(parts, "group"), jsonString(parts, "action"), auth_token, timestamp,
                                   api_key);
}
