// The offline cache tab, opened through its key as the video screens register it (the
// student's videos page on its cache tab), over downloads the manager made from the sandbox:
// its rows, edit mode with the delete bar, swipe deletion, the sign-in prompt and the empty
// state; the bars' texts and the expiry rule as tables.

#include <gtest/gtest.h>

#include "platform/uikit/alerts/UIAlertController.h"
#include "platform/uikit/controllers/UINavigationController.h"
#include "ui/base/ScreenKeys.h"
#include "video/VideoScreens.h"
#include "ui/widgets/AsynImageView.h"
#include "video/cache/VXCacheBars.h"
#include "video/cache/VXCacheRows.h"
#include "video/cache/VXCacheVideoViewController.h"
#include "video/cache/VXMyVideoClassViewController.h"
#include "video/course/views/VXVideoStateViews.h"
#include "video/download/tests/DownloadFixture.h"

namespace {

// Tests start their downloads first and open the page afterwards, so its rows come from tasks the
// manager already holds. The host is the whole videos page, and page() is the cache tab inside it.
class OfflineCacheTest : public DownloadTest {
protected:
    Ref<VXMyVideoClassViewController> host;

    Ref<VXPDownloadTask> courseLesson(const std::string& section, int64_t course, uint64_t definition = 1) {
        auto task = lesson(section, course, definition);
        // The course row shows this total next to the finished count, as in one lesson cached out
        // of three.
        task->lessonInfo()->lessonCount = 3;
        return task;
    }
    // One finished lesson of course 700, and the slow test lesson of another course still running.
    void downloadOneAndStartAnother() {
        auto done = courseLesson("7001", 700);
        manager->addDownloadTask(done);
        // A failure ends the wait as well, so a broken download is reported at once with its error
        // code by the next check instead of running into the time limit.
        ASSERT_TRUE(until([&] { return done->isCompleted() || done->state == VXPDownloadStateFailed; }));
        ASSERT_TRUE(done->isCompleted()) << done->errorCode;
        auto running = courseLesson("16030598730", 16030552326);
        manager->addDownloadTask(running);
        // Waits only for the first bytes: the task has begun but is not complete, which is what
        // puts it in the summary row and not in a course row.
        ASSERT_TRUE(until([&] { return running->downloadedSize > 0; }));
    }
    void open() {
        registerVideoScreens();
        host = std::dynamic_pointer_cast<VXMyVideoClassViewController>(kVXCacheVideoViewController.make());
        ASSERT_TRUE(host);
        nav = make<UINavigationController>(make<UIViewController>());
        showWindow(nav);
        nav->pushViewController(host, false);
        runUntilIdle();
    }
    Ref<VXCacheVideoViewController> page() const { return host->cacheViewController; }
    // Compares the message before pressing, so a different alert is never confirmed by mistake;
    // with no alert it returns false. It returns after the page is idle, so callers can check the
    // result of the deletion straight away.
    bool confirm(const std::string& message) {
        auto alert = shownAlertController();
        if (!alert || alert->message.value_or("") != message) return false;
        bool pressed = pressAlertButton("确定");
        runUntilIdle();
        return pressed;
    }
};

// The two downloads make two rows: one summary for everything still running and one row for the
// course with a finished lesson.
TEST_F(OfflineCacheTest, TheTabListsTheRunningSummaryAndTheCourseAndSelectAllDeletesEverything) {
    downloadOneAndStartAnother();
    open();
    EXPECT_EQ(host->titleLabel->text(), "我的视频");
    ASSERT_EQ(page()->tableView_numberOfRowsInSection(page()->tableView, 0), 2);
    auto summary = findViewOfClass<VXCacheIntroductionContentView>();
    ASSERT_TRUE(summary);
    EXPECT_EQ(summary->cacheCountLabel->text(), "1");
    EXPECT_FALSE(summary->cacheCountLabel->isHidden());
    EXPECT_EQ(summary->detailLabel->text(), "第16030598730课");
    auto course = findViewOfClass<VXCacheFinishTableViewCell>();
    ASSERT_TRUE(course);
    EXPECT_EQ(course->courseNameLabel->text(), "五年级数学 分数专题");
    EXPECT_EQ(course->detailLabel->text(), "已缓存1节 共3节");
    EXPECT_TRUE(course->noticeLabel->isHidden());
    EXPECT_LT(course->selectButton->frame().origin.x + course->selectButton->frame().size.width, 1);  // out of sight
    EXPECT_EQ(course->frame().size.height, 83);
    EXPECT_EQ(host->editButton->titleLabel()->text(), "编辑");
    EXPECT_TRUE(host->editButton->isEnabled());

    // Edit mode: the rows move in, the delete bar comes up; select all counts both rows.
    tap(host->editButton);
    runUntilIdle();
    // Moves time past the slide into edit mode, since the frames checked below are the final ones.
    advance(1);
    runUntilIdle();
    EXPECT_EQ(host->editButton->titleLabel()->text(), "完成");
    EXPECT_EQ(course->courseImageView->frame().origin.x, 62);
    EXPECT_EQ(course->selectButton->frame().origin.x, 0);  // the check mark moves in on the left
    EXPECT_EQ(summary->selectButton->frame().origin.x, 0);
    auto bar = page()->deleteView;
    EXPECT_EQ(bar->frame().origin.y + bar->frame().size.height, page()->view()->bounds().size.height);
    tap(bar->selectAllButton);
    // The selection is kept in the rows' models, and the bar counts rows: the summary counts as
    // one, so both rows together give two.
    EXPECT_TRUE(course->model()->isSelect);
    EXPECT_TRUE(summary->model()->isSelect);
    EXPECT_EQ(bar->infoLabel->text(), "已选2个课程");
    // One course off: one less.
    tap(course->selectButton);
    EXPECT_EQ(bar->infoLabel->text(), "已选1个课程");
    tap(course->selectButton);
    EXPECT_EQ(bar->infoLabel->text(), "已选2个课程");

    tap(bar->deleteButton);
    ASSERT_TRUE(confirm("确认要删除选中的视频吗"));
    EXPECT_TRUE(manager->downloadTasks().empty());
    // Deleting has to clear the disk as well as the manager's list; the folder name joins course
    // 700 and section 7001.
    EXPECT_FALSE(std::filesystem::exists(VXPDownloadTask::downloadBasePath() + "/700_7001_video"));
    EXPECT_TRUE(findViewByText("删除成功"));
    // Empty: the empty state covers the page, edit mode is off and the host's button is grey.
    EXPECT_TRUE(findViewByText("你还没有缓存视频，找找感兴趣的视频课吧"));
    EXPECT_FALSE(page()->isEdit());
    EXPECT_EQ(host->editButton->titleLabel()->text(), "编辑");
    EXPECT_FALSE(host->editButton->isEnabled());
}

// A swipe takes three steps: it uncovers the delete button, the tap on that raises the alert, and
// the alert's button deletes. Once the summary is gone, the course row moves up to index 0, so the
// second swipe uses the same index path.
TEST_F(OfflineCacheTest, ASwipedSummaryRemovesOnlyTheUnfinishedDownloads) {
    downloadOneAndStartAnother();
    open();
    ASSERT_TRUE(page()->tableView->userSwipeToDeleteRowAtIndexPath(NSIndexPath::indexPathForRow(0, 0)));
    ASSERT_TRUE(page()->tableView->userTapDeleteConfirmation());
    runUntilIdle();
    ASSERT_TRUE(confirm("确认删除选中的视频吗？"));
    ASSERT_EQ(manager->downloadTasks().size(), 1u);
    EXPECT_TRUE(manager->downloadTasks().front()->isCompleted());
    EXPECT_EQ(page()->tableView_numberOfRowsInSection(page()->tableView, 0), 1);
    EXPECT_FALSE(page()->isEmpty());

    // The course row, by swipe as well: the page is empty 0.6 s later.
    ASSERT_TRUE(page()->tableView->userSwipeToDeleteRowAtIndexPath(NSIndexPath::indexPathForRow(0, 0)));
    ASSERT_TRUE(page()->tableView->userTapDeleteConfirmation());
    runUntilIdle();
    ASSERT_TRUE(confirm("确认删除选中的视频吗？"));
    EXPECT_TRUE(manager->downloadTasks().empty());
    // The manager is empty at once, but the page shows its empty state only after the 0.6 seconds,
    // so time is moved just beyond that.
    advance(0.7);
    runUntilIdle();
    EXPECT_TRUE(findViewByText("你还没有缓存视频，找找感兴趣的视频课吧"));
}

TEST_F(OfflineCacheTest, AUserNotSignedInSeesOnlyTheSignInPrompt) {
    downloadOneAndStartAnother();
    // The user is switched after the downloads were made. There are tasks to list, so zero rows
    // can only come from the sign-in rule.
    UserDefaultTool::shareInstance()->fillInfoToken("tok-anon", "", true, Json::object());
    open();
    EXPECT_TRUE(findViewByText("登录后才能查看自己的缓存列表哦"));
    EXPECT_TRUE(findViewOfClass<VXNoLoginView>());
    EXPECT_EQ(page()->tableView_numberOfRowsInSection(page()->tableView, 0), 0);
    EXPECT_FALSE(findViewOfClass<VXCacheFinishTableViewCell>());
}

// An expiry of 0 never runs out. Otherwise a course is valid while now is not later than the
// expiry: 1000 at 1000 passes and 1000.25 does not, so fractions of a second are not cut off.
TEST(OfflineCacheRules, ExpiryIsEqualValidAndZeroNever) {
    struct Case {
        int64_t expiry;
        double now;
        bool valid;
    } cases[] = {
        {0, 2e9, true}, {1000, 999.5, true}, {1000, 1000, true}, {1000, 1000.25, false}, {1000, 5000, false},
    };
    for (auto& c : cases) EXPECT_EQ(VXCacheCourseIsValid(c.expiry, c.now), c.valid) << c.expiry << " at " << c.now;
}

// The total is 64 times 2^30 bytes. With 512 MB free the used share is 1 - 0.5/64 = 127/128, and
// from 1 GB free the text changes its unit from MB to G. No free space is a full bar, while a zero
// or unknown total gives no text and a share of 0.
TEST(OfflineCacheRules, TheCapacityBarReadsGibibytesAndNeverDividesByNothing) {
    struct Case {
        std::optional<uint64_t> total, free;
        const char* text;
        double used;
    } cases[] = {
        {68719476736ull, 536870912ull, "总空间64.00G/剩余512.00MB", 127.0 / 128},
        {68719476736ull, 1073741824ull, "总空间64.00G/剩余1.00G", 63.0 / 64},
        {68719476736ull, 0, "总空间64.00G/剩余0.00MB", 1},
        {0, 0, "", 0},
        {std::nullopt, std::nullopt, "", 0},
    };
    for (auto& c : cases) {
        auto r = SystemCapacityView::readingFor(c.total, c.free);
        EXPECT_EQ(r.text, c.text);
        EXPECT_DOUBLE_EQ(r.usedShare, c.used) << c.text;
    }
}

// The starting text counts in lessons and the delete button is off. The first setSelectedCount
// changes the unit to courses and, with a count above zero, turns the button on.
TEST(OfflineCacheRules, ANewDeleteBarCountsLessonsUntilTheOwnerCountsCourses) {
    auto bar = make<VXPlayHistoryDeleteView>(CGRectMake(0, 0, 375, 44));
    EXPECT_EQ(bar->infoLabel->text(), "已选0节");
    EXPECT_FALSE(bar->deleteButton->isEnabled());
    bar->setSelectedCount(3);
    EXPECT_EQ(bar->infoLabel->text(), "已选3个课程");
    EXPECT_TRUE(bar->deleteButton->isEnabled());
}

}  // namespace
