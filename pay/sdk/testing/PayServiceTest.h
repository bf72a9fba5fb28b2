#pragma once
// The sandbox's pay service on a loopback server of the test's own, with the pay host pointed
// at it and the app registered with the app key it checks.

#include <string>

#include "pay/sdk/account/VOVevUze.h"
#include "platform/foundation/storage/Settings.h"
#include "platform/uikit/testing/UIKitTest.h"
#include "sandbox/SandboxServer.h"
#include "sandbox/api/money/PayRoutes.h"

class PayServiceTest : public UIKitTest {
protected:
    void SetUp() override {
        UIKitTest::SetUp();
        ASSERT_GT(server.start(), 0);
        pointPayHost();
    }
    void pointPayHost() {
        Settings::shared()->set("pay.host.production", server.baseURL() + PayRoutes::kPrefix);
        Settings::shared()->set("store.serviceURL", server.baseURL());  // the store's receipts, beside the pay service
    }
    void registerUser(const std::string& user, const std::string& token) {
        ASSERT_TRUE(VOVevUze::registerAppType(2, Settings::shared()->string("pay.appKey")));
        ASSERT_TRUE(VOVevUze::registerUserId(user, 2, token));
    }
    static SandboxReply refusal(long code, const std::string& msg) {
        return SandboxReply::json(Json{{"code", code}, {"msg", msg}}.dump());
    }
    bool signedRight(const SandboxRequest& r) const {
        return r.header("qvlsign") == PayRoutes::expectedSignature(r, Settings::shared()->string("pay.appKey"));
    }
    std::string path(const std::string& endpoint) const { return std::string(PayRoutes::kPrefix) + "/" + endpoint; }
    SandboxServer server;
    PayRoutes pay{server};
};
