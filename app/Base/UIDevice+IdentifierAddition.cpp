#include "app/Base/UIDevice+IdentifierAddition.h"

#include "app/Base/CommonUtil.h"
#include "app/Base/UUIDHelper.h"
#include "foundation/base/UIDevice+VXCFIdentifier.h"
#include "platform/foundation/storage/Settings.h"

namespace UIDevice_IdentifierAddition {

std::optional<std::string> macaddress() { return UIDevice_VXCFIdentifier::vxcf_macaddress(); }

std::string uniqueDeviceIdentifier() {
    std::string bundle = Settings::shared()->string("bundle.identifier");
    auto mac = macaddress();
    return CommonUtil::md5((mac ? *mac : UUIDHelper::getUUIDFromKeyChain()) + bundle);
}

std::string uniqueGlobalDeviceIdentifier() { return UUIDHelper::getUUIDFromKeyChain(); }
std::optional<std::string> bundleSeedID() { return UUIDHelper::getBundleSeedID(); }
std::string getUUIDFromKeyChain() { return UUIDHelper::getUUIDFromKeyChain(); }
std::optional<std::string> getAnalyticsUDID() { return UIDevice_VXCFIdentifier::vxcf_getAnalyticsUDID(); }
std::string platformString() { return UIDevice_VXCFIdentifier::vxcf_platformString(); }
std::string platformName() { return UIDevice_VXCFIdentifier::vxcf_platformName(); }
bool isLowDevice() { return UIDevice_VXCFIdentifier::vxcf_isLowDevice(); }
bool isIos7() { return UIDevice_VXCFIdentifier::vxcf_isIos7(); }

bool iphone5Screen() { return UIDevice_VXCFIdentifier::vxcf_iphone5Screen(); }

}  // namespace UIDevice_IdentifierAddition
