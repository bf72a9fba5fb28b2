#pragma once
// Every pay request: a signed form POST to the pay host carrying the common fields and four
// headers (qvlthird, qvltoken, qvlapptype, qvlsign), its JSON reply read from the pay envelope;
// results come once, on the main thread. The pay login comes first for every endpoint but
// "auth/login" itself, coalesced over its waiters.

#include <functional>
#include <string>

#include "pay/sdk/network/VXPHTTPResult.h"
#include "platform/foundation/coding/Json.h"

using VXPHTTPResultBlock = std::function<void(const Ref<VXPHTTPResult>& result)>;

class VXPAPIManager {
public:
    static void POSTHttps(const std::string& url, const Json& parameter, VXPHTTPResultBlock result);
    static void POSTHttpsWithoutToken(const std::string& url, const Json& parameter, VXPHTTPResultBlock result);
    // Nothing once the pay login is usable, else the error that stopped it.
    static void loginComplition(std::function<void(const Ref<VXPError>&)> completion);

    // The four headers of a form `params` sent to `url`.
    static Json commonHeaderParamsWithPostParams(const Json& params, const std::string& url);
};
