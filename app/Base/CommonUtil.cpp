#include "app/Base/CommonUtil.h"

#include <arpa/inet.h>
#include <ifaddrs.h>
#include <net/if.h>
#include <netinet/in.h>

#include "platform/foundation/Crypto.h"

std::string CommonUtil::md5(const std::string& text) { return md5Hex(text); }
std::string CommonUtil::sha1(const std::string& text) { return sha1Hex(text); }
std::string NSString_MD5::md5(const std::string& text) { return md5Hex(text); }

Json CommonUtil::getIPAddresses() {
    ifaddrs* list = nullptr;
    if (getifaddrs(&list) != 0) return Json();
    Json addresses = Json::object();
    for (ifaddrs* a = list; a; a = a->ifa_next) {
        if (!a->ifa_addr || !(a->ifa_flags & IFF_UP) || (a->ifa_flags & IFF_LOOPBACK)) continue;
        char buffer[INET6_ADDRSTRLEN] = {};
        const char* family = nullptr;
        if (a->ifa_addr->sa_family == AF_INET) {
            auto* in = reinterpret_cast<const sockaddr_in*>(a->ifa_addr);
            if (inet_ntop(AF_INET, &in->sin_addr, buffer, sizeof buffer)) family = "ipv4";
        } else if (a->ifa_addr->sa_family == AF_INET6) {
            auto* in6 = reinterpret_cast<const sockaddr_in6*>(a->ifa_addr);
            if (inet_ntop(AF_INET6, &in6->sin6_addr, buffer, sizeof buffer)) family = "ipv6";
        }
        if (family) addresses[std::string(a->ifa_name) + "/" + family] = std::string(buffer);
    }
    freeifaddrs(list);
    return addresses.empty() ? Json() : addresses;
}

std::string CommonUtil::getIPAddress(bool preferIPv4) { return getIPAddress(preferIPv4, getIPAddresses()); }

std::string CommonUtil::getIPAddress(bool preferIPv4, const Json& addresses) {
    static const char* const v4First[] = {"en0/ipv4", "en0/ipv6", "pdp_ip0/ipv4", "pdp_ip0/ipv6"};
    static const char* const v6First[] = {"en0/ipv6", "en0/ipv4", "pdp_ip0/ipv6", "pdp_ip0/ipv4"};
    for (const char* key : preferIPv4 ? v4First : v6First)
        if (auto address = jsonAsText(jsonValue(addresses, key))) return *address;
    return "0.0.0.0";
}
