#pragma once
// The fixture of the app-level scenarios: the whole client launched against the sandbox as an
// install that has passed its first-start pages (intro, interest picker, the home page's and the
// video course page's guides),
// with helpers to let its requests settle and to reach a tab's stack.

#include <gtest/gtest.h>

#include <memory>

#include "app/AppDelegate/AppDelegate.h"
#include "app/Base/UserDefaultTool.h"
#include "app/TabBar/MainTabBarViewController.h"
#include "foundation/statistics/VXLogReportManager.h"
#include "network/core/SignatureTool.h"
#include "network/testing/SandboxEnvironment.h"
#include "platform/foundation/threads/Dispatch.h"
#include "platform/foundation/storage/NSUserDefaults.h"
#include "platform/net/HTTPClient.h"
#include "platform/net/NetworkReachabilityManager.h"
#include "platform/uikit/controllers/UINavigationController.h"
#include "platform/uikit/testing/UIKitTest.h"
#include "sandbox/api/SandboxAPI.h"

class AppScenarioTest : public UIKitTest {
protected:
    void SetUp() override {
        UIKitTest::SetUp();
        ASSERT_GT(server.start(), 0);
        api = std::make_unique<SandboxAPI>(server, SignatureTool::applicationSigningKey());
        useSandboxEnvironment(server);
        NetworkReachabilityManager::sharedManager()->setStatus(NetworkReachabilityStatusReachableViaWiFi);
        auto defaults = NSUserDefaults::standardUserDefaults();
        defaults->setBool(true, "springFirstLoginStr5.6.0");
        defaults->setBool(true, "HasShowPreferIntroduction");
        defaults->setBool(true, "firstShowDownLoad2");  // the video course page's guide
        auto store = UserDefaultTool::shareInstance();
        store->setIsUsedHelpHomePage(true);
        store->setHost(server.baseURL());
    }
    void TearDown() override {
        delegate.reset();
        runUntilIdle();
        dispatch_sync(VXLogReportManager::reportQueue(), [] {});
        Singletons::resetAll();
        dispatch_sync(VXLogReportManager::reportQueue(), [] {});
        server.stop();
        UIKitTest::TearDown();
    }
    void launchApp() {
        delegate = make<AppDelegate>();
        ASSERT_TRUE(launch(delegate));
        settle();
    }
    // Every request answered and what it started run, twice over.
    void settle() {
        for (int i = 0; i < 2; ++i) {
            ASSERT_TRUE(runUntil([] { return HTTPClient::sharedClient()->activeCount() == 0; }));
            runUntilIdle();
            advance(0.5);
        }
        runUntilIdle();
    }
    // The stack of the tab at `index` (0 home … 3 me).
    Ref<UINavigationController> tabStack(size_t index) {
        return std::dynamic_pointer_cast<UINavigationController>(delegate->mainController->viewControllers()[index]);
    }

    SandboxServer server;
    std::unique_ptr<SandboxAPI> api;
    Ref<AppDelegate> delegate;
};
