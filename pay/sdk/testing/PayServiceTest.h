#pragma once
// The sandbox's pay service on a loopback server of the test's own, with the pay host pointed
// at it and the app registered with the app key it checks.

#include <map>
#include <memory>
#include <mutex>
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
        // The app's account service knows the tokens of the users the tests register.
        pay.setAppAccounts([accounts = appAccounts](const std::string& token) {
            std::lock_guard lock(accounts->mutex);
            auto found = accounts->users.find(token);
            return found == accounts->users.end() ? std::string() : found->second;
        });
    }
    void pointPayHost() {
        Settings::shared()->set("pay.host.production", server.baseURL() + PayRoutes::kPrefix);
        Settings::shared()->set("vendor.payServiceUrl", server.baseURL() + PayRoutes::kVendorPrefix);
        Settings::shared()->set("store.serviceURL", server.baseURL());  // the store's receipts, beside the pay service
    }
    // The app's account service issued `token` to `user`.
    void knowAppToken(const std::string& token, const std::string& user) {
        std::lock_guard lock(appAccounts->mutex);
        appAccounts->users[token] = user;
    }
    void registerUser(const std::string& user, const std::string& token) {
        knowAppToken(token, user);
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
    struct AppAccounts {
        std::mutex mutex;
        std::map<std::string, std::string> users;  // app token → user
    };
    std::shared_ptr<AppAccounts> appAccounts = std::make_shared<AppAccounts>();
};
