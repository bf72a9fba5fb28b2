/*
 * Drives the plug-in through refused starts and through several ways a payment can end, with a
 * recorder as its delegate. The recorder notes, at the moment a result arrives, whether the host
 * still presents a screen, which is how dismissal before result is proved. Payments start on a
 * host controller placed in a window; then an outcome is delivered and the clock advanced.
 */
#include <gtest/gtest.h>

#include "platform/sdk/unionpay/UPPayPlugin.h"
#include "platform/uikit/testing/UIKitTest.h"

namespace {

// Records each result with whether the plug-in's screen was still presented then.
struct PluginResultRecorder : UPPayPluginDelegate {
    // Must be set before a result arrives, since the callback dereferences it; SetUp does so.
    Ref<UIViewController> host;
    std::vector<std::pair<std::string, bool>> results;
    void UPPayPluginResult(const std::string& result) override {
        results.push_back({result, host->presentedViewController() != nullptr});
    }
};

class UPPayPluginTest : public UIKitTest {
protected:
    void SetUp() override {
        UIKitTest::SetUp();
        host = make<UIViewController>();
        showWindow(host);
        recorder = std::make_shared<PluginResultRecorder>();
        recorder->host = host;
    }
    Ref<UIViewController> host;
    std::shared_ptr<PluginResultRecorder> recorder;
};

TEST_F(UPPayPluginTest, RefusedStartsShowNothing) {
    struct Case {
        std::string tn, mode;
        bool withController, refuse;
    } cases[] = {
        {"", "00", true, false},
        {"201603021000001", "02", true, false},
        {"201603021000001", "", true, false},
        {"201603021000001", "01", false, false},
        {"201603021000001", "00", true, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.tn + " " + c.mode);
        // The flag lasts until the next startPay, so the last row both sets and consumes it,
        // leaving the start after the loop free to succeed.
        if (c.refuse) UPPayPlugin::shared()->refuseNextStart();
        EXPECT_FALSE(UPPayPlugin::startPay(c.tn, c.mode, c.withController ? host : nullptr, recorder));
        EXPECT_EQ(host->presentedViewController(), nullptr);
    }
    // A refused start returns before it is added to the list, so five refusals leave it empty.
    EXPECT_TRUE(UPPayPlugin::shared()->starts().empty());
    // The refusal was for one start only.
    EXPECT_TRUE(UPPayPlugin::startPay("201603021000001", "01", host, recorder));
}

TEST_F(UPPayPluginTest, ThePluginScreenGoesBeforeEachResult) {
    struct Case {
        VendorPayOutcome outcome;
        std::string result;
    } cases[] = {
        {{VendorPayOutcome::Paid}, "success"},
        {{VendorPayOutcome::Failed}, "fail"},
        {{VendorPayOutcome::Cancelled}, "cancel"},
        {VendorPayOutcome::pluginAnswer("unknown"), "unknown"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.result);
        recorder->results.clear();
        ASSERT_TRUE(UPPayPlugin::startPay("201603021000001", "00", host, recorder));
        runUntilIdle();
        auto shown = std::dynamic_pointer_cast<UPPayPluginViewController>(host->presentedViewController());
        ASSERT_TRUE(shown);
        EXPECT_EQ(shown->tn, "201603021000001");
        EXPECT_TRUE(findViewByText("银联在线支付"));
        UPPayPlugin::shared()->deliverOutcome(c.outcome);
        // Leaves time for the queued answer and the animated dismissal, after which the delegate
        // is called.
        advance(1);
        ASSERT_EQ(recorder->results.size(), 1u);
        // The false says that no screen was presented any more when the result came.
        EXPECT_EQ(recorder->results[0], std::make_pair(c.result, false));
        EXPECT_EQ(host->presentedViewController(), nullptr);
    }

    // A user who neither pays nor leaves keeps the plug-in up and hears nothing.
    recorder->results.clear();
    ASSERT_TRUE(UPPayPlugin::startPay("201603021000002", "01", host, recorder));
    // The plug-in's callback returns early for NeverBack, so neither the dismissal nor the
    // delegate call is queued.
    UPPayPlugin::shared()->deliverOutcome({VendorPayOutcome::NeverBack});
    advance(1);
    EXPECT_TRUE(recorder->results.empty());
    EXPECT_TRUE(host->presentedViewController());
}

}  // namespace
