/*
 * Builds and clears the world around each test. Set-up makes a private home, stops the clock at a
 * fixed instant, resets the run loop and singletons, writes the settings, and only then runs the
 * registered hooks, which can thus rely on all of it. Tear-down goes the other way, hooks first.
 * The hook lists are shared by the whole process and guarded by one mutex.
 */
#include "platform/testing/PlatformTest.h"

#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <mutex>
#include <vector>

#include "platform/foundation/NSObject.h"
#include "platform/foundation/storage/NSPathUtilities.h"
#include "platform/foundation/storage/Settings.h"

namespace {
struct Hooks {
    std::mutex mutex;
    std::vector<std::function<void()>> setUp, tearDown;
};
Hooks& hooks() {
    // Never deleted, so hooks can be registered during static initialisation and the lists outlive
    // other statics at exit.
    static Hooks* h = new Hooks;
    return *h;
}
}  // namespace

void TestHooks::addSetUp(std::function<void()> hook) {
    std::lock_guard lock(hooks().mutex);
    hooks().setUp.push_back(std::move(hook));
}
void TestHooks::addTearDown(std::function<void()> hook) {
    std::lock_guard lock(hooks().mutex);
    hooks().tearDown.push_back(std::move(hook));
}
void TestHooks::runSetUp() {
    std::vector<std::function<void()>> list;
    {
        std::lock_guard lock(hooks().mutex);
        // The list is copied and run outside the lock, so a hook may register another without
        // deadlock; the new one first runs next time.
        list = hooks().setUp;
    }
    for (auto& h : list) h();
}
void TestHooks::runTearDown() {
    std::vector<std::function<void()>> list;
    {
        std::lock_guard lock(hooks().mutex);
        list = hooks().tearDown;
    }
    // Reverse order, so what was registered last is undone first.
    for (auto it = list.rbegin(); it != list.rend(); ++it) (*it)();
}

void PlatformTest::SetUp() {
    NSThread::markMainThread();
    auto base = std::filesystem::temp_directory_path() / "quorvel-test";
    std::filesystem::create_directories(base);
    std::string pattern = (base / "home-XXXXXX").string();
    // mkdtemp rewrites the X's in place and needs a writable, terminated buffer.
    std::vector<char> buf(pattern.begin(), pattern.end());
    buf.push_back('\0');
    home_ = mkdtemp(buf.data()) ? std::string(buf.data()) : pattern;
    PlatformHome::setPath(home_);
    PlatformClock::useManual(kStartTime);
    NSRunLoop::mainRunLoop()->reset();
    Singletons::resetAll();
    Settings::shared()->set("device.locale", "zh_CN");
    Settings::shared()->set("device.timeZone", deviceTimeZone);
    // The keychain folder the maker's apps share would otherwise outlive the test.
    Settings::shared()->set("keychain.sharedAccessGroupFolder", home_ + "/SharedKeychain");
    TestHooks::runSetUp();
}

void PlatformTest::TearDown() {
    TestHooks::runTearDown();
    Singletons::resetAll();
    NSRunLoop::mainRunLoop()->reset();
    std::error_code ec;
    // The variable's presence counts, whatever its value; the error code keeps a failed removal
    // from throwing.
    if (!std::getenv("QUORVEL_KEEP_TEST_HOME")) std::filesystem::remove_all(home_, ec);
}

void PlatformTest::advance(double seconds) { NSRunLoop::mainRunLoop()->advance(seconds); }

void PlatformTest::runUntilIdle() { NSRunLoop::mainRunLoop()->runUntilIdle(); }

bool PlatformTest::runUntil(const std::function<bool()>& done, double realTimeoutSeconds) {
    auto deadline = std::chrono::steady_clock::now() + std::chrono::duration<double>(realTimeoutSeconds);
    auto loop = NSRunLoop::mainRunLoop();
    for (;;) {
        loop->runUntilIdle();
        // Tested before the deadline, so work finished in the last pass still counts.
        if (done()) return true;
        if (std::chrono::steady_clock::now() >= deadline) return false;
        loop->runOnce(0.005);
    }
}
