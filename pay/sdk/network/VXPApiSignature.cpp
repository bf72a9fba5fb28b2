#include "pay/sdk/network/VXPApiSignature.h"

#include <algorithm>
#include <vector>

#include "platform/foundation/Crypto.h"

namespace {
std::string percentEncoded(const std::string& text) {
    static const char* kHex = "0123456789ABCDEF";
    std::string out;
    for (unsigned char c : text) {
        bool unreserved = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' || c == '.' ||
                          c == '_' || c == '~';
        if (unreserved) {
            out += char(c);
        } else {
            out += '%';
            out += kHex[c >> 4];
            out += kHex[c & 15];
        }
    }
    return out;
}

// "pay/thirdPay" of "https://host/pay/thirdPay"; anything else stands as it is.
std::string endpointPath(const std::string& url) {
    for (const char* scheme : {"http://", "https://"}) {
        std::string prefix = scheme;
        if (url.rfind(prefix, 0) != 0) continue;
        size_t slash = url.find('/', prefix.size());
        if (slash == std::string::npos) return "";
        std::string path = url.substr(slash + 1);
        return path.substr(0, path.find_first_of("?#"));
    }
    return url;
}
}  // namespace

std::string VXPApiSignature::formText(const Json& value) {
    if (value.is_boolean()) return value.get<bool>() ? "1" : "0";
    if (value.is_number()) return NSNumberText(value);
    if (value.is_string()) return value.get<std::string>();
    return value.is_null() ? "" : value.dump();
}

std::string VXPApiSignature::signatureSource(const std::string& url, const Json& params, const std::string& payToken) {
    std::vector<std::pair<std::string, std::string>> items;
    if (params.is_object())
        for (auto it = params.begin(); it != params.end(); ++it) {
            if (it.key() == "pay_url") continue;
            std::string text = formText(it.value());
            items.push_back({it.key(), it.value().is_string() ? percentEncoded(text) : text});
        }
    items.push_back({"pay_url", percentEncoded(endpointPath(url))});
    std::sort(items.begin(), items.end());
    std::string joined;
    for (const auto& [name, value] : items) {
        if (!joined.empty()) joined += ",";
        joined += name + "#" + value;
    }
    return "token=" + payToken + ",values=" + joined;
}

std::string VXPApiSignature::signatureWithUrl(const std::string& url, const Json& params, const std::string& payToken,
                                              const std::string& appKey) {
    return md5Hex(md5Hex(signatureSource(url, params, payToken)) + "," + appKey);
}
