// The download manager on the sandbox: the one-slot queue and its next-task rule, real
// transfers of the lesson files through the client's adapter, the error handler's codes and
// retries, and the network policy.

#include <gtest/gtest.h>

#include "video/download/tests/DownloadFixture.h"

namespace {

namespace fs = std::filesystem;
using ManagerTest = DownloadTest;

// An adapter that never answers: tasks stay executing in phase 0, for the queue rules.
struct SilentAdapter : VXPDownloadManagerAdapter {
    long asked = 0;
    void downloadManager_fetchVideoInfoWithDownloadTask(VXPDownloadManager*, const Ref<VXPDownloadTask>&, Completion) override {
        ++asked;
    }
};

// Joins the state digits in list order: 0 paused, 1 waiting, 2 executing, 3 failed, 4 completed.
// "211" therefore means that the first task runs and the other two wait.
std::string states(const Ref<VXPDownloadManager>& m) {
    std::string s;
    for (auto& t : m->downloadTasks()) s += std::to_string(t->state);
    return s;
}

TEST_F(ManagerTest, OneSlotStartNextAndDuplicates) {
    // The adapter goes in before any task is added, because adding starts the first task at once.
    // As it never completes, the slot stays taken until the test itself moves the task.
    auto adapter = make<SilentAdapter>();
    manager->setAdapter(adapter);
    auto a = lesson("1"), b = lesson("2"), c = lesson("3");
    manager->addDownloadTasks({a, b, c});
    EXPECT_EQ(states(manager), "211");
    // The same lesson in another definition is refused and nobody hears of it.
    recorder->log.clear();
    // Only the definition differs from the listed task b, so this shows that course and lesson
    // number alone decide what counts as a duplicate.
    manager->addDownloadTask(lesson("2", 700, 2));
    EXPECT_EQ(manager->downloadTasks().size(), 3u);
    EXPECT_TRUE(recorder->log.empty());

    struct Step {
        const char* name;
        std::function<void()> act;
        const char* after;
    };
    // The steps share one manager and each begins where the last one ended, so their order
    // matters. From "211", starting c pushes a back to waiting and gives "112"; pausing c then
    // frees the slot for a, the first waiting task, and gives "210".
    const Step steps[] = {
        {"a waiting task takes the slot", [&] { manager->startDownloadTask(c); }, "112"},
        {"pausing the runner starts the first waiting", [&] { manager->pauseDownloadTask(c); }, "210"},
        {"a paused task only waits while the slot is taken", [&] { manager->startDownloadTask(c); }, "211"},
        {"pause all leaves nothing running and starts nothing", [&] { manager->pauseAllDownloadTasks(); }, "000"},
        {"start all: the first paused one runs", [&] { manager->startAllDownloadTasks(); }, "211"},
        {"removing the runner starts the next", [&] { manager->removeDownloadTask(a); }, "21"},
    };
    // The trace names the failing step, since the state strings alone repeat between steps.
    for (const Step& s : steps) {
        SCOPED_TRACE(s.name);
        s.act();
        EXPECT_EQ(states(manager), s.after);
    }
    EXPECT_EQ(manager->downloadTaskWithCourseNumber(700, "3"), c);
    EXPECT_EQ(manager->downloadTaskWithCourseNumber(700, "9"), nullptr);
    // Only b and c are left, because the last step removed a.
    EXPECT_EQ(manager->downloadTasksWithCourseNumber(700).size(), 2u);
    // A log entry reads lesson number, old state, new state. The last thing heard is b moving from
    // waiting to executing when a was removed.
    EXPECT_EQ(recorder->log.back(), "2 1>2");
}

TEST_F(ManagerTest, ALessonDownloadsThroughTheAdapterToAValidFile) {
    auto task = lesson("7001");
    manager->addDownloadTask(task);
    // A failure ends the wait too, so a broken transfer shows its error code in the next check
    // instead of running into the time limit.
    ASSERT_TRUE(until([&] { return task->isCompleted() || task->state == VXPDownloadStateFailed; }));
    ASSERT_TRUE(task->isCompleted()) << task->errorCode;
    EXPECT_EQ(bytesOf(task->videoDownloadingFilePath()), media("lesson-high.mp4"));
    EXPECT_EQ(task->totalSize(), fs::file_size(WebRoutes::mediaDirectory() + "/video/lesson-high.mp4"));
    // The slot was free, so the task goes straight from paused to executing and no waiting state
    // appears in the log.
    EXPECT_EQ(recorder->log, (std::vector<std::string>{"add 7001", "7001 0>2", "7001 2>4", "finish 7001"}));
    EXPECT_EQ(task->stateChangingBlock, nullptr);  // a completed task keeps no callbacks

    auto fetch = server.requests("/video/fetchInfo");
    // A single lookup must be enough for a transfer without errors; the 403 test below expects
    // two.
    ASSERT_EQ(fetch.size(), 1u);
    EXPECT_EQ(fetch[0].field("video_type"), "1");
    EXPECT_EQ(fetch[0].field("auth_token"), "tok-video");
    // The file host gets neither the token nor the signature.
    auto file = server.requests("/media/video/lesson-high.mp4");
    ASSERT_FALSE(file.empty());
    EXPECT_EQ(file[0].field("auth_token"), "");
    EXPECT_EQ(file[0].field("signature"), "");
    // rfind with position 0 is a prefix test, which leaves the port open.
    EXPECT_EQ(file[0].header("Host").rfind("localhost:", 0), 0u);

    auto items = manager->completedDownloadCourseItems();
    ASSERT_EQ(items.size(), 1u);
    EXPECT_EQ(items[0]->courseNumber, 700);
    EXPECT_EQ(items[0]->lessonTasks.size(), 1u);
    // The play path is a link to the downloaded file, so reading through it must give the same
    // bytes.
    auto link = task->videoPlayingFilePath();
    ASSERT_TRUE(link);
    EXPECT_EQ(bytesOf(*link), media("lesson-high.mp4"));
}

TEST_F(ManagerTest, A403SendsTheTaskBackForNewVideoInfo) {
    SandboxFault forbidden;
    forbidden.status = 403;
    // The fault covers one request only, so the second attempt at the file can succeed.
    forbidden.times = 1;
    server.setFault("GET", "/media/video/lesson-low.mp4", forbidden);
    auto task = lesson("7002", 700, 0);
    manager->addDownloadTask(task);
    ASSERT_TRUE(until([&] { return task->isCompleted() || task->state == VXPDownloadStateFailed; }));
    EXPECT_TRUE(task->isCompleted());
    // One lookup before the 403 and one after it: the task does not try the old address again but
    // goes back to the video info phase. That costs one of its three retries, which leaves two.
    EXPECT_EQ(requestsTo("/video/fetchInfo"), 2);
    EXPECT_EQ(task->remainedFailedRetryTimes, 2);
    EXPECT_EQ(bytesOf(task->videoDownloadingFilePath()), media("lesson-low.mp4"));
}

TEST_F(ManagerTest, AShortFileIsRetriedThreeTimesThenFailsWithCodeFiveAndTheNextStarts) {
    auto broken = lesson("7009", 700, 0);
    auto next = lesson("7002", 700, 0);
    manager->addDownloadTasks({broken, next});
    // Waiting for the second task covers both: it can complete only after the broken one has used
    // up its retries and given back the slot.
    ASSERT_TRUE(until([&] { return next->isCompleted(); }, 30));
    EXPECT_EQ(broken->state, VXPDownloadStateFailed);
    EXPECT_EQ(broken->errorCode, VXPDownloadErrorInvalidFile);
    EXPECT_EQ(broken->remainedFailedRetryTimes, 0);
    EXPECT_EQ(requestsTo("/media/video/short.mp4"), 4);  // the first try and three retries
    EXPECT_FALSE(fs::exists(broken->videoDirectoryPath() + "/7009"));
}

TEST_F(ManagerTest, VideoInfoThatIsNotNewFailsWithCodeFour) {
    auto old = lesson("7010");
    manager->addDownloadTask(old);
    ASSERT_TRUE(until([&] { return old->state == VXPDownloadStateFailed; }));
    EXPECT_EQ(old->errorCode, VXPDownloadErrorVideoInfo);
    // One first lookup and three retries, the same budget that a bad file gets.
    EXPECT_EQ(requestsTo("/video/fetchInfo"), 4);
}

TEST_F(ManagerTest, OfflineTasksWaitForWiFiAndMobileNeedsTheSetting) {
    auto reach = NetworkReachabilityManager::sharedManager();
    // The new status is stored before the observer is called, because the call carries no value of
    // its own.
    auto changed = [&](NetworkReachabilityStatus status) {
        reach->setStatus(status);
        VXDownLoadNetworkChangedObserver::sharedManager()->networkingReachabilityDidChange();
    };
    // Added offline: listed paused, told, and started when Wi-Fi returns, the second after the first.
    reach->setStatus(NetworkReachabilityStatusNotReachable);
    auto a = lesson("7001"), b = lesson("7002");
    manager->addDownloadTasks({a, b});
    // With a network this would be "21"; offline neither task may take the slot or even wait for
    // it.
    EXPECT_EQ(states(manager), "00");
    EXPECT_EQ(recorder->log.front(), "add 7001");
    changed(NetworkReachabilityStatusReachableViaWiFi);
    EXPECT_EQ(states(manager), "21");
    ASSERT_TRUE(until([&] { return a->isCompleted() && b->isCompleted(); }, 30));

    // A loss of the network while one runs pauses it without an error and remembers it; the
    // mobile network brings it back only with the setting on, with a toast.
    auto c = lesson("16030598730", 16030552326);
    // The status is still Wi-Fi from the step above, so the task starts as soon as it is added.
    manager->addDownloadTask(c);
    EXPECT_TRUE(c->isExecuting());
    changed(NetworkReachabilityStatusNotReachable);
    EXPECT_TRUE(c->isPaused());
    EXPECT_EQ(c->errorCode, 0);
    // The tasks to restore are grouped under the state they were in when interrupted, written as
    // text. This one was executing, hence the key "2"; at() throws if the group is missing.
    EXPECT_EQ(manager->downloadTasksToBeRestored().at("2").size(), 1u);
    // The toast is looked up in the view tree, so a window has to be on show before the network
    // changes.
    showWindow(make<UIViewController>());
    UserDefaultTool::shareInstance()->setOperatorCanCache(true);
    // The stored user setting and the manager's own flag are both on before the change is
    // announced, since the restart is decided during that announcement.
    manager->shouldAllowDownloadViaWWAN = true;
    changed(NetworkReachabilityStatusReachableViaWWAN);
    EXPECT_TRUE(c->isExecuting());
    // The text says that video is now being downloaded over the mobile carrier's network.
    EXPECT_TRUE(findViewByText("当前在运营商网络下载视频"));
    ASSERT_TRUE(until([&] { return c->isCompleted(); }, 30));

    // Started by hand without a network allowed: failed with the network code, no retry used.
    manager->shouldAllowDownloadViaWWAN = false;
    auto d = lesson("7009");
    reach->setStatus(NetworkReachabilityStatusReachableViaWWAN);
    manager->addDownloadTask(d);
    manager->startDownloadTask(d);
    EXPECT_EQ(d->state, VXPDownloadStateFailed);
    EXPECT_EQ(d->errorCode, VXPDownloadErrorNetwork);
    EXPECT_EQ(d->remainedFailedRetryTimes, 3);
}

TEST_F(ManagerTest, AFullDiskFailsWithCodeThreeAndPausesTheRest) {
    // With no answer from the adapter, a holds the slot in its first phase and the test can drive
    // the later phase by hand.
    manager->setAdapter(make<SilentAdapter>());
    auto a = lesson("1"), b = lesson("2");
    manager->addDownloadTasks({a, b});
    // The space runs out only after the tasks are added. With none free from the beginning, a
    // would not start at all.
    VXPDiskHelper::setFreeDiskSpaceOverride(0);
    // The silent adapter never moves the task on, so the phase is set here before the download
    // step is called directly.
    a->executingPhase = VXPDownloadPhaseDownload;
    manager->downloadFileWithDownloadTask(a);
    EXPECT_EQ(a->state, VXPDownloadStateFailed);
    EXPECT_EQ(a->errorCode, VXPDownloadErrorDiskSpace);
    // When a fails the slot is free, yet b must not take it: it would meet the same full disk.
    EXPECT_TRUE(b->isPaused());
}

TEST_F(ManagerTest, SpeedIsTheMeanOfTheLastFourSamples) {
    auto task = lesson("1");
    std::vector<int64_t> speeds;
    task->downloadProgressBlock = [&](auto&, uint64_t, uint64_t, float, int64_t speed) { speeds.push_back(speed); };
    // Five samples against a window of four: the second gives (100 + 200) / 2 = 150, and the fifth
    // drops the oldest, so (200 + 300 + 400 + 500) / 4 = 350.
    for (int64_t bytes : {100, 200, 300, 400, 500}) {
        task->periodDownloadedFileSize = bytes;
        task->calculateDownloadSpeed();
    }
    EXPECT_EQ(speeds, (std::vector<int64_t>{100, 150, 200, 250, 350}));
    EXPECT_EQ(task->downloadingSpeeds.size(), 4u);
}

}  // namespace

// --- resume after the process is killed

#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

// POSIX leaves the declaration of this variable to the program. The resume test copies it to build
// the environment of its child.
extern char** environ;

namespace {

// These two variables carry the parent's home folder and the file's address to the child process.
constexpr const char* kChildHome = "QUORVEL_DOWNLOAD_CHILD_HOME";
constexpr const char* kChildFile = "QUORVEL_DOWNLOAD_CHILD_FILE";

// Builds a task that already has its video info and stands in the download phase, so it goes
// straight to the file. Definition 2 matches the superHD entry, the only one filled in.
Ref<VXPDownloadTask> superLesson(const std::string& url, uint64_t size) {
    auto task = DownloadTest::lesson("16030598730", 16030552326, 2);
    task->lessonInfo()->updateVideoInfoWithVideoObject(
        Json{{"video_id", "16030598730"}, {"play_info", {{"superHD", {{"url", url}, {"size", size}, {"definition", "超清"}}}}}});
    task->executingPhase = VXPDownloadPhaseDownload;
    return task;
}

// Run only as the child of the test below: downloads into the parent's home until killed.
TEST_F(ManagerTest, DISABLED_ChildDownloadsUntilKilled) {
    // Without both variables this is not the child of the resume test, so a plain run of the
    // disabled tests skips it.
    const char* parentHome = std::getenv(kChildHome);
    const char* file = std::getenv(kChildFile);
    if (!parentHome || !file) GTEST_SKIP();
    // The home is switched before the task is added, so that the partial file and the task list
    // land where the parent looks for them.
    PlatformHome::setPath(parentHome);
    manager->addDownloadTask(superLesson(file, 0));
    // The condition never holds; the 120 seconds only bound the child's life if the parent does
    // not kill it.
    runUntil([] { return false; }, 120);
}

TEST_F(ManagerTest, ADownloadKilledMidwayResumesFromItsPartialFile) {
    std::string source = media("lesson-super.mp4");
    // At 40000 bytes a second a file of more than 60000 bytes takes over a second and a half,
    // which leaves time to kill the child between its first 20000 bytes and the end.
    ASSERT_GT(source.size(), 60000u);
    SandboxFault slow;
    slow.bytesPerSecond = 40000;
    server.setFault("GET", "/media/video/lesson-super.mp4", slow);
    std::string url = "http://localhost:" + std::to_string(server.port()) + "/media/video/lesson-super.mp4";

    // On Linux this link names the running program, so the child is the same test binary started
    // with another filter.
    std::string exe = fs::read_symlink("/proc/self/exe").string();
    std::string homeVar = std::string(kChildHome) + "=" + home(), fileVar = std::string(kChildFile) + "=" + url;
    std::vector<std::string> env{homeVar, fileVar, "ASAN_OPTIONS=detect_leaks=0"};
    // Copies the inherited environment except for ASAN_OPTIONS, which would otherwise appear twice
    // beside the value set above.
    for (char** e = environ; *e; ++e)
        if (std::string(*e).rfind("ASAN_OPTIONS=", 0) != 0) env.emplace_back(*e);
    std::vector<char*> envp, argv;
    // The pointers lead into the strings of env, so env must not change from here until the spawn.
    // Both pointer lists end with a null, as posix_spawn requires.
    for (auto& e : env) envp.push_back(e.data());
    envp.push_back(nullptr);
    std::string filter = "--gtest_filter=ManagerTest.DISABLED_ChildDownloadsUntilKilled",
                disabled = "--gtest_also_run_disabled_tests";
    argv = {exe.data(), filter.data(), disabled.data(), nullptr};
    pid_t child = 0;
    ASSERT_EQ(posix_spawn(&child, exe.c_str(), nullptr, nullptr, argv.data(), envp.data()), 0);

    // This task is never added to the manager. It only works out the path of the partial file,
    // which is the same for the child because both use one home.
    auto probe = lesson("16030598730", 16030552326, 2);
    std::string partial = probe->videoCacheFilePath();
    bool started = false;
    // Polls for at most 400 × 50 ms, about 20 seconds. Both the partial file and the saved list
    // must exist, since a restart needs the list to find the task and the bytes to resume.
    for (int i = 0; i < 400 && !started; ++i) {
        std::error_code ec;
        started = fs::exists(partial, ec) && fs::file_size(partial, ec) > 20000 &&
                  fs::exists(VXPDownloadManager::downloadTasksSavedPath(), ec);
        usleep(50000);
    }
    // SIGKILL cannot be caught, so the child has no chance to save or tidy anything on its way
    // out.
    kill(child, SIGKILL);
    int status = 0;
    // Waiting for the child to end means that nothing writes to the partial file when its size is
    // read below.
    waitpid(child, &status, 0);
    // Checked only after the kill, so a failed start does not leave the child running.
    ASSERT_TRUE(started);
    ASSERT_TRUE(WIFSIGNALED(status));

    // The list written before the kill still reads; the task comes back in its state and phase.
    uint64_t kept = fs::file_size(partial);
    // A complete file here would leave nothing to resume.
    ASSERT_LT(kept, source.size());
    // Lifts the speed limit and forgets the child's requests, so the count below covers the
    // resumed download alone.
    server.clearFaults();
    server.clearRequests();
    // Stands for the next launch: it reads the saved list from the shared home.
    manager->setupDownloadManager();
    auto tasks = manager->downloadTasks();
    ASSERT_EQ(tasks.size(), 1u);
    EXPECT_EQ(tasks[0]->executingPhase, VXPDownloadPhaseDownload);
    EXPECT_TRUE(tasks[0]->isPaused());  // paused and remembered at start-up
    manager->applicationDidBecomeActive();
    ASSERT_TRUE(until([&] { return tasks[0]->isCompleted() || tasks[0]->state == VXPDownloadStateFailed; }, 30));
    ASSERT_TRUE(tasks[0]->isCompleted()) << tasks[0]->errorCode;
    // Comparing the whole file shows that the old and new parts join without a gap or a repeated
    // byte.
    EXPECT_EQ(bytesOf(tasks[0]->videoDownloadingFilePath()), source);
    auto asked = server.requests("/media/video/lesson-super.mp4");
    // A single request means one continued transfer and no restart from zero. With 25000 bytes
    // kept, its range would be "bytes=24999-".
    ASSERT_EQ(asked.size(), 1u);
    // The layer asks again for the last byte it holds, to check the reply continues the file.
    EXPECT_EQ(asked[0].header("Range"), "bytes=" + std::to_string(kept - 1) + "-");
}

}  // namespace
