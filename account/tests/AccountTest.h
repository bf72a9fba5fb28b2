#pragma once
// The fixture of the account tests: the UIKit harness (fixed-advance text) with the client in
// the custom environment against the sandbox's API, its secure base on another host name so
// the request record tells the two apart, an anonymous token with characters a query must
// escape, and the account screens registered with a counting change-of-user hook.

#include <memory>
#include <string>
#include <vector>

#include "account/AccountScreens.h"
#include "account/signin/NewLoginViewController.h"
#include "app/Base/UserDefaultTool.h"
#include "network/core/NetTool.h"
#include "network/core/NetToolHost.h"
#include "network/testing/SandboxUIKitTest.h"
#include "platform/foundation/storage/NSUserDefaults.h"
#include "platform/net/HTTPClient.h"
#include "platform/uikit/controls/UIButton.h"
#include "platform/uikit/editing/UITextField.h"
#include "sandbox/api/account/AccountRoutes.h"
#include "ui/base/screens/BaseNavigationController.h"
#include "ui/base/screens/BaseViewController.h"

class AccountRecordingHost : public NetToolHost {
public:
    std::vector<std::string> toasts;
    void VXServerHandleOffLineEvent(const std::string&) override {}
    void showCouponPopup(const std::string&, const std::string&, const std::string&) override {}
    void showCreditPopup(const std::string&, const std::string&) override {}
    void hideAllHUDsOnKeyWindow() override {}
    void showMessage(const std::string& text) override { toasts.push_back(text); }
};

class AccountTest : public SandboxUIKitTest {
protected:
    static constexpr const char* kAnonymousToken = "anon+/=&1";

    void SetUp() override {
        SandboxUIKitTest::SetUp();
        if (HasFatalFailure()) return;
        useFixedAdvanceText();
        NSUserDefaults::standardUserDefaults()->setString(secureBase(), "securityBaseUrl");
        NetTool::setHost(host);
        onWiFi();
        store()->fillInfoToken(kAnonymousToken, std::nullopt, true, Json());
        registerAccountScreens([this] { ++cleanRuns; });
        root = make<BaseViewController>();
        showWindow(root);
    }

    std::string secureBase() const { return "http://localhost:" + std::to_string(server.port()); }
    static Ref<UserDefaultTool> store() { return UserDefaultTool::shareInstance(); }
    AccountRoutes& accounts() { return api->accounts(); }

    // Presents an account page as every presenter does (the root of its own stack with the bar
    // hidden), with a counting dismiss closure.
    template <class Page> Ref<Page> present(const Ref<Page>& page) {
        page->dismissBlock = [this] { ++dismissRuns; };
        auto nav = make<BaseNavigationController>(std::static_pointer_cast<UIViewController>(page));
        nav->setNavigationBarHidden(true, false);
        root->presentViewController(nav, true, nullptr);
        settle();
        return page;
    }
    Ref<NewLoginViewController> presentLogin(int loginType = 0) {
        auto page = make<NewLoginViewController>();
        page->loginType = loginType;
        return present(page);
    }
    // Runs the loop and lets animations finish on the manual clock.
    void settle(double seconds = 1) {
        runUntilIdle();
        advance(seconds);
        runUntilIdle();
    }
    void type(const Ref<UITextField>& field, const std::string& text) {
        field->becomeFirstResponder();
        field->insertText(text);
        runUntilIdle();
    }
    // Waits for `count` requests to `path` to have been answered and their replies handled.
    bool waitRequests(const std::string& path, size_t count = 1) {
        bool ok = runUntil([&] { return server.requests(path).size() >= count; });
        // The replies are handed to the main queue once the client's requests have ended.
        ok = runUntil([] { return HTTPClient::sharedClient()->activeCount() == 0; }) && ok;
        runUntilIdle();
        return ok;
    }
    // The host name a request was sent to.
    static std::string hostOf(const SandboxRequest& r) {
        std::string host = r.header("Host");
        return host.substr(0, host.find(':'));
    }
    bool presented() const { return !presentedControllers().empty(); }
    // The shown screen: a base screen, as every presenter of the account pages is.
    Ref<BaseViewController> presenter() const { return std::static_pointer_cast<BaseViewController>(root); }

    std::shared_ptr<AccountRecordingHost> host = std::make_shared<AccountRecordingHost>();
    int dismissRuns = 0;
    int cleanRuns = 0;
};
