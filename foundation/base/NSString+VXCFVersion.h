#pragma once
// Dotted version comparison: components compared as numbers, a missing one counts as 0.

#include <cstdint>
#include <string>

namespace NSString_VXCFVersion {
// -1 when `version` is older than `other`, 0 when equal, 1 when newer.
int64_t VXCF_compareToVersion(const std::string& version, const std::string& other);
bool VXCF_isOlderThanVersion(const std::string& version, const std::string& other);
bool VXCF_isNewerThanVersion(const std::string& version, const std::string& other);
bool VXCF_isEqualToVersion(const std::string& version, const std::string& other);
bool VXCF_isEqualOrOlderThanVersion(const std::string& version, const std::string& other);
bool VXCF_isEqualOrNewerThanVersion(const std::string& version, const std::string& other);
}  // namespace NSString_VXCFVersion
