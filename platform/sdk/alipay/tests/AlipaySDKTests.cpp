/*
 * Follows a payment to the client by both routes, through the Alipay app's return URL and through
 * the pay callback. The client delegate logs application events and passes opened URLs to the SDK,
 * so one log shows the order of the hand-over and of the result within it. The second test skips
 * paying and feeds URLs straight to the reader.
 */
#include <gtest/gtest.h>

#include "platform/sdk/alipay/AlipaySDK.h"
#include "platform/uikit/testing/UIKitTest.h"

namespace {

constexpr const char* kAlipayTestScheme = "qvalipaytest";

// The client's side: URLs of the Alipay app go to the SDK, whose standby callback records them.
struct AlipayClientDelegate : UIApplicationDelegate {
    std::vector<std::string> log;
    std::vector<Json> results;
    void applicationDidEnterBackground(const Ref<UIApplication>&) override { log.push_back("background"); }
    void applicationWillEnterForeground(const Ref<UIApplication>&) override { log.push_back("foreground"); }
    void applicationDidBecomeActive(const Ref<UIApplication>&) override { log.push_back("active"); }
    std::optional<bool> application_openURL_sourceApplication_annotation(const Ref<UIApplication>&, const std::string& url,
                                                                         const std::string&, const Json&) override {
        log.push_back("url");
        AlipaySDK::defaultService()->processOrderWithPaymentResult(NSURL::URLWithString(url), [this](const Json& r) {
            log.push_back("standby");
            results.push_back(r);
        });
        return true;
    }
};

class AlipaySDKTest : public UIKitTest {
protected:
    void SetUp() override {
        UIKitTest::SetUp();
        client = std::make_shared<AlipayClientDelegate>();
        ASSERT_TRUE(launch(client));
        // Drops what the launch itself logged, so each test compares only its own events.
        client->log.clear();
    }
    std::shared_ptr<AlipayClientDelegate> client;
};

// Each outcome runs once per route with the same expected status, so the two routes cannot drift
// apart.
TEST_F(AlipaySDKTest, StatusComesThroughTheAppsURLOrThePayCallback) {
    struct Case {
        VendorPayOutcome outcome;
        std::string status;
    } cases[] = {
        {{VendorPayOutcome::Paid}, "9000"},
        {{VendorPayOutcome::Failed, 6002, "网络连接出错"}, "6002"},
        {{VendorPayOutcome::Failed}, "4000"},
        {{VendorPayOutcome::Cancelled}, "6001"},
    };
    for (bool app : {true, false}) {
        AlipaySDK::setAppInstalled(app);
        for (const auto& c : cases) {
            SCOPED_TRACE(c.status + (app ? " app" : " page"));
            client->log.clear();
            client->results.clear();
            std::vector<Json> callbacks;
            AlipaySDK::defaultService()->payOrder("partner=\"2088\"&out_trade_no=\"Q1\"&sign=\"x\"", kAlipayTestScheme,
                                                  [&](const Json& r) { callbacks.push_back(r); });
            // Ends the payment that payOrder has just left waiting; the result itself arrives
            // while the loop runs until idle.
            AlipaySDK::defaultService()->deliverOutcome(c.outcome);
            runUntilIdle();
            // The app route answers through the standby callback, the page route through the
            // callback given to payOrder.
            const auto& seen = app ? client->results : callbacks;
            ASSERT_EQ(seen.size(), 1u);
            EXPECT_EQ(jsonString(seen[0], "resultStatus"), c.status);
            EXPECT_EQ(jsonString(seen[0], "memo"), c.outcome.text);
            // The other route must stay silent, or the client would handle one payment twice.
            EXPECT_EQ((app ? callbacks : client->results).size(), 0u);
            // The URL and its result come after the return to the foreground but before the
            // application is active again. On the page route the client is never left, so its log
            // stays empty.
            std::vector<std::string> handedOver{"background", "foreground", "url", "standby", "active"};
            EXPECT_EQ(client->log, app ? handedOver : std::vector<std::string>());
        }
    }
    // Two routes with four cases each; the service is shared, so the orders add up over the loops.
    ASSERT_EQ(AlipaySDK::defaultService()->orders().size(), 8u);
    EXPECT_EQ(AlipaySDK::defaultService()->orders()[0].scheme, kAlipayTestScheme);
    EXPECT_EQ(AlipaySDK::defaultService()->orders()[0].orderString, "partner=\"2088\"&out_trade_no=\"Q1\"&sign=\"x\"");
}

TEST_F(AlipaySDKTest, OnlyTheSafepayHostIsReadAndAnUnreadableStatusIsAFailure) {
    struct Case {
        std::string url;
        // No value means that the callback must not run at all, which differs from a reported
        // failure.
        std::optional<std::string> status;
    } cases[] = {
        {"qvalipaytest://safepay/?resultStatus=9000&memo=&result=ok", "9000"},
        {"qvalipaytest://platformapi/?resultStatus=9000", std::nullopt},
        {"wxapp://pay/?ret=0", std::nullopt},
        {"qvalipaytest://safepay/?memo=x", "4000"},
        {"qvalipaytest://safepay/?resultStatus=9000abc", "4000"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.url);
        std::vector<Json> got;
        AlipaySDK::defaultService()->processOrderWithPaymentResult(NSURL::URLWithString(c.url),
                                                                   [&](const Json& r) { got.push_back(r); });
        // Checked with a stop on failure, since the next step reads the first result.
        ASSERT_EQ(got.size(), c.status ? 1u : 0u);
        if (c.status) {
            EXPECT_EQ(jsonString(got[0], "resultStatus"), *c.status);
        }
    }
}

}  // namespace
