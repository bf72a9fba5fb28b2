#pragma once
// The fixture of the question-and-answer tests: the UIKit harness and a logged-in student in
// the custom environment against the loopback sandbox (its question routes hold the state),
// the screens registered as the app registers them, and a navigation stack in the key window.

#include <memory>
#include <string>

#include "app/Base/UserDefaultTool.h"
#include "foundation/statistics/VXLogReportManager.h"
#include "network/core/SignatureTool.h"
#include "network/testing/SandboxEnvironment.h"
#include "platform/foundation/threads/Dispatch.h"
#include "platform/foundation/storage/NSUserDefaults.h"
#include "platform/net/NetworkReachabilityManager.h"
#include "platform/uikit/controllers/UINavigationController.h"
#include "platform/uikit/testing/UIKitTest.h"
#include "media/MediaScreens.h"
#include "qa/QaScreens.h"
#include "routing/RoutingScreens.h"
#include "sandbox/api/learning/QaRoutes.h"
#include "sandbox/api/SandboxAPI.h"

class QaTest : public UIKitTest {
protected:
    void SetUp() override {
        UIKitTest::SetUp();
        ASSERT_GT(server.start(), 0);
        api = std::make_unique<SandboxAPI>(server, SignatureTool::applicationSigningKey());
        useSandboxEnvironment(server);
        NetworkReachabilityManager::sharedManager()->setStatus(NetworkReachabilityStatusReachableViaWiFi);
        UserDefaultTool::shareInstance()->fillInfoToken(std::string("token-qa"), std::string("im-qa"), false,
                                                        Json::object());
        registerRoutingScreens();
        registerQaScreens();
        registerMediaScreens(nullptr);  // the picture browser, crop screen and photo editor it opens
        navigation = make<UINavigationController>(make<UIViewController>());
        showWindow(navigation);
    }
    void TearDown() override {
        dispatch_sync(VXLogReportManager::reportQueue(), [] {});
        navigation.reset();
        UIKitTest::TearDown();
        server.stop();
    }
    bool waitForRequests(const std::string& path, size_t count = 1) {
        return runUntil([&] { return server.requests(path).size() >= count; });
    }
    // Pushes `screen` and lets it load.
    void push(const Ref<UIViewController>& screen) {
        navigation->pushViewController(screen, false);
        layout();
        runUntilIdle();
    }

    SandboxServer server;
    std::unique_ptr<SandboxAPI> api;
    Ref<UINavigationController> navigation;
};
