// The replays of a bought live course in the running app: the schedule's course row opens them
// with its replay button through the app's registration; the list, the chosen lesson's play
// information from the sandbox and the embedded player playing it.

#include <gtest/gtest.h>

#include "live/screens/replay/LivePlayBackTableViewCell.h"
#include "live/screens/replay/LivePlayBackViewController.h"
#include "routing/VXSURLScheme.h"
#include "ui/base/hud/LoadFailedView.h"
#include "tests/live/LiveAppTest.h"
#include "video/VideoPlayer/ViewController/VXPlayerViewController.h"
#include "video/VideoPlayer/ViewController/VideoPlayerModel.h"
#include "video/player/PKMoviePlayerController.h"

namespace {

class LiveReplayTest : public LiveAppTest {
protected:
    // The schedule's courses page, then the replay button of the course that has replays.
    Ref<LivePlayBackViewController> openReplays() {
        start();
        VXSURLScheme::sendTotarget_handleWithUrl(homeNav()->viewControllers().front(), "diziruzeziv://o.c?a=student_course");
        settle();
        if (!runUntil([&] { return findViewByText("回放") != nullptr; })) return nullptr;
        tap(findViewByText("回放"));
        settle();  // the push runs on the test clock
        Ref<LivePlayBackViewController> page;
        runUntil([&] { return (page = std::dynamic_pointer_cast<LivePlayBackViewController>(visibleController())) != nullptr; });
        if (page) runUntil([&] { return !page->recordList.empty(); });
        settle();
        return page;
    }
    std::vector<SandboxRequest> infoRequests() { return server.requests("/live/getLiveReplayInfo"); }
    // The embedded player, the video library's own.
    static Ref<VXPlayerViewController> player(const Ref<LivePlayBackViewController>& page) {
        return std::dynamic_pointer_cast<VXPlayerViewController>(page->playerVC);
    }
    static std::string playingMedia(const Ref<LivePlayBackViewController>& page) {
        auto model = player(page)->videoModel();
        return model ? VideoPlayerModel::text(model->vid) : std::string();
    }
    static bool playing(const Ref<LivePlayBackViewController>& page) {
        return page->playerVC->playerControl && page->playerVC->playerControl->playbackState() == PKMoviePlaybackStatePlaying;
    }
    Ref<LivePlayBackTableViewCell> row(const Ref<LivePlayBackViewController>& page, long index) {
        return std::dynamic_pointer_cast<LivePlayBackTableViewCell>(
            page->tableView()->cellForRowAtIndexPath(NSIndexPath::indexPathForRow(index, 0)));
    }
};

TEST_F(LiveReplayTest, TheSchedulesReplayButtonListsTheReplaysAndATappedOnePlays) {
    auto page = openReplays();
    ASSERT_TRUE(page);
    EXPECT_EQ(page->liveCourseNum, "CNS-P2");
    EXPECT_EQ(server.requests("/live/getLiveReplay").back().field("course_number"), "CNS-P2");
    ASSERT_EQ(page->recordList.size(), 3u);
    ASSERT_TRUE(player(page));
    EXPECT_FALSE(player(page)->needVideoPlayHistory);
    EXPECT_TRUE(findViewByText("以下为老师上传且在有效期内的回放视频，共3节"));
    EXPECT_EQ(page->tableView()->tableHeaderView(), page->headerView());

    // Rows: a description makes the row 64 high with its line; none, 44 without; no date, no text.
    const struct {
        long row;
        CGFloat height;
        bool content;
        const char* date;
    } rows[] = {{0, 64, true, "2027-03-02到期"}, {1, 44, false, "2027-03-09到期"}, {2, 64, true, ""}};
    for (const auto& r : rows) {
        SCOPED_TRACE(r.row);
        auto cell = row(page, r.row);
        ASSERT_TRUE(cell);
        EXPECT_EQ(cell->bounds().size.height, r.height);
        EXPECT_EQ(cell->contentLabel->isHidden(), !r.content);
        EXPECT_EQ(cell->timeLabel->text(), r.date);
    }
    EXPECT_EQ(row(page, 0)->titleLabel->text(), "第1节 | 03月02日 19:00-20:30");
    EXPECT_TRUE(row(page, 0)->isSelected());

    // The list came after the first appearance: the first lesson is readied, not started.
    ASSERT_TRUE(runUntil([&] { return playingMedia(page) == "RM-2101"; }));
    EXPECT_EQ(infoRequests().back().field("video_type"), "2");
    EXPECT_FALSE(playing(page));
    EXPECT_FALSE(page->autoPlay);

    // A tap on another row plays it as soon as its play information comes; the player has the
    // lesson list with the row chosen.
    tap(row(page, 1));
    ASSERT_TRUE(runUntil([&] { return playingMedia(page) == "RM-2102" && playing(page); }));
    EXPECT_EQ(infoRequests().back().field("media_id"), "RM-2102");
    EXPECT_EQ(infoRequests().back().field("course_number"), "CNS-P2");
    EXPECT_EQ(VideoPlayerModel::text(player(page)->videoModel()->title), "03月09日 19:00-20:30");
    EXPECT_EQ(player(page)->videoLessonList.size(), 3u);
    ASSERT_TRUE(page->playerVC->contentURL());
    EXPECT_NE(page->playerVC->contentURL()->absoluteString().find("/media/video/lesson-high.mp4"), std::string::npos);

    // The selected row again asks for nothing.
    settle();
    const size_t asked = infoRequests().size();
    tap(row(page, 1));
    settle();
    EXPECT_EQ(infoRequests().size(), asked);

    // A row past the end clears the player and asks for nothing.
    postLessonListSelecteToPlay(3);
    settle();
    EXPECT_EQ(infoRequests().size(), asked);
    EXPECT_FALSE(page->playerVC->contentURL());
}

TEST_F(LiveReplayTest, OfTwoQuickChoicesTheLaterPlaysWhenTheEarlierAnswersLast) {
    auto page = openReplays();
    ASSERT_TRUE(page);
    ASSERT_TRUE(runUntil([&] { return playingMedia(page) == "RM-2101"; }));
    settle();
    const size_t before = infoRequests().size();
    SandboxFault held;
    held.holdBody = true;
    held.times = 1;
    server.setFault("POST", "/live/getLiveReplayInfo", held);
    postLessonListSelecteToPlay(1);
    ASSERT_TRUE(runUntil([&] { return infoRequests().size() == before + 1; }));
    postLessonListSelecteToPlay(2);
    ASSERT_TRUE(runUntil([&] { return playingMedia(page) == "RM-2103" && playing(page); }));
    server.clearFaults();
    settle();
    EXPECT_EQ(infoRequests().size(), before + 2);
    EXPECT_EQ(page->selectedIndex(), 2);
    EXPECT_EQ(playingMedia(page), "RM-2103");
    EXPECT_NE(page->playerVC->contentURL()->absoluteString().find("/media/video/lesson-low.mp4"), std::string::npos);
}

TEST_F(LiveReplayTest, AFailedListShowsTheFailureViewWhoseReloadListsTheReplays) {
    SandboxFault down;
    down.status = 500;
    down.times = 1;
    server.setFault("POST", "/live/getLiveReplay", down);
    start();
    VXSURLScheme::sendTotarget_handleWithUrl(homeNav()->viewControllers().front(), "diziruzeziv://o.c?a=student_course");
    settle();
    ASSERT_TRUE(runUntil([&] { return findViewByText("回放") != nullptr; }));
    tap(findViewByText("回放"));
    settle();
    Ref<LivePlayBackViewController> page;
    ASSERT_TRUE(
        runUntil([&] { return (page = std::dynamic_pointer_cast<LivePlayBackViewController>(visibleController())) != nullptr; }));
    settle();
    auto failed = LoadFailedView::allHUDsForView(page->view());
    ASSERT_EQ(failed.size(), 1u);
    EXPECT_EQ(page->loadFailedBackBtn()->superview(), failed.front());
    ASSERT_TRUE(tapText("重新加载"));
    ASSERT_TRUE(runUntil([&] { return page->recordList.size() == 3u; }));
    settle();
    EXPECT_TRUE(LoadFailedView::allHUDsForView(page->view()).empty());
}

}  // namespace
