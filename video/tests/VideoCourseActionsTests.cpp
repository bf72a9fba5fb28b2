// The course page's bottom bar and its purchase actions, on the page the video screens register
// and the sandbox's courses: joining a free course, the pay page and an open order, the visitor
// purchase, the favourite with its refusals, the download rights and the evaluation's checks;
// and the decisions behind them as tables.

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>

#include "ui/widgets/TutorialView.h"
#include "platform/foundation/text/NSString.h"
#include "platform/foundation/storage/NSUserDefaults.h"
#include "platform/foundation/storage/Settings.h"
#include "platform/uikit/alerts/UIAlertController.h"
#include "platform/uikit/controllers/UINavigationController.h"
#include "platform/webkit/UIWebView.h"
#include "routing/BaseWebViewController.h"
#include "routing/RoutingScreens.h"
#include "ui/base/ScreenKeys.h"
#include "ui/base/hud/HUDView.h"
#include "ui/base/testing/RecordingScreenMaker.h"
#include "video/VideoScreens.h"
#include "video/course/VideoCourseRules.h"
#include "video/course/VideoCourseViewController.h"
#include "video/course/VideoLessonListViewController.h"
#include "video/tests/CoursePageFixture.h"
#include "video/player/PKMoviePlayerController.h"

namespace {

class VideoCourseActionsTest : public CoursePageTest {
protected:
    void signOut() { UserDefaultTool::shareInstance()->fillInfoToken("tok-anon", "", true, Json::object()); }
    std::string joinTitle() const { return page->joinBtn->titleForState(UIControlStateNormal).value_or(""); }
    Ref<BaseWebViewController> webPage() const { return cast<BaseWebViewController>(nav->topViewController()); }
    std::string webURL() const { return webPage() ? webPage()->url().value_or("") : ""; }
    Ref<UIAlertController> alert() const { return cast<UIAlertController>(page->presentedViewController()); }
};

// The guide to the "缓存" button covers the page on each appearance until a tap takes it away,
// after which it never shows again.
TEST_F(VideoCourseActionsTest, TheDownloadGuideShowsUntilTappedAwayAndThenNever) {
    NSUserDefaults::standardUserDefaults()->setBool(false, "firstShowDownLoad2");
    open("705");
    runUntilIdle();
    auto guide = findViewByAccessibilityId("video.download-guide");
    ASSERT_TRUE(guide);
    auto overlay = guide->superview();
    ASSERT_TRUE(std::dynamic_pointer_cast<TutorialView>(overlay));
    EXPECT_EQ(overlay->superview(), page->view());
    CGRect button = page->downloadBtn->convertRectToView(page->downloadBtn->bounds(), page->view());
    CGRect frame = guide->convertRectToView(guide->bounds(), page->view());
    EXPECT_EQ(frame.size, CGSizeMake(185, 139));
    EXPECT_EQ(CGRectGetMaxY(frame), page->view()->bounds().size.height);
    EXPECT_EQ(frame.origin.x, CGRectGetMidX(button) - 145);
    // Another appearance keeps one guide.
    nav->pushViewController(make<UIViewController>(), false);
    nav->popViewControllerAnimated(false);
    runUntilIdle();
    EXPECT_EQ(TutorialView::allHUDsForView(page->view()).size(), 1u);

    tap(guide);
    runUntilIdle();
    EXPECT_TRUE(TutorialView::allHUDsForView(page->view()).empty());
    EXPECT_TRUE(NSUserDefaults::standardUserDefaults()->boolForKey("firstShowDownLoad2"));
    nav->pushViewController(make<UIViewController>(), false);
    nav->popViewControllerAnimated(false);
    runUntilIdle();
    EXPECT_FALSE(findViewByAccessibilityId("video.download-guide"));
}

TEST_F(VideoCourseActionsTest, JoiningAFreeCourseAddsItAndTheNextDetailReadsItJoined) {
    open("705");
    EXPECT_EQ(joinTitle(), "加入课程");
    ASSERT_TRUE(tap(page->joinBtn));
    ASSERT_TRUE(runUntil([&] { return server.requests("/video_course/detail").size() == 2; }));
    auto added = server.requests("/video_course/addFree");
    ASSERT_EQ(added.size(), 1u);
    EXPECT_EQ(added[0].field("number"), "705");
    EXPECT_TRUE(page->has_add_course());
    EXPECT_EQ(joinTitle(), "开始学习");
    EXPECT_TRUE(findViewByText("加入视频课成功！\n可在“我的课程”中继续学习该课程！"));

    // The refresh is the server's word too: a page opened afresh reads the course joined, and
    // its button plays the prepared lesson once, then rests for four seconds.
    page->playerVC->clearPlayer();
    nav->popViewControllerAnimated(false);
    open("705");
    EXPECT_EQ(joinTitle(), "开始学习");
    ASSERT_TRUE(runUntil([&] { return page->playerVC->videoModel() != nullptr; }));
    EXPECT_FALSE(page->autoPlay());
    ASSERT_TRUE(tap(page->joinBtn));
    EXPECT_FALSE(page->joinBtn->userInteractionEnabled);
    // The first lesson opens with its advertisement: the player holds the lesson, no longer stopped.
    ASSERT_TRUE(runUntil([&] {
        return server.requests("/video/fetchInfo").size() == 3 && page->playerVC->contentURL() &&
               page->playerVC->playerControl->playbackState() != PKMoviePlaybackStateStopped;
    }));
    EXPECT_TRUE(page->autoPlay());
    EXPECT_EQ(server.requests("/video/fetchInfo")[2].field("section_id"), "7051");
    advance(4.1);
    EXPECT_TRUE(page->joinBtn->userInteractionEnabled);
}

TEST_F(VideoCourseActionsTest, APaidCourseOpensItsPayPageAndAnOpenOrderAsksFirst) {
    open("701");
    EXPECT_EQ(joinTitle(), "购买课程");
    ASSERT_TRUE(tap(page->joinBtn));
    ASSERT_TRUE(runUntil([&] { return webPage() != nullptr; }));
    EXPECT_NE(webURL().find("/pages/video-pay.html?number=701"), std::string::npos);

    nav->popViewControllerAnimated(false);
    page->playerVC->clearPlayer();
    open("703");
    EXPECT_EQ(joinTitle(), "重新购买");
    ASSERT_TRUE(tap(page->joinBtn));
    ASSERT_TRUE(alert());
    EXPECT_EQ(alert()->message.value_or(""), "该视频课订单已存在，是否前往支付？");
    ASSERT_TRUE(tapText("查看订单"));
    ASSERT_TRUE(runUntil([&] { return webPage() != nullptr; }));
    EXPECT_NE(webURL().find("order=V7030001"), std::string::npos);
}

// The pay page's 去支付 pays for the signed-in student: the course then reads bought and valid,
// and its button starts the lesson.
TEST_F(VideoCourseActionsTest, PayingOnThePayPageBuysTheCourseWhichThenPlays) {
    ASSERT_TRUE(UIWebView::engineAvailable()) << "the web engine needs an X display (./run test starts Xvfb)";
    std::ifstream bridge(Settings::resourcesPath() + "/web/page-bridge.js");
    ASSERT_TRUE(bridge);
    server.injectPageScript(std::string(std::istreambuf_iterator<char>(bridge), {}));  // as the marketplace's pages carry it
    open("701");
    ASSERT_EQ(joinTitle(), "购买课程");
    ASSERT_TRUE(tap(page->joinBtn));
    ASSERT_TRUE(runUntil([&] { return webPage() != nullptr; }));
    auto pay = webPage();
    auto js = [&](const std::string& script) { return pay->webView->stringByEvaluatingJavaScriptFromString(script); };
    // The client loads the page again once it has its cookies: the click goes to a page that stays.
    ASSERT_TRUE(runUntil(
        [&] {
            if (js("document.readyState") != "complete") return false;
            if (js("String(window.stays)") == "true") return true;
            js("window.stays = true");
            runUntil([] { return false; }, 0.5);
            return false;
        },
        30));
    js("document.getElementById('pay').click()");
    // The page asks the client for the token and pays with it.
    ASSERT_TRUE(runUntil([&] { return !server.requests("/sandbox/video/pay").empty(); }, 30));
    EXPECT_EQ(server.requests("/sandbox/video/pay")[0].field("auth_token"), "tok-video");
    EXPECT_EQ(server.requests("/sandbox/video/pay")[0].field("number"), "701");
    ASSERT_TRUE(runUntil([&] { return js("document.getElementById('title').textContent") == "支付成功"; }, 30));

    nav->popViewControllerAnimated(false);
    page->playerVC->clearPlayer();
    open("701", false);
    EXPECT_EQ(joinTitle(), "开始学习");
    ASSERT_TRUE(tap(page->joinBtn));
    EXPECT_TRUE(runUntil([&] { return page->playerVC->playerControl->playbackState() == PKMoviePlaybackStatePlaying; }, 20));
}

TEST_F(VideoCourseActionsTest, AnAnonymousBuyerBecomesAVisitorAndGoesOnToThePayPage) {
    Settings::shared()->set("device.advertisingIdentifier", "IDFA-V701");
    signOut();
    open("701");
    ASSERT_TRUE(tap(page->joinBtn));
    ASSERT_TRUE(alert());
    // Without on-line parameters the built-in texts.
    EXPECT_EQ(alert()->alertTitle.value_or(""), "以游客身份购买课程，仅限当前设备观看，建议登录Quorvel购买。");
    EXPECT_TRUE(findViewByText("登录Quorvel购买（推荐）"));
    EXPECT_TRUE(findViewByText("取消购买"));
    ASSERT_TRUE(tapText("游客身份购买"));
    ASSERT_TRUE(runUntil([&] { return webPage() != nullptr; }));
    ASSERT_EQ(server.requests("/device_account/bind").size(), 1u);
    EXPECT_EQ(server.requests("/device_account/bind")[0].field("app_type"), "2");
    EXPECT_EQ(server.requests("/device_account/bind")[0].field("device_account_uuid"), "IDFA-V701");
    EXPECT_EQ(UserDefaultTool::shareInstance()->accountType(), 2);
    // The detail was asked again with the visitor's token before the pay page opened.
    auto details = server.requests("/video_course/detail");
    ASSERT_EQ(details.size(), 2u);
    EXPECT_EQ(details[1].field("auth_token"), "visitor-1");
    EXPECT_NE(webURL().find("number=701"), std::string::npos);
}

// The login screen is the account library's; a stand-in signs the user in and runs what the
// page left for after the login.
TEST_F(VideoCourseActionsTest, AnAnonymousJoinSignsInFirstThenJoinsOnTheFreshDetail) {
    RecordingScreenMaker login(kNewLoginViewController);
    signOut();
    open("705");
    ASSERT_TRUE(tap(page->joinBtn));
    ASSERT_EQ(login.made().size(), 1u);
    EXPECT_TRUE(server.requests("/video_course/addFree").empty());
    UserDefaultTool::shareInstance()->fillInfoToken("tok-joined", "im-2", false, Json{{"number", "S2"}});
    ASSERT_TRUE(login.made()[0]->dismissBlock);
    login.made()[0]->dismissBlock();
    ASSERT_TRUE(runUntil([&] { return server.requests("/video_course/addFree").size() == 1; }));
    EXPECT_EQ(server.requests("/video_course/addFree")[0].field("auth_token"), "tok-joined");
    ASSERT_TRUE(runUntil([&] { return joinTitle() == "开始学习"; }));
    // A favourite asked for while signed out goes through the login too.
    page->dismissViewControllerAnimated(false, nullptr);
    advance(3);
    signOut();
    ASSERT_TRUE(tap(page->collectionBtn));
    EXPECT_EQ(login.made().size(), 2u);
    EXPECT_TRUE(server.requests("/student_center/addFavorite").empty());
}

TEST_F(VideoCourseActionsTest, TheFavouriteFollowsTheServerAndRollsBackOnARefusal) {
    open("701");
    auto button = page->collectionBtn;
    ASSERT_TRUE(tap(button));
    ASSERT_TRUE(runUntil([&] { return server.requests("/student_center/addFavorite").size() == 1; }));
    auto added = server.requests("/student_center/addFavorite")[0];
    EXPECT_EQ(added.field("number"), "701");
    EXPECT_EQ(added.field("type"), "4");
    EXPECT_EQ(added.field("fav_status"), "0");
    ASSERT_TRUE(runUntil([&] { return findViewByText("收藏成功") != nullptr; }));
    EXPECT_TRUE(button->isSelected());
    EXPECT_TRUE(page->playerVC->bigScreenView->collectionBtn->isSelected());
    // The message holds the page's touches until it goes.
    advance(3);

    struct Case {
        bool shownBefore;
        const char* path;
        bool shownAfter;
        const char* message;
    };
    const Case cases[] = {
        // Removed: both buttons off.
        {true, "/student_center/delFavorite", false, "已取消收藏"},
        // Nothing to remove: refused, both back on.
        {true, "/student_center/delFavorite", true, "没有这条收藏"},
        // Added although the page thought it was not a favourite.
        {false, "/student_center/addFavorite", true, "收藏成功"},
        // Already a favourite (3000): refused, yet it stays shown.
        {false, "/student_center/addFavorite", true, "已经收藏过了"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.message);
        size_t before = server.requests(c.path).size();
        button->setSelected(c.shownBefore);
        ASSERT_TRUE(tap(button));
        ASSERT_TRUE(runUntil([&] { return server.requests(c.path).size() == before + 1 && findViewByText(c.message); }));
        EXPECT_EQ(button->isSelected(), c.shownAfter);
        EXPECT_EQ(page->playerVC->bigScreenView->collectionBtn->isSelected(), c.shownAfter);
        advance(3);
    }
}

TEST_F(VideoCourseActionsTest, AddingFailsOfflineAndBothButtonsGoBack) {
    open("701");
    SandboxFault broken;
    broken.dropConnection = true;
    server.setFault("POST", "/student_center/addFavorite", broken);
    ASSERT_TRUE(tap(page->collectionBtn));
    ASSERT_TRUE(runUntil([&] { return findViewByText("请求失败") || findViewByText("连接失败，请检查网络"); }) ||
                !server.requests("/student_center/addFavorite").empty());
    // Each retry of the dropped request is a new connection; on a loaded machine they take a while.
    ASSERT_TRUE(runUntil([&] { return !page->collectionBtn->isSelected(); }, 60));
    EXPECT_FALSE(page->playerVC->bigScreenView->collectionBtn->isSelected());
}

TEST_F(VideoCourseActionsTest, TheDownloadButtonSaysWhatTheCourseStillNeeds) {
    open("705");
    ASSERT_TRUE(tap(page->downloadBtn));
    EXPECT_TRUE(findViewByText("加入课程后才能加入缓存哦"));
    advance(2.5);
    nav->popViewControllerAnimated(false);
    page->playerVC->clearPlayer();
    open("703");
    ASSERT_TRUE(tap(page->downloadBtn));
    EXPECT_TRUE(findViewByText("购买课程才能加入缓存哦"));
}

TEST_F(VideoCourseActionsTest, AnEvaluationIsCheckedBeforeItIsSent) {
    open("700");
    const std::string fourteen = "这节课讲得很清楚老师很耐心呀";  // 14 characters
    ASSERT_EQ(NSString_length(fourteen), 14u);
    page->sendEvaluateInfoWith(fourteen, 5, false);
    EXPECT_TRUE(findViewByText("评价内容没到15字哦~写一些上课感受吧~", keyWindow()));
    page->sendEvaluateInfoWith(fourteen + "！", 0, false);
    EXPECT_TRUE(findViewByText("星星不能空着哦~给老师打个分吧~", keyWindow()));
    EXPECT_TRUE(server.requests("/comment/addComment").empty());

    page->sendEvaluateInfoWith(fourteen + "！", 4, true);
    ASSERT_TRUE(runUntil([&] { return findViewByText("评价成功") != nullptr; }));
    auto sent = server.requests("/comment/addComment");
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].field("course_number"), "700");
    EXPECT_EQ(sent[0].field("score"), "4");
    EXPECT_EQ(sent[0].field("anonymous"), "1");
    EXPECT_EQ(sent[0].field("purchase_id"), "VP700");
    // The page refreshes its summary and leaves the player alone.
    ASSERT_TRUE(runUntil([&] { return server.requests("/video_course/detail").size() == 2; }));
}

// Two courses without a purchase number are two evaluations, each accepted by its course.
TEST_F(VideoCourseActionsTest, EvaluationsOfTwoCoursesWithoutPurchaseAreBothTaken) {
    const std::string text = "讲解细致，例题丰富，看完之后做题思路清楚多了。";
    for (const char* number : {"702", "705"}) {
        SCOPED_TRACE(number);
        if (page) {
            page->playerVC->clearPlayer();
            nav->popViewControllerAnimated(false);
        }
        open(number);
        const size_t before = server.requests("/comment/addComment").size();
        page->sendEvaluateInfoWith(text, 5, false);
        ASSERT_TRUE(runUntil([&] { return findViewByText("评价成功") != nullptr; }));
        auto sent = server.requests("/comment/addComment");
        ASSERT_EQ(sent.size(), before + 1);
        EXPECT_EQ(sent.back().field("course_number"), number);
        EXPECT_EQ(sent.back().field("purchase_id"), "");
        advance(3);
        runUntilIdle();
    }
}

TEST(VideoCourseRules, TheJoinButtonLeadsByAccountPriceAndOwnership) {
    using J = VideoJoinStep;
    struct Case {
        long account;
        double price;
        bool joined, bought, within;
        J step;
    };
    const Case cases[] = {
        {1, 99, false, false, false, J::VisitorAlert},
        {2, 99, false, true, false, J::VisitorAlert},
        {2, 99, false, true, true, J::PlaySelected},
        {1, 0, false, false, false, J::LoginThenReload},
        {2, -1, true, false, false, J::LoginThenReload},
        {0, 99, false, false, false, J::Buy},
        {0, 99, false, true, false, J::Buy},
        {0, -1, false, false, false, J::Buy},
        {0, 0, false, false, false, J::AddFree},
        {0, 99, false, true, true, J::PlayWhenIdle},
        {0, 0, true, false, false, J::PlayWhenIdle},
    };
    for (const auto& c : cases)
        EXPECT_EQ(videoCourseJoinStep(c.account, c.price, c.joined, c.bought, c.within), c.step)
            << c.account << " " << c.price << " " << c.joined << c.bought << c.within;

    // After the visitor account: only a visitor goes on.
    EXPECT_EQ(videoCourseVisitorStep(2, 99, false, false, false), J::Buy);
    EXPECT_EQ(videoCourseVisitorStep(2, 99, false, true, false), J::Buy);
    EXPECT_EQ(videoCourseVisitorStep(2, 0, false, false, false), J::AddFree);
    EXPECT_EQ(videoCourseVisitorStep(2, 99, false, true, true), J::PlaySelected);
    EXPECT_EQ(videoCourseVisitorStep(0, 99, false, false, false), std::nullopt);
    EXPECT_EQ(videoCourseVisitorStep(1, 99, false, false, false), std::nullopt);
}

TEST(VideoCourseRules, DownloadRightsAndEvaluationChecks) {
    using D = VideoDownloadRight;
    EXPECT_EQ(videoCourseDownloadRight(true, false, true, true), D::JoinFirst);
    EXPECT_EQ(videoCourseDownloadRight(true, true, false, false), D::Open);
    EXPECT_EQ(videoCourseDownloadRight(false, true, true, false), D::BuyFirst);
    EXPECT_EQ(videoCourseDownloadRight(false, false, true, true), D::Open);

    const std::string tooShort = "评价内容没到15字哦~写一些上课感受吧~", noStars = "星星不能空着哦~给老师打个分吧~";
    struct Case {
        long stars;
        std::string text;
        std::string refusal;
    };
    const Case cases[] = {
        {0, "", noStars},
        {0, "这门课程的内容非常充实讲解也很细致", noStars},
        {5, "这门课程的内容非常充实讲解也", tooShort},   // 14
        {5, "这门课程的内容非常充实讲解也很", ""},       // 15
        {1, std::string(40, ' ') + "\n\n\t", tooShort},  // blank, whatever its length
        {3, "good😀😀😀😀😀😀", ""},                           // 4 + 6 × 2 UTF-16 units
        {3, "good😀😀😀😀😀", tooShort},                      // 14 units
    };
    for (const auto& c : cases) EXPECT_EQ(videoEvaluationRefusal(c.stars, c.text), c.refusal) << c.text;
}

}  // namespace
