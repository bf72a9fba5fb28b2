#include "app/UUIDHelper.h"

#include "foundation/foundation/UIDevice+VXCFIdentifier.h"
#include "platform/foundation/Json.h"
#include "platform/foundation/Settings.h"

std::string UUIDHelper::getUUIDFromKeyChain() { return UIDevice_VXCFIdentifier::vxcf_getUUIDFromKeyChain(); }

void UUIDHelper::resetUUIDFromKeyChain() { UIDevice_VXCFIdentifier::vxcf_resetUUIDFromKeyChain(); }

std::optional<std::string> UUIDHelper::getAnalyticsUDID() {
    std::string oid = Settings::shared()->string("analytics.openUDID");
    if (oid.empty()) return std::nullopt;
    return NSJSONSerialization::dataWithJSONObject(Json{{"oid", oid}}, NSJSONWritingPrettyPrinted);
}
