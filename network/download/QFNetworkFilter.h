#pragma once
// The request filter of the download layer; both calls are optional (no value: not answered).

#include <optional>
#include <string>

#include "platform/foundation/coding/Json.h"

class QFNetworkRequest;

class QFNetworkFilter {
public:
    virtual ~QFNetworkFilter() = default;
    virtual std::optional<std::string> filterUrl(const std::string& url, QFNetworkRequest& request) {
        (void)url, (void)request;
        return std::nullopt;
    }
    virtual std::optional<Json> filterParameter(const Json& parameters, const std::string& fullUrl, QFNetworkRequest& request) {
        (void)parameters, (void)fullUrl, (void)request;
        return std::nullopt;
    }
};
