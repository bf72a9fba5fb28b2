#pragma once
// One HTTP cookie, with the attributes the platform's store keeps.
#include <optional>
#include <string>
#include "platform/foundation/time/NSDate.h"
#include "platform/foundation/NSObject.h"

class NSHTTPCookie : public NSObject {
public:
    std::string name;
    std::string value;
    // A leading "." lets every host under the domain receive it; without one only that host.
    std::string domain;
    std::string path = "/";
    std::optional<NSDate> expiresDate;  // none: a session cookie, gone when the process ends
    bool isSecure = false;              // sent over https only
    bool isHTTPOnly = false;            // hidden from page scripts

    Ref<NSHTTPCookie> copy() const;
    bool isSessionOnly() const { return !expiresDate.has_value(); }
    bool isExpired(NSDate now) const;
    // Whether a request to this host and path over this scheme carries the cookie.
    bool matches(const std::string& host, const std::string& path, bool secureScheme) const;
    // "name=value".
    std::string headerPair() const;

    // Parses one Set-Cookie field received from `host` for a request to `requestPath`.
    // None for a field without a name, or one whose Domain does not cover the host.
    static Ref<NSHTTPCookie> fromSetCookie(const std::string& field, const std::string& host, const std::string& requestPath,
                                           NSDate now);
};
