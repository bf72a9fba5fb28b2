#pragma once
// The pay library's navigator and the one place a payment's outcome leaves the library: the
// result closure gets (type, error, action) — type 0 succeeded, 1 failed, 2 cancelled; action
// "toResultSuc", "toOrderDetail" or none — and a payment started without the pay page then
// pops back to the screen it started from. It also shows the library's two simple alerts.

#include <functional>
#include <optional>
#include <string>

#include "pay/sdk/models/VXPBankInfoModel.h"
#include "pay/sdk/models/VXPPayCardModel.h"
#include "pay/sdk/models/VXPPayInfoModel.h"
#include "pay/sdk/network/VXPError.h"
#include "pay/sdk/result/VXPPayResultModel.h"
#include "pay/sdk/ui/VXPViewControllerBackProtocol.h"
#include "platform/uikit/controllers/UINavigationController.h"

class VXPAlertViewController;

inline constexpr const char* kVXPActionToResultSuc = "toResultSuc";
inline constexpr const char* kVXPActionToOrderDetail = "toOrderDetail";

class VXPViewControllerManager : public NSObject {
public:
    static Ref<VXPViewControllerManager> sharedInstance();

    bool notShowResultSucView = false;
    Ref<UIViewController> finishPayPopVC;

    // False (and nothing else) without a result closure.
    static bool finishPayResult(long type, const Ref<VXPError>& error, const std::optional<std::string>& action);
    // The result of a payment on `navi`: a pay page's own closure when the stack holds one (its
    // last), else the payment under way's.
    static bool finishPayResult(long type, const Ref<VXPError>& error, const std::optional<std::string>& action,
                                const Ref<UINavigationController>& navi);
    // Calls `callback` and then, when `popTo` is set, returns its stack to it.
    static bool finishPayResult(const VXPResultCallback& callback, const Ref<UIViewController>& popTo, long type,
                                const Ref<VXPError>& error, const std::optional<std::string>& action);
    static bool finishPayWithNavi(const Ref<UINavigationController>& navi, long backType, const Ref<VXPError>& error);
    static bool cancelPayWithNavi(const Ref<UINavigationController>& navi);
    // Pops to the lowest pay page of the stack; without one the payment ends cancelled (2).
    static bool toPayHomeViewWithNavi(const Ref<UINavigationController>& navi);
    static bool toOrderDetailViewWithNavi(const Ref<UINavigationController>& navi, const std::string& url);

    // The library's success page, or — when the app skips it — the end of the payment as paid
    // with "toResultSuc" (delivered even without a navi, which is still logged).
    static bool toPaySucViewWithResulModel(const Ref<VXPPayResultModel>& result, const Ref<UINavigationController>& navi);
    static bool toPayFailViewWithResulModel(const Ref<VXPPayResultModel>& result, const Ref<UINavigationController>& navi);
    // Pushes the set-pay-password page.
    static bool toPwdSettingViewWithNavi(const Ref<UINavigationController>& navi);
    // The library's web page on the pay account's one-step pay help ("一键支付说明") or service
    // agreement ("服务协议").
    static bool toPayHelpViewWithNavi(const Ref<UINavigationController>& navi);
    static bool toUserProtocolViewWithNavi(const Ref<UINavigationController>& navi);
    // The pay-password entry in a pay alert titled "请输入支付密码"; the closure gets the password
    // and the alert (none once it has gone), which the payer dismisses when its request answers.
    // No navi: the closure hears (none, none) and nothing shows.
    using VerifyPwdCallback =
        std::function<void(const std::optional<std::string>& password, const Ref<VXPAlertViewController>& alert)>;
    static void toVerifyPwdViewWithNavi(const Ref<UINavigationController>& navi, VerifyPwdCallback callback);

    // The bound-card pay panel in a pay alert titled with the amount; pages it opens go on `navi`.
    static bool toBankPayViewWithPay(const Ref<VXPPayInfoModel>& pay, int64_t payCardId, const Ref<UINavigationController>& navi);
    // The new-card pages: the card number, then the card form for it (or for a bound card to bind
    // again); each checks its inputs first, logs and opens nothing on a failed check.
    static bool toAddBankNumWithNavi(const Ref<UINavigationController>& navi, const Ref<VXPOrderInfoModel>& orderInfo);
    static bool toAddBankInfoViewWithNavi(const Ref<UINavigationController>& navi, const Ref<VXPOrderInfoModel>& orderInfo,
                                          const std::string& bankNum);
    static bool toRebindBankViewWithNavi(const Ref<UINavigationController>& navi, const Ref<VXPOrderInfoModel>& orderInfo,
                                         const Ref<VXPPayCardModel>& payCard);
    // The supported banks, for browsing or (with a closure) to choose one: the list pops itself
    // before the closure hears the bank.
    static bool toBankListViewWithNavi(const Ref<UINavigationController>& navi, const Ref<VXPOrderInfoModel>& orderInfo);
    static bool toBankListViewWithNavi(const Ref<UINavigationController>& navi, const Ref<VXPOrderInfoModel>& orderInfo,
                                       std::function<void(const Ref<VXPBankInfoModel>&)> callback);
    static bool toPosPayViewControllerWithOrderId(const std::string& orderId, const Ref<UINavigationController>& navi);

    // Pushes the study-coin recharge page; when it reports, pops it and passes on whether coins
    // were bought. No navi: the closure hears NO at once.
    static void toStudyCoinRechargeViewWithNavi(const Ref<UINavigationController>& navi, std::function<void(bool)> callback);

    static void showAlertWithTitle(const std::string& title, const std::string& message,
                                   const std::optional<std::string>& cancelButtonTitle);
    static void showAlertWithTitle(const std::string& title, const std::string& message,
                                   const std::optional<std::string>& cancelButtonTitle,
                                   const std::optional<std::string>& actionButtonTitle, std::function<void(bool)> callback);
};
