// The client in its desktop window, driven from outside as a person would: an X server of the
// suite's own, the sandbox with the demo's sample data, a returning user's home, and the real
// `quorvel --window` process; xdotool presses, drags, turns the wheel and types, import reads
// the window back. A driver script in the client only waits for what the person's input
// brings and leaves the renderer's picture of that state to compare with.
#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <thread>

#include "platform/display/testing/XSession.h"
#include "platform/foundation/coding/Json.h"

namespace fs = std::filesystem;

namespace {

constexpr double kWindowScale = 2;
constexpr const char* kWindowTitle = "Quorvel";
constexpr const char* kFramesProperty = "_DISPLAY_FRAMES_DRAWN";

void sleepFor(double seconds) { std::this_thread::sleep_for(std::chrono::duration<double>(seconds)); }
// The status bar's clock changes at each minute's turn, and any redraw then presents it: a
// count of frames meant to find none waits for a turn within the next `seconds` to pass first.
void clearOfTheClocksTurn(double seconds) {
    using namespace std::chrono;
    double intoMinute = duration<double>(system_clock::now().time_since_epoch()).count();
    intoMinute -= 60 * std::floor(intoMinute / 60);
    if (intoMinute + seconds + 0.5 >= 60) sleepFor(60.5 - intoMinute);
}

std::string readText(const fs::path& path) {
    std::ifstream in(path);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

bool waitForFile(const fs::path& path, double seconds) {
    for (double waited = 0; waited < seconds; waited += 0.1) {
        if (fs::exists(path)) {
            sleepFor(0.2);  // written by rename, but give the writer its moment
            return true;
        }
        sleepFor(0.1);
    }
    return false;
}

// Screen points to window pixels, as xdotool's text.
std::string px(double points) { return std::to_string(static_cast<int>(points * kWindowScale)); }

class ClientWindowTest : public ::testing::Test {
protected:
    static inline XSession* session = nullptr;
    static inline XChild* sandbox = nullptr;
    static inline std::string api;
    static inline fs::path work;
    static inline std::string failure;

    static void SetUpTestSuite() {
        work = fs::temp_directory_path() / ("client-window-" + std::to_string(getpid()));
        fs::remove_all(work);
        fs::create_directories(work);
        session = new XSession;
        if (!session->start(1400, 1500, &failure)) return;  // room for the landscape window too
        // The sandbox as ./run demo and ./run app start it (scripts/sandbox.sh), its settings
        // written out for the clients this suite starts.
        sandbox = new XChild;
        fs::path env = work / "sandbox.env";
        std::string script = "ROOT='" QUORVEL_SOURCE_ROOT "'; BUILD_DIR='" QUORVEL_BUILD_ROOT
                             "'; "
                             "source \"$ROOT/scripts/sandbox.sh\"; trap 'stop_sandbox; exit 0' TERM; "
                             "start_sandbox '" +
                             (work / "sandbox.log").string() +
                             "' || exit 1; "
                             "{ env | grep '^QUORVEL_'; echo \"API=$API\"; } > '" +
                             env.string() +
                             ".part' && "
                             "mv '" +
                             env.string() + ".part' '" + env.string() + "'; wait $SANDBOX_PID";
        sandbox->start({"bash", "-c", script}, (work / "sandbox-shell.log").string());
        if (!waitForFile(env, 30)) {
            failure = "the sandbox did not start: " + readText(work / "sandbox.log");
            return;
        }
        std::istringstream lines(readText(env));
        for (std::string line; std::getline(lines, line);) {
            auto equals = line.find('=');
            if (equals == std::string::npos) continue;
            std::string key = line.substr(0, equals), value = line.substr(equals + 1);
            if (key == "API") api = value;
            else setenv(key.c_str(), value.c_str(), 1);
        }
        // A returning user: the first start passes the intro pages and the home page's guide, headless.
        fs::path first = work / "first-start.txt";
        std::ofstream(first) << "wait 1\ntap #intro.enter\nwait 1\ndismiss\nwait 1\ntap #home.guide\nwait 1\n";
        XChild client;
        client.start({QUORVEL_CLIENT, "--env", "custom", "--base-url", api, "--home", (work / "returning").string(), "--script",
                      first.string(), "--shots", (work / "first-shots").string()},
                     (work / "first-start.log").string());
        if (client.wait(120) != 0) failure = "the first start failed: " + readText(work / "first-start.log");
    }

    static void TearDownTestSuite() {
        delete sandbox;
        delete session;
        sandbox = nullptr;
        session = nullptr;
        fs::remove_all(work);
    }

    void SetUp() override {
        ASSERT_TRUE(failure.empty()) << failure;
        name_ = ::testing::UnitTest::GetInstance()->current_test_info()->name();
        home_ = work / (name_ + "-home");
        shots_ = work / (name_ + "-shots");
        fs::remove_all(home_);
        fs::copy(work / "returning", home_, fs::copy_options::recursive);
    }

    void TearDown() override { client_.stop(); }

    // Starts the client in its window (with a driver script, when given) and waits for the window.
    unsigned long launch(const std::string& script = "") {
        std::vector<std::string> args = {QUORVEL_CLIENT, "--env",        "custom",   "--base-url", api,
                                         "--home",       home_.string(), "--window", "--scale",    std::to_string(kWindowScale)};
        if (!script.empty()) {
            fs::path file = work / (name_ + ".txt");
            std::ofstream(file) << script;
            args.insert(args.end(), {"--script", file.string(), "--shots", shots_.string()});
        }
        if (!client_.start(args, log().string())) return 0;
        return session->waitForWindow(kWindowTitle, 60);
    }
    fs::path log() const { return work / (name_ + ".log"); }
    fs::path shot(const std::string& file) const { return shots_ / file; }

    long frames(unsigned long window) { return session->cardinalProperty(window, kFramesProperty); }
    // Waits until the window shows no new frame for half a second (bounded).
    void settle(unsigned long window) {
        long last = frames(window);
        for (int i = 0; i < 40; ++i) {
            sleepFor(0.5);
            long now = frames(window);
            if (now == last) return;
            last = now;
        }
    }
    fs::path capture(unsigned long window, const std::string& name) {
        fs::path file = work / (name_ + "-" + name + ".png");
        EXPECT_TRUE(session->capture(window, file.string()));
        return file;
    }
    static int xdo(const std::vector<std::string>& args) {
        std::vector<std::string> argv = {"xdotool"};
        argv.insert(argv.end(), args.begin(), args.end());
        return XSession::run(argv);
    }
    void click(unsigned long window, double x, double y) {
        ASSERT_EQ(0, xdo({"mousemove", "--window", std::to_string(window), px(x), px(y), "click", "1"}));
    }
    // A finger from (x, y0) to (x, y1) in steps; `rest` keeps it still before it lifts.
    void drag(unsigned long window, double x, double y0, double y1, int steps, double stepSeconds, bool rest) {
        std::string id = std::to_string(window);
        ASSERT_EQ(0, xdo({"mousemove", "--window", id, px(x), px(y0), "mousedown", "1"}));
        for (int i = 1; i <= steps; ++i) {
            ASSERT_EQ(0, xdo({"mousemove", "--window", id, px(x), px(y0 + (y1 - y0) * i / steps)}));
            sleepFor(stepSeconds);
        }
        if (rest) sleepFor(0.4);
        ASSERT_EQ(0, xdo({"mouseup", "1"}));
    }

    XChild client_;
    std::string name_;
    fs::path home_, shots_;
};

// The tab bar's 发现 label: the third of four items, its title under the icon.
constexpr double kDiscoverLabelX = 375.0 * 5 / 8, kDiscoverLabelY = 658;
// A returning user's start shows the start page the first start cached for a few seconds
// over the home screen; the home is ready when it has gone.
constexpr const char* kReadyScript = "until \"学习顾问\"\nwait 6\nscreenshot ready.png\n";

TEST_F(ClientWindowTest, AClickOnATabsLabelSelectsItAndTheWindowShowsTheRenderersPicture) {
    unsigned long window = launch(std::string(kReadyScript) + "until \"签到\"\nwait 1\nscreenshot discover.png\n");
    ASSERT_NE(0u, window) << readText(log());
    ASSERT_TRUE(waitForFile(shot("ready.png"), 90)) << readText(log());
    click(window, kDiscoverLabelX, kDiscoverLabelY);
    ASSERT_TRUE(waitForFile(shot("discover.png"), 30)) << "the discover tab did not show: " << readText(log());
    settle(window);
    fs::path shown = capture(window, "discover");
    // Antialiased text may land a shade apart; the picture is the same.
    EXPECT_LT(differingShare(shot("discover.png").string(), shown.string(), 8), 0.002);
}

// Rows of the home list well under the banner (which turns by itself) and above the tab bar.
constexpr double kListTop = 230, kListBottom = 470;

TEST_F(ClientWindowTest, TheWheelAndADragScrollTheHomeList) {
    unsigned long window = launch(kReadyScript);
    ASSERT_NE(0u, window) << readText(log());
    ASSERT_TRUE(waitForFile(shot("ready.png"), 90)) << readText(log());
    settle(window);
    fs::path before = capture(window, "before");
    // Three notches of 48 points each.
    for (int i = 0; i < 3; ++i)
        ASSERT_EQ(0, xdo({"mousemove", "--window", std::to_string(window), px(200), px(400), "click", "5"}));
    settle(window);
    fs::path wheeled = capture(window, "wheeled");
    int top = static_cast<int>(kListTop * kWindowScale), bottom = static_cast<int>(kListBottom * kWindowScale);
    EXPECT_LT(differingShare(before.string(), wheeled.string(), 8, top, bottom, static_cast<int>(144 * kWindowScale)), 0.01);

    // A finger moving 150 points up, resting before it lifts: the list follows it (less the
    // few points before the list took the finger) and stays.
    drag(window, 200, 450, 300, 15, 0.03, true);
    settle(window);
    fs::path dragged = capture(window, "dragged");
    int found = -1;
    double best = 1;
    int bestShift = 0;
    for (int shift = 0; shift <= static_cast<int>(200 * kWindowScale); shift += 1) {
        double d = differingShare(wheeled.string(), dragged.string(), 8, top, bottom - 300, shift);
        if (d < best) best = d, bestShift = shift;
        if (d < 0.01 && found < 0 && shift >= static_cast<int>(120 * kWindowScale) &&
            shift <= static_cast<int>(150 * kWindowScale))
            found = shift;
    }
    EXPECT_GE(found, 0) << "the list did not move with the finger; best shift " << bestShift / kWindowScale << " pt at " << best;
}

TEST_F(ClientWindowTest, ALongPressOnAPictureOffersToSaveIt) {
    unsigned long window = launch(std::string(kReadyScript) +
                                  "web \"/pages/qa.html\"\nwait 3\n"
                                  "page \"window.sendToClient('toViewImages', {img_list: ['/pictures/qa-1.png'], index: 0})\"\n"
                                  "wait 3\nscreenshot viewer.png\nuntil \"保存\"\nscreenshot sheet.png\n");
    ASSERT_NE(0u, window) << readText(log());
    ASSERT_TRUE(waitForFile(shot("viewer.png"), 120)) << readText(log());
    std::string id = std::to_string(window);
    ASSERT_EQ(0, xdo({"mousemove", "--window", id, px(187), px(333), "mousedown", "1"}));
    sleepFor(1.2);
    ASSERT_EQ(0, xdo({"mouseup", "1"}));
    EXPECT_TRUE(waitForFile(shot("sheet.png"), 20)) << "the long press offered nothing: " << readText(log());
}

TEST_F(ClientWindowTest, TypedChineseReachesTheSearchFieldAndItsSuggestionsAreAsked) {
    unsigned long window = launch(std::string(kReadyScript) +
                                  "until \"取消\"\nwait 1\nscreenshot entry.png\n"
                                  "until \"数学辅导\"\nscreenshot typed.png\ndump\n");
    ASSERT_NE(0u, window) << readText(log());
    ASSERT_TRUE(waitForFile(shot("ready.png"), 90)) << readText(log());
    click(window, 190, 42);  // the home's search bar opens the search entry, its field editing
    ASSERT_TRUE(waitForFile(shot("entry.png"), 30)) << readText(log());
    ASSERT_EQ(0, xdo({"type", "--delay", "120", "数学"}));
    ASSERT_TRUE(waitForFile(shot("typed.txt"), 30)) << "no suggestions for 数学: " << readText(log());
    std::string dump = readText(shot("typed.txt"));
    EXPECT_NE(dump.find("UITextField"), std::string::npos) << dump;
    EXPECT_NE(dump.find("\"数学\""), std::string::npos) << dump;
    EXPECT_NE(dump.find("数学辅导"), std::string::npos) << dump;
}

TEST_F(ClientWindowTest, AnIdleClientDrawsNothingAndAFlickDrawsAtMostOnceAFrame) {
    unsigned long window = launch(std::string(kReadyScript) + "tap \"发现\"\nwait 1\nscreenshot discover.png\n");
    ASSERT_NE(0u, window) << readText(log());
    ASSERT_TRUE(waitForFile(shot("discover.png"), 90)) << readText(log());
    settle(window);
    clearOfTheClocksTurn(2);
    long idle = frames(window);
    sleepFor(2);
    EXPECT_EQ(0, frames(window) - idle) << "an idle client redrew the window";

    // Back to the home list, then a flick: the list decelerates, a frame at most each 1/60 s.
    click(window, 375.0 / 8, kDiscoverLabelY);
    settle(window);
    auto start = std::chrono::steady_clock::now();
    long first = frames(window);
    drag(window, 200, 500, 200, 6, 0.01, false);
    sleepFor(1.5);
    long drawn = frames(window) - first;
    double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    // How many frames a loaded machine manages varies (three under a full test run); that the flick redraws does not.
    EXPECT_GE(drawn, 2) << "the flick drew too few frames";
    EXPECT_LE(drawn, static_cast<long>(seconds * 60) + 2);
}

// Ctrl+Right turns the phone as a simulator's key does: on a course page, which turns, the window
// takes the landscape screen's size on the X server, and Ctrl+Left gives the portrait one back.
TEST_F(ClientWindowTest, CtrlRightTurnsACoursePageAndTheWindowWithIt) {
    unsigned long window = launch(std::string(kReadyScript) +
                                  "open \"diziruzeziv://o.c?a=video_course&number=700\"\n"
                                  "until \"五年级数学 分数专题\"\nwait 2\nscreenshot course.png\n");
    ASSERT_NE(0u, window) << readText(log());
    ASSERT_TRUE(waitForFile(shot("course.png"), 120)) << readText(log());
    settle(window);
    auto reaches = [&](double width, double height) {
        int w = 0, h = 0;
        for (int i = 0; i < 100; ++i) {
            if (session->windowSize(window, &w, &h) && w == static_cast<int>(width * kWindowScale) &&
                h == static_cast<int>(height * kWindowScale))
                return true;
            sleepFor(0.1);
        }
        ADD_FAILURE() << "the window is " << w << "x" << h;
        return false;
    };
    ASSERT_TRUE(reaches(375, 667));
    // The keys go to the window the pointer last clicked (no window manager gives the focus): the
    // black strip over the player takes the click.
    click(window, 300, 10);
    ASSERT_EQ(0, xdo({"key", "ctrl+Right"}));
    EXPECT_TRUE(reaches(667, 375));
    settle(window);
    ASSERT_EQ(0, xdo({"key", "ctrl+Left"}));
    EXPECT_TRUE(reaches(375, 667));
}

TEST_F(ClientWindowTest, WebPagesTakeTheWheelAndClicksAndTheirAlertIsAnsweredByAClick) {
    unsigned long window = launch(std::string(kReadyScript) +
                                  "web \"/pages/study-guide.html\"\nwait 3\nscreenshot guide.png\n"
                                  "until \"王老师的详细资料\"\nscreenshot detail.png\n"
                                  "web \"/pages/reminder.html\"\nwait 3\nscreenshot reminder.png\n"
                                  "until \"填写备注\"\nscreenshot note.png\n");
    ASSERT_NE(0u, window) << readText(log());
    ASSERT_TRUE(waitForFile(shot("guide.png"), 120)) << readText(log());
    settle(window);
    fs::path top = capture(window, "guide-top");
    // Three notches down: the page scrolls under the web page's own bar by 144 points.
    for (int i = 0; i < 3; ++i)
        ASSERT_EQ(0, xdo({"mousemove", "--window", std::to_string(window), px(187), px(400), "click", "5"}));
    settle(window);
    fs::path scrolled = capture(window, "guide-scrolled");
    EXPECT_LT(differingShare(top.string(), scrolled.string(), 8, static_cast<int>(70 * kWindowScale),
                             static_cast<int>(300 * kWindowScale), static_cast<int>(144 * kWindowScale)),
              0.01);
    // The page's link, scrolled into view, opens the teacher's page.
    click(window, 187, 583);
    ASSERT_TRUE(waitForFile(shot("detail.png"), 30)) << "the link did not open its page: " << readText(log());

    ASSERT_TRUE(waitForFile(shot("reminder.png"), 30)) << readText(log());
    settle(window);
    click(window, 46, 226);  // the page's 提醒我 calls alert()
    // The platform's alert over the dimmed screen (the page, waiting on its alert, draws no
    // picture of itself meanwhile, so the frame may take the engine's time to come).
    bool alertShown = false;
    for (int i = 0; i < 40 && !alertShown; ++i) {
        sleepFor(0.5);
        alertShown = differingShare(shot("reminder.png").string(), capture(window, "alert").string(), 8) > 0.5;
    }
    ASSERT_TRUE(alertShown);
    click(window, 187, 379);  // its 好
    EXPECT_TRUE(waitForFile(shot("note.png"), 30)) << "the page did not go on after its alert: " << readText(log());
}

// A still page draws nothing once shown; a page that changes by itself (a light blinking on
// a timer of its own, with no input and nothing of the client's running) redraws the window.
TEST_F(ClientWindowTest, AStillPageDrawsNothingAndAPageThatAnimatesRedrawsTheWindow) {
    unsigned long window = launch(std::string(kReadyScript) +
                                  "web \"/pages/study-guide.html\"\nwait 3\nscreenshot guide.png\nwait 10\n"
                                  "web \"/pages/pulse.html\"\nwait 3\nscreenshot pulse.png\n");
    ASSERT_NE(0u, window) << readText(log());
    ASSERT_TRUE(waitForFile(shot("guide.png"), 120)) << readText(log());
    settle(window);
    clearOfTheClocksTurn(2);
    long still = frames(window);
    sleepFor(2);
    EXPECT_EQ(0, frames(window) - still) << "a still page redrew the window";

    ASSERT_TRUE(waitForFile(shot("pulse.png"), 60)) << readText(log());
    long first = frames(window);
    fs::path one = capture(window, "pulse-1");
    sleepFor(2);
    long drawn = frames(window) - first;
    // The light turns 8 times in 2 s; a loaded machine draws fewer of them, but more than one.
    EXPECT_GE(drawn, 2) << "the page's own changes did not reach the window";
    EXPECT_LE(drawn, 2 * 60 + 2);
    bool changed = false;
    for (int i = 0; i < 10 && !changed; ++i) {
        changed = differingShare(one.string(), capture(window, "pulse-" + std::to_string(i + 2)).string(), 8) > 0.02;
        sleepFor(0.1);
    }
    EXPECT_TRUE(changed) << "the window kept the page's old picture";
}

TEST_F(ClientWindowTest, ClosingTheWindowEndsTheClientCleanlyWithItsDefaultsIntact) {
    unsigned long window = launch(kReadyScript);
    ASSERT_NE(0u, window) << readText(log());
    ASSERT_TRUE(waitForFile(shot("ready.png"), 90)) << readText(log());
    ASSERT_TRUE(session->askToClose(window));
    EXPECT_EQ(0, client_.wait(30)) << readText(log());
    bool found = false;
    for (const auto& file : fs::directory_iterator(home_ / "Library" / "Preferences")) {
        if (file.path().extension() != ".json") continue;
        Json defaults = Json::parse(readText(file.path()), nullptr, false);
        EXPECT_TRUE(defaults.is_object() && !defaults.empty()) << file.path();
        found = true;
    }
    EXPECT_TRUE(found);
}

TEST_F(ClientWindowTest, WithoutADisplayTheWindowFailsAtOnceSayingSo) {
    std::string display = session->display();
    unsetenv("DISPLAY");
    std::string output;
    int status = XSession::run({QUORVEL_CLIENT, "--home", home_.string(), "--window"}, &output);
    setenv("DISPLAY", display.c_str(), 1);
    EXPECT_EQ(1, status);
    EXPECT_NE(output.find("display"), std::string::npos) << output;
}

TEST_F(ClientWindowTest, AnEnvironmentThatCannotBeStoredEndsTheClientSayingSo) {
    // The defaults' folder is a file, so the settings file cannot be written: the client must
    // say so before it starts, not leave the failure to a write nobody waits for.
    std::filesystem::remove_all(home_ / "Library" / "Preferences");
    std::ofstream(home_ / "Library" / "Preferences") << "not a folder";
    std::ofstream(home_ / "empty-script.txt") << "";  // a client that wrongly starts ends at once
    std::string output;
    int status = XSession::run({QUORVEL_CLIENT, "--env", "custom", "--base-url", "http://127.0.0.1:9", "--home", home_.string(),
                                "--script", (home_ / "empty-script.txt").string()},
                               &output);
    EXPECT_EQ(1, status);
    EXPECT_NE(output.find("cannot store the environment"), std::string::npos) << output;
}

}  // namespace
