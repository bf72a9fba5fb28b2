// The download test screen, opened through its key as the video screens register it, driven
// by taps on its buttons against the sandbox's test lesson.

#include <gtest/gtest.h>

#include "platform/render/ViewRenderer.h"
#include "platform/uikit/controls/UIButton.h"
#include "platform/uikit/text/UILabel.h"
#include "ui/base/ScreenKeys.h"
#include "video/NBDownloadTestViewController.h"
#include "video/VideoScreens.h"
#include "video/download/tests/DownloadFixture.h"

namespace {

namespace fs = std::filesystem;
using DownloadTestScreenTest = DownloadTest;

TEST_F(DownloadTestScreenTest, AddDownloadsTheTestLessonOnceAndDeleteEmptiesTheList) {
    registerVideoScreens();
    auto screen = std::dynamic_pointer_cast<NBDownloadTestViewController>(kNBDownloadTestViewController.make());
    ASSERT_TRUE(screen);
    showWindow(screen);
    for (auto* title : {"Add", "Start", "Stop", "Delete"}) EXPECT_TRUE(findViewByText(title)) << title;
    EXPECT_EQ(screen->speedLabel->frame().origin.y, 100);
    EXPECT_EQ(screen->addButton->frame().size.width, 100);

    // The test lesson's file comes slowly: long enough for the once-a-second readout.
    ASSERT_TRUE(tapText("Add"));
    ASSERT_TRUE(tapText("Add"));  // the lesson is listed already
    ASSERT_EQ(manager->downloadTasks().size(), 1u);
    auto task = manager->downloadTasks().front();
    EXPECT_EQ(task->lessonInfo()->courseNumber, 16030552326);
    ASSERT_TRUE(until([&] { return task->isCompleted() || task->state == VXPDownloadStateFailed; }));
    ASSERT_TRUE(task->isCompleted());
    EXPECT_EQ(bytesOf(task->videoDownloadingFilePath()), media("lesson-slow.mp4"));
    EXPECT_EQ(screen->downloadCourseItems.size(), 1u);
    // The readout showed the samples while it ran.
    EXPECT_NE(screen->sizeLabel->text().find("MB / "), std::string::npos);

    ASSERT_TRUE(tapText("Delete"));
    EXPECT_TRUE(manager->downloadTasks().empty());
    EXPECT_FALSE(fs::exists(VXPDownloadTask::downloadBasePath() + "/16030552326_16030598730_video"));
    auto plist = NSPropertyListSerialization::propertyListWithContentsOfFile(VXPDownloadManager::downloadTasksSavedPath());
    ASSERT_TRUE(plist);
    EXPECT_TRUE(plist->empty());
}

}  // namespace
