#pragma once
// The pay library's set-up for the current environment. What it hands the pay library is kept
// in `configuration` (deployment, app registration, user, vendor ids) until the library lands.

#include <functional>
#include <string>

#include "platform/foundation/Json.h"
#include "platform/foundation/NSObject.h"

class UIViewController;

class VXPayTool : public NSObject {
public:
    static Ref<VXPayTool> shareInstance();
    void configEnvironment();
    Json configuration;

    // The pay library's pay page of the order, pushed with the bottom bar hidden on the
    // navigation controller of `target`; nothing when the target has none or the library's
    // registration is incomplete.
    void createPayControllerWithOrderid(const std::string& orderid, const Ref<UIViewController>& target);
    // A web page's payment by pay-action code, without the pay page and its success page:
    // `callback(result, errorCode)` — 0 paid, 1 failed, 2 cancelled; the error's code or 0.
    void payWithOrderId(const Json& orderId, const Json& money, long payAction, bool notShowResultSuc,
                        std::function<void(long result, long errorCode)> callback);
};
