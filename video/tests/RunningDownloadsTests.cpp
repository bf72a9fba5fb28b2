// The running downloads, opened from the offline cache tab's summary row (the tab as the video
// screens register it) while the sandbox's slow lesson downloads: the row follows its task,
// its thumbnail pauses and restarts it, the header's state, and a swiped last row deletes the
// download and the page leaves; the speed and size texts as a table.

#include <gtest/gtest.h>

#include <algorithm>
#include <map>

#include "platform/uikit/alerts/UIAlertController.h"
#include "platform/uikit/controllers/UINavigationController.h"
#include "ui/base/ScreenKeys.h"
#include "video/VideoScreens.h"
#include "video/cache/VXCachingViewController.h"
#include "video/cache/VXMyVideoClassViewController.h"
#include "video/download/tests/DownloadFixture.h"

namespace {

class RunningDownloadsTest : public DownloadTest {
protected:
    Ref<VXMyVideoClassViewController> host;
    // The offline cache tab, then its running downloads' summary row.
    Ref<VXCachingViewController> openRunningDownloads() {
        registerVideoScreens();
        host = std::dynamic_pointer_cast<VXMyVideoClassViewController>(kVXCacheVideoViewController.make());
        if (!host) return nullptr;
        nav = make<UINavigationController>(make<UIViewController>());
        showWindow(nav);
        nav->pushViewController(host, false);
        runUntilIdle();
        if (!tapText("正在缓存")) return nullptr;
        runUntilIdle();
        advance(1);
        runUntilIdle();
        return std::dynamic_pointer_cast<VXCachingViewController>(nav->topViewController());
    }
};

TEST_F(RunningDownloadsTest, TheRowFollowsItsTaskAndTheLastSwipedRowLeavesThePage) {
    auto running = lesson("16030598730", 16030552326);
    manager->addDownloadTask(running);
    ASSERT_TRUE(until([&] { return running->downloadedSize > 0; }));
    auto page = openRunningDownloads();
    ASSERT_TRUE(page);
    EXPECT_EQ(page->titleLabel->text(), "正在缓存");
    auto row = findViewOfClass<VXCachingTableViewCell>();
    ASSERT_TRUE(row);
    EXPECT_EQ(row->titleLabel->text(), "第16030598730课");
    EXPECT_EQ(row->stateBtnView->titleLabel()->text(), "缓存中");
    EXPECT_TRUE(findViewByText("全部暂停"));
    // The row's sizes follow the task's reports.
    std::string before = row->progressLabel->text();
    ASSERT_TRUE(until([&] { return row->progressLabel->text() != before; }));
    EXPECT_NE(row->progressLabel->text().find("M / "), std::string::npos);

    // The thumbnail pauses the download; the header then offers to start all.
    tap(row->stateBtnView);
    runUntilIdle();
    EXPECT_TRUE(running->isPaused());
    EXPECT_EQ(row->stateBtnView->titleLabel()->text(), "已暂停");
    EXPECT_TRUE(row->downloadSpeedLabel->isHidden());
    EXPECT_TRUE(findViewByText("全部开始"));

    ASSERT_TRUE(page->tableView->userSwipeToDeleteRowAtIndexPath(NSIndexPath::indexPathForRow(0, 0)));
    ASSERT_TRUE(page->tableView->userTapDeleteConfirmation());
    runUntilIdle();
    auto alert = shownAlertController();
    ASSERT_TRUE(alert);
    EXPECT_EQ(alert->alertTitle, "确认删除选中的视频吗？");
    ASSERT_TRUE(pressAlertButton("确定"));
    runUntilIdle();
    EXPECT_TRUE(manager->downloadTasks().empty());
    EXPECT_TRUE(findViewByText("删除成功"));
    EXPECT_TRUE(page->tableView->isHidden());
    advance(0.8);
    runUntilIdle();
    advance(1);
    runUntilIdle();
    EXPECT_EQ(nav->topViewController(), host);
}

// Rows are handed round when a finished lesson leaves the list: a row that takes another task
// must not take away the reports that a row now showing its old task has just asked for. Three
// run at once and the first or the second finishes first.
TEST_F(RunningDownloadsTest, WhenOneOfThreeFinishesEveryRowLeftKeepsGrowing) {
    SandboxFault slow, quicker;
    slow.bytesPerSecond = 25000;
    quicker.bytesPerSecond = 70000;
    server.setFault("GET", "/media/video/lesson-slow.mp4", slow);
    server.setFault("GET", "/media/video/lesson-low.mp4", quicker);
    manager->maxConcurrentTaskCount = 3;
    for (size_t quick : {0u, 1u}) {
        SCOPED_TRACE(quick == 0 ? "the first finishes" : "the second finishes");
        std::vector<Ref<VXPDownloadTask>> tasks{lesson("7061", 706), lesson("7062", 706), lesson("7063", 706)};
        tasks[quick] = lesson("7002", 700, 0);  // the quicker file
        for (auto& t : tasks) manager->addDownloadTask(t);
        ASSERT_TRUE(
            until([&] { return std::all_of(tasks.begin(), tasks.end(), [](auto& t) { return t->downloadedSize > 0; }); }));
        auto page = openRunningDownloads();
        ASSERT_TRUE(page);
        ASSERT_EQ(page->tableView->visibleCells().size(), 3u);

        ASSERT_TRUE(until([&] { return tasks[quick]->isCompleted(); }));
        runUntilIdle();
        std::map<Ref<VXCachingTableViewCell>, std::string> shown;
        for (auto& cell : page->tableView->visibleCells())
            if (auto row = std::dynamic_pointer_cast<VXCachingTableViewCell>(cell)) shown[row] = row->progressLabel->text();
        ASSERT_EQ(shown.size(), 2u);
        for (auto& [row, text] : shown) {
            ASSERT_FALSE(row->data()->task->isCompleted()) << row->titleLabel->text();
            EXPECT_TRUE(until([&, row = row, text = text] { return row->progressLabel->text() != text; }, 5))
                << row->titleLabel->text() << " stays " << text;
        }
        manager->removeAllDownloadTasks();
        nav.reset();
        runUntilIdle();
    }
}

TEST(RunningDownloadRules, SpeedAndSizeTexts) {
    const std::pair<int64_t, const char*> speeds[] = {
        {500000, "512.0K/s"}, {999999, "1024.0K/s"}, {1000000, "1.0M/s"}, {2500000, "2.5M/s"}, {0, "0.0K/s"}};
    for (auto& [bytes, text] : speeds) EXPECT_EQ(VXCachingSpeedText(bytes), text) << bytes;
    EXPECT_EQ(VXCachingSizesText(1500000, 12345678), "1.5M / 12.3M");
}

}  // namespace
