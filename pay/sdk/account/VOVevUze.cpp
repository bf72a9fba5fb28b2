/*
 * Takes the host's registration into the shared VXPCustomData and opens payments and pay pages on
 * top of it. The entry points that need a registration check it first and report a failure through
 * the host's closure. Settings of the current payment live in two shared managers,
 * VXPViewControllerManager and VXPPayActionManager, so one payment at a time owns them; a new one
 * clears them, passes the check, then fills them in.
 */
#include "pay/sdk/account/VOVevUze.h"

#include "pay/sdk/coin/VXPRechargeStudyCoinViewController.h"
#include "pay/sdk/password/VXPPwdSettingViewController.h"

#include "foundation/base/log/VXCFLog.h"
#include "pay/sdk/account/VXPAPIUrlDeploy.h"
#include "pay/sdk/account/VXPCustomData.h"
#include "pay/sdk/apple/VXPApplePayManager.h"
#include "pay/sdk/cashier/VXPOrderViewController.h"
#include "pay/sdk/flow/VXPPayActionManager.h"
#include "pay/sdk/flow/VXPViewControllerManager.h"

// An empty key is refused before anything is written, so an earlier registration stays as it was.
// An empty deviceId keeps the stored one, which is what the two-argument overload relies on.
bool VOVevUze::registerAppType(long appType, const std::string& appKey, const std::string& deviceId, const std::string&) {
    if (appKey.empty()) {
        VXCFLog::error("错误%s", "注册失败，appKey不能为空");
        return false;
    }
    auto data = VXPCustomData::shareInstance();
    data->appType = std::to_string(appType);
    data->privateKey = appKey;
    if (!deviceId.empty()) data->deviceId = deviceId;
    restoreAllPay();
    return true;
}

bool VOVevUze::registerAppType(long appType, const std::string& appKey) { return registerAppType(appType, appKey, "", ""); }

// Both the id and the token must be present; a refused call changes nothing, and the previous
// user's values remain.
bool VOVevUze::registerUserId(const std::string& userId, long userRole, const std::string& authToken) {
    if (userId.empty() || authToken.empty()) {
        VXCFLog::error("错误%s", "注册失败，用户信息不完整，请检查");
        return false;
    }
    auto data = VXPCustomData::shareInstance();
    data->appAuthToken = authToken;
    data->userId = userId;
    data->userRole = userRole;
    restoreAllPay();
    return true;
}

void VOVevUze::registerWeixinAppId(const std::string& appId, const std::string& description) {
    auto data = VXPCustomData::shareInstance();
    data->weixinAppId = appId;
    data->weixinDescription = description;
}

void VOVevUze::registerAlipayScheme(const std::string& scheme) { VXPCustomData::shareInstance()->alipayScheme = scheme; }

void VOVevUze::registerUPPayMode(const std::string& mode) { VXPCustomData::shareInstance()->setUPPayMode(mode); }

void VOVevUze::registerSandBox(bool sandBox) { VXPCustomData::shareInstance()->sandBox = sandBox; }

void VOVevUze::setPayDeploy(long environment) { VXPAPIUrlDeploy::setDeployEnvType(environment); }

// Both registerAppType and registerUserId end here, so the restore starts from whichever call
// completes the registration. Later successful registrations run it again, and the host registers
// before every pay page.
void VOVevUze::restoreAllPay() {
    if (VXPCustomData::shareInstance()->checkCustomInfoComplete()) VXPApplePayManager::sharedInstance()->restorePay();
}

Ref<VXPError> VOVevUze::customInfoNoCompleteError() {
    return VXPError::errorWithCode(VXPErrorCodeRegistrationIncomplete, "客户端注册信息不完整，请检查");
}

void VOVevUze::payForApplePurchaseWithProduct(const Ref<VXPAppleProductModel>& product,
                                              std::function<void(const Ref<VXPError>&, const Ref<NSObject>&)> callback) {
    // Calling an empty std::function throws, so a missing callback becomes one that does nothing
    // and the paths below can call it unchecked.
    if (!callback) callback = [](const Ref<VXPError>&, const Ref<NSObject>&) {};
    if (!VXPCustomData::shareInstance()->checkCustomInfoComplete()) {
        VXCFLog::error("错误%s", "客户端注册信息不完整，请调用registerUserId:userRole:authToken: 和 registerAppType:appKey:方法");
        return callback(customInfoNoCompleteError(), nullptr);
    }
    // A null product is answered through the callback and never reaches the purchase manager.
    if (!product) return callback(VXPError::errorWithCode(VXPErrorCodeParameter, "不存在的商品，请检查"), nullptr);
    VXPApplePayManager::sharedInstance()->payForApplePurchaseWithProduct(
        product, [callback](const Ref<VXPError>& error) { callback(error, nullptr); });
}

namespace {
// An incomplete registration is reported to the host (1, 1003013013) and logged.
bool registrationCompleteOrReport(const VOVevUzeResultBlock& callback) {
    // On failure the closure runs synchronously, so the host hears the error before its own call
    // returns with a null page.
    if (VXPCustomData::shareInstance()->checkCustomInfoComplete()) return true;
    if (callback) callback(1, VOVevUze::customInfoNoCompleteError(), std::nullopt);
    VXCFLog::error("错误客户端注册信息不完整，请调用registerUserId:userRole:authToken: 和 registerAppType:appKey:方法");
    return false;
}
}  // namespace

// Callers run this before the registration check, so even a refused attempt drops the previous
// payment's closure and pop target.
void VOVevUze::clearLastPayInfo() {
    auto manager = VXPViewControllerManager::sharedInstance();
    manager->notShowResultSucView = false;
    manager->finishPayPopVC = nullptr;
    VXPPayActionManager::shareInstance()->payResultCallback = nullptr;
}

// The closure and the result-page choice are stored twice: in the shared managers for the payment
// flow, and on the page itself. The shared copies are set only after the check, so a refused call
// leaves them cleared.
Ref<VXPOrderViewController> VOVevUze::payViewControllerWithOrderId(const std::string& orderId, bool notShowResultSuc,
                                                                   bool tryStudyCoin, VOVevUzeResultBlock callback) {
    clearLastPayInfo();
    if (!registrationCompleteOrReport(callback)) return nullptr;
    VXPViewControllerManager::sharedInstance()->notShowResultSucView = notShowResultSuc;
    VXPPayActionManager::shareInstance()->payResultCallback = callback;
    auto page = make<VXPOrderViewController>(orderId);
    page->tryStudyCoinPay = tryStudyCoin;
    page->payResultCallback = callback;
    page->notShowResultSucView = notShowResultSuc;
    // The page keeps the closure it was made with, whatever a later payment sets.
    page->vxp_backCallback = [callback](long type, const Ref<VXPError>& error, const std::optional<std::string>& action) {
        // The host may pass no closure; the back action then does nothing.
        if (callback) callback(type, error, action);
    };
    return page;
}

// Nothing shared is cleared or set here, so a payment in progress keeps its closure while the
// password is being set.
Ref<VXPPwdSettingViewController> VOVevUze::setPwdViewControllerWithCallback(VOVevUzeResultBlock callback) {
    if (!registrationCompleteOrReport(callback)) return nullptr;
    auto page = make<VXPPwdSettingViewController>();
    page->vxp_backCallback = [callback](long type, const Ref<VXPError>& error, const std::optional<std::string>& action) {
        if (callback) callback(type, error, action);
    };
    return page;
}

// The closure goes to the page's constructor and not to VXPPayActionManager, whose closure stays
// cleared.
Ref<VXPRechargeStudyCoinViewController> VOVevUze::rechargeStudyCoinViewControllerCallback(VOVevUzeResultBlock callback) {
    clearLastPayInfo();
    if (!registrationCompleteOrReport(callback)) return nullptr;
    return make<VXPRechargeStudyCoinViewController>(callback);
}

// Returns nothing, so the closure is the host's only way to learn of a refused registration.
void VOVevUze::payWithOrderId(const std::string& orderId, const std::string& payMoney, long payAction, bool notShowResultSuc,
                              const Ref<UINavigationController>& navi, VOVevUzeResultBlock callback) {
    clearLastPayInfo();
    if (!registrationCompleteOrReport(callback)) return;
    auto manager = VXPViewControllerManager::sharedInstance();
    manager->notShowResultSucView = notShowResultSuc;
    // Read before the payment starts, so it names the screen on top at that moment and not one
    // shown later. Without a navigation controller, as VXPayTool calls it, there is no screen to
    // return to.
    manager->finishPayPopVC = navi ? navi->topViewController() : nullptr;
    VXPPayActionManager::shareInstance()->payResultCallback = callback;
    VXPPayActionManager::shareInstance()->payWithOrderId(orderId, payMoney, payAction, navi);
}
