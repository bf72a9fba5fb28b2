// A downloaded course's finished lessons, opened from its row on the offline cache tab (the
// tab as the video screens register it) over lessons the manager downloaded from the
// sandbox: lesson order, the size text, a tap playing the local file full screen with the
// resume point, deletion by the bar until the page leaves by itself.

#include <gtest/gtest.h>

#include "platform/uikit/UIScreen.h"

#include "platform/uikit/alerts/UIAlertController.h"
#include "platform/uikit/controllers/UINavigationController.h"
#include "ui/base/ScreenKeys.h"
#include "video/VideoPlayHistoryManager.h"
#include "video/VideoPlayer/ViewController/VXPlayerViewController.h"
#include "video/VideoScreens.h"
#include "video/cache/VXCacheFinishViewController.h"
#include "video/cache/VXMyVideoClassViewController.h"
#include "video/download/tests/DownloadFixture.h"
#include "video/player/PKMoviePlayerController.h"

namespace {

class FinishedLessonsTest : public DownloadTest {
protected:
    Ref<VXCacheFinishViewController> lessonsPage;

    void downloadCourse() {
        // Lesson 10 added first: the page orders by the lesson's number, not as text or as added.
        const std::pair<const char*, const char*> lessons[] = {{"7002", "10"}, {"7001", "9"}};
        for (auto& [section, index] : lessons) {
            auto task = lesson(section, 700, 0);
            task->lessonInfo()->index = index;
            task->lessonInfo()->lessonCount = 3;
            manager->addDownloadTask(task);
        }
        ASSERT_TRUE(until([&] { return manager->completedDownloadTasks().size() == 2; }, 30));
    }
    void openFromTheCacheTab() {
        registerVideoScreens();
        auto host = std::dynamic_pointer_cast<VXMyVideoClassViewController>(kVXCacheVideoViewController.make());
        ASSERT_TRUE(host);
        nav = make<UINavigationController>(make<UIViewController>());
        showWindow(nav);
        nav->pushViewController(host, false);
        runUntilIdle();
        ASSERT_TRUE(tapText("已缓存2节 共3节"));
        runUntilIdle();
        advance(1);
        runUntilIdle();
        lessonsPage = std::dynamic_pointer_cast<VXCacheFinishViewController>(nav->topViewController());
        ASSERT_TRUE(lessonsPage);
    }
};

TEST_F(FinishedLessonsTest, LessonsStandInNumericOrderAndATapPlaysTheLocalFileFromTheStoredPoint) {
    downloadCourse();
    auto history = make<VideoPlayHistoryModel>();
    history->video_course_number = "700";
    history->section_number = "7001";
    history->play_time = "3";
    history->duration = "60";
    VideoPlayHistoryManager::shareInstance()->insertVideoPlayHistory(history);
    openFromTheCacheTab();
    EXPECT_EQ(lessonsPage->titleLabel->text(), "五年级数学 分数专题");
    auto rows = findViewsOfClass<VXCacheFinishCell>();
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(lessonsPage->dataList[0]->task->lessonInfo()->index, "9");
    EXPECT_EQ(lessonsPage->dataList[1]->task->lessonInfo()->index, "10");
    EXPECT_TRUE(findViewByText("第7001课"));

    ASSERT_TRUE(tapText("第7001课"));
    runUntilIdle();
    advance(1);
    runUntilIdle();
    auto player = lessonsPage->playerVC;
    ASSERT_TRUE(player->contentURL());
    EXPECT_EQ(player->contentURL()->absoluteString().rfind("file://", 0), 0u);
    EXPECT_EQ(player->videoLessonList.size(), 2u);
    EXPECT_TRUE(player->onlySupportBigScreenType);
    EXPECT_TRUE(findViewByText("从上次学习的位置续播"));
    // Presented full screen, the player turns the interface to landscape; its back button dismisses
    // it and the page stands upright again.
    EXPECT_EQ(UIScreen::mainScreen()->bounds().size.width, 667);
    EXPECT_EQ(player->view()->frame().size.width, 667);
    advance(2.5);  // the resume message over the player goes first
    runUntilIdle();
    if (player->bgView->alpha() < 0.5) tapAt(CGPointMake(200, 100));
    ASSERT_TRUE(tap(player->bigScreenView->backBtn));
    advance(1);
    runUntilIdle();
    EXPECT_FALSE(nav->presentedViewController());
    EXPECT_EQ(UIScreen::mainScreen()->bounds().size.width, 375);
    EXPECT_EQ(lessonsPage->view()->bounds().size.width, 375);
}

TEST_F(FinishedLessonsTest, SelectAllAndDeleteRemoveEveryLessonAndThePageLeaves) {
    downloadCourse();
    openFromTheCacheTab();
    tap(lessonsPage->rightButton);
    runUntilIdle();
    advance(0.5);
    runUntilIdle();
    tap(lessonsPage->deleteView->selectAllButton);
    EXPECT_EQ(lessonsPage->deleteView->infoLabel->text(), "已选2节");
    tap(lessonsPage->deleteView->deleteButton);
    runUntilIdle();
    auto alert = shownAlertController();
    ASSERT_TRUE(alert);
    EXPECT_EQ(alert->alertTitle, "确认删除选中的视频吗？");
    ASSERT_TRUE(pressAlertButton("确定"));
    runUntilIdle();
    EXPECT_TRUE(manager->downloadTasks().empty());
    EXPECT_TRUE(lessonsPage->tableView->isHidden());
    advance(0.6);
    runUntilIdle();
    advance(1);
    runUntilIdle();
    EXPECT_NE(nav->topViewController(), lessonsPage);
}

TEST(FinishedLessonRules, SizeTextsInMillionsOfBytes) {
    const std::pair<uint64_t, const char*> cases[] = {{1600000, "2M"}, {1000000, "1M"}, {25000000, "25M"}};
    for (auto& [bytes, text] : cases) EXPECT_EQ(VXCacheLessonSizeText(bytes), text);
}

}  // namespace
