#pragma once
// Reads a reply as JSON the way the client's HTTP package does: a success only for a 2xx
// status, an accepted content type and a body that parses; keys whose value is null are
// removed from every object at any depth.
#include <set>
#include <string>
#include "platform/foundation/coding/Json.h"
#include "platform/net/HTTPRequest.h"

struct HTTPJSONResult {
    Json object;         // null for an empty body
    Ref<NSError> error;  // none on success
    bool ok() const { return !error; }
};

class HTTPJSONResponseSerializer {
public:
    std::set<std::string> acceptableContentTypes{"application/json", "text/json", "text/javascript", "text/plain"};
    bool removesKeysWithNullValues = true;

    HTTPJSONResult read(const HTTPResponse& response) const;
    static Json removingNulls(const Json& value);
};
