#pragma once
// The request signature: MD5 over token, group, action, whole-second timestamp and the
// application signing constant, so the server can check a request names its own endpoint.

#include <optional>
#include <string>

#include "platform/foundation/coding/Json.h"

class SignatureTool {
public:
    static std::string createSignatureWithUrl(const std::string& url, const std::optional<std::string>& auth_token,
                                              const std::string& api_key, double timestamp);
    static std::string cretaSignatureWithGroup(const std::string& group, const std::string& action,
                                               const std::optional<std::string>& auth_token, double timestamp,
                                               const std::string& api_key);
    // {"host": "http://<host>", "group": …, "action": …}; missing parts are empty texts.
    static Json transformUrl(const std::string& url);
    // The constant shared with the server (a setting).
    static std::string applicationSigningKey();
    // "%.0f" of a time in seconds: whole seconds, rounded.
    static std::string timestampText(double timestamp);
};
