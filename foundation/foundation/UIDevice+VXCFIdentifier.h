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
// The part of the app's keychain access group before the first ".".
std::optional<std::string> vxcf_bundleSeedID();
// The machine name ("hw.machine"), from the device settings.
std::string vxcf_platformString();
std::string vxcf_platformName();
std::string vxcf_platformName(const std::string& machine);
bool vxcf_isLowDevice();
bool vxcf_isLowDevice(const std::string& machine);
bool vxcf_isIos7();
}  // namespace UIDevice_VXCFIdentifier
