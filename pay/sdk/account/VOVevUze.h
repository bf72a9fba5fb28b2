#pragma once
// The pay library's facade: the host app's registration (none of it sends a request).

#include <functional>
#include <optional>
#include <string>

#include "pay/sdk/network/VXPError.h"

class VXPAppleProductModel;
class VXPOrderViewController;
class UINavigationController;

// The host's result closure: type (0 paid, 1 failed, 2 cancelled), error, action.
using VOVevUzeResultBlock = std::function<void(long type, const Ref<VXPError>& error, const std::optional<std::string>& action)>;

class VXPPwdSettingViewController;
class VXPRechargeStudyCoinViewController;

class VOVevUze {
public:
    static bool registerAppType(long appType, const std::string& appKey, const std::string& deviceId,
                                const std::string& platform);
    static bool registerAppType(long appType, const std::string& appKey);
    static bool registerUserId(const std::string& userId, long userRole, const std::string& authToken);
    static void registerWeixinAppId(const std::string& appId, const std::string& description);
    static void registerAlipayScheme(const std::string& scheme);
    static void registerUPPayMode(const std::string& mode);
    static void registerSandBox(bool sandBox);
    static void setPayDeploy(long environment);
    static std::string paySdkVersion() { return "1.0.0"; }
    // Resumes pending in-app purchase receipts once the registration is complete.
    static void restoreAllPay();
    static Ref<VXPError> customInfoNoCompleteError();
    // Resets the per-payment settings: success page shown, no result closure, no screen to
    // pop back to.
    static void clearLastPayInfo();
    // The pay page of the order for the host to push; nothing (and the closure hears 1 with
    // 1003013013) while the registration is incomplete.
    static Ref<VXPOrderViewController> payViewControllerWithOrderId(const std::string& orderId, bool notShowResultSuc,
                                                                    bool tryStudyCoin, VOVevUzeResultBlock callback);
    // A payment by pay-action code without the pay page; when it reports, a navigation
    // controller given here returns to the screen that was on top.
    static void payWithOrderId(const std::string& orderId, const std::string& payMoney, long payAction, bool notShowResultSuc,
                               const Ref<UINavigationController>& navi, VOVevUzeResultBlock callback);
    // The set-pay-password page (its back and its saved password report to the closure) and the
    // study-coin recharge page, for the host to push; nothing while the registration is
    // incomplete. Only the recharge page starts a new payment's settings.
    static Ref<VXPPwdSettingViewController> setPwdViewControllerWithCallback(VOVevUzeResultBlock callback);
    static Ref<VXPRechargeStudyCoinViewController> rechargeStudyCoinViewControllerCallback(VOVevUzeResultBlock callback);
    // A study-coin purchase for the host app; the closure's second value is always empty.
    static void payForApplePurchaseWithProduct(const Ref<VXPAppleProductModel>& product,
                                               std::function<void(const Ref<VXPError>&, const Ref<NSObject>&)> callback);
};
