#pragma once
// Digests and the device's IP addresses.

#include <string>

#include "platform/foundation/coding/Json.h"

class CommonUtil {
public:
    // 32 / 40 lower-case hex digits of the text's UTF-8 bytes.
    static std::string md5(const std::string& text);
    static std::string sha1(const std::string& text);
    // "<interface>/ipv4" or "<interface>/ipv6" → address, for interfaces that are up and not
    // loopback; null when there is none. A later address of the same interface and family wins.
    static Json getIPAddresses();
    // The first of en0 / pdp_ip0 in the preferred family order, or "0.0.0.0".
    static std::string getIPAddress(bool preferIPv4);
    static std::string getIPAddress(bool preferIPv4, const Json& addresses);
};

namespace NSString_MD5 {
std::string md5(const std::string& text);
}  // namespace NSString_MD5
