// Launch time: a fresh process that launches the application delegate until the root
// tab bar is laid out in the key window, next to a bare process of this same binary (the same
// libraries loaded, nothing run). Each child tells the parent through a pipe when it is there,
// so its time runs from its spawn to that moment and leaves out its exit (reported apart).
// The launch is timed twice: in a fresh home (the first launch after installing) and in a home
// a launch has been through (every later one). Beside each, a floor: a process of this binary
// that does only what a launch cannot go without, the text system's first use for the fonts
// and texts the launch measures and as many writes that wait for the disk as that launch made.
// The children run in rounds of one of each, and the medians are reported, each ratio taken
// within its round. Then the first web page after a launch, opened as a user opens it, a few
// seconds after the launch (the engine is readied once the launch is over and the loop idle):
// from the tap to its first paint (the page loaded and its picture drawn), and the main
// thread's longest turn in that time, from the run loop's stall record.
// Usage: bench_launch [rounds]   (the child modes are internal)
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cmath>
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
#include "platform/foundation/storage/NSBundle.h"
#include "platform/foundation/NSData.h"
#include "platform/foundation/threads/NSRunLoop.h"
#include "platform/foundation/threads/RunLoopStallRecord.h"
#include "platform/foundation/storage/NSUserDefaults.h"
#include "platform/foundation/storage/Settings.h"
#include "platform/uikit/text/TextMeasurer.h"
#include "platform/uikit/text/UIFont.h"
#include "platform/uikit/UIWindow.h"
#include "platform/webkit/UIWebView.h"
#include "sandbox/api/SandboxAPI.h"
#include "sandbox/api/SandboxHosts.h"

extern char** environ;

namespace {
constexpr const char* kLaunch = "--child-launch";
constexpr const char* kBare = "--child-bare";
constexpr const char* kFirstPage = "--child-first-page";
constexpr const char* kFloor = "--child-floor";
constexpr const char* kFirstPagePath = "/bench/first-page";
// The descriptor a child tells its arrival on: one byte, the number of its atomic writes so far.
constexpr int kArrivedFd = 3;
void tellArrived() {
    auto byte = static_cast<unsigned char>(std::min<size_t>(NSAtomicWriteCount(), 255));
    (void)!write(kArrivedFd, &byte, 1);
}
// Where a first-page child leaves its figure, in its home.
constexpr const char* kFirstPageFigure = "first-page-ms";
constexpr double kLookAtTheHome = 3;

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
        // The user looks at the home a moment before the tap.
        NSRunLoop::mainRunLoop()->runMode(NSDefaultRunLoopMode, NSDate::dateWithTimeIntervalSinceNow(kLookAtTheHome));
        RunLoopStallRecord::setEnabled(true);
        // From the tap that makes the web view to the page's first paint.
        auto start = std::chrono::steady_clock::now();
        auto pageDelegate = std::make_shared<FirstPageDelegate>();
        Ref<UIWebView> web;
        {
            RunLoopStallRecord::EventScope tap("tap: a web page opens");
            web = make<UIWebView>(window->bounds());
            web->delegate = pageDelegate;
            window->addSubview(web);
            web->loadRequest(NSURLRequest::requestWithURL(NSURL::URLWithString(baseUrl + kFirstPagePath)));
        }
        auto deadline = start + std::chrono::seconds(60);
        while (!pageDelegate->ended && std::chrono::steady_clock::now() < deadline) NSRunLoop::mainRunLoop()->runOnce(0.01);
        if (!pageDelegate->ended || pageDelegate->failed) std::_Exit(6);
        {
            RunLoopStallRecord::EventScope paint("the page's first frame");
            if (!web->pageSnapshot()) std::_Exit(6);
        }
        double ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
        double longest = RunLoopStallRecord::counts().longest * 1000;
        std::ofstream(std::string(std::getenv("QUORVEL_HOME")) + "/" + kFirstPageFigure) << ms << ' ' << longest;
        std::fputs(RunLoopStallRecord::report(3).c_str(), stderr);
    }
    if (!firstPage) tellArrived();
    // The defaults' last writes, which a queue of their own may still be making, as quorvel ends.
    NSUserDefaults::synchronizeAll();
    std::fflush(nullptr);
    std::_Exit(laidOut ? 0 : 5);
}

// The floor of a launch that made `writes` atomic writes: those writes (of a store's size, over
// three files, as the defaults, the cookies and the keychain make them) while the font
// configuration loads, then the fonts and texts the launch measures: the metrics of its four
// fonts, the tab bar's four titles and the home's message label.
int floorChild(int writes) {
    TextMeasurer::loadFontConfigurationInBackground();
    const std::string home = std::getenv("QUORVEL_HOME");
    const std::string store(2048, ' ');
    for (int i = 0; i < writes; ++i)
        if (!NSWriteFileAtomically(store.data(), store.size(), home + "/store-" + std::to_string(i % 3))) return 7;
    auto measurer = TextMeasurer::current();
    for (CGFloat size : {10.0, 11.0, 14.0, 9.0}) (void)measurer->metricsOfFont(*UIFont::systemFontOfSize(size));
    for (const char* title : {"首页", "科目", "发现", "我的"}) (void)measurer->widthOfText(title, *UIFont::systemFontOfSize(11));
    (void)measurer->widthOfText("消息", *UIFont::systemFontOfSize(9));
    tellArrived();
    std::fflush(nullptr);
    std::_Exit(0);
}

// One child in the given mode and home: from its spawn to its word that it has arrived (to its
// exit for a child that sends none), from that word to its exit, and its processor time (all
// threads, user and system, the exit's included), steadier on a shared host.
// (`writes`: the atomic writes the child made before its word.)
struct ChildRun {
    bool ok = false;
    double arrival = 0, exit = 0, cpu = 0, writes = 0;
};
ChildRun runChild(const char* mode, const std::string& baseUrl, const std::string& webSocketUrl, const std::string& home,
                  int floorWrites = 0) {
    ChildRun run;
    std::filesystem::create_directories(home);
    setenv("QUORVEL_HOME", home.c_str(), 1);
    std::vector<std::string> args = {"bench_launch", mode, baseUrl, webSocketUrl, std::to_string(floorWrites)};
    std::vector<char*> argv;
    for (auto& a : args) argv.push_back(a.data());
    argv.push_back(nullptr);
    int arrived[2];
    if (pipe2(arrived, O_CLOEXEC) != 0) return run;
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
        return run;
    }
    // A child that exits without a word ends the read at its exit.
    unsigned char byte = 0;
    ssize_t got = 0;
    while ((got = read(arrived[0], &byte, 1)) < 0 && errno == EINTR) {}
    auto there = std::chrono::steady_clock::now();
    close(arrived[0]);
    int status = 0;
    rusage usage{};
    wait4(pid, &status, 0, &usage);
    auto ended = std::chrono::steady_clock::now();
    run.arrival = std::chrono::duration<double>(there - start).count();
    run.exit = std::chrono::duration<double>(ended - there).count();
    run.cpu =
        double(usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) + double(usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e6;
    const bool tells = std::strcmp(mode, kFirstPage) != 0;
    run.ok = WIFEXITED(status) && WEXITSTATUS(status) == 0 && (!tells || got == 1);
    run.writes = byte;
    return run;
}

// One round: a child of each mode, one after another, so that each ratio is taken between
// children that met the host in the same state. The later launch runs in a home an untimed launch
// has just been through (the keychain, the defaults and the cookies are there already); each
// floor makes as many writes as the launch of its round made.
struct Round {
    ChildRun first, again, bare, firstFloor, againFloor;
    bool ok() const { return first.ok && again.ok && bare.ok && firstFloor.ok && againFloor.ok; }
};
Round runRound(int index, const std::string& baseUrl, const std::string& webSocketUrl, const std::string& homes) {
    Round round;
    auto home = [&](const char* what) { return homes + "/" + what + "-" + std::to_string(index); };
    round.first = runChild(kLaunch, baseUrl, webSocketUrl, home("first"));
    if (runChild(kLaunch, baseUrl, webSocketUrl, home("again")).ok)
        round.again = runChild(kLaunch, baseUrl, webSocketUrl, home("again"));
    round.bare = runChild(kBare, baseUrl, webSocketUrl, home("bare"));
    round.firstFloor = runChild(kFloor, baseUrl, webSocketUrl, home("first-floor"), int(round.first.writes));
    round.againFloor = runChild(kFloor, baseUrl, webSocketUrl, home("again-floor"), int(round.again.writes));
    return round;
}
}  // namespace

int main(int argc, char** argv) {
    // What a child starts (the web engine's processes) must not hold the word's pipe open.
    if (argc > 1 && std::strncmp(argv[1], "--child-", 8) == 0) fcntl(kArrivedFd, F_SETFD, FD_CLOEXEC);
    if (argc > 1 && std::strcmp(argv[1], kBare) == 0) {
        tellArrived();
        std::_Exit(0);
    }
    if (argc > 4 && std::strcmp(argv[1], kFloor) == 0) return floorChild(std::atoi(argv[4]));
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
        article += "<h3>第" + std::to_string(i + 1) +
                   "节</h3><p>老师带着学生从例题出发，一步一步讲清解题的思路和方法。</p>"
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
    std::vector<Round> rounds;
    for (int i = 0; i < count; ++i) {
        Round round = runRound(i, http, ws, homes);
        if (round.ok()) {
            rounds.push_back(round);
        } else {
            ++failures;
        }
    }
    // The medians of each figure and of each round's ratios.
    auto medianOf = [&](auto figure) {
        std::vector<double> values;
        for (const auto& round : rounds) values.push_back(figure(round));
        return bench::median(values);
    };
    ChildRun first, again, bare, firstFloor, againFloor;
    first.arrival = medianOf([](const Round& r) { return r.first.arrival; });
    first.exit = medianOf([](const Round& r) { return r.first.exit; });
    first.cpu = medianOf([](const Round& r) { return r.first.cpu; });
    again.arrival = medianOf([](const Round& r) { return r.again.arrival; });
    bare.arrival = medianOf([](const Round& r) { return r.bare.arrival; });
    bare.exit = medianOf([](const Round& r) { return r.bare.exit; });
    bare.cpu = medianOf([](const Round& r) { return r.bare.cpu; });
    firstFloor.arrival = medianOf([](const Round& r) { return r.firstFloor.arrival; });
    againFloor.arrival = medianOf([](const Round& r) { return r.againFloor.arrival; });
    const int firstWrites = static_cast<int>(std::lround(medianOf([](const Round& r) { return r.first.writes; })));
    const int againWrites = static_cast<int>(std::lround(medianOf([](const Round& r) { return r.again.writes; })));
    const double firstToBare = medianOf([](const Round& r) { return r.first.arrival / r.bare.arrival; });
    const double againToBare = medianOf([](const Round& r) { return r.again.arrival / r.bare.arrival; });
    const double firstToFloor = medianOf([](const Round& r) { return r.first.arrival / r.firstFloor.arrival; });
    const double againToFloor = medianOf([](const Round& r) { return r.again.arrival / r.againFloor.arrival; });
    const double firstFloorToBare = medianOf([](const Round& r) { return r.firstFloor.arrival / r.bare.arrival; });
    const double againFloorToBare = medianOf([](const Round& r) { return r.againFloor.arrival / r.bare.arrival; });
    // Each first-page child leaves its own figure in its home; their mean.
    double firstPage = 0, firstPageTurn = 0;
    int pages = 0;
    for (int i = 0; i < count; ++i) {
        const std::string home = homes + "/first-page-" + std::to_string(i);
        if (!runChild(kFirstPage, http, ws, home).ok) ++failures;
        std::ifstream figure(home + "/" + kFirstPageFigure);
        double ms = 0, longest = 0;
        if (figure >> ms >> longest) firstPage += ms, firstPageTurn = std::max(firstPageTurn, longest), ++pages;
    }
    firstPage = pages ? firstPage / pages : -1;
    if (!pages) firstPageTurn = -1;
    std::error_code ignored;
    std::filesystem::remove_all(homes, ignored);
    server.stop();
    auto ms = [](double seconds) { return seconds * 1000; };
    std::printf(
        "rounds: %d (medians)  failures: %d\n"
        "first launch (a fresh home) to the tab bar: %.1f ms, %d atomic writes; its floor %.1f ms\n"
        "later launch (the same home again): %.1f ms, %d atomic writes; its floor %.1f ms\n"
        "bare process: %.1f ms\n"
        "ratio to the bare process: first %.2f, later %.2f; to the floor: first %.2f, later %.2f\n"
        "floors to the bare process: first %.2f, later %.2f\n"
        "processor time, all threads: first launch %.1f ms, bare process %.1f ms\n"
        "exit after it: first launch %.1f ms, bare process %.1f ms\n"
        "first web page after launch, tap to first paint: %.1f ms; the main thread's longest turn %.1f ms\n",
        int(rounds.size()), failures, ms(first.arrival), firstWrites, ms(firstFloor.arrival), ms(again.arrival), againWrites,
        ms(againFloor.arrival), ms(bare.arrival), firstToBare, againToBare, firstToFloor, againToFloor, firstFloorToBare,
        againFloorToBare, ms(first.cpu), ms(bare.cpu), ms(first.exit), ms(bare.exit), firstPage, firstPageTurn);
    auto peer = [&](const ChildRun& floor, int writes, double floorToBare) {
        return "bare process " + bench::figure(ms(bare.arrival), "ms") + "; floor (fonts, " + std::to_string(writes) +
               (writes == 1 ? " disk write) " : " disk writes) ") + bench::figure(ms(floor.arrival), "ms") + " = " +
               bench::ratio(floorToBare);
    };
    const char* goal = "<= 1.5x bare, bare <= 60 ms";
    bench::row("First launch to the tab bar", bench::figure(ms(first.arrival), "ms"),
               peer(firstFloor, firstWrites, firstFloorToBare), bench::ratio(firstToBare), goal);
    bench::row("Later launch to the tab bar", bench::figure(ms(again.arrival), "ms"),
               peer(againFloor, againWrites, againFloorToBare), bench::ratio(againToBare), goal);
    bench::row("First web page after launch, tap to first paint", bench::figure(firstPage, "ms"), "-", "-", "-");
    bench::row("First web page, the main thread's longest turn", bench::figure(firstPageTurn, "ms"), "-", "-", "< 50 ms");
    return failures == 0 ? 0 : 1;
}
