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
#include "network/testing/SandboxUIKitTest.h"
#include "platform/foundation/storage/NSUserDefaults.h"
#include "platform/net/HTTPClient.h"
#include "platform/uikit/controllers/UINavigationController.h"

class AppScenarioTest : public SandboxUIKitTest {
protected:
    void SetUp() override {
        SandboxUIKitTest::SetUp();
        if (HasFatalFailure()) return;
        onWiFi();
        auto defaults = NSUserDefaults::standardUserDefaults();
        defaults->setBool(true, "springFirstLoginStr5.6.0");
        defaults->setBool(true, "HasShowPreferIntroduction");
        defaults->setBool(true, "firstShowDownLoad2");  // the video course page's guide
        auto store = UserDefaultTool::shareInstance();
        store->setIsUsedHelpHomePage(true);
        store->setHost(server.baseURL());
    }
    void releaseScreens() override { delegate.reset(); }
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

    Ref<AppDelegate> delegate;
};
