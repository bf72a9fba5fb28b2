/*
 * Finds or makes the device's UUID and wraps the analytics id as JSON. The UUID comes from the
 * shared keychain item when an access group can be formed, otherwise from a private item created
 * on first use; a reset removes both.
 */
#include "app/UUIDHelper.h"

#include "foundation/foundation/UIDevice+VXCFIdentifier.h"
#include "platform/foundation/Json.h"
#include "platform/foundation/Keychain.h"
#include "platform/foundation/NSUUID.h"
#include "platform/foundation/Settings.h"

namespace {
// The app's own item, used only when the shared group is unknown.
KeychainQuery privateQuery() {
    return KeychainQuery{Settings::shared()->string("keychain.uuidService"), "VXUUID", std::nullopt};
}
}  // namespace

std::optional<std::string> UUIDHelper::getBundleSeedID() { return UIDevice_VXCFIdentifier::vxcf_bundleSeedID(); }

std::optional<std::string> UUIDHelper::getAccessGroup() {
    auto seed = getBundleSeedID();
    if (!seed) return std::nullopt;
    return *seed + ".family";
}

std::string UUIDHelper::gen_uuid() { return NSUUID::UUID().UUIDString(); }

std::string UUIDHelper::getUUIDFromKeyChain() {
    if (getAccessGroup()) return UIDevice_VXCFIdentifier::vxcf_getUUIDFromKeyChain();
    auto keychain = Keychain::shared();
    KeychainItem found;
    // An item with empty data counts as missing and leads to a new id.
    if (keychain->copyMatching(privateQuery(), &found) == errSecSuccess && !found.data.empty())
        return Keychain::text(found.data);
    std::string uuid = gen_uuid();
    KeychainQuery q = privateQuery();
    // An item with empty data may still hold this service and account, so it is removed before the
    // add.
    keychain->deleteItem(q);
    keychain->addItem(KeychainItem{q.service, q.account, "", Keychain::bytes(uuid)});
    return uuid;
}

void UUIDHelper::resetUUIDFromKeyChain() {
    // Both items go, whichever is in use, so the old id can't return if the group becomes known or
    // unknown later.
    UIDevice_VXCFIdentifier::vxcf_resetUUIDFromKeyChain();
    Keychain::shared()->deleteItem(privateQuery());
}

std::optional<std::string> UUIDHelper::getAnalyticsUDID() {
    std::string oid = Settings::shared()->string("analytics.openUDID");
    if (oid.empty()) return std::nullopt;
    return NSJSONSerialization::dataWithJSONObject(Json{{"oid", oid}}, NSJSONWritingPrettyPrinted);
}
