#include "foundation/base/NSString+VXCFVersion.h"

#include <cstdlib>
#include <vector>

namespace NSString_VXCFVersion {
namespace {
std::vector<long long> components(const std::string& version) {
    std::vector<long long> out;
    size_t start = 0;
    while (true) {
        size_t dot = version.find('.', start);
        std::string part = version.substr(start, dot == std::string::npos ? std::string::npos : dot - start);
        out.push_back(std::strtoll(part.c_str(), nullptr, 10));
        if (dot == std::string::npos) break;
        start = dot + 1;
    }
    return out;
}
}  // namespace

int64_t VXCF_compareToVersion(const std::string& version, const std::string& other) {
    if (version == other) return 0;
    auto a = components(version), b = components(other);
    size_t n = std::max(a.size(), b.size());
    for (size_t i = 0; i < n; ++i) {
        long long x = i < a.size() ? a[i] : 0, y = i < b.size() ? b[i] : 0;
        if (x != y) return x < y ? -1 : 1;
    }
    return 0;
}
bool VXCF_isOlderThanVersion(const std::string& v, const std::string& o) { return VXCF_compareToVersion(v, o) == -1; }
bool VXCF_isNewerThanVersion(const std::string& v, const std::string& o) { return VXCF_compareToVersion(v, o) == 1; }
bool VXCF_isEqualToVersion(const std::string& v, const std::string& o) { return VXCF_compareToVersion(v, o) == 0; }
bool VXCF_isEqualOrOlderThanVersion(const std::string& v, const std::string& o) { return VXCF_compareToVersion(v, o) != 1; }
bool VXCF_isEqualOrNewerThanVersion(const std::string& v, const std::string& o) { return VXCF_compareToVersion(v, o) != -1; }
}  // namespace NSString_VXCFVersion
