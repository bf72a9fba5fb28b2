// The download task store: the state machine, the URL fallback and size, the disk rule, the
// folder layout and its guard, file validity and the task list file.

#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "platform/foundation/coding/NSPropertyListSerialization.h"
#include "video/download/tests/DownloadFixture.h"

namespace {

namespace fs = std::filesystem;
using StoreTest = DownloadTest;

TEST_F(StoreTest, TheStateMachineAllowsItsMovesAndReportsThem) {
    // from → the moves allowed, over 0..4
    const std::pair<int64_t, std::string> table[] = {
        {0, "01110"}, {1, "10110"}, {2, "11011"}, {3, "01110"}, {4, "00000"}, {7, "11110"},
    };
    // The position in the row is the target state. Row 1, "10110", lets a waiting task move to 0,
    // 2 or 3, but not to itself or straight to completed. The row for 7 shows that an unknown
    // state may go anywhere except to completed.
    for (auto& [from, allowed] : table)
        for (int64_t to = 0; to <= 4; ++to)
            EXPECT_EQ(VXPDownloadTask::isAllowedMove(from, to), allowed[size_t(to)] == '1') << from << " > " << to;

    auto task = lesson("1");
    std::vector<std::string> heard;
    // Both blocks note the old and new state, so the list shows who was told and in which order:
    // the task's own block first, then the manager's.
    task->stateChangingBlock = [&](auto&, int64_t a, int64_t b) {
        heard.push_back("own " + std::to_string(a) + std::to_string(b));
    };
    task->internalStateChangingBlock = [&](auto&, int64_t a, int64_t b) {
        heard.push_back("mgr " + std::to_string(a) + std::to_string(b));
    };
    task->pause();           // paused already: nothing
    task->switchToState(3);  // failed
    task->switchToState(3);  // failed again is told again
    task->switchToState(2);
    task->switchToState(4);
    // Row 4 of the table allows no move at all, so neither block hears of this one.
    task->switchToState(0);  // completed stays completed
    EXPECT_EQ(heard, (std::vector<std::string>{"own 03", "mgr 03", "own 33", "mgr 33", "own 32", "mgr 32", "own 24", "mgr 24"}));
    EXPECT_TRUE(task->isCompleted());
}

TEST_F(StoreTest, TheUrlFallsBackAndTheSizeFollowsIt) {
    // The three sizes 10, 20 and 30 differ so that the size shows which entry was chosen.
    struct Case {
        uint64_t definition;
        const char *low, *high, *super;
        const char* url;
        uint64_t size;
    };
    // Definition 0 asks for low, 1 for high and 2 for superHD. With high empty, superHD is tried
    // before low; with superHD empty, high is taken. An unknown definition such as 5 behaves like
    // superHD, and with no address at all the size is 0.
    const Case cases[] = {
        {1, "L", "H", "S", "H", 20}, {2, "L", "H", "S", "S", 30}, {0, "L", "H", "S", "L", 10}, {1, "L", "", "S", "S", 30},
        {1, "L", "", "", "L", 10},   {2, "", "H", "", "H", 20},   {5, "L", "H", "S", "S", 30}, {1, "", "", "", "", 0},
    };
    for (const Case& c : cases) {
        auto task = lesson("1", 700, c.definition);
        task->lessonInfo()->updateVideoInfoWithVideoObject(Json{{"play_info",
                                                                 {{"low", {{"url", c.low}, {"size", 10}}},
                                                                  {"high", {{"url", c.high}, {"size", 20}}},
                                                                  {"superHD", {{"url", c.super}, {"size", 30}}}}}});
        EXPECT_EQ(task->downloadUrl(), c.url) << c.definition << c.low << c.high << c.super;
        EXPECT_EQ(task->totalSize(), c.size) << c.definition << c.low << c.high << c.super;
    }
    auto none = lesson("1");
    // Video info that is not a dictionary is dropped as a whole, which leaves a null object and a
    // size of 0 instead of an error.
    none->lessonInfo()->updateVideoInfoWithVideoObject(Json("not a dictionary"));
    EXPECT_EQ(none->lessonInfo()->videoInfo, nullptr);
    EXPECT_EQ(none->totalSize(), 0u);
}

TEST_F(StoreTest, TheDiskRuleKeepsFiftyMebibytesFree) {
    constexpr uint64_t MiB = 1048576;
    struct Case {
        uint64_t free, downloaded, size;
        bool enough;
    };
    // The rule traced: free + downloaded - size must exceed 50 MiB. So 61 + 30 - 40 = 51 passes,
    // while 60 - 40 = 20 does not. The last row would pass wrongly if 0 - 1 were allowed to wrap
    // round in unsigned arithmetic.
    const Case cases[] = {
        {250 * MiB, 0, 0, false},  // 200 MiB assumed; the rest must exceed 50 MiB
        {250 * MiB + 1, 0, 0, true},
        {100 * MiB, 0, 40 * MiB, true},
        {60 * MiB, 0, 40 * MiB, false},
        {61 * MiB, 30 * MiB, 40 * MiB, true},  // what is downloaded already counts as room
        {0, 0, 1, false},
    };
    for (const Case& c : cases) {
        VXPDiskHelper::setFreeDiskSpaceOverride(c.free);
        auto task = lesson("1");
        // A size of 0 in the table means no video info, which is the case where 200 MiB is
        // assumed.
        if (c.size)
            task->lessonInfo()->updateVideoInfoWithVideoObject(Json{{"play_info", {{"high", {{"url", "u"}, {"size", c.size}}}}}});
        task->downloadedSize = c.downloaded;
        EXPECT_EQ(task->hasEnoughDiskSpace(), c.enough) << c.free << " " << c.downloaded << " " << c.size;
    }
    // Takes the override off again, so the made-up free space does not outlast these cases.
    VXPDiskHelper::setFreeDiskSpaceOverride(std::nullopt);
    EXPECT_GT(VXPDiskHelper::totalDiskSpaceSize(), 0u);
}

TEST_F(StoreTest, TheFolderLayoutAndItsGuard) {
    std::string library = home() + "/Library";
    // A plain file where the base folder belongs is replaced by the folder.
    fs::remove_all(library + "/PersonalDownload");
    // The temporary stream closes at the end of the statement, so the plain file is on disk before
    // the path is asked for.
    std::ofstream(library + "/PersonalDownload") << "x";
    // Asking for the path is what puts the folder in place, so the directory check has to come
    // after it.
    EXPECT_EQ(VXPDownloadTask::downloadBasePath(), library + "/PersonalDownload");
    EXPECT_TRUE(fs::is_directory(library + "/PersonalDownload"));

    auto task = lesson("345", 12);
    std::string base = library + "/PersonalDownload/";
    EXPECT_EQ(task->videoDirectoryPath(), base + "12_345_video");
    // The finished file has no extension and the partial one ends in .tmp, so an unfinished
    // download cannot be taken for a complete one by its name.
    EXPECT_EQ(task->videoDownloadingFilePath(), base + "12_345_video/12_345");
    EXPECT_EQ(task->videoCacheFilePath(), base + "12_345_video/12_345.tmp");
    EXPECT_EQ(VXPDownloadManager::downloadTasksSavedPath(), base + "DownloadTasks.plist");

    // The play link: made on demand, remade when its target went and came back.
    EXPECT_EQ(task->createdTime, kStartTime - 978307200);  // seconds since 2001
    // An ofstream makes no folders, so the lesson's folder must already exist here.
    std::ofstream(task->videoDownloadingFilePath()) << std::string(999, 'v');
    EXPECT_FALSE(task->isDownloadedFileValid());  // 999 bytes
    // One appended byte takes the file from 999 to 1000, the smallest size accepted as a video.
    std::ofstream(task->videoDownloadingFilePath(), std::ios::app) << "v";
    EXPECT_TRUE(task->isDownloadedFileValid());  // 1000
    auto link = task->videoPlayingFilePath();
    ASSERT_TRUE(link);
    EXPECT_EQ(*link, base + "12_345_video/12_345.mp4");
    // The .mp4 name is only a symbolic link to the file without an extension, so no second copy of
    // the video is stored.
    EXPECT_EQ(fs::read_symlink(*link), task->videoDownloadingFilePath());
    task->removeVideoPlayingFile();
    // is_symlink looks at the link itself; exists would follow it to its target.
    EXPECT_FALSE(fs::is_symlink(*link));
    EXPECT_TRUE(fs::exists(task->videoDownloadingFilePath()));

    // A section id that is not a plain name names no path and is never listed; removing its
    // data deletes nothing outside.
    std::ofstream(home() + "/Library/keep.txt") << "keep";
    // Each name breaks the rule in its own way: a climb out of the folder, a separator, the parent
    // folder itself, nothing at all, and a space.
    for (std::string bad : {"../x", "a/b", "..", "", "x y"}) {
        auto hostile = lesson(bad, 1);
        EXPECT_EQ(hostile->videoDirectoryPath(), "") << bad;
        EXPECT_EQ(hostile->videoPlayingFilePath(), std::nullopt) << bad;
        // With no path to work on, the removal must leave both the base folder and its neighbours
        // alone; the checks after the loop confirm it.
        hostile->removeDownloadedData();
        manager->addDownloadTask(hostile);
    }
    EXPECT_TRUE(manager->downloadTasks().empty());
    EXPECT_TRUE(fs::exists(home() + "/Library/keep.txt"));
    EXPECT_TRUE(fs::exists(task->videoDownloadingFilePath()));
    // The text begins with the base path, but the two steps up lead to Library/keep.txt. A plain
    // prefix comparison would accept it, so the path has to be resolved first.
    EXPECT_FALSE(VXPPathIsUnderDownloadBase(base + "12_345_video/../../keep.txt"));
    EXPECT_TRUE(VXPPathIsUnderDownloadBase(base + "12_345_video"));

    task->removeDownloadedData();
    EXPECT_FALSE(fs::exists(base + "12_345_video"));
}

TEST_F(StoreTest, TheTaskListIsWrittenAtomicallyAndReadBack) {
    VXPDiskHelper::setFreeDiskSpaceOverride(0);  // nothing starts
    auto a = lesson("7001");
    a->lessonInfo()->updateVideoInfoWithVideoObject(
        Json{{"init_pic", "p"},
             {"video_id", "7001"},
             {"play_info", {{"high", {{"url", "http://f/a"}, {"size", 5000}, {"definition", "高清"}}}}}});
    a->lessonInfo()->expiredTimeInterval = 1800000000;
    manager->addDownloadTask(a);
    manager->addDownloadTask(lesson("7002"));
    // Direct assignment goes round switchToState, so no block runs and the list has to be saved by
    // an explicit call below.
    a->state = VXPDownloadStateExecuting;
    a->executingPhase = VXPDownloadPhaseDownload;
    a->downloadedSize = 1234;
    a->downloadedProgress = 0.25f;
    a->errorCode = 2;
    a->remainedFailedRetryTimes = 0;
    // On the manual clock the write is finished when this returns, so the file can be examined at
    // once.
    manager->saveDownloadTasks();
    // The list must end up under its final name, with no temporary file left beside it.
    EXPECT_FALSE(fs::exists(VXPDownloadManager::downloadTasksSavedPath() + ".tmp"));

    auto plist = NSPropertyListSerialization::propertyListWithContentsOfFile(VXPDownloadManager::downloadTasksSavedPath());
    ASSERT_TRUE(plist && plist->is_array());
    ASSERT_EQ(plist->size(), 2u);
    EXPECT_EQ((*plist)[0]["lessonInfo"]["definition"], 1);
    EXPECT_EQ((*plist)[0]["lessonInfo"]["videoInfo"]["play_info"]["high"]["size"], 5000);
    EXPECT_FALSE((*plist)[1]["lessonInfo"].contains("videoInfo"));  // absent values are left out
    EXPECT_FALSE((*plist)[0].contains("downloadingSpeed"));

    // A second manager knows nothing of the first one's tasks, so all it holds after loading comes
    // from the file.
    auto fresh = make<VXPDownloadManager>();
    fresh->loadDownloadTasks();
    auto read = fresh->downloadTasks();
    ASSERT_EQ(read.size(), 2u);
    // Loading alone keeps the saved state, even executing. Pausing such tasks belongs to
    // setupDownloadManager, which this test does not call.
    EXPECT_EQ(read[0]->state, VXPDownloadStateExecuting);
    EXPECT_EQ(read[0]->executingPhase, VXPDownloadPhaseDownload);
    EXPECT_EQ(read[0]->downloadedSize.load(), 1234u);
    EXPECT_FLOAT_EQ(read[0]->downloadedProgress, 0.25f);
    EXPECT_EQ(read[0]->errorCode, 2);
    EXPECT_EQ(read[0]->createdTime, a->createdTime);
    // The retry count does not come back from the list: it was 0 when saved and starts again at 3.
    EXPECT_EQ(read[0]->remainedFailedRetryTimes, 3);
    EXPECT_EQ(read[0]->lessonInfo()->expiredTimeInterval, 1800000000);
    EXPECT_EQ(read[0]->totalSize(), 5000u);
    EXPECT_EQ(read[1]->lessonInfo()->sectionID, "7002");

    // A malformed file leaves the list as it was.
    std::ofstream(VXPDownloadManager::downloadTasksSavedPath()) << "<plist><array><dict>";
    // Two tasks must remain afterwards, so the old list may be replaced only once the file has
    // been read successfully.
    fresh->loadDownloadTasks();
    EXPECT_EQ(fresh->downloadTasks().size(), 2u);
}

// On the real clock the list is written off the caller; a manager made at once (the next launch
// in this process) reads every change, and the file catches up with the last.
TEST_F(StoreTest, OnTheRealClockTheTaskListLeavesTheCallerYetTheNextLaunchReadsIt) {
    VXPDiskHelper::setFreeDiskSpaceOverride(0);  // nothing starts
    PlatformClock::useReal();
    // Every pass adds one task and reads the list back at once: after the first pass a new manager
    // must see 1 task, after the last 20. No pause is made in between, so a write still under way
    // must not hide the newest task.
    for (int i = 0; i < 20; ++i) {
        manager->addDownloadTask(lesson(std::to_string(7100 + i)));
        auto fresh = make<VXPDownloadManager>();
        fresh->loadDownloadTasks();
        ASSERT_EQ(fresh->downloadTasks().size(), size_t(i + 1));
    }
    // Reads the file directly instead of through a manager, so it shows what is really on disk. An
    // unreadable or shorter list only means that the wait goes on.
    auto caughtUp = [] {
        auto plist = NSPropertyListSerialization::propertyListWithContentsOfFile(VXPDownloadManager::downloadTasksSavedPath());
        return plist && plist->is_array() && plist->size() == 20;
    };
    // The writing happens elsewhere and has no signal to wait for, so the file is polled for up to
    // 10 seconds.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (!caughtUp() && std::chrono::steady_clock::now() < deadline) std::this_thread::sleep_for(std::chrono::milliseconds(5));
    EXPECT_TRUE(caughtUp());
    // Puts the manual clock back for the tests that follow. The check above uses EXPECT, so this
    // line is reached even when the file did not catch up.
    PlatformClock::useManual(kStartTime);
}

}  // namespace
