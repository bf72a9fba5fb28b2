// The bridge to the pay library: what it registers, the store-review flag, and how a pay page's
// end brings the caller back, with the app's own result page after a paid order.
#include <gtest/gtest.h>

#include "pay/sdk/account/VXPAPIUrlDeploy.h"
#include "pay/sdk/account/VXPCustomData.h"
#include "pay/sdk/cashier/VXPOrderViewController.h"
#include "platform/foundation/storage/NSBundle.h"
#include "platform/sdk/wechat/WXApi.h"
#include "wallet/NewPayResultViewController.h"
#include "wallet/tests/WalletSandboxTest.h"

namespace {

class PayBridgeTest : public WalletSandboxTest {
protected:
    static constexpr const char* kReviewPath = "/resource/iosReviewVersion";
    void answerReviewVersion(const std::string& version, long code = 1) {
        server.route("POST", kReviewPath, [version, code](const SandboxRequest&) {
            return SandboxReply::json(
                Json{{"code", code}, {"result", {{"ios_review_version", version}}}, {"message", ""}}.dump());
        });
    }
    size_t reviewAsks() const { return server.requests(kReviewPath).size(); }
    // Registers and lets the review-version answer arrive.
    void registerAndSettle() {
        const size_t before = reviewAsks();
        const bool asks = VXPayTool::shareInstance()->isSandBox;
        VXPayTool::shareInstance()->configEnvironment();
        if (asks) {
            EXPECT_TRUE(runUntil([&] { return reviewAsks() > before; }));
        }
        runUntilIdle();
    }
    // Opens the pay page of the order from the root screen and waits for its order info.
    Ref<VXPOrderViewController> openPayPage(const std::string& order) {
        VXPayTool::shareInstance()->createPayControllerWithOrderid(order, root);
        auto page = top<VXPOrderViewController>();
        if (!page) return nullptr;
        EXPECT_TRUE(runUntil([&] { return page->payInfo != nullptr; }));
        runUntilIdle();
        advance(0.5);
        layout();
        return page;
    }
    // Pays in WeChat with the given answer of the vendor and waits until the stack settles on
    // the root or on the result page.
    void payInWeChat(const Ref<VXPOrderViewController>& page, VendorPayOutcome::Kind answer) {
        WXApi::setAppState(WXAppInstalled);
        WXApi::registerApp(VXPCustomData::shareInstance()->weixinAppId, "");
        WXApi::shared()->deliverOutcome(VendorPayOutcome(answer));
        ASSERT_TRUE(tap(findViewByText("微信支付", page->view())));
        ASSERT_TRUE(runUntil([&] { return nav->topViewController() != page; }));
        advance(0.5);
        runUntilIdle();
        advance(1);
        runUntilIdle();
    }
};

TEST_F(PayBridgeTest, TheTestModeChoosesThePayEnvironmentAndVersionsCompareByNumber) {
    const struct {
        long testMode;
        long deploy;
    } modes[] = {{0, 0}, {1, 1}, {2, 3}, {3, 1}, {4, 1}, {7, 0}};
    for (const auto& m : modes) {
        EXPECT_EQ(VXPayTool::payDeployForTestMode(m.testMode), m.deploy) << m.testMode;
    }
    // Through the registration itself, on the custom environment the fixture uses.
    VXPayTool::shareInstance()->configEnvironment();
    EXPECT_EQ(VXPAPIUrlDeploy::deployEnvType(), 1);

    const struct {
        const char* a;
        const char* b;
        bool lower;
    } versions[] = {
        {"2.9", "2.10", true},   {"2.10", "2.9", false},  {"2.10", "2.10", false},
        {"5.6.0", "5.10", true}, {"5.6", "5.6.0", false}, {"", "1.0", true},
    };
    for (const auto& v : versions) EXPECT_EQ(VXPayTool::version_lessthan(v.a, v.b), v.lower) << v.a << " " << v.b;
}

// Above the app's version the build leaves sandbox for good and stops asking; equal to it, below
// it, a refusal or a failed request keep it in sandbox and asking.
TEST_F(PayBridgeTest, TheReviewVersionTakesTheBuildOutOfSandboxOnceAndForAll) {
    const std::string own =
        jsonAsText(NSBundle::mainBundle()->objectForInfoDictionaryKey("CFBundleShortVersionString")).value_or("");
    ASSERT_FALSE(own.empty());
    const struct {
        const char* name;
        std::string review;
        long code;
        bool fail;
        bool sandbox;
    } cases[] = {
        {"equal", own, 1, false, true},    {"below", "0.1", 1, false, true},   {"refused", "99.0", 0, false, true},
        {"failed", "99.0", 1, true, true}, {"above", "99.0", 1, false, false},
    };
    auto tool = VXPayTool::shareInstance();
    for (const auto& c : cases) {
        answerReviewVersion(c.review, c.code);
        if (c.fail) server.setFault("POST", kReviewPath, SandboxFault{.status = 500});
        registerAndSettle();
        // The answer lands on the main queue a little after the request is recorded: a change
        // is waited for, and a case that must change nothing gives its answer a moment to land.
        if (c.sandbox) runUntil([] { return false; }, 0.5);
        else EXPECT_TRUE(runUntil([&] { return !tool->isSandBox; })) << c.name;
        server.clearFaults();
        EXPECT_EQ(tool->isSandBox, c.sandbox) << c.name;
    }
    // Out of sandbox: the next registration hands NO to the library and asks no more.
    const size_t asked = reviewAsks();
    tool->configEnvironment();
    advance(1);
    runUntilIdle();
    EXPECT_EQ(reviewAsks(), asked);
    EXPECT_FALSE(VXPCustomData::shareInstance()->isSandBox());
    EXPECT_FALSE(jsonBool(tool->configuration, "sandbox"));
}

// A logged-out client leaves no user with the pay library, so no pay page opens on the old login.
TEST_F(PayBridgeTest, WithNoUserStoredThePayPageDoesNotOpen) {
    registerAndSettle();
    const std::string order = addOrder();
    EXPECT_TRUE(VXPCustomData::shareInstance()->checkCustomInfoComplete());
    UserDefaultTool::shareInstance()->clear();
    long heard = -1;
    long code = 0;
    auto page = VXPayTool::shareInstance()->getPayControllerWithOrderid(
        order, [&](long type, const Ref<VXPError>& error, const std::optional<std::string>&, const std::optional<Json>&) {
            heard = type;
            code = error ? long(error->code) : 0;
        });
    EXPECT_FALSE(page);
    EXPECT_EQ(heard, 1);
    EXPECT_EQ(code, VXPErrorCodeRegistrationIncomplete);
    VXPayTool::shareInstance()->createPayControllerWithOrderid(order, root);
    runUntilIdle();
    EXPECT_EQ(nav->topViewController(), root);
}

// "toResultSuc": the stack goes back to the caller and the app's result page follows, paid or
// not as the server's detail says; any other end only goes back.
TEST_F(PayBridgeTest, APaidOrderEndsOnTheAppsResultPageAsTheServerSeesIt) {
    registerAndSettle();
    const struct {
        const char* name;
        Json order;
        bool detailFails;
        VendorPayOutcome::Kind answer;
        bool resultPage;
        unsigned long payStatus;
        bool withData;
    } cases[] = {
        {"paid", Json::object(), false, VendorPayOutcome::Paid, true, 0, true},
        // WeChat says paid, the pay service never got the money: the server's word wins.
        {"vendor paid, server unpaid", Json{{"vendor_settle", "unpaid"}}, false, VendorPayOutcome::Paid, true, 1, true},
        {"detail failed", Json::object(), true, VendorPayOutcome::Paid, true, 0, false},
    };
    for (const auto& c : cases) {
        const std::string order = addOrder(c.order);
        if (c.detailFails) server.setFault("POST", "/pay/paySuccessDetail", SandboxFault{.status = 500});
        auto page = openPayPage(order);
        ASSERT_TRUE(page) << c.name;
        EXPECT_EQ(VXPayTool::shareInstance()->payVC, page);
        payInWeChat(page, c.answer);
        server.clearFaults();
        auto result = top<NewPayResultViewController>();
        ASSERT_TRUE(result) << c.name;
        EXPECT_EQ(nav->viewControllers().size(), 2u) << c.name << ": the pay page is gone";
        EXPECT_EQ(result->purchaseId, order);
        EXPECT_EQ(result->payStatus, c.payStatus) << c.name;
        EXPECT_EQ(result->data.has_value(), c.withData) << c.name;
        EXPECT_TRUE(findViewByText(c.payStatus == 0 ? "支付成功！" : "支付失败！", result->view())) << c.name;
        // The tip and the next step speak of hours that arrived: an unpaid order shows neither.
        EXPECT_EQ(findViewByText("提醒老师排课", result->view()) != nullptr, c.payStatus == 0 && c.withData) << c.name;
        nav->popToRootViewControllerAnimated(false);
        runUntilIdle();
    }
}

TEST_F(PayBridgeTest, LeavingThePayPageOnlyGoesBack) {
    registerAndSettle();
    auto first = openPayPage(addOrder());
    ASSERT_TRUE(first);
    tapBack();
    advance(1);
    runUntilIdle();
    EXPECT_EQ(nav->topViewController(), root);
    EXPECT_EQ(nav->viewControllers().size(), 1u);
    // Two pages one after the other: the bridge keeps the second.
    auto second = openPayPage(addOrder());
    ASSERT_TRUE(second);
    EXPECT_NE(second, first);
    EXPECT_EQ(VXPayTool::shareInstance()->payVC, second);
}

}  // namespace
