/*
 * Keeps JSON records in the keychain and one integer in the standard defaults. Record reads,
 * writes and removals first ask vxp_storeName for their scope, which is built from the id and role
 * held by VXPCustomData and from the stored environment. A change to any of the three therefore
 * makes the same calls address another item. The public record getters and setters differ only in
 * the service name they hand to readRecord and writeRecord.
 */
#include "pay/sdk/utils/NSUserDefaults+vxp.h"

#include "foundation/base/log/VXCFLog.h"
#include "pay/sdk/account/VXPCustomData.h"
#include "platform/foundation/storage/Keychain.h"
#include "platform/foundation/storage/NSUserDefaults.h"

namespace NSUserDefaults_vxp {
namespace {
constexpr const char* kDeployKey = "vxp_deployEnvType";

std::optional<Json> readRecord(const std::string& service) {
    auto scope = vxp_storeName();
    if (!scope) return std::nullopt;
    KeychainItem item;
    if (Keychain::shared()->copyMatching({service, *scope, std::nullopt}, &item) != errSecSuccess) return std::nullopt;
    // Exceptions are turned off here, so text that is not JSON yields a discarded value; that is
    // no object and ends as nullopt, just like a missing item.
    Json record = Json::parse(Keychain::text(item.data), nullptr, false);
    if (!record.is_object()) return std::nullopt;
    return record;
}

void writeRecord(const std::string& service, const Json& record) {
    auto scope = vxp_storeName();
    if (!scope) return;
    Bytes data = Keychain::bytes(record.dump());
    auto keychain = Keychain::shared();
    // Update comes first and add runs only when no item was found, so a repeated write replaces
    // the record.
    if (keychain->updateItem({service, *scope, std::nullopt}, data) == errSecItemNotFound)
        (void)keychain->addItem({service, *scope, "", data});
}
}  // namespace

long vxp_deployEnvType() { return NSUserDefaults::standardUserDefaults()->integerForKey(kDeployKey); }

void vxp_setDeployEnvType(long environment) {
    auto defaults = NSUserDefaults::standardUserDefaults();
    defaults->setInteger(environment, kDeployKey);
    defaults->synchronize();
}

std::optional<std::string> vxp_storeName() {
    auto data = VXPCustomData::shareInstance();
    if (data->userId.empty()) {
        VXCFLog::error("错误%s", "用户id不存在");
        return std::nullopt;
    }
    // User "42" with role 1 gets "42-1" in environment 0 and "42-1-2" in environment 2.
    std::string name = data->userId + "-" + std::to_string(data->userRole);
    if (long environment = vxp_deployEnvType(); environment != 0) name += "-" + std::to_string(environment);
    return name;
}

void vxp_removeAccountInfo() {
    if (auto scope = vxp_storeName()) (void)Keychain::shared()->deleteItem({"vxp_Account", *scope, std::nullopt});
}
void vxp_removeUserInfo() {
    if (auto scope = vxp_storeName()) (void)Keychain::shared()->deleteItem({"vxp_UserInfo", *scope, std::nullopt});
}
void vxp_setAccountInfo(const Json& record) { writeRecord("vxp_Account", record); }
std::optional<Json> vxp_AccountInfo() { return readRecord("vxp_Account"); }
void vxp_setUserInfo(const Json& record) { writeRecord("vxp_UserInfo", record); }
std::optional<Json> vxp_UserInfo() { return readRecord("vxp_UserInfo"); }
}  // namespace NSUserDefaults_vxp
