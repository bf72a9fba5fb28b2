// Downloads that were running when the client ended come back on the next launch: the client
// downloads two lessons, ends, and a second process of the client starts on Wi-Fi in the same
// home, as a relaunch does. There the monitor's first reading comes after the app became active
// and equals the reading stored by the first run.

#include <gtest/gtest.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <thread>

#include "platform/foundation/storage/NSPathUtilities.h"
#include "platform/testing/PlatformTest.h"
#include "sandbox/api/account/WebRoutes.h"
#include "tests/AppScenarioTest.h"
#include "video/download/VXPDownloadManager.h"
#include "video/download/tests/DownloadFixture.h"

extern char** environ;

namespace {

constexpr const char* kRelaunchHome = "QUORVEL_RELAUNCH_CHILD_HOME";

std::string bytesOf(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

class DownloadRelaunchTest : public AppScenarioTest {
protected:
    // The loop and the clock together, for the timers the launch sets.
    bool until(const std::function<bool()>& done, double seconds) {
        for (int i = 0; i < int(seconds * 20); ++i) {
            if (done()) return true;
            advance(0.05);
            runUntil([] { return false; }, 0.05);
        }
        return done();
    }
    // The second process: the first run's home, nothing of this process's own set-up, and a
    // monitor that reads Wi-Fi once it is started, as the device's does.
    void relaunchIn(const std::string& firstHome) {
        PlatformHome::setPath(firstHome);
        Singletons::resetAll();
        Settings::shared()->set("device.locale", "zh_CN");
        Settings::shared()->set("device.timeZone", "Asia/Shanghai");
        TestHooks::runSetUp();
        Settings::shared()->set("im.apiBaseURL.test", "http://127.0.0.1:9");
        Settings::shared()->set("im.socketURL.test", "ws://127.0.0.1:9/ws");
        Settings::shared()->set("network.logUploadUrl", "http://127.0.0.1:9/logwebrequest/upload");
        NetworkReachabilityManager::sharedManager()->setProvider([] { return NetworkReachabilityStatusReachableViaWiFi; });
        VXPDownloadManager::sharedManager()->maxConcurrentTaskCount = 2;
        delegate = make<AppDelegate>();
        ASSERT_TRUE(launch(delegate));
        auto tasks = VXPDownloadManager::sharedManager()->downloadTasks();
        ASSERT_EQ(tasks.size(), 2u);
        // Nothing but the launch and the monitor's first reading restarts them.
        ASSERT_TRUE(until([&] { return tasks[0]->isExecuting() && tasks[1]->isExecuting(); }, 10))
            << tasks[0]->state << tasks[1]->state;
        ASSERT_TRUE(until([&] { return tasks[0]->isCompleted() && tasks[1]->isCompleted(); }, 60))
            << tasks[0]->state << tasks[1]->state;
    }
};

TEST_F(DownloadRelaunchTest, TwoLessonsRunningWhenTheClientEndedFinishAfterARelaunchOnWiFi) {
    if (const char* firstHome = std::getenv(kRelaunchHome)) return relaunchIn(firstHome);
    SandboxFault slow;
    slow.bytesPerSecond = 40000;
    server.setFault("GET", "/media/video/lesson-slow.mp4", slow);
    launchApp();
    auto manager = VXPDownloadManager::sharedManager();
    manager->maxConcurrentTaskCount = 2;
    std::vector<Ref<VXPDownloadTask>> tasks{DownloadTest::lesson("7061", 706), DownloadTest::lesson("7062", 706)};
    for (auto& t : tasks) manager->addDownloadTask(t);
    ASSERT_TRUE(until([&] { return tasks[0]->downloadedSize > 20000 && tasks[1]->downloadedSize > 20000; }, 20));
    // The client ends here: its transfers stop, the list file keeps both as running.
    for (auto& t : tasks) t->cancel();
    ASSERT_TRUE(std::filesystem::exists(VXPDownloadManager::downloadTasksSavedPath()));

    std::string exe = std::filesystem::read_symlink("/proc/self/exe").string();
    std::vector<std::string> env{std::string(kRelaunchHome) + "=" + home()};
    for (char** e = environ; *e; ++e) env.emplace_back(*e);
    std::vector<char*> envp;
    for (auto& e : env) envp.push_back(e.data());
    envp.push_back(nullptr);
    std::string filter = "--gtest_filter=DownloadRelaunchTest.TwoLessonsRunningWhenTheClientEndedFinishAfterARelaunchOnWiFi";
    char* argv[] = {exe.data(), filter.data(), nullptr};
    pid_t child = 0;
    ASSERT_EQ(posix_spawn(&child, exe.c_str(), nullptr, nullptr, argv, envp.data()), 0);
    int status = 0;
    auto bound = std::chrono::steady_clock::now() + std::chrono::seconds(120);
    while (waitpid(child, &status, WNOHANG) != child) {
        if (std::chrono::steady_clock::now() > bound) {
            kill(child, SIGKILL);
            waitpid(child, &status, 0);
            FAIL() << "the relaunched client did not end";
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "the relaunched client's checks failed";
    const std::string source = bytesOf(WebRoutes::mediaDirectory() + "/video/lesson-slow.mp4");
    ASSERT_GT(source.size(), 100000u);
    for (auto& t : tasks) EXPECT_EQ(bytesOf(t->videoDownloadingFilePath()), source) << t->lessonInfo()->sectionID.value_or("");
}

}  // namespace
