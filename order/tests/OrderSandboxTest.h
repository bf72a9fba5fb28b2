#pragma once
// The fixture of the order screens' tests: the sandbox with its order routes (no sample
// orders, so each test makes the ones it needs), a signed-in student and a navigation stack
// in the key window.

#include <memory>
#include <string>

#include "network/core/NetTool.h"
#include "network/testing/ClientPost.h"
#include "network/testing/SandboxUIKitTest.h"
#include "platform/foundation/coding/Json.h"
#include "pay/sdk/PayScreens.h"
#include "wallet/VXPayTool.h"
#include "sandbox/api/money/OrderRoutes.h"
#include "sandbox/api/money/PayRoutes.h"
#include "sandbox/api/SandboxHosts.h"
#include "ui/base/screens/BaseViewController.h"

class OrderSandboxTest : public SandboxUIKitTest {
protected:
    explicit OrderSandboxTest(std::string user) : user_(std::move(user)) {}
    void SetUp() override {
        SandboxUIKitTest::SetUp();
        if (HasFatalFailure()) return;
        orders = std::make_unique<OrderRoutes>(server, false);
        api->payRoutes().setOrders(*orders);
        // The student is signed in by hand: the pay service hears from the account service whose token it is.
        api->payRoutes().setAppAccounts(
            [user = user_](const std::string& token) { return token == user ? std::string("S9") : std::string(); });
        SandboxHosts::pointSettingsAt(server.baseURL());
        logIn();
        // The pay library knows the signed-in student and makes its pages, as after the app's launch.
        VXPayTool::shareInstance()->configEnvironment();
        registerPayScreens();
        // A plain stack: the app's own navigation also returns to its root on a logout.
        showStack<UINavigationController, BaseViewController>();
    }
    void releaseScreens() override { advance(3); }
    void logIn() { signIn(user_, "im-" + user_, Json{{"number", "S9"}}); }
    const std::string& user() const { return user_; }
    // A text on any window: the pop-ups have windows of their own.
    Ref<UIView> onAnyWindow(const std::string& text) const {
        for (const auto& info : windows())
            if (auto found = findViewByText(text, info.window)) return found;
        return nullptr;
    }
    // Closes the result pop-up with its one button once its spring has come to rest.
    void closeResult() {
        advance(3);
        runUntilIdle();
        ASSERT_TRUE(tap(onAnyWindow("确定")));
        advance(3);
        runUntilIdle();
    }
    // A POST as the client sends it, for the sandbox's control operations.
    Ref<Response> control(const std::string& path, const Json& form) {
        return postAsClient(server.baseURL() + path, form, [this](const std::function<bool()>& done) {
            EXPECT_TRUE(runUntil(done));
            return true;
        });
    }

    std::unique_ptr<OrderRoutes> orders;

private:
    std::string user_;
};
