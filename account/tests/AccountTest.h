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
#include "foundation/statistics/VXLogReportManager.h"
#include "network/core/NetTool.h"
#include "network/core/NetToolHost.h"
#include "network/core/SignatureTool.h"
#include "platform/foundation/threads/Dispatch.h"
#include "platform/foundation/storage/NSUserDefaults.h"
#include "platform/net/HTTPClient.h"
#include "platform/net/NetworkReachabilityManager.h"
#include "platform/uikit/controls/UIButton.h"
#include "platform/uikit/editing/UITextField.h"
#include "platform/uikit/testing/UIKitTest.h"
#include "sandbox/api/account/AccountRoutes.h"
#include "sandbox/api/SandboxAPI.h"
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

class AccountTest : public UIKitTest {
protected:
    static constexpr const char* kAnonymousToken = "anon+/=&1";

    void SetUp() override {
        UIKitTest::SetUp();
        useFixedAdvanceText();
        ASSERT_GT(server.start(), 0);
        api = std::make_unique<SandboxAPI>(server, SignatureTool::applicationSigningKey());
        auto d = NSUserDefaults::standardUserDefaults();
        d->setInteger(3, "TestSegment");
        d->setString(server.baseURL(), "baseUrl");
        d->setString(secureBase(), "securityBaseUrl");
        NetTool::setHost(host);
        NetworkReachabilityManager::sharedManager()->setStatus(NetworkReachabilityStatusReachableViaWiFi);
        store()->fillInfoToken(kAnonymousToken, std::nullopt, true, Json());
        registerAccountScreens([this] { ++cleanRuns; });
        root = make<BaseViewController>();
        showWindow(root);
    }
    void TearDown() override {
        dispatch_sync(VXLogReportManager::reportQueue(), [] {});
        Singletons::resetAll();
        server.stop();
        UIKitTest::TearDown();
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
    SandboxRequest last(const std::string& path) {
        auto list = server.requests(path);
        EXPECT_FALSE(list.empty()) << path;
        return list.empty() ? SandboxRequest{} : list.back();
    }
    static bool has(const SandboxRequest& r, const std::string& name) {
        for (auto& [k, v] : r.fields)
            if (k == name) return true;
        return false;
    }
    // The host name a request was sent to.
    static std::string hostOf(const SandboxRequest& r) {
        std::string host = r.header("Host");
        return host.substr(0, host.find(':'));
    }
    bool presented() const { return !presentedControllers().empty(); }

    SandboxServer server;
    std::unique_ptr<SandboxAPI> api;
    std::shared_ptr<AccountRecordingHost> host = std::make_shared<AccountRecordingHost>();
    Ref<BaseViewController> root;
    int dismissRuns = 0;
    int cleanRuns = 0;
};
