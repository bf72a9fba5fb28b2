#pragma once
// The schedule's screens against the sandbox: its API behind the client's hosts, Wi-Fi, and a
// student (number 1001) signed in with the suite's own token.

#include <memory>
#include <string>

#include "app/Base/UserDefaultTool.h"
#include "network/core/SignatureTool.h"
#include "network/testing/SandboxEnvironment.h"
#include "platform/net/HTTPClient.h"
#include "platform/net/NetworkReachabilityManager.h"
#include "platform/uikit/testing/UIKitTest.h"
#include "sandbox/api/SandboxAPI.h"

class ScheduleSandboxTest : public UIKitTest {
protected:
    // `settleStep`: how far the clock moves between the two rounds of settle().
    explicit ScheduleSandboxTest(std::string token, double settleStep)
        : token_(std::move(token)), settleStep_(settleStep) {}
    void SetUp() override {
        UIKitTest::SetUp();
        ASSERT_GT(server.start(), 0);
        api = std::make_unique<SandboxAPI>(server, SignatureTool::applicationSigningKey());
        useSandboxEnvironment(server);
        NetworkReachabilityManager::sharedManager()->setStatus(NetworkReachabilityStatusReachableViaWiFi);
        auto store = UserDefaultTool::shareInstance();
        store->setHost(server.baseURL());
        store->fillInfoToken(token_, "im-tok", false, Json{{"number", "1001"}, {"name", "小明"}});
    }
    void TearDown() override {
        runUntilIdle();
        server.stop();
        UIKitTest::TearDown();
    }
    // Every request answered and what it started run, twice over.
    void settle() {
        for (int i = 0; i < 2; ++i) {
            ASSERT_TRUE(runUntil([] { return HTTPClient::sharedClient()->activeCount() == 0; }));
            runUntilIdle();
            advance(settleStep_);
        }
        runUntilIdle();
    }
    // The first-use pop-ups were seen on this device.
    static void firstUsePopupsSeen() {
        auto store = UserDefaultTool::shareInstance();
        store->setIsSchduleHasTeacherUsed(true);
        store->setIsSchduleHasLessonUsed(true);
    }
    SandboxServer server;
    std::unique_ptr<SandboxAPI> api;

private:
    std::string token_;
    double settleStep_;
};
