#include <gtest/gtest.h>

#include "platform/sdk/analytics/AnalyticsSDK.h"
#include "platform/sdk/journal/SDKJournal.h"
#include "platform/testing/PlatformTest.h"

class AnalyticsSDKTest : public PlatformTest {};

TEST_F(AnalyticsSDKTest, OnlineParametersArriveOnlyWithARefresh) {
    auto sdk = AnalyticsSDK::shared();
    sdk->setServiceParam("min_level", "2.10.0");
    EXPECT_EQ(sdk->getConfigParams("min_level"), std::nullopt);
    sdk->updateOnlineConfig();
    EXPECT_EQ(sdk->getConfigParams("min_level"), "2.10.0");
    sdk->setServiceParam("min_level", std::nullopt);
    sdk->updateOnlineConfig();
    EXPECT_EQ(sdk->getConfigParams("min_level"), std::nullopt);
}

TEST_F(AnalyticsSDKTest, UpdateAnswerComesLaterOnMainQueueAndNotToADeadReceiver) {
    auto sdk = AnalyticsSDK::shared();
    sdk->setUpdateAnswer(Json{{"update", true}, {"version", "2.4.0"}});
    auto receiver = make<NSObject>();
    Json got;
    sdk->checkUpdate(receiver, [&](const Json& answer) { got = answer; });
    EXPECT_TRUE(got.is_null());  // asynchronous
    runUntilIdle();
    EXPECT_EQ(jsonString(got, "version"), "2.4.0");

    int calls = 0;
    auto gone = make<NSObject>();
    sdk->checkUpdate(gone, [&](const Json&) { ++calls; });
    gone.reset();
    runUntilIdle();
    EXPECT_EQ(calls, 0);
}

TEST_F(AnalyticsSDKTest, RecordsStartEventsAndKeepsOneDeviceId) {
    auto sdk = AnalyticsSDK::shared();
    sdk->setCrashReportEnabled(false);
    sdk->startWithAppKey("0123456789abcdef01234567", 1, "appstore");
    sdk->event("click", Json{{"k", "v"}});
    EXPECT_TRUE(sdk->isStarted());
    EXPECT_EQ(sdk->reportPolicy(), 1);
    EXPECT_EQ(sdk->channel(), "appstore");
    EXPECT_FALSE(sdk->crashReportEnabled());
    ASSERT_EQ(sdk->events().size(), 1u);
    EXPECT_EQ(sdk->events()[0].eventId, "click");
    EXPECT_EQ(sdk->calls(), (std::vector<std::string>{"setCrashReportEnabled", "startWithAppKey", "event"}));
    std::string id = sdk->deviceId();
    EXPECT_EQ(id.size(), 36u);
    EXPECT_EQ(sdk->deviceId(), id);
}

TEST_F(AnalyticsSDKTest, LabelledAndTimedEventsAreRecordedWithTheirDurations) {
    auto sdk = AnalyticsSDK::shared();
    std::string label = "发现";
    sdk->event("PageTabClick", label);
    sdk->beginEvent("CoursePage_UseTest", "试听");
    sdk->beginEvent("CoursePage_UseTest");  // another label: measured on its own
    advance(2.5);
    sdk->endEvent("CoursePage_UseTest", "试听");
    advance(1);
    sdk->endEvent("CoursePage_UseTest");
    sdk->endEvent("commentClick", "订单列表页");  // an end with no begin

    const auto& e = sdk->events();
    ASSERT_EQ(e.size(), 4u);
    EXPECT_EQ(e[0].label, "发现");
    EXPECT_FALSE(e[0].timed);
    EXPECT_TRUE(e[0].attributes.empty());
    EXPECT_TRUE(e[1].timed);
    EXPECT_EQ(e[1].label, "试听");
    EXPECT_EQ(e[1].duration, 2.5);
    EXPECT_EQ(e[2].label, std::nullopt);
    EXPECT_EQ(e[2].duration, 3.5);
    EXPECT_EQ(e[3].eventId, "commentClick");
    EXPECT_EQ(e[3].duration, std::nullopt);
    // A finished measure does not serve a later end.
    sdk->endEvent("CoursePage_UseTest", "试听");
    EXPECT_EQ(sdk->events().back().duration, std::nullopt);

    auto journal = SDKJournal::shared();
    EXPECT_EQ(journal->indexOf("analytics.event"), 0);
    EXPECT_EQ(journal->indexOf("analytics.beginEvent"), 1);
    EXPECT_EQ(journal->indexOf("analytics.endEvent"), 3);
}
