#pragma once
// The fixture of the wallet's tests: the sandbox API with its order and wallet routes (no sample
// orders; a test adds the ones it needs), the client pointed at it, a signed-in student known to
// the pay library, and a navigation stack in the key window.

#include <functional>
#include <memory>
#include <string>

#include "app/Base/AppNotifications.h"
#include "network/testing/SandboxUIKitTest.h"
#include "pay/sdk/PayScreens.h"
#include "pay/sdk/testing/VendorReturnForwarder.h"
#include "platform/foundation/NSNotificationCenter.h"
#include "platform/foundation/NSURL.h"
#include "platform/uikit/UIApplication.h"
#include "platform/uikit/editing/UITextField.h"
#include "sandbox/api/money/OrderRoutes.h"
#include "sandbox/api/money/PayRoutes.h"
#include "sandbox/api/SandboxHosts.h"
#include "sandbox/api/money/WalletRoutes.h"
#include "ui/base/screens/BaseViewController.h"
#include "wallet/VXPayTool.h"

// Whether the request carried the field at all (an empty one included).
inline bool sentField(const SandboxRequest& request, const std::string& name) {
    for (const auto& [key, value] : request.fields)
        if (key == name) return true;
    return false;
}

class WalletSandboxTest : public SandboxUIKitTest {
protected:
    static constexpr const char* kToken = "wallet-tok";
    void SetUp() override {
        SandboxUIKitTest::SetUp();
        if (HasFatalFailure()) return;
        orders = std::make_unique<OrderRoutes>(server, false);
        api->payRoutes().setOrders(*orders);
        // The student is signed in by hand: the pay service hears from the account service whose token it is.
        api->payRoutes().setAppAccounts(
            [](const std::string& token) { return token == kToken ? std::string("S51") : std::string(); });
        WalletRoutes::install(server, *orders);
        SandboxHosts::pointSettingsAt(server.baseURL());
        signIn(kToken, "im-wallet", Json{{"number", "S51"}});
        UIApplication::sharedApplication()->adoptDelegate(make<VendorReturnForwarder>());
        // The pay library's pages, as the app's launch registers them.
        registerPayScreens();
        showStack<UINavigationController, BaseViewController>();
    }
    void releaseScreens() override { advance(3); }
    // An order of the signed-in student waiting for its payment.
    std::string addOrder(const Json& extra = Json::object()) {
        nlohmann::json order{{"status", "wait_for_pay"},
                             {"course_name", "初二数学一对一提高"},
                             {"pay_money", "1800"},
                             {"user", {{"number", "883201"}, {"name", "王思远"}}}};
        for (auto it = extra.begin(); it != extra.end(); ++it) order[it.key()] = it.value();
        return orders->add(kToken, order);
    }
    // Replies in, the clock a second on (fades and toasts done), laid out.
    void settle() {
        runUntilIdle();
        advance(1);
        runUntilIdle();
        layout();
    }
    // Typed one key (one byte) at a time, as the keypad sends digits.
    void typeEach(const Ref<UITextField>& field, const std::string& text) {
        field->becomeFirstResponder();
        for (char c : text) field->insertText(std::string(1, c));
        runUntilIdle();
    }
    template <class T> Ref<T> top() const { return std::dynamic_pointer_cast<T>(nav->topViewController()); }
    // A tap on the text, the replies in: the screen on top, when it is a T.
    template <class T> Ref<T> tapThrough(const std::string& text) {
        EXPECT_TRUE(tapText(text)) << text;
        settle();
        return top<T>();
    }
    // Polls while the manual clock moves on in small steps, for a reply whose effect is delayed.
    bool runUntilOnTheClock(const std::function<bool()>& done) {
        return runUntil([&] {
            advance(0.05);
            return done();
        });
    }
    // The signed-in student with a phone number, as the password and unbinding screens read it.
    void signInWithMobile() { signIn(kToken, "im-wallet", Json{{"number", "S51"}, {"mobile", "13800138000"}}); }

    std::unique_ptr<OrderRoutes> orders;
};
