#pragma once
// The device identity of the maker's foundation library: one durable device UUID in the
// keychain item (service = setting "keychain.uuidService", account "VXUUID", access group
// "<bundle seed id>.family") that the maker's apps share, plus the model tables.

#include <optional>
#include <string>

namespace UIDevice_VXCFIdentifier {
// The device UUID, made and stored on first use; the same text on every later call.
std::string vxcf_uniqueGlobalDeviceIdentifier();
std::string vxcf_getUUIDFromKeyChain();
void vxcf_resetUUIDFromKeyChain();
// The part before the first "." of the access group of the probe item (generic password,
// account "bundleSeedID", empty service), added when missing; nothing when it cannot be had.
std::optional<std::string> vxcf_bundleSeedID();
// The link-level address of "en0" as "XX:XX:XX:XX:XX:XX", or none.
std::optional<std::string> vxcf_macaddress();
// MD5 of the MAC address followed by the bundle identifier. Without a MAC address the device
// UUID stands in, so devices never share one identifier.
std::string vxcf_uniqueDeviceIdentifier();
// {"oid": <the analytics SDK's device id>} as pretty-printed JSON text; also written to the log.
std::optional<std::string> vxcf_getAnalyticsUDID();
// The same text without the log line (the request layer sends it with every request).
std::optional<std::string> analyticsUDIDText();
// A phone (or an unknown idiom) whose main screen is exactly 320 × 568 points.
bool vxcf_iphone5Screen();
// The machine name ("hw.machine"), from the device settings.
std::string vxcf_platformString();
std::string vxcf_platformName();
std::string vxcf_platformName(const std::string& machine);
bool vxcf_isLowDevice();
bool vxcf_isLowDevice(const std::string& machine);
bool vxcf_isIos7();
}  // namespace UIDevice_VXCFIdentifier
