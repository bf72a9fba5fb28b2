#pragma once
// A screen test against the local sandbox (`SandboxTest` on the UIKit harness). What most screen
// tests add comes as small steps a fixture takes in its own SetUp: a feature's sample routes,
// Wi-Fi, a signed-in student, a navigation stack in the key window. On tear-down the stack goes
// back to its root, the test lets go of its screens in `releaseScreens()`, then the statistics
// queue is drained (its upload writes under the test's home) and the singletons reset, all before
// the server stops, so no request outlives it.

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "app/Base/UserDefaultTool.h"
#include "foundation/statistics/VXLogReportManager.h"
#include "network/testing/SandboxTest.h"
#include "platform/foundation/coding/Json.h"
#include "platform/foundation/storage/NSUserDefaults.h"
#include "platform/foundation/storage/Settings.h"
#include "platform/foundation/threads/Dispatch.h"
#include "platform/net/HTTPClient.h"
#include "platform/net/NetworkReachabilityManager.h"
#include "platform/uikit/controllers/UINavigationController.h"
#include "platform/uikit/testing/UIKitTest.h"

class SandboxUIKitTest : public SandboxTest<UIKitTest> {
protected:
    void TearDown() override {
        while (nav && nav->viewControllers().size() > 1) nav->popViewControllerAnimated(false);
        releaseScreens();
        nav.reset();
        root.reset();
        runUntilIdle();
        drainStatistics();
        Singletons::resetAll();
        drainStatistics();  // what the reset logged
        SandboxTest::TearDown();
    }
    virtual void releaseScreens() {}

    // --- set-up steps
    // The sample replies of a feature, `sandbox/data/routes/<name>.json`, over the API's routes.
    void loadSampleRoutes(const std::string& name) {
        ASSERT_GT(server.loadRoutes(Settings::resourcesPath() + "/../sandbox/data/routes/" + name + ".json"), 0) << name;
    }
    static void onWiFi() { NetworkReachabilityManager::sharedManager()->setStatus(NetworkReachabilityStatusReachableViaWiFi); }
    // A student signed in by hand, as the sign-in leaves the store, with the account type.
    static void signIn(const std::string& token, const std::string& imToken, const Json& user, long accountType = 0) {
        UserDefaultTool::shareInstance()->fillInfoToken(token, imToken, false, user);
        NSUserDefaults::standardUserDefaults()->setInteger(accountType, "accountType");
    }
    // A navigation stack of the given class over a root of the given class, shown in the key
    // window; TearDown pops it back to the root before the server stops.
    template <class Navigation = UINavigationController, class Root = UIViewController> Ref<Root> showStack() {
        auto shownRoot = make<Root>();
        root = shownRoot;
        nav = make<Navigation>(std::static_pointer_cast<UIViewController>(shownRoot));
        showWindow(nav);
        return shownRoot;
    }

    // --- waits
    // Until no request is in flight and the last replies have been handled.
    void waitForRequests() {
        ASSERT_TRUE(runUntil([] { return HTTPClient::sharedClient()->activeCount() == 0; }));
        runUntilIdle();
    }
    using SandboxTest::waitForRequests;

    Ref<UIViewController> root;
    Ref<UINavigationController> nav;

private:
    static void drainStatistics() {
        dispatch_sync(VXLogReportManager::reportQueue(), [] {});
    }
};
