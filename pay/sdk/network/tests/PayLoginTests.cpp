#include <gtest/gtest.h>

#include <algorithm>

#include "pay/sdk/account/VOVevUze.h"
#include "pay/sdk/account/VXPAccountManager.h"
#include "pay/sdk/network/VXPAPIManager.h"
#include "pay/sdk/testing/PayServiceTest.h"
#include "platform/net/HTTPClient.h"
#include "sandbox/api/money/OrderRoutes.h"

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
    knowAppToken("app-tok-2", "42");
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
    knowAppToken("app-tok-3", "43");
    ASSERT_TRUE(VOVevUze::registerUserId("43", 2, "app-tok-3"));
    auto refused = post("order/getPurchase", Json::object());
    EXPECT_TRUE(server.requests(path("order/getPurchase")).empty());
    ASSERT_TRUE(refused->error);
    EXPECT_EQ(refused->error->code, 2003000005);
    EXPECT_EQ(refused->error->reason, "账户冻结");
}

// The pay login is given only for an app token the app's account service issued; a caller's own
// "qvltime" gives way to the common one; a captured request that moves money is taken once, and
// one whose time stamp is stale not at all.
TEST_F(PayLoginTest, TheServiceChecksTheAppTokenAndRefusesReplays) {
    ASSERT_TRUE(VOVevUze::registerUserId("42", 2, "abc"));
    Ref<VXPError> refused;
    bool answered = false;
    VXPAPIManager::loginComplition([&](const Ref<VXPError>& e) { refused = e, answered = true; });
    ASSERT_TRUE(runUntil([&] { return answered; }));
    ASSERT_TRUE(refused);
    EXPECT_EQ(refused->code, 2003000002);
    EXPECT_TRUE(VXPAccountManager::shareInstance()->authToken().empty());

    ASSERT_TRUE(VOVevUze::registerUserId("42", 2, "app-tok"));
    auto paid = post("order/getPurchase", Json{{"purchase_id", "P1"}, {"qvltime", 1}});
    ASSERT_FALSE(paid->error) << paid->error->reason;
    EXPECT_EQ(server.requests(path("order/getPurchase")).back().field("qvltime"), std::to_string(long(kStartTime)));

    OrderRoutes orders(server, false);
    pay.setOrders(orders);
    const std::string order = orders.add("app-tok", {{"status", "wait_for_pay"}, {"pay_money", "960"}});
    auto first = post("pay/thirdPay", Json{{"purchase_id", order}, {"money", "960"}, {"pay_method", "alipay"}});
    ASSERT_FALSE(first->error) << first->error->reason;
    const SandboxRequest captured = server.requests(path("pay/thirdPay")).back();
    auto resend = [&] {
        HTTPRequest request;
        request.method = "POST";
        request.url = server.baseURL() + captured.path;
        request.form = HTTPFields(captured.fields.begin(), captured.fields.end());
        for (const char* name : {"qvlsign", "qvltoken", "qvlthird", "qvlapptype"})
            request.headers.push_back({name, captured.header(name)});
        std::optional<long> code;
        (void)HTTPClient::sharedClient()->start(request, [&](const HTTPResponse& response) {
            code = jsonLong(Json::parse(response.text(), nullptr, false), "code");
        });
        EXPECT_TRUE(runUntil([&] { return code.has_value(); }));
        return code.value_or(-1);
    };
    EXPECT_EQ(resend(), PayRoutes::kReplayedRequest);
    advance(PayRoutes::kRequestWindow + 1);
    EXPECT_EQ(resend(), PayRoutes::kStaleRequest);
    // The client's own next request, signed now, is taken.
    EXPECT_FALSE(post("pay/thirdPay", Json{{"purchase_id", order}, {"money", "960"}, {"pay_method", "alipay"}})->error);
}

}  // namespace
