#include "foundation/base/UIDevice+VXCFIdentifier.h"

#include <fmt/format.h>
#include <net/if.h>
#include <sys/ioctl.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cstdlib>
#include <cstring>
#include <map>
#include <mutex>
#include <set>

#include "foundation/base/NSString+VXCFMD5.h"
#include "platform/foundation/coding/Json.h"
#include "platform/foundation/storage/Keychain.h"
#include "platform/foundation/NSLog.h"
#include "platform/foundation/NSUUID.h"
#include "platform/foundation/storage/Settings.h"
#include "platform/uikit/UIDevice.h"

namespace UIDevice_VXCFIdentifier {
namespace {
constexpr const char* kAccount = "VXUUID";

std::optional<std::string> accessGroup() {
    auto seed = vxcf_bundleSeedID();
    if (!seed) return std::nullopt;
    return *seed + ".family";
}

// In the shared group when it is known, else in the app's own item: one id per install either way.
KeychainQuery uuidQuery(const std::optional<std::string>& group) {
    static const SettingText service("keychain.uuidService");
    return KeychainQuery{service.get(), kAccount, group};
}
}  // namespace

std::optional<std::string> vxcf_bundleSeedID() {
    // The seed is the app's own and does not change while it runs, but every request asks for it
    // (twice): the probe is made once per keychain and app group, and again after a failure.
    static std::mutex mutex;
    static std::string knownFor, knownSeed;
    const std::string keychainKey = Keychain::appKeychainPath() + '\n' + Keychain::defaultAccessGroup();
    {
        std::lock_guard lock(mutex);
        if (!knownSeed.empty() && knownFor == keychainKey) return knownSeed;
    }
    const KeychainQuery probe{"", "bundleSeedID", std::nullopt};
    auto keychain = Keychain::shared();
    KeychainItem found;
    OSStatus status = keychain->copyMatching(probe, &found);
    if (status == errSecItemNotFound) {
        status = keychain->addItem(KeychainItem{"", "bundleSeedID", "", {}});
        if (status == errSecSuccess) status = keychain->copyMatching(probe, &found);
    }
    std::string seed = status == errSecSuccess ? found.accessGroup.substr(0, found.accessGroup.find('.')) : "";
    std::lock_guard lock(mutex);
    knownFor = keychainKey;
    knownSeed = seed;
    if (seed.empty()) return std::nullopt;
    return seed;
}

std::string vxcf_getUUIDFromKeyChain() {
    const KeychainQuery q = uuidQuery(accessGroup());
    auto keychain = Keychain::shared();
    KeychainItem found;
    if (keychain->copyMatching(q, &found) == errSecSuccess && !found.data.empty()) return Keychain::text(found.data);
    // A missing UUID is always the identifier for the vendor (a random UUID kept per install).
    std::string uuid = UIDevice::currentDevice()->identifierForVendor();
    if (keychain->updateItem(q, Keychain::bytes(uuid)) != errSecSuccess)
        keychain->addItem(KeychainItem{q.service, q.account, q.accessGroup.value_or(""), Keychain::bytes(uuid)});
    return uuid;
}

std::string vxcf_uniqueGlobalDeviceIdentifier() { return vxcf_getUUIDFromKeyChain(); }

void vxcf_resetUUIDFromKeyChain() { Keychain::shared()->deleteItem(uuidQuery(accessGroup())); }

std::string vxcf_platformString() { return Settings::shared()->string("device.machine", "iPhone8,1"); }

std::string vxcf_platformName(const std::string& machine) {
    static const std::map<std::string, std::string> names = {
        {"iPhone1,1", "iPhone 1G"},
        {"iPhone1,2", "iPhone 3G"},
        {"iPhone2,1", "iPhone 3GS"},
        {"iPhone3,1", "iPhone 4"},
        {"iPhone4,1", "iPhone 4S"},
        {"iPhone5,1", "iPhone 5(AT&T)"},
        {"iPhone5,2", "iPhone 5(GSM/CDMA)"},
        {"iPhone3,2", "Verizon iPhone 4"},
        {"iPod1,1", "iPod Touch 1G"},
        {"iPod2,1", "iPod Touch 2G"},
        {"iPod3,1", "iPod Touch 3G"},
        {"iPod4,1", "iPod Touch 4G"},
        {"iPod5,1", "iPod Touch 5G"},
        {"iPad1,1", "iPad"},
        {"iPad2,1", "iPad 2 (WiFi)"},
        {"iPad2,2", "iPad 2 (GSM)"},
        {"iPad2,3", "iPad 2 (CDMA)"},
        {"iPad2,5", "iPad Mini (WiFi)"},
        {"iPad2,6", "iPad Mini (GSM)"},
        {"iPad2,7", "iPad Mini (CDMA)"},
        {"iPad3,1", "iPad 3 (WiFi)"},
        {"iPad3,2", "iPad 3 (GSM)"},
        {"iPad3,3", "iPad 3 (CDMA)"},
        {"iPad3,4", "iPad 4 (WiFi)"},
        {"iPad3,5", "iPad 4 (GSM)"},
        {"iPad3,6", "iPad 4 (CDMA)"},
        {"i386", "Simulator"},
        {"x86_64", "Simulator"},
    };
    auto it = names.find(machine);
    return it == names.end() ? "unknow" : it->second;
}
std::string vxcf_platformName() { return vxcf_platformName(vxcf_platformString()); }

bool vxcf_isLowDevice(const std::string& machine) {
    static const std::set<std::string> low = {"iPhone1,1", "iPhone1,2", "iPhone2,1", "iPhone3,1", "iPhone3,2", "iPod1,1",
                                              "iPod2,1",   "iPod3,1",   "iPod4,1",   "iPad1,1",   "iPad2,1",   "iPad2,2",
                                              "iPad2,3",   "iPad3,1",   "iPad3,2",   "iPad3,3"};
    return low.count(machine) > 0;
}
bool vxcf_isLowDevice() { return vxcf_isLowDevice(vxcf_platformString()); }

std::optional<std::string> vxcf_macaddress() {
    if (if_nametoindex("en0") == 0) {
        NSLog("Error: if_nametoindex error");
        return std::nullopt;
    }
    int fd = socket(AF_INET, SOCK_DGRAM, 0);
    if (fd < 0) {
        NSLog("Error: sysctl, take 1");
        return std::nullopt;
    }
    ifreq request{};
    std::strncpy(request.ifr_name, "en0", IFNAMSIZ - 1);
    int result = ioctl(fd, SIOCGIFHWADDR, &request);
    close(fd);
    if (result != 0) {
        NSLog("Error: sysctl, take 2");
        return std::nullopt;
    }
    auto* b = reinterpret_cast<const unsigned char*>(request.ifr_hwaddr.sa_data);
    return fmt::format("{:02X}:{:02X}:{:02X}:{:02X}:{:02X}:{:02X}", b[0], b[1], b[2], b[3], b[4], b[5]);
}

std::string vxcf_uniqueDeviceIdentifier() {
    auto mac = vxcf_macaddress();
    std::string text = (mac ? *mac : vxcf_getUUIDFromKeyChain()) + Settings::shared()->string("bundle.identifier");
    return NSString_VXCFMD5::vxcf_stringFromMD5(text).value_or("");
}

std::optional<std::string> analyticsUDIDText() {
    static const SettingText openUDID("analytics.openUDID");
    std::string oid = openUDID.get();
    if (oid.empty()) return std::nullopt;
    return NSJSONSerialization::dataWithJSONObject(Json{{"oid", oid}}, NSJSONWritingPrettyPrinted);
}

std::optional<std::string> vxcf_getAnalyticsUDID() {
    auto udid = analyticsUDIDText();
    if (udid) NSLog("{}", *udid);
    return udid;
}

bool vxcf_iphone5Screen() {
    auto settings = Settings::shared();
    std::string model = settings->string("device.model", "iPhone");
    bool phone = model.empty() || model.rfind("iPhone", 0) == 0 || model.rfind("iPod", 0) == 0;
    // "device.screen" is "<width>x<height>@<scale>".
    return phone && settings->string("device.screen").rfind("320x568@", 0) == 0;
}

bool vxcf_isIos7() { return std::atof(Settings::shared()->string("device.systemVersion").c_str()) >= 7; }
}  // namespace UIDevice_VXCFIdentifier
