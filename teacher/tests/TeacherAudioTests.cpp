// The header's audio introduction against the sandbox's clip, on the manual clock.

#include <gtest/gtest.h>

#include "foundation/common/VXCacheManagerTool.h"
#include "media/Voice/AudioBtn.h"
#include "platform/foundation/storage/NSFileManager.h"
#include "teacher/Model/TeacherDetailHomeModel.h"
#include "teacher/tests/TeacherTest.h"

namespace {

class TeacherAudioTest : public TeacherTest {
protected:
    static bool exists(const std::string& path) { return NSFileManager::defaultManager()->fileExistsAtPath(path); }
    static std::string cachePath(const std::string& url) {
        return make<VXCacheManagerTool>()->getAudioFileSavePath(TeacherDetailBHeadView::getFileName(url));
    }
};

TEST_F(TeacherAudioTest, CacheNamesComeFromTheWholeAddress) {
    // Two clips with the same last path component never share a cache file.
    EXPECT_NE(TeacherDetailBHeadView::getFileName("http://a.test/t1/intro.mp3"),
              TeacherDetailBHeadView::getFileName("http://a.test/t2/intro.mp3"));
    EXPECT_TRUE(TeacherDetailBHeadView::getFileName("http://a.test/t1/intro.mp3").ends_with(".mp3"));
}

TEST_F(TeacherAudioTest, DownloadsOncePlaysToTheEndAndPlaysTheCachedFileAtOnce) {
    auto page = open("880001");
    auto head = page->teacherDetailHeadView();
    ASSERT_TRUE(page->teacherBaseModel && page->teacherBaseModel->audio);
    const std::string url = *page->teacherBaseModel->audio, path = cachePath(url);
    ASSERT_FALSE(exists(path));

    head->audioBtnAction();
    EXPECT_EQ(head->audioBtn->status(), AudioBtn::kLoading);
    head->audioBtnAction();  // joins the download
    ASSERT_TRUE(runUntil([&] { return head->audioBtn->status() == AudioBtn::kPlaying; }));
    EXPECT_EQ(server.requests("/media/teacher-intro.mp3").size(), 1u);
    EXPECT_TRUE(exists(path));
    EXPECT_FALSE(exists(path + ".part"));
    EXPECT_TRUE(head->audioBtn->isSelected());

    // To the end: the ring fills, the button turns idle half a second later.
    double duration = head->audioPlayer->duration();
    ASSERT_GT(duration, 0);
    advance(duration + 0.05);
    EXPECT_DOUBLE_EQ(head->audioBtn->progress(), 1);
    EXPECT_EQ(head->audioBtn->status(), AudioBtn::kPlaying);
    advance(0.5);
    EXPECT_EQ(head->audioBtn->status(), AudioBtn::kIdle);
    EXPECT_FALSE(head->audioPlayer);

    // Cached now: playing starts at once, without a request; a tap while playing stops at once.
    head->audioBtnAction();
    EXPECT_EQ(head->audioBtn->status(), AudioBtn::kPlaying);
    EXPECT_EQ(server.requests("/media/teacher-intro.mp3").size(), 1u);
    head->audioBtnAction();
    EXPECT_EQ(head->audioBtn->status(), AudioBtn::kIdle);
    EXPECT_FALSE(head->audioPlayer);
}

TEST_F(TeacherAudioTest, AFailedDownloadReturnsTheButtonToIdleAndCachesNothing) {
    SandboxFault fault;
    fault.status = 404;
    fault.times = 1;
    server.setFault("GET", "/media/teacher-intro.mp3", fault);
    auto page = open("880001");
    auto head = page->teacherDetailHeadView();
    const std::string path = cachePath(*page->teacherBaseModel->audio);
    head->audioBtnAction();
    EXPECT_EQ(head->audioBtn->status(), AudioBtn::kLoading);
    ASSERT_TRUE(runUntil([&] { return head->audioBtn->status() == AudioBtn::kIdle; }));
    EXPECT_FALSE(exists(path));
    EXPECT_FALSE(exists(path + ".part"));
    // The next tap tries again.
    head->audioBtnAction();
    ASSERT_TRUE(runUntil([&] { return head->audioBtn->status() == AudioBtn::kPlaying; }));
    head->clearAudio();
}

}  // namespace
