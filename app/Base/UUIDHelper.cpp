#include "app/Base/UUIDHelper.h"

#include "foundation/base/UIDevice+VXCFIdentifier.h"
#include "platform/foundation/NSUUID.h"
#include "platform/uikit/UIDevice.h"

std::optional<std::string> UUIDHelper::getBundleSeedID() { return UIDevice_VXCFIdentifier::vxcf_bundleSeedID(); }

std::optional<std::string> UUIDHelper::getAccessGroup() {
    auto seed = getBundleSeedID();
    if (!seed) return std::nullopt;
    return *seed + ".family";
}

std::string UUIDHelper::gen_uuid() {
    if (UIDevice_VXCFIdentifier::vxcf_isIos7()) return UIDevice::currentDevice()->identifierForVendor();
    return NSUUID::UUID().UUIDString();
}

// One id for the whole client: the foundation library keeps it (in the shared group, or the app's own
// item when the group is unknown), so the request log and the requests name the same device.
std::string UUIDHelper::getUUIDFromKeyChain() { return UIDevice_VXCFIdentifier::vxcf_getUUIDFromKeyChain(); }

void UUIDHelper::resetUUIDFromKeyChain() { UIDevice_VXCFIdentifier::vxcf_resetUUIDFromKeyChain(); }

std::optional<std::string> UUIDHelper::getAnalyticsUDID() { return UIDevice_VXCFIdentifier::analyticsUDIDText(); }
