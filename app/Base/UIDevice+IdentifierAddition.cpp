#include "app/Base/UIDevice+IdentifierAddition.h"

#include <fmt/format.h>
#include <net/if.h>
#include <sys/ioctl.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cstring>

#include "app/Base/CommonUtil.h"
#include "app/Base/UUIDHelper.h"
#include "foundation/foundation/UIDevice+VXCFIdentifier.h"
#include "platform/foundation/NSLog.h"
#include "platform/foundation/Settings.h"

namespace UIDevice_IdentifierAddition {

std::optional<std::string> macaddress() {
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

std::string uniqueDeviceIdentifier() {
    std::string bundle = Settings::shared()->string("bundle.identifier");
    auto mac = macaddress();
    return CommonUtil::md5((mac ? *mac : UUIDHelper::getUUIDFromKeyChain()) + bundle);
}

std::string uniqueGlobalDeviceIdentifier() { return UUIDHelper::getUUIDFromKeyChain(); }
std::optional<std::string> bundleSeedID() { return UUIDHelper::getBundleSeedID(); }
std::string getUUIDFromKeyChain() { return UUIDHelper::getUUIDFromKeyChain(); }
std::optional<std::string> getAnalyticsUDID() {
    auto udid = UUIDHelper::getAnalyticsUDID();
    if (udid) NSLog("{}", *udid);
    return udid;
}
std::string platformString() { return UIDevice_VXCFIdentifier::vxcf_platformString(); }
std::string platformName() { return UIDevice_VXCFIdentifier::vxcf_platformName(); }
bool isLowDevice() { return UIDevice_VXCFIdentifier::vxcf_isLowDevice(); }
bool isIos7() { return UIDevice_VXCFIdentifier::vxcf_isIos7(); }

bool iphone5Screen() {
    auto settings = Settings::shared();
    std::string model = settings->string("device.model", "iPhone");
    bool phone = model.empty() || model.rfind("iPhone", 0) == 0 || model.rfind("iPod", 0) == 0;
    // "device.screen" is "<width>x<height>@<scale>".
    std::string screen = settings->string("device.screen");
    return phone && screen.rfind("320x568@", 0) == 0;
}

}  // namespace UIDevice_IdentifierAddition
