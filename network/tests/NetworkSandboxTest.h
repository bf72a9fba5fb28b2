#pragma once
// The client against the sandbox's API in the custom environment, with a host that records the
// logout events, pop-ups, HUD hides and toasts.

#include <memory>
#include <string>
#include <vector>

#include "app/Base/UserDefaultTool.h"
#include "network/core/NetTool.h"
#include "network/testing/SandboxTest.h"
#include "platform/foundation/storage/NSUserDefaults.h"

class RecordingHost : public NetToolHost {
public:
    std::vector<std::string> offline, coupons, credits, toasts;
    int hudHides = 0;
    void VXServerHandleOffLineEvent(const std::string& message) override { offline.push_back(message); }
    void showCouponPopup(const std::string& title, const std::string&, const std::string&) override { coupons.push_back(title); }
    void showCreditPopup(const std::string& prompt, const std::string&) override { credits.push_back(prompt); }
    void hideAllHUDsOnKeyWindow() override { ++hudHides; }
    void showMessage(const std::string& text) override { toasts.push_back(text); }
};

class NetToolTest : public SandboxTest<> {
protected:
    void SetUp() override {
        SandboxTest::SetUp();
        if (HasFatalFailure()) return;
        NetTool::setHost(host);
    }
    Ref<UserDefaultTool> store() { return UserDefaultTool::shareInstance(); }
    std::string url(const std::string& path) { return server.baseURL() + path; }

    // Sends and waits for the end of the request; the reply, or null on failure.
    Ref<Response> post(const std::string& path, const Json& form, long method = 1) {
        Ref<Response> reply;
        bool done = false;
        NetTool::vxHttpRequestMethod(
            method, url(path), form,
            [&](const Ref<Response>& r, const Json&, const Ref<VXCNRequestParams>&) { reply = r, done = true; },
            [&](const Ref<NSError>&, const Ref<VXCNRequestParams>&) { done = true; });
        EXPECT_TRUE(runUntil([&] { return done; }));
        return reply;
    }

    std::shared_ptr<RecordingHost> host = std::make_shared<RecordingHost>();
};
