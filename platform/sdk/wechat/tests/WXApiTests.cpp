/*
 * Exercises the trip to WeChat and back in a launched application whose delegate feeds return URLs
 * to handleOpenURL and logs life-cycle calls and responses. The sending tests set the app state,
 * register an id, send a request and deliver an outcome, then compare the log, whose order shows
 * when the response arrives relative to becoming active. Others hand URLs straight to the parser,
 * or start a local server to hear what the vendor service is told. App state and registration live
 * in shared objects rather than in the fixture, so each test sets what it needs.
 */
#include <gtest/gtest.h>

#include "platform/foundation/NSNotificationCenter.h"
#include "platform/foundation/storage/Settings.h"
#include "platform/sdk/handover/AppHandOver.h"
#include "platform/sdk/handover/VendorPayService.h"
#include "platform/sdk/share/ShareSDK.h"
#include "platform/sdk/wechat/WXApi.h"
#include "platform/uikit/testing/UIKitTest.h"
#include "sandbox/SandboxServer.h"

namespace {

constexpr const char* kWeChatTestAppId = "wxtestapp01";

// The client's side: it records the life cycle and hands WeChat's return URLs to the SDK.
struct WeChatClientDelegate : UIApplicationDelegate, WXApiDelegate {
    std::vector<std::string> log;
    std::vector<Ref<BaseResp>> responses;
    std::vector<bool> handled;
    void applicationDidEnterBackground(const Ref<UIApplication>&) override { log.push_back("background"); }
    void applicationWillEnterForeground(const Ref<UIApplication>&) override { log.push_back("foreground"); }
    void applicationDidBecomeActive(const Ref<UIApplication>&) override { log.push_back("active"); }
    std::optional<bool> application_openURL_sourceApplication_annotation(const Ref<UIApplication>&, const std::string& url,
                                                                         const std::string&, const Json&) override {
        // Logged before the parser runs, because handleOpenURL calls onResp before it returns;
        // this puts "url" ahead of "onResp" in the log.
        log.push_back("url");
        handled.push_back(WXApi::handleOpenURL(NSURL::URLWithString(url), selfRef.lock()));
        return true;
    }
    void onResp(const Ref<BaseResp>& resp) override {
        log.push_back("onResp");
        responses.push_back(resp);
    }
    // A weak link to itself gives handleOpenURL the owning pointer it asks for, without a cycle
    // that would keep the delegate alive.
    Weak<WeChatClientDelegate> selfRef;
};

class WXApiTest : public UIKitTest {
protected:
    void SetUp() override {
        UIKitTest::SetUp();
        client = std::make_shared<WeChatClientDelegate>();
        // Without this link lock would give null, handleOpenURL would have nobody to tell, and no
        // onResp would be logged.
        client->selfRef = client;
        ASSERT_TRUE(launch(client));
        // Drops whatever launching logged, so the tests see only what their own steps cause.
        client->log.clear();
    }
    Ref<PayReq> payRequest() {
        auto req = make<PayReq>();
        req->partnerId = "1900000109";
        req->prepayId = "wx201410272009395522657a690389285100";
        req->package = "Sign=WXPay";
        req->nonceStr = "5K8264ILTKCH16CQ2502SI8ZNMTM67VS";
        // The largest value a uint32_t field can hold.
        req->timeStamp = 4294967295u;
        req->sign = "C380BEC2BFD727A4B6845133519F3AD6";
        return req;
    }
    std::shared_ptr<WeChatClientDelegate> client;
};

TEST_F(WXApiTest, AppStateAndRegistrationDecideWhatTheSDKAnswers) {
    // Every pairing of the three states with registered or not: only installed and registered
    // sends, while the installed flag and the share SDK ignore registration.
    struct Case {
        WXAppState state;
        bool registered;
        bool installed, supported, sent, shareSees;
    } cases[] = {
        {WXAppAbsent, false, false, false, false, false}, {WXAppAbsent, true, false, false, false, false},
        {WXAppOld, false, true, false, false, true},      {WXAppOld, true, true, false, false, true},
        {WXAppInstalled, false, true, true, false, true}, {WXAppInstalled, true, true, true, true, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.state) + (c.registered ? " registered" : " not registered"));
        // Cleared directly, because registerApp turns down an empty id and leaves the old one in
        // place.
        WXApi::shared()->registeredAppId.clear();
        WXApi::setAppState(c.state);
        if (c.registered) {
            EXPECT_TRUE(WXApi::registerApp(kWeChatTestAppId, ""));
        }
        EXPECT_EQ(WXApi::isWXAppInstalled(), c.installed);
        EXPECT_EQ(WXApi::isWXAppSupportApi(), c.supported);
        EXPECT_EQ(ShareSDK::shared()->isClientInstalled(SharePlatformTypeWechatFriend), c.shareSees);
        // The list lives in the shared object and grows across rows, so the check is on the change
        // and not on the size.
        size_t before = WXApi::shared()->sentRequests.size();
        EXPECT_EQ(WXApi::sendReq(payRequest()), c.sent);
        EXPECT_EQ(WXApi::shared()->sentRequests.size(), before + (c.sent ? 1 : 0));
        EXPECT_EQ(UIApplication::sharedApplication()->applicationState() == UIApplicationStateBackground, c.sent);
        // A request that was sent left the client in the background; a cancel brings it back, so
        // the next row starts in front.
        if (c.sent) {
            WXApi::shared()->deliverOutcome({VendorPayOutcome::Cancelled});
            runUntilIdle();
        }
    }
    // The share SDK's setter for tests moves the same device state.
    ShareSDK::shared()->setClientInstalled(SharePlatformTypeWechatFriend, false);
    EXPECT_FALSE(WXApi::isWXAppInstalled());
    EXPECT_FALSE(WXApi::registerApp(""));
}

TEST_F(WXApiTest, PaidComesBackThroughTheURLBetweenForegroundAndActive) {
    WXApi::setAppState(WXAppInstalled);
    ASSERT_TRUE(WXApi::registerApp(kWeChatTestAppId));
    auto req = payRequest();
    ASSERT_TRUE(WXApi::sendReq(req));
    EXPECT_EQ(WXApi::shared()->sentRequests.back(), req);
    EXPECT_EQ(WXApi::shared()->waitingRequests(), 1u);
    WXApi::shared()->deliverOutcome({VendorPayOutcome::Paid});
    runUntilIdle();
    EXPECT_EQ(client->log, (std::vector<std::string>{"background", "foreground", "url", "onResp", "active"}));
    ASSERT_EQ(client->responses.size(), 1u);
    EXPECT_EQ(client->responses[0]->errCode, WXSuccess);
}

TEST_F(WXApiTest, EachOutcomeGivesItsCodeOrNoReturn) {
    WXApi::setAppState(WXAppInstalled);
    ASSERT_TRUE(WXApi::registerApp(kWeChatTestAppId));
    struct Case {
        VendorPayOutcome outcome;
        std::vector<std::string> log;
        // No code means that no response is expected at all, as opposed to a response that carries
        // an error.
        std::optional<int> code;
        std::string text;
    } cases[] = {
        {{VendorPayOutcome::Cancelled}, {"background", "foreground", "url", "onResp", "active"}, WXErrCodeUserCancel, ""},
        {{VendorPayOutcome::Failed, -1, "签名错误"}, {"background", "foreground", "url", "onResp", "active"}, -1, "签名错误"},
        {{VendorPayOutcome::Failed, -3}, {"background", "foreground", "url", "onResp", "active"}, -3, ""},
        {{VendorPayOutcome::ReturnLost}, {"background", "foreground", "active"}, std::nullopt, ""},
        {{VendorPayOutcome::NeverBack}, {"background"}, std::nullopt, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.log.size());
        // Called before the log is cleared, so a life-cycle entry it causes does not count towards
        // the row.
        UIApplication::sharedApplication()->becomeActive();
        client->log.clear();
        client->responses.clear();
        ASSERT_TRUE(WXApi::sendReq(payRequest()));
        WXApi::shared()->deliverOutcome(c.outcome);
        runUntilIdle();
        EXPECT_EQ(client->log, c.log);
        ASSERT_EQ(client->responses.size(), c.code ? 1u : 0u);
        if (!c.code) continue;
        EXPECT_EQ(client->responses[0]->errCode, *c.code);
        EXPECT_EQ(client->responses[0]->errStr, c.text);
    }
}

TEST_F(WXApiTest, AnAnswerScriptedBeforeTheRequestAndOneThatComesLater) {
    WXApi::setAppState(WXAppInstalled);
    ASSERT_TRUE(WXApi::registerApp(kWeChatTestAppId));
    VendorPayOutcome later{VendorPayOutcome::Paid};
    later.after = 30;
    // No request is waiting yet, so the queue keeps this outcome for the next sendReq.
    WXApi::shared()->deliverOutcome(later);
    ASSERT_TRUE(WXApi::sendReq(payRequest()));
    // Running until idle does not skip the 30 seconds, so the client is still away afterwards.
    runUntilIdle();
    EXPECT_EQ(client->log, (std::vector<std::string>{"background"}));
    advance(30);
    EXPECT_EQ(client->log, (std::vector<std::string>{"background", "foreground", "url", "onResp", "active"}));

    // A refusal by script answers the next request NO, without leaving.
    WXApi::shared()->refuseNextRequest();
    EXPECT_FALSE(WXApi::sendReq(payRequest()));
    EXPECT_EQ(UIApplication::sharedApplication()->applicationState(), UIApplicationStateActive);
}

TEST_F(WXApiTest, OnlyItsOwnReturnIsRead) {
    // The app state is not set here, because handleOpenURL looks at the URL and the registration
    // and not at whether WeChat is installed.
    ASSERT_TRUE(WXApi::registerApp(kWeChatTestAppId));
    // In the "ret=0x" row a reader that stopped at the first bad character would see 0, which is
    // WXSuccess; wholeNumber rejects the whole text, so the code is -1.
    struct Case {
        std::string url;
        bool handled;
        std::optional<int> code;
    } cases[] = {
        {std::string(kWeChatTestAppId) + "://pay/?returnKey=&ret=0", true, 0},
        {std::string(kWeChatTestAppId) + "://pay/?returnKey=&ret=-2", true, -2},
        {std::string(kWeChatTestAppId) + "://oauth?code=1&ret=0", false, std::nullopt},
        {"wxother://pay/?ret=0", false, std::nullopt},
        {"quorvelalipay://safepay/?resultStatus=9000", false, std::nullopt},
        // A return that cannot be read is a failure, never a payment.
        {std::string(kWeChatTestAppId) + "://pay/?ret=", true, -1},
        {std::string(kWeChatTestAppId) + "://pay/?ret=0x", true, -1},
        {std::string(kWeChatTestAppId) + "://pay/", true, -1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.url);
        client->responses.clear();
        EXPECT_EQ(WXApi::handleOpenURL(NSURL::URLWithString(c.url), client), c.handled);
        ASSERT_EQ(client->responses.size(), c.code ? 1u : 0u);
        if (c.code) {
            EXPECT_EQ(client->responses[0]->errCode, *c.code);
        }
    }
    EXPECT_FALSE(WXApi::handleOpenURL(nullptr, client));
}

// How the user ended the payment reaches WeChat's service (by the prepay id) before WeChat hands
// the user back; a return by hand tells it nothing; no service set, the return comes all the same.
TEST_F(WXApiTest, TheUsersDecisionReachesTheVendorsServiceBeforeTheReturn) {
    SandboxServer server;
    ASSERT_GT(server.start(), 0);
    std::vector<std::string> heard;
    // Each report becomes one entry of trade and result word, so heard keeps both the order and
    // the number of reports.
    server.route("POST", "/vendor/wechat/answer", [&heard](const SandboxRequest& r) {
        heard.push_back(r.field("trade") + " " + r.field("result"));
        return SandboxReply{200, "text/plain", "ok", {}};
    });
    Settings::shared()->set("vendor.payServiceUrl", server.baseURL() + "/vendor");
    WXApi::setAppState(WXAppInstalled);
    ASSERT_TRUE(WXApi::registerApp(kWeChatTestAppId));
    for (auto kind :
         {VendorPayOutcome::Paid, VendorPayOutcome::Cancelled, VendorPayOutcome::Failed, VendorPayOutcome::ReturnLost}) {
        client->log.clear();
        // The outcome is queued ahead of the request, so sendReq finds its answer ready.
        WXApi::shared()->deliverOutcome({kind});
        ASSERT_TRUE(WXApi::sendReq(payRequest()));
        // The return follows an exchange with the server, so the test waits for the "active" entry
        // instead of running until idle.
        ASSERT_TRUE(runUntil([&] { return !client->log.empty() && client->log.back() == "active"; }));
    }
    const std::string trade = payRequest()->prepayId;
    // Three entries for four outcomes, since ReturnLost is not reported.
    EXPECT_EQ(heard, (std::vector<std::string>{trade + " paid", trade + " cancel", trade + " fail"}));
    server.stop();
    Settings::shared()->set("vendor.payServiceUrl", "");
    WXApi::shared()->deliverOutcome({VendorPayOutcome::Paid});
    ASSERT_TRUE(WXApi::sendReq(payRequest()));
    // The responses are not cleared in this test: Paid, Cancelled and Failed gave three and
    // ReturnLost none, so this last return makes the fourth.
    EXPECT_TRUE(runUntil([&] { return client->responses.size() == 4; }));
    // A plug-in's own result string is heard as the plug-in means it.
    EXPECT_EQ(VendorPayService::resultWord(VendorPayOutcome::pluginAnswer("success")), "paid");
    EXPECT_EQ(VendorPayService::resultWord(VendorPayOutcome::pluginAnswer("cancel")), "cancel");
    // A string that is neither "success" nor "cancel" counts as a failure.
    EXPECT_EQ(VendorPayService::resultWord(VendorPayOutcome::pluginAnswer("later")), "fail");
}

}  // namespace
