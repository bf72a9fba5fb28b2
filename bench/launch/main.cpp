// Launch time: a fresh process that launches the application delegate until the root
// tab bar is laid out in the key window, next to a bare process of this same binary (the same
// libraries loaded, nothing run). Each child tells the parent through a pipe when it is there,
// so its time runs from its spawn to that moment and leaves out its exit (reported apart).
// Prints both times and their ratio. Then the first web page after a launch: the web engine is
// opened with the first web view, so that page pays for it.
// Usage: bench_launch [count]   (the child modes are internal)
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "app/AppDelegate/AppDelegate.h"
#include "bench/common/Report.h"
#include "app/Entry/ClientEnvironment.h"
#include "app/TabBar/RQCustomTabBar.h"
#include "platform/foundation/NSBundle.h"
#include "platform/foundation/NSRunLoop.h"
#include "platform/foundation/NSUserDefaults.h"
#include "platform/foundation/Settings.h"
#include "platform/uikit/TextMeasurer.h"
#include "platform/uikit/UIWindow.h"
#include "platform/webkit/UIWebView.h"
#include "sandbox/api/SandboxAPI.h"
#include "sandbox/api/SandboxHosts.h"

extern char** environ;

namespace {
constexpr const char* kLaunch = "--child-launch";
constexpr const char* kBare = "--child-bare";
constexpr const char* kFirstPage = "--child-first-page";
constexpr const char* kFirstPagePath = "/bench/first-page";
// The descriptor a child tells its arrival on: one byte.
constexpr int kArrivedFd = 3;
void tellArrived() {
    char byte = 1;
    (void)!write(kArrivedFd, &byte, 1);
}
// Where a first-page child leaves its figure, in its home.
constexpr const char* kFirstPageFigure = "first-page-ms";

class FirstPageDelegate : public UIWebViewDelegate {
public:
    bool ended = false;
    bool failed = false;
    void webViewDidFinishLoad(const Ref<UIWebView>&) override { ended = true; }
    void webView_didFailLoadWithError(const Ref<UIWebView>&, const Ref<NSError>&) override { ended = failed = true; }
};

// The launch as quorvel does it, for a user who has seen this version's intro pages.
int launchChild(const std::string& baseUrl, const std::string& webSocketUrl, bool firstPage) {
    TextMeasurer::loadFontConfigurationInBackground();
    SandboxHosts::pointSettingsAt(baseUrl, webSocketUrl);
    ClientEnvironment environment;
    environment.testMode = 3;
    environment.baseUrl = baseUrl;
    if (!environment.apply()) return 3;
    auto defaults = NSUserDefaults::standardUserDefaults();
    auto version = NSBundle::mainBundle()->objectForInfoDictionaryKey("CFBundleShortVersionString");
    defaults->setBool(true, "springFirstLoginStr" + jsonAsText(version).value_or(""));
    defaults->setBool(true, "HasShowPreferIntroduction");

    NSThread::markMainThread();
    auto app = UIApplication::sharedApplication();
    app->adoptDelegate(make<AppDelegate>());
    app->launchWithOptions(Json::object());
    auto delegate = AppDelegate::sharedAppDelegate();
    auto window = delegate ? delegate->window() : nullptr;
    if (!window) return 4;
    window->layoutIfNeeded();
    // The launch's first turn of the main loop: the changes of the launch are written in it.
    NSRunLoop::mainRunLoop()->runOnce(0);
    bool laidOut = delegate->customTabBar && delegate->customTabBar->customTabBar &&
                   delegate->customTabBar->customTabBar->window() == window;
    if (laidOut && firstPage) {
        // From the web view's making to its page's end: the engine's opening and start included.
        auto start = std::chrono::steady_clock::now();
        auto pageDelegate = std::make_shared<FirstPageDelegate>();
        auto web = make<UIWebView>(window->bounds());
        web->delegate = pageDelegate;
        window->addSubview(web);
        web->loadRequest(NSURLRequest::requestWithURL(NSURL::URLWithString(baseUrl + kFirstPagePath)));
        auto deadline = start + std::chrono::seconds(60);
        while (!pageDelegate->ended && std::chrono::steady_clock::now() < deadline)
            NSRunLoop::mainRunLoop()->runOnce(0.01);
        double ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
        if (!pageDelegate->ended || pageDelegate->failed) std::_Exit(6);
        std::ofstream(std::string(std::getenv("QUORVEL_HOME")) + "/" + kFirstPageFigure) << ms;
    }
    if (!firstPage) tellArrived();
    std::fflush(nullptr);
    std::_Exit(laidOut ? 0 : 5);
}

// Seconds per run of `count` child processes in the given mode, each with a fresh home, from the
// spawn to the child's word that it has arrived (to its exit for a child that sends none); the
// time from that word to the exit in `exit`, and the processor time (all threads, user and
// system, the exit's included) in `cpu`, steadier on a shared host.
double timeChildren(const char* mode, const std::string& baseUrl, const std::string& webSocketUrl, int count,
                    const std::string& homes, int* failures, double* cpu = nullptr, double* exit = nullptr) {
    double total = 0, processor = 0, exiting = 0;
    for (int i = 0; i < count; ++i) {
        std::string home = homes + "/" + std::string(mode).substr(2) + "-" + std::to_string(i);
        std::filesystem::create_directories(home);
        setenv("QUORVEL_HOME", home.c_str(), 1);
        std::vector<std::string> args = {"bench_launch", mode, baseUrl, webSocketUrl};
        std::vector<char*> argv;
        for (auto& a : args) argv.push_back(a.data());
        argv.push_back(nullptr);
        int arrived[2];
        if (pipe2(arrived, O_CLOEXEC) != 0) {
            ++*failures;
            continue;
        }
        // A write end that already is the child's descriptor would keep its close-on-exec.
        if (arrived[1] == kArrivedFd) {
            int moved = fcntl(arrived[1], F_DUPFD_CLOEXEC, kArrivedFd + 1);
            close(arrived[1]);
            arrived[1] = moved;
        }
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_adddup2(&actions, arrived[1], kArrivedFd);
        auto start = std::chrono::steady_clock::now();
        pid_t pid = 0;
        const bool spawned = posix_spawn(&pid, "/proc/self/exe", &actions, nullptr, argv.data(), environ) == 0;
        posix_spawn_file_actions_destroy(&actions);
        close(arrived[1]);
        if (!spawned) {
            close(arrived[0]);
            ++*failures;
            continue;
        }
        // A child that exits without a word ends the read at its exit.
        char byte = 0;
        ssize_t got = 0;
        while ((got = read(arrived[0], &byte, 1)) < 0 && errno == EINTR) {
        }
        auto there = std::chrono::steady_clock::now();
        close(arrived[0]);
        int status = 0;
        rusage usage{};
        wait4(pid, &status, 0, &usage);
        auto ended = std::chrono::steady_clock::now();
        total += std::chrono::duration<double>(there - start).count();
        exiting += std::chrono::duration<double>(ended - there).count();
        processor += double(usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) +
                     double(usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e6;
        const bool tells = std::strcmp(mode, kFirstPage) != 0;
        if (!WIFEXITED(status) || WEXITSTATUS(status) != 0 || (tells && got != 1)) ++*failures;
    }
    if (cpu) *cpu = processor / count;
    if (exit) *exit = exiting / count;
    return total / count;
}
}  // namespace

int main(int argc, char** argv) {
    // What a child starts (the web engine's processes) must not hold the word's pipe open.
    if (argc > 1 && std::strncmp(argv[1], "--child-", 8) == 0) fcntl(kArrivedFd, F_SETFD, FD_CLOEXEC);
    if (argc > 1 && std::strcmp(argv[1], kBare) == 0) {
        tellArrived();
        std::_Exit(0);
    }
    if (argc > 3 && std::strcmp(argv[1], kLaunch) == 0) return launchChild(argv[2], argv[3], false);
    if (argc > 3 && std::strcmp(argv[1], kFirstPage) == 0) return launchChild(argv[2], argv[3], true);

    int count = argc > 1 ? std::atoi(argv[1]) : 10;
    if (count <= 0) count = 10;
    SandboxServer server;
    SandboxAPI api(server, Settings::shared()->string("network.signatureKey"));
    server.loadRoutes(Settings::resourcesPath() + "/../sandbox/data/demo-routes.json");
    // A page of the size of the client's article pages: a title, paragraphs and a picture's box.
    std::string article = "<html><head><meta charset=\"utf-8\"><title>课程介绍</title></head><body>";
    for (int i = 0; i < 12; ++i)
        article += "<h3>第" + std::to_string(i + 1) + "节</h3><p>老师带着学生从例题出发，一步一步讲清解题的思路和方法。</p>"
                   "<div style=\"width:100%;height:80px;background:#eee\"></div>";
    article += "</body></html>";
    server.route("GET", kFirstPagePath, [article](const SandboxRequest&) {
        return SandboxReply{200, "text/html; charset=utf-8", article, {}};
    });
    if (!server.start() || !server.startWebSocket()) {
        std::fprintf(stderr, "cannot start the sandbox\n");
        return 1;
    }
    std::string homes = std::filesystem::temp_directory_path() / ("bench_launch." + std::to_string(getpid()));
    setenv("ASAN_OPTIONS", "detect_leaks=0", 0);

    int failures = 0;
    std::string http = server.baseURL(), ws = server.webSocketURL();
    double launchCpu = 0, bareCpu = 0, launchExit = 0, bareExit = 0;
    double launch = timeChildren(kLaunch, http, ws, count, homes, &failures, &launchCpu, &launchExit);
    double bare = timeChildren(kBare, http, ws, count, homes, &failures, &bareCpu, &bareExit);
    // Each first-page child leaves its own figure; their mean.
    int pageFailures = 0;
    timeChildren(kFirstPage, http, ws, count, homes, &pageFailures);
    double firstPage = 0;
    int pages = 0;
    for (int i = 0; i < count; ++i) {
        std::ifstream figure(homes + "/child-first-page-" + std::to_string(i) + "/" + kFirstPageFigure);
        double ms = 0;
        if (figure >> ms) firstPage += ms, ++pages;
    }
    firstPage = pages ? firstPage / pages : -1;
    failures += pageFailures;
    std::error_code ignored;
    std::filesystem::remove_all(homes, ignored);
    server.stop();
    std::printf("processes: %d each  failures: %d\nlaunch to the tab bar: %.1f ms\nbare process: %.1f ms\nratio: %.2f\n"
                "processor time, all threads: launch %.1f ms, bare process %.1f ms\n"
                "exit after it: launch %.1f ms, bare process %.1f ms\n"
                "first web page after launch: %.1f ms\n",
                count, failures, launch * 1000, bare * 1000, launch / bare, launchCpu * 1000, bareCpu * 1000,
                launchExit * 1000, bareExit * 1000, firstPage);
    bench::row("Launch to the tab bar", bench::figure(launch * 1000, "ms"), "bare process " + bench::figure(bare * 1000, "ms"),
               bench::ratio(launch / bare), "<= 1.5x bare, bare <= 60 ms");
    bench::row("First web page after launch", bench::figure(firstPage, "ms"), "-", "-", "-");
    return failures == 0 ? 0 : 1;
}
