#pragma once
// The fixture of the order screens' tests: the sandbox with its order routes (no sample
// orders, so each test makes the ones it needs), a signed-in student and a navigation stack
// in the key window.

#include <memory>
#include <string>

#include "app/Base/UserDefaultTool.h"
#include "network/core/NetTool.h"
#include "network/testing/ClientPost.h"
#include "network/core/SignatureTool.h"
#include "network/testing/SandboxEnvironment.h"
#include "platform/foundation/coding/Json.h"
#include "platform/foundation/storage/NSUserDefaults.h"
#include "platform/uikit/controllers/UINavigationController.h"
#include "platform/uikit/testing/UIKitTest.h"
#include "wallet/VXPayTool.h"
#include "sandbox/api/money/OrderRoutes.h"
#include "sandbox/api/money/PayRoutes.h"
#include "sandbox/api/SandboxHosts.h"
#include "sandbox/api/SandboxAPI.h"
#include "ui/base/screens/BaseViewController.h"

class OrderSandboxTest : public UIKitTest {
protected:
    explicit OrderSandboxTest(std::string user) : user_(std::move(user)) {}
    void SetUp() override {
        UIKitTest::SetUp();
        ASSERT_GT(server.start(), 0);
        api = std::make_unique<SandboxAPI>(server, SignatureTool::applicationSigningKey());
        orders = std::make_unique<OrderRoutes>(server, false);
        api->payRoutes().setOrders(*orders);
        // The student is signed in by hand: the pay service hears from the account service whose token it is.
        api->payRoutes().setAppAccounts([user = user_](const std::string& token) { return token == user ? std::string("S9") : std::string(); });
        useSandboxEnvironment(server);
        SandboxHosts::pointSettingsAt(server.baseURL());
        logIn();
        // The pay library knows the signed-in student, as after the app's launch.
        VXPayTool::shareInstance()->configEnvironment();
        root = make<BaseViewController>();
        // A plain stack: the app's own navigation also returns to its root on a logout.
        nav = make<UINavigationController>(std::static_pointer_cast<UIViewController>(root));
        showWindow(nav);
    }
    void TearDown() override {
        while (nav && nav->viewControllers().size() > 1) nav->popViewControllerAnimated(false);
        nav.reset();
        root.reset();
        advance(3);
        runUntilIdle();
        server.stop();
        UIKitTest::TearDown();
    }
    void logIn() {
        UserDefaultTool::shareInstance()->fillInfoToken(user_, "im-" + user_, false, Json{{"number", "S9"}});
        NSUserDefaults::standardUserDefaults()->setInteger(0, "accountType");
    }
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

    SandboxServer server;
    std::unique_ptr<SandboxAPI> api;
    std::unique_ptr<OrderRoutes> orders;
    Ref<BaseViewController> root;
    Ref<UINavigationController> nav;

private:
    std::string user_;
};
