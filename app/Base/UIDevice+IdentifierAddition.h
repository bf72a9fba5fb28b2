#pragma once
// The client's device facts; the model tables and the keychain UUID are the foundation
// library's (UIDevice+VXCFIdentifier), shared here.

#include <optional>
#include <string>

namespace UIDevice_IdentifierAddition {
// The link-level address of "en0" as "XX:XX:XX:XX:XX:XX", or none.
std::optional<std::string> macaddress();
// MD5 of the MAC address followed by the bundle identifier. Without a MAC address the device
// UUID stands in, so devices never share one identifier.
std::string uniqueDeviceIdentifier();
std::string uniqueGlobalDeviceIdentifier();
std::optional<std::string> bundleSeedID();
std::string getUUIDFromKeyChain();
std::optional<std::string> getAnalyticsUDID();
std::string platformString();
std::string platformName();
bool isLowDevice();
// A phone (or an unknown idiom) whose main screen is exactly 320 × 568 points.
bool iphone5Screen();
bool isIos7();
}  // namespace UIDevice_IdentifierAddition
