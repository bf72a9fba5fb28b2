#include "network/download/NBNetworkFilter.h"

#include <fmt/format.h>

#include "app/Base/UUIDHelper.h"
#include "app/Base/UserDefaultTool.h"
#include "network/core/SignatureTool.h"
#include "network/download/QFNetworkConfig.h"
#include "platform/foundation/Crypto.h"
#include "platform/foundation/storage/NSBundle.h"
#include "platform/foundation/time/NSDate.h"
#include "platform/foundation/NSURL.h"
#include "platform/foundation/storage/Settings.h"

namespace {
// Seconds from 1970 to the platform's reference date, 1 January 2001 00:00 UTC.
constexpr double kReferenceDateOffset = 978307200;
}  // namespace

std::string NBNetworkFilter::signatureText(const std::optional<std::string>& token, const std::string& fullUrl,
                                           const std::string& timestamp) {
    std::string pathText;
    if (auto url = NSURL::URLWithString(fullUrl)) {
        std::string path = url->path();
        size_t start = 0;
        while (start <= path.size()) {
            size_t slash = path.find('/', start);
            pathText += path.substr(start, slash == std::string::npos ? std::string::npos : slash - start);
            if (slash == std::string::npos) break;
            start = slash + 1;
        }
    }
    return token.value_or("") + pathText + timestamp + SignatureTool::applicationSigningKey();
}

Json NBNetworkFilter::commonParametersWithFullUrl(const std::string& fullUrl) {
    auto store = UserDefaultTool::shareInstance();
    std::string timestamp = fmt::format("{:.0f}", NSDate::date().timeIntervalSince1970() - kReferenceDateOffset);
    auto token = store->getAuth_token();
    std::string uuid = UUIDHelper::getUUIDFromKeyChain();
    Json p = Json::object();
    if (!fullUrl.empty()) p["signature"] = md5Hex(signatureText(token, fullUrl, timestamp));
    p["timestamp"] = timestamp;
    Json version = NSBundle::mainBundle()->objectForInfoDictionaryKey("CFBundleShortVersionString");
    if (version.is_string()) p["version"] = version;
    auto setText = [&](const char* key, const std::string& v) {
        if (!v.empty()) p[key] = v;
    };
    setText("platform", Settings::shared()->string("device.model"));
    setText("os", Settings::shared()->string("device.systemVersion"));
    setText("uuid", uuid);
    setText("channel", jsonText(store->appInfo(), "channel"));
    if (token) p["auth_token"] = *token;
    p["qid"] = md5Hex(uuid + timestamp);
    return p;
}

bool NBNetworkFilter::isAPIRequest(const std::string& fullUrl) {
    auto base = NSURL::URLWithString(QFNetworkConfig::sharedInstance()->baseUrl);
    if (!base || base->host().empty()) return true;  // no API host known: every request is one
    auto url = NSURL::URLWithString(fullUrl);
    auto origin = [](const Ref<NSURL>& u) {
        return u->scheme() + "://" + u->host() + ":" + std::to_string(u->port().value_or(-1));
    };
    return url && origin(url) == origin(base);
}

std::optional<Json> NBNetworkFilter::filterParameter(const Json& parameters, const std::string& fullUrl, QFNetworkRequest&) {
    // The token and the signature go to the API host only, never to a file host.
    if (!isAPIRequest(fullUrl)) return std::nullopt;
    Json result = commonParametersWithFullUrl(fullUrl);
    if (parameters.is_object())
        for (auto it = parameters.begin(); it != parameters.end(); ++it) result[it.key()] = it.value();
    return result;
}
