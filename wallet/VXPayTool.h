#pragma once
// The app's one bridge to the pay library: it registers the app, its environment and the
// signed-in student with the library, opens the library's pay page on a calling screen's stack,
// brings that stack back to the caller when the page reports, and answers a paid order with the
// app's own result page.

#include <functional>
#include <optional>
#include <string>

#include "pay/sdk/account/VOVevUze.h"
#include "platform/foundation/coding/Json.h"
#include "platform/foundation/NSObject.h"

struct NSNotification;
class UIViewController;

class VXPayTool : public NSObject {
public:
    // The result of a pay page with the pay-success detail of the order (when the action is
    // "toResultSuc" and the detail answered).
    using PayCallBack = std::function<void(long type, const Ref<VXPError>& error, const std::optional<std::string>& action,
                                           const std::optional<Json>& result)>;

    static Ref<VXPayTool> shareInstance();

    // Whether the library is told that this build is the one under store review; it leaves
    // that state once, on a review version above the app's.
    bool isSandBox = true;
    Ref<UIViewController> payVC;
    Ref<UIViewController> passwordVC;
    // What the last registration handed over, the key and the token left out.
    Json configuration;

    void didInit() override;
    void configEnvironment();
    // The pay page of the order (kept in payVC), or nothing when the library refuses one.
    Ref<UIViewController> getPayControllerWithOrderid(const std::string& orderid, PayCallBack callBack);
    // The pay page pushed with the bottom bar hidden on the navigation controller of `target`;
    // nothing when the target has none or the library's registration is incomplete.
    void createPayControllerWithOrderid(const std::string& orderid, const Ref<UIViewController>& target);
    // A web page's payment by pay-action code, without the pay page and its success page:
    // `callback(result, errorCode)` — 0 paid, 1 failed, 2 cancelled; the error's code or 0.
    void payWithOrderId(const Json& orderId, const Json& money, long payAction, bool notShowResultSuc,
                        std::function<void(long result, long errorCode)> callback);

    // The pay library's set-pay-password page (kept in passwordVC); its result reaches
    // `callBack` unchanged. Nothing while the registration is incomplete.
    Ref<UIViewController> getSetPwdControllerWithCallBack(VOVevUzeResultBlock callBack);
    // That page pushed with the bottom bar hidden on the target's stack; when it reports (0 saved,
    // 1 left), the stack returns to the target and `callBack` hears the result.
    void createSetPwdControllerWithTarget(const Ref<UIViewController>& target, PayCallBack callBack);

    // The pay library's study-coin page pushed on the target's stack; when it reports (1 after a
    // purchase, 0 when left), the stack returns to the target and `callBack` hears the result.
    // An incomplete registration pushes nothing and reports 1 with the library's error.
    void rechargeStudyCoinWithTarget(const Ref<UIViewController>& target, VOVevUzeResultBlock callBack);

    // Numeric comparison of version texts: "2.9" is lower than "2.10".
    static bool version_lessthan(const std::string& version, const std::string& other);
    // The pay library's environment for the app's test mode.
    static long payDeployForTestMode(long testMode);

private:
    // The student has signed out: the library forgets them, their pay login and pay account.
    void forgetUser();
    void signedOut(const NSNotification& notification);
    void askReviewVersion();
};
