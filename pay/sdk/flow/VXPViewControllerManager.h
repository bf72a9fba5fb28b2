#pragma once
// The pay library's navigator and the one place a payment's outcome leaves the library: the
// result closure gets (type, error, action) — type 0 succeeded, 1 failed, 2 cancelled; action
// "toResultSuc", "toOrderDetail" or none — and a payment started without the pay page then
// pops back to the screen it started from. It also shows the library's two simple alerts.

#include <functional>
#include <optional>
#include <string>

#include "pay/sdk/network/VXPError.h"
#include "pay/sdk/result/VXPPayResultModel.h"
#include "platform/uikit/UINavigationController.h"

inline constexpr const char* kVXPActionToResultSuc = "toResultSuc";
inline constexpr const char* kVXPActionToOrderDetail = "toOrderDetail";

class VXPViewControllerManager : public NSObject {
public:
    static Ref<VXPViewControllerManager> sharedInstance();

    bool notShowResultSucView = false;
    Ref<UIViewController> finishPayPopVC;

    // False (and nothing else) without a result closure.
    static bool finishPayResult(long type, const Ref<VXPError>& error, const std::optional<std::string>& action);
    static bool finishPayWithNavi(const Ref<UINavigationController>& navi, long backType, const Ref<VXPError>& error);
    static bool cancelPayWithNavi(const Ref<UINavigationController>& navi);
    // Pops to the lowest pay page of the stack; without one the payment ends cancelled (2).
    static bool toPayHomeViewWithNavi(const Ref<UINavigationController>& navi);
    static bool toOrderDetailViewWithNavi(const Ref<UINavigationController>& navi, const std::string& url);

    // The library's success page, or — when the app skips it — the end of the payment as paid
    // with "toResultSuc" (delivered even without a navi, which is still logged).
    static bool toPaySucViewWithResulModel(const Ref<VXPPayResultModel>& result, const Ref<UINavigationController>& navi);
    static bool toPayFailViewWithResulModel(const Ref<VXPPayResultModel>& result, const Ref<UINavigationController>& navi);
    // The set-pay-password page and the one-step pay help page: not in this build yet, so they
    // log and open nothing.
    static bool toPwdSettingViewWithNavi(const Ref<UINavigationController>& navi);
    static bool toPayHelpViewWithNavi(const Ref<UINavigationController>& navi);

    // Pushes the study-coin recharge page; when it reports, pops it and passes on whether coins
    // were bought. No navi: the closure hears NO at once.
    static void toStudyCoinRechargeViewWithNavi(const Ref<UINavigationController>& navi, std::function<void(bool)> callback);

    static void showAlertWithTitle(const std::string& title, const std::string& message,
                                   const std::optional<std::string>& cancelButtonTitle);
    static void showAlertWithTitle(const std::string& title, const std::string& message,
                                   const std::optional<std::string>& cancelButtonTitle,
                                   const std::optional<std::string>& actionButtonTitle,
                                   std::function<void(bool)> callback);
};
