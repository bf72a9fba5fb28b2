#pragma once
// The user-defaults keys of the IM library, over the platform's standard defaults; every
// write is flushed at once.

#include <optional>
#include <string>

namespace IMDefaults {
std::optional<std::string> string(const std::string& key);
void setString(const std::string& key, const std::string& value);
void remove(const std::string& key);

// NSUserDefaults(Device) / NSUserDefaults(IMSDK).
std::string deviceString();
std::optional<std::string> getSavedIMSDKVersion();
void saveIMSDKVersion(const std::string& version);
}  // namespace IMDefaults
