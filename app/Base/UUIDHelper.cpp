#include "app/Base/UUIDHelper.h"

#include "foundation/foundation/UIDevice+VXCFIdentifier.h"
#include "platform/foundation/Json.h"
#include "platform/foundation/NSUUID.h"
#include "platform/foundation/Settings.h"

std::optional<std::string> UUIDHelper::getBundleSeedID() { return UIDevice_VXCFIdentifier::vxcf_bundleSeedID(); }

std::optional<std::string> UUIDHelper::getAccessGroup() {
    auto seed = getBundleSeedID();
    if (!seed) return std::nullopt;
    return *seed + ".family";
}

std::string UUIDHelper::gen_uuid() { return NSUUID::UUID().UUIDString(); }

// One id for the whole client: the foundation library keeps it (in the shared group, or the app's own
// item when the group is unknown), so the request log and the requests name the same device.
std::string UUIDHelper::getUUIDFromKeyChain() { return UIDevice_VXCFIdentifier::vxcf_getUUIDFromKeyChain(); }

void UUIDHelper::resetUUIDFromKeyChain() { UIDevice_VXCFIdentifier::vxcf_resetUUIDFromKeyChain(); }

std::optional<std::string> UUIDHelper::getAnalyticsUDID() {
    std::string oid = Settings::shared()->string("analytics.openUDID");
    if (oid.empty()) return std::nullopt;
    return NSJSONSerialization::dataWithJSONObject(Json{{"oid", oid}}, NSJSONWritingPrettyPrinted);
}
