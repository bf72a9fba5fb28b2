#include "foundation/common/detail/ActionRouter.h"

#include "foundation/common/detail/PlatformLog.h"
#include "platform/foundation/text/NSString.h"

namespace detail {

std::optional<Json> parseRouterQuery(const std::string& query) {
    Json params = Json::object();
    bool taken = false;
    size_t start = 0;
    while (start <= query.size()) {
        size_t amp = query.find('&', start);
        std::string piece = query.substr(start, amp == std::string::npos ? std::string::npos : amp - start);
        start = amp == std::string::npos ? query.size() + 1 : amp + 1;
        size_t eq = piece.find('=');
        if (eq != std::string::npos && piece.find('=', eq + 1) != std::string::npos) continue;
        auto key = NSString_stringByRemovingPercentEncoding(eq == std::string::npos ? piece : piece.substr(0, eq));
        if (!key) continue;
        Json value = nullptr;
        if (eq != std::string::npos) {
            auto decoded = NSString_stringByRemovingPercentEncoding(piece.substr(eq + 1));
            if (decoded && !decoded->empty()) value = *decoded;
        }
        params[*key] = value;
        taken = true;
    }
    if (!taken) return std::nullopt;
    return params;
}

void logMatchFailure() { platformLog("匹配失败"); }

void logNoListener(const std::string& action) { platformLog("action " + action + " not run: no listener"); }

}  // namespace detail

#include "platform/foundation/NSURL.h"

namespace detail {
RouterURL routerURL(const Ref<NSURL>& url) {
    RouterURL parts;
    if (!url->scheme().empty()) parts.scheme = url->scheme();
    std::string host = url->host();
    if (!host.empty()) parts.host = host;
    parts.path = url->path();
    parts.query = url->query();
    return parts;
}
}  // namespace detail
