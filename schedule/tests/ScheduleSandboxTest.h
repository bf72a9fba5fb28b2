#pragma once
// The schedule's screens against the sandbox: its API behind the client's hosts, Wi-Fi, and a
// student (number 1001) signed in with the suite's own token.

#include <memory>
#include <string>

#include "app/Base/UserDefaultTool.h"
#include "network/testing/SandboxUIKitTest.h"
#include "platform/net/HTTPClient.h"

class ScheduleSandboxTest : public SandboxUIKitTest {
protected:
    // `settleStep`: how far the clock moves between the two rounds of settle().
    explicit ScheduleSandboxTest(std::string token, double settleStep) : token_(std::move(token)), settleStep_(settleStep) {}
    void SetUp() override {
        SandboxUIKitTest::SetUp();
        if (HasFatalFailure()) return;
        onWiFi();
        UserDefaultTool::shareInstance()->setHost(server.baseURL());
        signIn(token_, "im-tok", Json{{"number", "1001"}, {"name", "小明"}});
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

private:
    std::string token_;
    double settleStep_;
};
