// The video course page opened through its key as the video screens register it, on the
// sandbox's course detail and play information: the tabs, the join button, the resume point
// from the play record, a tapped lesson playing in the embedded player, a lesson that needs a
// purchase; and the page's rules as tables.

#include <gtest/gtest.h>

#include "platform/foundation/NSNotificationCenter.h"
#include "platform/foundation/NSURL.h"
#include "platform/uikit/controllers/UINavigationController.h"
#include "ui/base/ScreenKeys.h"
#include "video/VideoPlayHistoryManager.h"
#include "video/VideoPlayer/ViewController/VideoPlayerModel.h"
#include "video/VideoScreens.h"
#include "video/course/VideoCourseRules.h"
#include "video/course/VideoCourseViewController.h"
#include "video/course/VideoLessonListViewController.h"
#include "video/tests/CoursePageFixture.h"
#include "video/player/PKMoviePlayerController.h"
#include "ui/base/hud/LoadFailedView.h"

namespace {

class VideoCoursePageTest : public CoursePageTest {
protected:
    // The course is enough: some cases open a page without lessons.
    void open(const std::string& number) { CoursePageTest::open(number, false); }
    std::string joinTitle() const { return page->joinBtn->titleForState(UIControlStateNormal).value_or(""); }
    bool playing() const {
        auto& movie = *page->playerVC->playerControl;
        return movie.playbackState() == PKMoviePlaybackStatePlaying;
    }
};

TEST_F(VideoCoursePageTest, AFreeJoinedCourseShowsItsTabsAndPlaysATappedLesson) {
    open("700");
    EXPECT_TRUE(findViewByText("五年级数学 分数专题"));
    // The course is the user's: the summary leaves its price out.
    EXPECT_FALSE(findViewByText("免费"));
    EXPECT_EQ(joinTitle(), "开始学习");
    // Without a play record the first lesson is prepared and waits for the user.
    ASSERT_TRUE(runUntil([&] { return page->playerVC->videoModel() != nullptr; }));
    EXPECT_FALSE(page->autoPlay());
    EXPECT_EQ(VideoPlayerModel::text(page->playerVC->videoModel()->index), "1");
    EXPECT_FALSE(playing());
    EXPECT_EQ(page->pageVC->selectIndex(), 0);

    ASSERT_TRUE(tapText("目录"));
    auto pages = page->pageVC->pageScrollView();
    advance(0.3);
    runUntilIdle();
    ASSERT_EQ(pages->contentOffset().x, pages->bounds().size.width);
    ASSERT_TRUE(tapText("2.第二课 分数的加法"));
    ASSERT_TRUE(runUntil([&] {
        auto model = page->playerVC->videoModel();
        return model && VideoPlayerModel::text(model->index) == "2" && playing();
    }));
    auto model = page->playerVC->videoModel();
    EXPECT_EQ(VideoPlayerModel::text(model->videoCourseId), "700");
    EXPECT_EQ(VideoPlayerModel::text(model->videoName), "五年级数学 分数专题");
    EXPECT_EQ(VideoPlayerModel::text(model->lessonCount), "3");
    EXPECT_EQ(page->lessonListVC->selectedIndex(), 1);
    EXPECT_EQ(page->pageVC->selectIndex(), 1);
    ASSERT_TRUE(page->playerVC->contentURL());
    EXPECT_EQ(page->playerVC->contentURL()->absoluteString().rfind("http://localhost", 0), 0u);
}

// The background pauses what plays and the foreground plays it again, the time away left out of
// the player's play time; a purchase of this course reloads the detail, one of another does not.
TEST_F(VideoCoursePageTest, TheBackgroundPausesThePlayerAndAPurchaseOfThisCourseReloadsIt) {
    open("700");
    ASSERT_TRUE(tapText("目录"));
    advance(0.3);
    runUntilIdle();
    ASSERT_TRUE(tapText("2.第二课 分数的加法"));
    ASSERT_TRUE(runUntil([&] { return playing(); }));
    resignActive();
    enterBackground();
    EXPECT_EQ(page->playerVC->playerControl->playbackState(), PKMoviePlaybackStatePaused);
    const double away = page->playerVC->enterBackgroundTime;
    EXPECT_GT(page->playerVC->startEnterBackgroundTime, 0);
    advance(30);
    enterForeground();
    becomeActive();
    EXPECT_TRUE(playing());
    EXPECT_EQ(page->playerVC->startEnterBackgroundTime, 0);
    EXPECT_NEAR(page->playerVC->enterBackgroundTime - away, 30, 0.5);

    // Paused by the user: the foreground leaves it paused.
    page->playerVC->playOrPause();
    enterBackground();
    enterForeground();
    EXPECT_EQ(page->playerVC->playerControl->playbackState(), PKMoviePlaybackStatePaused);

    const size_t details = server.requests("/video_course/detail").size();
    NSNotificationCenter::defaultCenter()->postNotificationName(kVideoCourseBuySuccessNotification, nullptr,
                                                                Json{{"number", "701"}});
    NSNotificationCenter::defaultCenter()->postNotificationName(kVideoCourseBuySuccessNotification, nullptr,
                                                                Json{{"number", "700"}});
    ASSERT_TRUE(runUntil([&] { return server.requests("/video_course/detail").size() == details + 1; }));
    runUntil([] { return false; }, 0.2);
    EXPECT_EQ(server.requests("/video_course/detail").size(), details + 1);
}

TEST_F(VideoCoursePageTest, AFinishedLessonInThePlayRecordMovesToTheNextAndPlaysIt) {
    auto record = make<VideoPlayHistoryModel>();
    record->video_course_number = "700";
    record->section_number = "7001";
    record->index = "1";
    record->duration = "600";
    record->play_time = "598";
    VideoPlayHistoryManager::shareInstance()->insertVideoPlayHistory(record);
    open("700");
    EXPECT_EQ(joinTitle(), "继续学习");
    EXPECT_TRUE(page->autoPlay());
    EXPECT_EQ(page->lessonListVC->selectedIndex(), 1);
    ASSERT_TRUE(runUntil([&] { return playing(); }));
    EXPECT_EQ(VideoPlayerModel::text(page->playerVC->videoModel()->index), "2");
}

TEST_F(VideoCoursePageTest, ALessonThatNeedsAPurchaseShowsThePromptAndFetchesNothing) {
    open("701");
    EXPECT_EQ(joinTitle(), "购买课程");
    EXPECT_TRUE(findViewByText("￥99"));
    // The free trial lesson plays; the second one asks for the purchase.
    ASSERT_TRUE(
        runUntil([&] { return page->playerVC->purchaseView->isHidden() && !page->lessonListVC->videoLessonList().empty(); }));
    postLessonListSelecteToPlay(1);
    EXPECT_FALSE(page->playerVC->purchaseView->isHidden());
    EXPECT_FALSE(page->playerVC->contentURL());
}

TEST(VideoCourseRules, TheResumePointFollowsTheRecordAndTheCourseLength) {
    struct Case {
        const char *index, *duration, *played;
        long lessons;
        long at;
        double start;
        const char* message;
    };
    const Case cases[] = {
        {"3", "600", "598", 5, 3, 0, "上节学习完成，自动播放下节"},
        {"3", "600", "598", 3, 2, 0, "上节学习完成，重新播放"},
        {"2", "600", "590", 5, 1, 590, "从上次学习的位置续播"},
        {"1", "600", "597", 5, 0, 597, "从上次学习的位置续播"},  // 3 s left is not finished
    };
    for (const auto& c : cases) {
        VideoPlayHistoryModel record;
        record.index = c.index, record.duration = c.duration, record.play_time = c.played;
        auto point = videoCourseResumePoint(&record, c.lessons);
        EXPECT_EQ(point.index, c.at) << c.index << "/" << c.lessons;
        EXPECT_EQ(point.startTime, c.start) << c.index << "/" << c.lessons;
        EXPECT_EQ(point.message, c.message) << c.index << "/" << c.lessons;
        EXPECT_TRUE(point.autoPlay);
    }
    auto none = videoCourseResumePoint(nullptr, 5);
    EXPECT_EQ(none.index, 0);
    EXPECT_FALSE(none.autoPlay);
}

TEST(VideoCourseRules, TheJoinButtonTable) {
    using S = VideoJoinStyle;
    struct Case {
        bool available, free, joined, bought, within, history;
        const char* title;
        S style;
    };
    const Case cases[] = {
        {true, true, true, false, false, true, "继续学习", S::B},   {true, true, true, false, false, false, "开始学习", S::A},
        {true, true, false, false, false, true, "加入课程", S::A},  {true, false, false, true, false, true, "重新购买", S::B},
        {true, false, false, true, true, true, "继续学习", S::B},   {true, false, false, true, true, false, "开始学习", S::A},
        {true, false, false, false, false, true, "购买课程", S::C}, {false, true, true, true, true, true, "已经下架", S::D},
    };
    for (const auto& c : cases) {
        auto b = videoCourseJoinButton(c.available, c.free, c.joined, c.bought, c.within, c.history);
        EXPECT_EQ(b.title, c.title);
        EXPECT_EQ(b.style, c.style) << c.title;
        EXPECT_EQ(b.enabled, c.available) << c.title;
    }
}

}  // namespace

namespace {

// A lesson whose play information is not new-style: the page fetches the outside service's
// page with the agent and referer it was given, sends its body to be decoded as a buffer's
// textual form, and plays what comes back; a broken fetch shows the failed view, whose reload
// fetches the page again.
TEST_F(VideoCoursePageTest, AnOutsidePagesBodyIsDecodedByTheServerAndPlayed) {
    SandboxFault broken;
    broken.dropConnection = true;
    broken.times = 1;
    server.setFault("POST", "/outside/video/7021", broken);
    open("702");
    ASSERT_TRUE(runUntil([&] { return !LoadFailedView::allHUDsForView(page->view()).empty(); }));
    EXPECT_TRUE(server.requests("/video/decodeInfo").empty());
    auto failed = LoadFailedView::allHUDsForView(page->view()).front();
    ASSERT_TRUE(failed->reloadBlock);
    failed->reloadBlock();
    ASSERT_TRUE(runUntil([&] { return page->playerVC->videoModel() != nullptr; }));

    auto fetched = server.requests("/outside/video/7021");
    ASSERT_EQ(fetched.size(), 2u);
    EXPECT_EQ(fetched[1].method, "POST");
    EXPECT_EQ(fetched[1].header("User-Agent"), "Mozilla/5.0 (iPhone; CPU iPhone OS 9_3 like Mac OS X) QuorvelOutsidePlayer/2.1");
    EXPECT_EQ(fetched[1].header("Referer"), "http://player.quorvel-video.example/course");
    EXPECT_EQ(fetched[1].header("Content-Type"), "application/x-www-form-urlencoded");
    auto decoded = server.requests("/video/decodeInfo");
    ASSERT_EQ(decoded.size(), 1u);
    EXPECT_EQ(decoded[0].field("playinfo"), "<51564f55 54534944 453a3730 3231>");  // "QVOUTSIDE:7021"
    auto model = page->playerVC->videoModel();
    EXPECT_EQ(VideoPlayerModel::text(model->index), "1");
    EXPECT_EQ(VideoPlayerModel::text(model->videoCourseId), "702");
    EXPECT_EQ(VideoPlayerModel::text(model->title), "第一课 力的认识");
    EXPECT_NE(VideoPlayerModel::text(model->highVideoUrlString).find("/media/video/lesson-high.mp4"), std::string::npos);
    EXPECT_TRUE(LoadFailedView::allHUDsForView(page->view()).empty());
    EXPECT_TRUE(page->playerVC->contentURL());
}

}  // namespace
