/*
 * Keeps the pay login and the account's personal record in the user defaults, and the password
 * flags and coin balance in memory only. loginAndUpdateCache stores the login, updateWithAddtional
 * the personal record and the flags; both ignore data whose token is not the host's current
 * appAuthToken in VXPCustomData. The getters read the stored records, so they follow a write at
 * once.
 */
#include "pay/sdk/account/VXPAccountManager.h"

#include "foundation/base/log/VXCFLog.h"
#include "pay/sdk/account/VXPCustomData.h"
#include "pay/sdk/utils/NSUserDefaults+vxp.h"
#include "platform/foundation/time/NSDate.h"

namespace {
constexpr const char* kAccountService = "vxp_Account";
constexpr const char* kUserInfoService = "vxp_UserInfo";
// In seconds: a login with expireTime 10000 stops counting as valid once the clock reaches 9700.
constexpr double kExpiryMargin = 300;

// A string or a number as text; anything else gives nothing.
std::optional<std::string> lenientText(const Json& value) {
    // Booleans, null, arrays and objects count as absent, so they are not stored as text.
    if (value.is_string() || value.is_number()) return jsonAsText(value);
    return std::nullopt;
}
}  // namespace

Ref<VXPAccountManager> VXPAccountManager::shareInstance() { return Singletons::shared<VXPAccountManager>(); }

std::optional<std::string> VXPAccountManager::userScopeName() { return NSUserDefaults_vxp::vxp_storeName(); }

// A missing record reads as an empty object, so callers need no null check. Any service name but
// kAccountService means the personal record.
Json VXPAccountManager::read(const std::string& service) {
    auto record = service == kAccountService ? NSUserDefaults_vxp::vxp_AccountInfo() : NSUserDefaults_vxp::vxp_UserInfo();
    return record.value_or(Json::object());
}

void VXPAccountManager::write(const std::string& service, const Json& record) {
    if (service == kAccountService) NSUserDefaults_vxp::vxp_setAccountInfo(record);
    else NSUserDefaults_vxp::vxp_setUserInfo(record);
}

// The stored login must also belong to the host's current token, so a change of user in the host
// ends it without clearLogin.
bool VXPAccountManager::isLogin() const {
    Json account = read(kAccountService);
    return jsonDouble(account, "expireTime") > NSDate::date().timeIntervalSince1970() + kExpiryMargin &&
           !jsonString(account, "authToken").empty() &&
           jsonString(account, "appAuthToken") == VXPCustomData::shareInstance()->appAuthToken;
}

void VXPAccountManager::loginAndUpdateCache(const Json& data, const std::string& token) {
    if (token != VXPCustomData::shareInstance()->appAuthToken) return;
    auto payToken = lenientText(jsonValue(data, "token"));
    std::string phone = lenientText(jsonValue(data, "mobile")).value_or("");
    double expiresIn = jsonAsDouble(jsonValue(data, "expire_time")).value_or(0);
    // The lifetime is cut to whole seconds before it is added to the clock: 7200.9 counts as 7200.
    double expiry = NSDate::date().timeIntervalSince1970() + double(long(expiresIn));
    if (!payToken || payToken->empty() || expiry <= kExpiryMargin) {
        VXCFLog::error("错误%s", "登录信息有误 authToken、expireTime不合法");
        return;
    }
    // The pay account's personal record belongs to the login it came with.
    if (appAuthToken() != token) NSUserDefaults_vxp::vxp_removeUserInfo();
    // Must follow the comparison above, which needs the previous login's appAuthToken; written
    // earlier, the tokens would be equal and another login's personal record would stay.
    write(kAccountService, {{"authToken", *payToken}, {"mobile", phone}, {"expireTime", expiry}, {"appAuthToken", token}});
}

void VXPAccountManager::updateWithAddtional(const Json& additional, const std::string& token) {
    if (token != VXPCustomData::shareInstance()->appAuthToken) return;
    const Json& userInfo = jsonValue(additional, "user_info");
    // The fallback covers a missing key, a value of another type and one that cannot be read as a
    // boolean.
    auto flag = [&](const char* key, bool fallback) {
        const Json& v = jsonValue(additional, key);
        return v.is_string() || v.is_number() || v.is_boolean() ? jsonAsBool(v).value_or(fallback) : fallback;
    };
    // An object without need_pay_passwd still asks for the password, while something that is no
    // object sets both flags to false and the balance to 0.
    bool present = additional.is_object();
    hasPayPwd = present && flag("has_pay_password", false);
    needPayPwd = present && flag("need_pay_passwd", true);
    // The balance passes through float precision, so 0.1 is kept as about 0.1000000015.
    coinBalance = present ? double(float(jsonAsDouble(jsonValue(additional, "coin_balance")).value_or(0))) : 0;
    // Built from empty and written whole, so a field missing from this reply also disappears from
    // the stored record.
    Json info = Json::object();
    if (auto v = lenientText(jsonValue(userInfo, "name"))) info["name"] = *v;
    if (auto v = lenientText(jsonValue(userInfo, "owner_id"))) info["ownerId"] = *v;
    if (auto v = lenientText(jsonValue(additional, "agreement_web_url"))) info["agreementUrl"] = *v;
    if (auto v = lenientText(jsonValue(additional, "pay_key_web_url"))) info["payKeyUrl"] = *v;
    write(kUserInfoService, info);
}

// Resets the memory fields along with both records, since they would otherwise outlive the login.
// The host's own registration stays.
void VXPAccountManager::clearLogin() {
    NSUserDefaults_vxp::vxp_removeAccountInfo();
    NSUserDefaults_vxp::vxp_removeUserInfo();
    hasPayPwd = false;
    needPayPwd = true;
    coinBalance = 0;
}

std::string VXPAccountManager::authToken() const { return jsonString(read(kAccountService), "authToken"); }
std::string VXPAccountManager::mobile() const { return jsonString(read(kAccountService), "mobile"); }
double VXPAccountManager::expireTime() const { return jsonDouble(read(kAccountService), "expireTime"); }
std::string VXPAccountManager::appAuthToken() const { return jsonString(read(kAccountService), "appAuthToken"); }
std::string VXPAccountManager::name() const { return jsonString(read(kUserInfoService), "name"); }
std::string VXPAccountManager::ownerId() const {
    // Only while the pay login it came with holds.
    return jsonString(read(kAccountService), "appAuthToken") == VXPCustomData::shareInstance()->appAuthToken
               ? jsonString(read(kUserInfoService), "ownerId")
               : "";
}
std::string VXPAccountManager::agreementWebUrl() const { return jsonString(read(kUserInfoService), "agreementUrl"); }
std::string VXPAccountManager::payKeyWebUrl() const { return jsonString(read(kUserInfoService), "payKeyUrl"); }
