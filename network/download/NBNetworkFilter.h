#pragma once
// The download layer's common parameters and signature, laid under each request's own.

#include "network/download/QFNetworkFilter.h"

class NBNetworkFilter : public QFNetworkFilter {
public:
    static Json commonParametersWithFullUrl(const std::string& fullUrl);
    std::optional<Json> filterParameter(const Json& parameters, const std::string& fullUrl, QFNetworkRequest& request) override;
    // The URL is on the host of the layer's base URL (or no base URL is set).
    static bool isAPIRequest(const std::string& fullUrl);
    // Token, every non-empty path component, the timestamp text and the signing constant.
    static std::string signatureText(const std::optional<std::string>& token, const std::string& fullUrl,
                                     const std::string& timestamp);
};
