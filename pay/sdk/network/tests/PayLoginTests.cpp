#include <gtest/gtest.h>

#include <algorithm>

#include "pay/sdk/account/VXPAccountManager.h"
#include "pay/sdk/network/VXPAPIManager.h"
#include "pay/sdk/testing/PayServiceTest.h"

namespace {

// The test pay service, with one endpoint that needs the pay login.
class PayLoginTest : public PayServiceTest {
protected:
    void SetUp() override {
        PayServiceTest::SetUp();
        registerUser("42", "app-tok");
        server.route("POST", path("order/getPurchase"), [this](const SandboxRequest& r) {
            bool ok = signedRight(r) && !r.header("qvltoken").empty() && r.header("qvlapptype") == "2";
            return ok ? SandboxReply::json(R"({"code":0,"data":{"status":1},"rid":"r1"})") : refusal(2003000001, "签名错误");
        });
    }
    Ref<VXPHTTPResult> post(const std::string& endpoint, const Json& fields) {
        Ref<VXPHTTPResult> got;
        VXPAPIManager::POSTHttps(server.baseURL() + path(endpoint), fields, [&](const Ref<VXPHTTPResult>& r) { got = r; });
        EXPECT_TRUE(runUntil([&] { return got != nullptr; }));
        return got;
    }
};

TEST_F(PayLoginTest, ThreeRequestsShareOneLoginAndAnExpiredOneIsRenewed) {
    std::vector<Ref<VXPHTTPResult>> results;
    for (int i = 0; i < 3; ++i)
        VXPAPIManager::POSTHttps(server.baseURL() + path("order/getPurchase"), Json{{"purchase_id", "P1"}},
                                 [&](const Ref<VXPHTTPResult>& r) { results.push_back(r); });
    ASSERT_TRUE(runUntil([&] { return results.size() == 3; }));
    for (const auto& r : results) {
        ASSERT_FALSE(r->error) << r->error->reason;
        EXPECT_EQ(jsonLong(r->data, "status"), 1);
    }
    EXPECT_EQ(server.requests(path("auth/login")).size(), 1u);
    EXPECT_EQ(VXPAccountManager::shareInstance()->mobile(), "13800138000");
    auto login = server.requests(path("auth/login"))[0];
    EXPECT_EQ(login.field("app_type"), "2");
    EXPECT_EQ(login.field("qvlvertion"), "1.0.0");
    EXPECT_EQ(login.field("pay_url"), "");

    // The study-coin products are the store catalogue's, one preselected.
    auto coins = post("order/studyCoin", Json::object());
    ASSERT_FALSE(coins->error);
    const Json& list = jsonArray(coins->data, "list");
    ASSERT_EQ(list.size(), 6u);
    EXPECT_EQ(std::count_if(list.begin(), list.end(), [](const Json& p) { return jsonBool(p, "is_hover"); }), 1);
    EXPECT_EQ(jsonString(list[0], "pay_money"), "6");
    EXPECT_FALSE(jsonString(coins->data, "info").empty());

    advance(7200 - 301);
    EXPECT_FALSE(post("order/getPurchase", Json::object())->error);
    EXPECT_EQ(server.requests(path("auth/login")).size(), 1u);
    advance(1);
    auto renewed = post("order/getPurchase", Json::object());
    EXPECT_FALSE(renewed->error) << renewed->error->code << " " << renewed->error->reason;
    EXPECT_EQ(server.requests(path("auth/login")).size(), 2u);
}

TEST_F(PayLoginTest, AnAppLoginChangedInFlightCancelsItsWaiters) {
    std::vector<Ref<VXPError>> first;
    bool firstDone = false;
    VXPAPIManager::loginComplition([&](const Ref<VXPError>& e) {
        first.push_back(e);
        firstDone = true;
    });
    ASSERT_TRUE(VOVevUze::registerUserId("42", 2, "app-tok-2"));
    bool secondDone = false;
    VXPAPIManager::loginComplition([&](const Ref<VXPError>&) { secondDone = true; });
    ASSERT_TRUE(firstDone);
    ASSERT_EQ(first.size(), 1u);
    ASSERT_TRUE(first[0]);
    EXPECT_EQ(first[0]->code, 1003013014);
    EXPECT_EQ(first[0]->reason, "登录状态失效，请求被取消");
    ASSERT_TRUE(runUntil([&] { return secondDone && server.requests(path("auth/login")).size() == 2; }));
    EXPECT_EQ(first.size(), 1u);
}

// The pay server's refusal reaches the caller with its code; nothing is sent after a failed login.
TEST_F(PayLoginTest, ARefusedLoginEndsTheRequestWithTheServersError) {
    server.routeJSON("POST", path("auth/login"), R"({"code":2003000005,"msg":"账户冻结"})");
    ASSERT_TRUE(VOVevUze::registerUserId("43", 2, "app-tok-3"));
    auto refused = post("order/getPurchase", Json::object());
    EXPECT_TRUE(server.requests(path("order/getPurchase")).empty());
    ASSERT_TRUE(refused->error);
    EXPECT_EQ(refused->error->code, 2003000005);
    EXPECT_EQ(refused->error->reason, "账户冻结");
}

}  // namespace
