#include <gtest/gtest.h>

#include "foundation/analytics/AnalyticsTool.h"
#include "foundation/analytics/detail/UpdatePopupContainer.h"
#include "platform/foundation/storage/Settings.h"
#include "platform/sdk/analytics/AnalyticsSDK.h"
#include "platform/uikit/text/NSString+Drawing.h"
#include "platform/uikit/UIApplication.h"
#include "platform/uikit/controls/UIButton.h"
#include "platform/uikit/text/UIFont.h"
#include "platform/uikit/UIScreen.h"
#include "platform/uikit/scrolling/UIScrollView.h"
#include "platform/uikit/UIWindow.h"
#include "platform/uikit/testing/UIKitTest.h"

namespace {
// The running version comes from the resources' Info: "5.6.0".
constexpr const char* kRunningVersion = "5.6.0";

Json answer(const std::string& notes = "修复了一些问题") {
    return Json{{"update", true}, {"path", "https://example.com/download"}, {"version", "5.7.0"}, {"update_log", notes}};
}

CGFloat measured(const std::string& text, CGFloat fontSize, CGFloat width) {
    TextAttributes a;
    a.font = UIFont::systemFontOfSize(fontSize);
    return NSString_Drawing::boundingRectWithSize(text, {width, 1e9}, NSStringDrawingUsesLineFragmentOrigin, a).size.height;
}
}  // namespace

class AnalyticsToolTest : public UIKitTest {
protected:
    void SetUp() override {
        UIKitTest::SetUp();
        useFixedAdvanceText();
        showWindow(make<UIViewController>());
    }
    void useScreen(const std::string& profile) {
        Settings::shared()->set("device.screen", profile);
        UIScreen::mainScreen()->reloadProfile();
    }
    Ref<UIButton> closeButton(const Ref<UIView>& content) {
        auto header = content->subviews().at(0);
        return std::dynamic_pointer_cast<UIButton>(header->subviews().at(1));
    }
};

TEST_F(AnalyticsToolTest, VersionsCompareAsNumbers) {
    struct Case {
        const char* a;
        const char* b;
        bool less;
    } cases[] = {
        {"2.3.0", "2.10.0", true},
        {"2.3.0", "2.3.0", false},
        {"1.9", "1.10", true},
        {"2.10.0", "2.3.0", false},
    };
    for (const auto& c : cases) EXPECT_EQ(AnalyticsTool::version_lessthan(c.a, c.b), c.less) << c.a << " " << c.b;
}

TEST_F(AnalyticsToolTest, StartsTheSDKWithKeyPolicyChannelAndVersion) {
    Settings::shared()->set("analytics.appKey", "0123456789abcdef01234567");
    AnalyticsTool::shareInstance()->setUpAppKey();
    auto sdk = AnalyticsSDK::shared();
    EXPECT_TRUE(sdk->isStarted());
    EXPECT_EQ(sdk->appKey(), "0123456789abcdef01234567");
    EXPECT_EQ(sdk->reportPolicy(), 1);
    EXPECT_FALSE(sdk->channel().empty());  // from the AppInfo list
    EXPECT_FALSE(sdk->crashReportEnabled());
    EXPECT_EQ(sdk->appVersion(), kRunningVersion);
    // Crash reporting is off before the start.
    EXPECT_EQ(sdk->calls().front(), "setCrashReportEnabled");
}

TEST_F(AnalyticsToolTest, MinimumLevelDecidesForcedUpdateAndTheCloseButton) {
    struct Case {
        std::optional<std::string> minLevel;
        bool forced;
    } cases[] = {
        {"5.10.0", true},
        {kRunningVersion, false},
        {"", false},
        {std::nullopt, false},
    };
    for (const auto& c : cases) {
        auto tool = AnalyticsTool::shareInstance();
        auto sdk = AnalyticsSDK::shared();
        sdk->setServiceParam("min_level", c.minLevel);
        sdk->setUpdateAnswer(answer());
        tool->autoCheckUpdate();
        EXPECT_EQ(tool->isForceUpdate, c.forced) << c.minLevel.value_or("(none)");
        EXPECT_EQ(tool->alert, nullptr);  // the answer comes later
        runUntilIdle();
        ASSERT_NE(tool->alert, nullptr);
        EXPECT_TRUE(tool->alert->isShown());
        EXPECT_FALSE(tool->alert->closeOnTouchUpOutside);
        EXPECT_EQ(closeButton(tool->alert->contentView())->isHidden(), c.forced);
        EXPECT_EQ(tool->downloadUrl, "https://example.com/download");
        tool->closeUpdatePopView();
        runUntilIdle();
        advance(1);
    }
}

TEST_F(AnalyticsToolTest, ClosingRemovesThePopupAndUpgradeKeepsIt) {
    auto tool = AnalyticsTool::shareInstance();
    tool->callBackSelectorWithDictionary(answer());
    auto popup = tool->alert;
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->superview(), keyWindow());

    tool->updateAction();
    EXPECT_EQ(UIApplication::sharedApplication()->openedURLs().back(), "https://example.com/download");
    EXPECT_TRUE(popup->isShown());

    tap(closeButton(popup->contentView()));
    advance(1);
    EXPECT_EQ(tool->alert, nullptr);
    EXPECT_EQ(popup->superview(), nullptr);
    EXPECT_EQ(popup->dismissedButtonIndex(), -1);
}

TEST_F(AnalyticsToolTest, AnswersWithoutATrueUpdateShowNothing) {
    auto tool = AnalyticsTool::shareInstance();
    for (const Json& a : {Json{{"update", false}, {"path", "x"}}, Json::object(), Json(), Json{{"update", "NO"}}}) {
        tool->callBackSelectorWithDictionary(a);
        EXPECT_EQ(tool->alert, nullptr) << a.dump();
    }
}

TEST_F(AnalyticsToolTest, ContentGeometryFollowsTheScreenFactor) {
    auto tool = AnalyticsTool::shareInstance();
    // k = 1 on a 320-point 2x screen; short notes are shown whole.
    useScreen("320x480@2");
    std::string notes = "一行说明";
    CGFloat N = measured(notes, 14, 210);
    ASSERT_GT(N, 0);
    ASSERT_LT(N, 118);
    auto view = tool->setUpCustomView(answer(notes));
    EXPECT_EQ(view->frame().size.width, 270);
    EXPECT_DOUBLE_EQ(view->frame().size.height, 118 + 40 + N + 15 + 40 + 36);
    auto body = view->subviews().at(1);
    auto scroll = std::dynamic_pointer_cast<UIScrollView>(body->subviews().at(1));
    ASSERT_NE(scroll, nullptr);
    EXPECT_DOUBLE_EQ(scroll->frame().size.height, N);
    EXPECT_FALSE(scroll->bounces);
    auto tip = view->subviews().at(2);
    EXPECT_DOUBLE_EQ(tip->frame().origin.y, view->frame().size.height - 36);

    // k = 375 / 320 on the 375x667 2x screen.
    useScreen("375x667@2");
    view = tool->setUpCustomView(answer(notes));
    EXPECT_DOUBLE_EQ(view->subviews().at(0)->frame().size.height, 138.28125);
    EXPECT_DOUBLE_EQ(view->frame().size.width, 311.25);

    // Long notes scroll inside a visible height of 118, 140 on a 3x screen.
    std::string longNotes(400 * 3, 'x');
    for (size_t i = 0; i < 60; ++i) longNotes += "很长的更新说明";
    for (auto [profile, visible] : {std::pair{"320x480@2", 118.0}, std::pair{"414x736@3", 140.0}}) {
        useScreen(profile);
        view = tool->setUpCustomView(answer(longNotes));
        scroll = std::dynamic_pointer_cast<UIScrollView>(view->subviews().at(1)->subviews().at(1));
        EXPECT_DOUBLE_EQ(scroll->frame().size.height, visible) << profile;
        EXPECT_GT(scroll->contentSize().height, visible) << profile;
    }
}
