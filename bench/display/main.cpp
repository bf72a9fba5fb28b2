// The desktop window's input-to-pixels latency and idle cost. A child process of this binary
// shows two tabs of different colours in the window (the platform's tab bar controller, drawn
// by the renderer, through the compositor); the parent presses a tab through the X server's
// test extension and reads a pixel of the window back from the server until its colour
// changes: milliseconds from the press to the changed frame on the screen, p50, p99 and worst
// over 1,000 presses, against one 60 Hz display frame (16.7 ms), with the child's longest
// main-loop turns from its stall record, so a slow press says whether the client's thread or
// the host held it. Then the child's CPU time over 5 s of the window open and idle, as a share
// of one core (goal: under 1 %).
// Usage: bench_display [presses]   (needs an X display; ./run bench starts Xvfb)
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/extensions/XTest.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

#include "bench/common/Report.h"
#include "platform/display/DisplayWindow.h"
#include "platform/display/testing/XSession.h"
#include "platform/foundation/NSData.h"
#include "platform/foundation/threads/NSRunLoop.h"
#include "platform/foundation/threads/RunLoopStallRecord.h"
#include "platform/uikit/UIApplication.h"
#include "platform/uikit/UIScreen.h"
#include "platform/uikit/controllers/UITabBarController.h"
#include "platform/uikit/UIWindow.h"

namespace {

using Clock = std::chrono::steady_clock;
constexpr const char* kChild = "--child-window";
constexpr const char* kTitle = "Quorvel";

int windowChild(const std::string& stallReport) {
    NSThread::markMainThread();
    RunLoopStallRecord::setEnabled(true);
    auto first = make<UIViewController>(), second = make<UIViewController>();
    first->setTitle("红");
    second->setTitle("蓝");
    first->view()->setBackgroundColor(UIColor::redColor());
    second->view()->setBackgroundColor(UIColor::blueColor());
    auto tabs = make<UITabBarController>();
    tabs->setViewControllers({first, second});
    auto window = make<UIWindow>(UIScreen::mainScreen()->bounds());
    window->setRootViewController(tabs);
    window->makeKeyAndVisible();
    std::string error;
    auto display = DisplayWindow::open(1, &error);
    if (!display) {
        std::fprintf(stderr, "bench_display: %s\n", error.c_str());
        return 1;
    }
    auto loop = NSRunLoop::mainRunLoop();
    display->onClose = [loop] { loop->stop(); };
    loop->run();
    std::string text = RunLoopStallRecord::report(5);
    if (!NSWriteFileAtomically(text.data(), text.size(), stallReport))
        std::fprintf(stderr, "bench_display: cannot write %s\n", stallReport.c_str());
    std::fflush(nullptr);
    std::_Exit(0);
}

double cpuSeconds(pid_t pid) {
    std::ifstream in("/proc/" + std::to_string(pid) + "/stat");
    std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    auto close = text.rfind(')');
    if (close == std::string::npos) return 0;
    std::vector<std::string> fields;
    size_t at = close + 2;
    while (at < text.size()) {
        size_t space = text.find(' ', at);
        fields.push_back(text.substr(at, space - at));
        if (space == std::string::npos) break;
        at = space + 1;
    }
    // utime and stime are fields 14 and 15 of the line, 12 and 13 after the name.
    if (fields.size() < 13) return 0;
    return (std::stod(fields[11]) + std::stod(fields[12])) / static_cast<double>(sysconf(_SC_CLK_TCK));
}

unsigned long pixelAt(Display* x, Window w, int px, int py) {
    XImage* image = XGetImage(x, w, px, py, 1, 1, AllPlanes, ZPixmap);
    if (!image) return 0;
    unsigned long value = XGetPixel(image, 0, 0);
    XDestroyImage(image);
    return value;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc > 2 && std::strcmp(argv[1], kChild) == 0) return windowChild(argv[2]);
    int presses = argc > 1 ? std::max(1, std::atoi(argv[1])) : 1000;
    const char* name = std::getenv("DISPLAY");
    Display* x = name ? XOpenDisplay(name) : nullptr;
    if (!x) {
        std::fprintf(stderr, "bench_display: no X display (DISPLAY)\n");
        bench::row("window input to pixels", "n/a", "-", "-", "< 16.7 ms median");
        return 1;
    }
    std::string stallReport = "/tmp/bench_display-stalls-" + std::to_string(getpid()) + ".txt";
    XChild child;
    if (!child.start({"/proc/self/exe", kChild, stallReport})) return 1;
    XSession session;
    unsigned long window = session.waitForWindow(kTitle, 30);
    if (!window) {
        std::fprintf(stderr, "bench_display: the window did not open\n");
        return 1;
    }
    std::this_thread::sleep_for(std::chrono::seconds(1));
    CGRect screen = UIScreen::mainScreen()->bounds();
    int width = static_cast<int>(screen.size.width), height = static_cast<int>(screen.size.height);
    int probeX = width / 2, probeY = height / 2;
    int windowX = 0, windowY = 0;
    Window unused;
    XTranslateCoordinates(x, window, DefaultRootWindow(x), 0, 0, &windowX, &windowY, &unused);

    std::vector<double> latencies;
    for (int i = 0; i < presses; ++i) {
        // The tab bar's two items: the left half and the right half of its band.
        int tabX = windowX + (i % 2 == 0 ? width * 3 / 4 : width / 4), tabY = windowY + height - 25;
        unsigned long before = pixelAt(x, window, probeX, probeY);
        XTestFakeMotionEvent(x, -1, tabX, tabY, CurrentTime);
        auto start = Clock::now();
        XTestFakeButtonEvent(x, 1, True, CurrentTime);
        XTestFakeButtonEvent(x, 1, False, CurrentTime);
        XFlush(x);
        bool changed = false;
        while (Clock::now() - start < std::chrono::seconds(2)) {
            if (pixelAt(x, window, probeX, probeY) != before) {
                changed = true;
                break;
            }
        }
        if (changed) latencies.push_back(std::chrono::duration<double, std::milli>(Clock::now() - start).count());
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    std::sort(latencies.begin(), latencies.end());
    auto at = [&](double share) {
        return latencies.empty() ? -1 : latencies[std::min(latencies.size() - 1, size_t(share * double(latencies.size())))];
    };
    double median = at(0.5), p99 = at(0.99);
    double worst = latencies.empty() ? -1 : latencies.back();
    std::printf("presses %d, frames seen %zu, p50 %.2f ms, p99 %.2f ms, worst %.2f ms\n", presses, latencies.size(), median, p99,
                worst);

    std::this_thread::sleep_for(std::chrono::seconds(1));
    double cpuStart = cpuSeconds(child.pid());
    auto idleStart = Clock::now();
    std::this_thread::sleep_for(std::chrono::seconds(5));
    double idleShare =
        (cpuSeconds(child.pid()) - cpuStart) / std::chrono::duration<double>(Clock::now() - idleStart).count() * 100;
    std::printf("idle window: %.2f %% of one core\n", idleShare);
    session.askToClose(window);
    child.wait(10);
    XCloseDisplay(x);
    // What the child's main thread did in its longest turns over the presses and the idle time.
    std::ifstream stalls(stallReport);
    std::string stallText((std::istreambuf_iterator<char>(stalls)), std::istreambuf_iterator<char>());
    std::remove(stallReport.c_str());
    std::printf("the window's main loop: %s", stallText.empty() ? "no record\n" : stallText.c_str());
    std::string longestTurn = "n/a";
    if (auto from = stallText.find("longest "); from != std::string::npos)
        longestTurn = stallText.substr(from + 8, stallText.find('\n', from) - from - 8);

    bench::row("window press to changed frame, p50", bench::figure(median, "ms", 2), "-", "-", "< 16.7 ms (one frame)");
    bench::row("window press to changed frame, p99", bench::figure(p99, "ms", 2), "-", "-", "< 16.7 ms (one frame)");
    bench::row("window press to changed frame, worst", bench::figure(worst, "ms", 2),
               "the window's longest main-loop turn " + longestTurn, "-", "-");
    bench::row("window idle CPU", bench::figure(idleShare, "% of a core", 2), "-", "-", "< 1 %");
    return latencies.size() == static_cast<size_t>(presses) ? 0 : 1;
}
