// A program that uses the script engine before its first web view: its pages still load and
// answer. The order matters only in a fresh process, so the check runs in a child of its own.
#include <JavaScriptCore/JavaScript.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <string>
#include <thread>
#include <vector>

#include "platform/foundation/NSURL.h"
#include "platform/uikit/testing/UIKitTest.h"
#include "platform/webkit/UIWebView.h"

extern char** environ;

namespace {
constexpr const char* kScriptFirstChild = "QUORVEL_SCRIPT_FIRST_CHILD";

class ScriptEngineFirstChild : public UIKitTest {};

TEST_F(ScriptEngineFirstChild, Run) {
    if (!std::getenv(kScriptFirstChild)) GTEST_SKIP() << "runs only as the child of ScriptEngineFirst";
    // Before anything of the web view: a context of the program's own, used and released.
    JSGlobalContextRef context = JSGlobalContextCreate(nullptr);
    ASSERT_NE(context, nullptr);
    JSGlobalContextRelease(context);

    ASSERT_TRUE(UIWebView::engineAvailable());
    auto web = make<UIWebView>(CGRectMake(0, 0, 320, 240));
    web->loadHTMLString("<html><head><title>page</title></head><body>x</body></html>", NSURL::URLWithString("http://localhost/"));
    ASSERT_TRUE(runUntil([&] { return web->stringByEvaluatingJavaScriptFromString("document.title") == "page"; }, 30));
    EXPECT_EQ(web->stringByEvaluatingJavaScriptFromString("6 * 7"), "42");
}

TEST(ScriptEngineFirst, PagesAnswerWhenTheProgramUsedTheScriptEngineBeforeItsFirstWebView) {
    char exe[4096];
    ssize_t n = readlink("/proc/self/exe", exe, sizeof exe - 1);
    ASSERT_GT(n, 0);
    exe[n] = 0;
    std::vector<std::string> env{std::string(kScriptFirstChild) + "=1"};
    for (char** e = environ; *e; ++e) env.emplace_back(*e);
    std::vector<char*> envp;
    for (auto& e : env) envp.push_back(e.data());
    envp.push_back(nullptr);
    std::string filter = "--gtest_filter=ScriptEngineFirstChild.Run";
    char* argv[] = {exe, filter.data(), nullptr};
    pid_t pid = 0;
    ASSERT_EQ(posix_spawn(&pid, exe, nullptr, nullptr, argv, envp.data()), 0);
    // A generous bound: a child whose pages never answer waits out its own script time-outs.
    int status = 0;
    auto until = std::chrono::steady_clock::now() + std::chrono::seconds(120);
    while (waitpid(pid, &status, WNOHANG) != pid) {
        if (std::chrono::steady_clock::now() > until) {
            kill(pid, SIGKILL);
            waitpid(pid, &status, 0);
            FAIL() << "the child did not end";
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0) << "the child's page did not load or answer";
}
}  // namespace
