// quorvel: the student client. It launches the application delegate as the phone would and,
// given a driver script, walks the screens with it and exits when the script ends. With
// --window it shows the screen in a desktop window, where mouse and keyboard stand for finger
// and keyboard, and runs until the window is closed (a script still runs, in the window).
//
// Usage: quorvel [--env production|test|beta|custom|dev] [--base-url URL] [--security-base-url URL]
//                [--mobile-url URL] [--home DIR] [--script FILE] [--shots DIR] [--window [--scale N]]
// --base-url alone chooses the custom environment. A `dump` line of the script writes the
// screen tree beside the screenshot taken just before it (<name>.txt), else to standard output.
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <optional>
#include <set>
#include <sstream>
#include <string>

#include "app/AppDelegate/AppDelegate.h"
#include "app/Entry/ClientEnvironment.h"
#include "foundation/statistics/VXLogReportManager.h"
#include "platform/foundation/NSData.h"
#include "platform/foundation/threads/NSRunLoop.h"
#include "platform/foundation/threads/RunLoopStallRecord.h"
#include "platform/foundation/storage/NSUserDefaults.h"
#include "platform/foundation/storage/Settings.h"
#include "platform/display/DisplayWindow.h"
#include "platform/render/driver/ScriptDriver.h"
#include "app/TabBar/MainTabBarViewController.h"
#include "app/Base/Model/TeacherModel.h"
#include "order/buy/ReserveLessonViewController.h"
#include "search/filters/FilterItem.h"
#include "network/core/AppConfig.h"
#include "platform/uikit/text/TextMeasurer.h"
#include "platform/uikit/controllers/UINavigationController.h"
#include "platform/uikit/controllers/UITabBarController.h"
#include "platform/uikit/UIApplication.h"
#include "platform/uikit/UIWindow.h"
#include "routing/BaseWebViewController.h"
#include "routing/VXSURLScheme.h"
#include "ui/base/ScreenKeys.h"

namespace {
constexpr const char* kUsage =
    "usage: quorvel [--env production|test|beta|custom|dev] [--base-url URL] [--security-base-url URL]\n"
    "               [--mobile-url URL] [--home DIR] [--script FILE] [--shots DIR] [--window [--scale N]]\n";

struct Options {
    std::optional<ClientEnvironment> environment;
    std::string home, script, shots = ".";
    bool window = false;
    std::optional<double> scale;
};

volatile std::sig_atomic_t quitRequested = 0;
void onSignal(int) { quitRequested = 1; }

// Returns an error text, empty when the arguments are good.
std::string parse(int argc, char** argv, Options& options) {
    std::optional<long> mode;
    ClientEnvironment environment;
    for (int i = 1; i < argc; ++i) {
        std::string arg = argv[i];
        if (arg == "--help" || arg == "-h") return "help";
        if (arg == "--window") {
            options.window = true;
            continue;
        }
        if (i + 1 >= argc) return arg + " needs a value";
        std::string value = argv[++i];
        if (arg == "--env") {
            mode = ClientEnvironment::testModeNamed(value);
            if (!mode) return "unknown environment " + value;
        } else if (arg == "--base-url") {
            environment.baseUrl = value;
        } else if (arg == "--security-base-url") {
            environment.securityBaseUrl = value;
        } else if (arg == "--mobile-url") {
            environment.mobileUrl = value;
        } else if (arg == "--home") {
            options.home = value;
        } else if (arg == "--script") {
            options.script = value;
        } else if (arg == "--shots") {
            options.shots = value;
        } else if (arg == "--scale") {
            char* end = nullptr;
            double scale = std::strtod(value.c_str(), &end);
            if (end == value.c_str() || *end || !(scale > 0) || scale > 8)
                return "the scale must be a number above 0 and at most 8";
            options.scale = scale;
        } else {
            return "unknown option " + arg;
        }
    }
    if (options.scale && !options.window) return "--scale belongs to --window";
    bool customBases = !environment.baseUrl.empty() || !environment.securityBaseUrl.empty() || !environment.mobileUrl.empty();
    if (!mode && customBases) mode = 3;
    if (mode) {
        environment.testMode = *mode;
        if (*mode == 3 && environment.baseUrl.empty()) return "the custom environment needs --base-url";
        if (*mode != 3 && customBases) return "base URLs belong to the custom environment";
        options.environment = environment;
    }
    return "";
}

std::optional<std::string> readFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return std::nullopt;
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// Screen dumps go beside the screenshot taken just before them.
class DumpWriter {
public:
    explicit DumpWriter(const ScriptDriver& driver) : driver_(driver) {}
    void operator()(const std::string& text) {
        const auto& shots = driver_.screenshots();
        if (shots.size() == dumped_) {
            std::cout << text << std::flush;
            return;
        }
        dumped_ = shots.size();
        std::string path = shots.back();
        if (auto dot = path.rfind('.'); dot != std::string::npos) path.resize(dot);
        path += ".txt";
        if (!NSWriteFileAtomically(text.data(), text.size(), path)) std::cerr << "cannot write " << path << "\n";
    }

private:
    const ScriptDriver& driver_;
    size_t dumped_ = 0;
};
// The census of a tour: the class of every screen on show at a screenshot (the top of each
// stack, the selected tab, what is presented, their shown children, and every controller or
// screen view in the shown view trees), then, at the end, the built screen keys no screenshot showed.
class ShownScreens {
public:
    void record() {
        for (const auto& window : UIApplication::sharedApplication()->windows())
            if (window && !window->isHidden()) {
                visit(window->rootViewController());
                visitViews(window);
            }
    }
    void report(std::ostream& out) const {
        std::vector<std::string> never;
        long built = 0;
        for (const auto& key : allScreenKeys()) {
            if (!key.built) continue;
            ++built;
            if (!shown_.count(key.name)) never.push_back(key.name);
        }
        out << "screens shown " << built - static_cast<long>(never.size()) << " of " << built << "\n";
        out << "screens never shown " << never.size() << ":";
        for (const auto& name : never) out << " " << name;
        out << "\n";
    }

private:
    void visit(const Ref<UIViewController>& controller) {
        if (!controller) return;
        shown_.insert(controller->className());
        if (auto presented = controller->presentedViewController()) visit(presented);
        if (auto nav = std::dynamic_pointer_cast<UINavigationController>(controller)) return visit(nav->topViewController());
        if (auto tabs = std::dynamic_pointer_cast<UITabBarController>(controller)) return visit(tabs->selectedViewController());
        for (const auto& child : controller->childViewControllers())
            if (child && child->isViewLoaded() && child->view()->window()) visit(child);
    }
    // Screens shown inside another's views (a card in a pop-up) and screens that are views.
    void visitViews(const Ref<UIView>& view) {
        if (!view || view->isHidden()) return;
        shown_.insert(view->className());
        if (auto owner = std::dynamic_pointer_cast<UIViewController>(view->nextResponder())) shown_.insert(owner->className());
        for (const auto& child : view->subviews()) visitViews(child);
    }
    std::set<std::string> shown_;
};
}  // namespace

// The script's `web "address"`: the page pushed on the selected tab's stack (a classroom link through
// the router, as the client opens it); an address that
// starts with "/" is on the API host.
static std::string openWebPageForScript(const std::string& address) {
    auto delegate = AppDelegate::sharedAppDelegate();
    auto tabs = delegate ? delegate->mainController : nullptr;
    auto nav = tabs ? std::dynamic_pointer_cast<UINavigationController>(tabs->selectedViewController()) : nullptr;
    if (!nav) return "no tab with a navigation stack is shown";
    std::string url = address;
    if (!url.empty() && url[0] == '/') url = UIApplication_AppConfig::appConfig()->baseUrl().value_or("") + url;
    // A classroom link opens as the client opens it: through the router, in the classroom screen.
    if (url.find("/live/lesson?") != std::string::npos) {
        if (!VXSURLScheme::sendTotarget_handleWithUrl(nav, url)) return "the classroom did not open";
        return "";
    }
    auto page = make<BaseWebViewController>();
    page->setUrl(url);
    page->hidesBottomBarWhenPushed = true;
    nav->pushViewController(page, true);
    return "";
}

// Screens no screen of the client opens whose callers would hand them more than a number:
// `screen "Name" {json}` makes them from the object, as such a caller would.
static Ref<UIViewController> makeScreenWithArguments(const std::string& name, const Json& a) {
    if (name == "TeacherSexFilterViewController") {
        // The screen writes into its caller's dictionary and does not keep it: the script keeps it.
        static std::shared_ptr<Json> filter;
        filter = std::make_shared<Json>(a.value("filter", Json::object()));
        return kTeacherSexFilterViewController.make(filter);
    }
    if (name == "TeacherTeachRangeViewController") {
        auto item = FilterItem::itemWithName(jsonText(a, "name"), jsonText(a, "key"), std::string("不限"));
        return kTeacherTeachRangeViewController.make(item);
    }
    if (name == "AllVideoCourseViewController")
        return kAllVideoCourseViewController.make(jsonText(a, "teacher_number"), jsonText(a, "from"), false);
    // The buy-lessons page of a teacher record: its tabs are the keys of the record's courses.
    if (name == "ReserveLessonViewController") {
        auto page = make<ReserveLessonViewController>();
        page->teacherModel = TeacherModel::initWithDic(a);
        return page->teacherModel ? page : nullptr;
    }
    return nullptr;
}

// The script's `screen "Name"`: a screen whose key takes no arguments, pushed on the shown tab's
// stack, or on the root stack when pages stand over the tabs there; `screen "Name 3"` makes one
// whose key takes a single integer with that number; `screen "Name" {json}` one of the list above.
static std::string openScreenForScript(const std::string& text, const std::string& arguments) {
    auto delegate = AppDelegate::sharedAppDelegate();
    auto tabs = delegate ? delegate->mainController : nullptr;
    auto nav = tabs ? std::dynamic_pointer_cast<UINavigationController>(tabs->selectedViewController()) : nullptr;
    if (auto root = delegate ? delegate->mainNavgationController : nullptr; root && root->viewControllers().size() > 1)
        nav = root;
    if (!nav) return "no tab with a navigation stack is shown";
    if (!arguments.empty()) {
        auto screen = makeScreenWithArguments(text, Json::parse(arguments, nullptr, false));
        if (!screen) return "the screen " + text + " is not made from arguments";
        screen->hidesBottomBarWhenPushed = true;
        nav->pushViewController(screen, true);
        return "";
    }
    std::string name = text;
    std::optional<long> number;
    if (size_t blank = text.rfind(' '); blank != std::string::npos) {
        char* end = nullptr;
        std::string digits = text.substr(blank + 1);
        long value = std::strtol(digits.c_str(), &end, 10);
        if (!digits.empty() && end && *end == '\0') name = text.substr(0, blank), number = value;
    }
    const ScreenKeyInfo* key = screenKeyNamed(name);
    if (!key) return "no screen key is named " + name;
    if (number && !key->makeWithNumber) return "the screen " + name + " takes no single number";
    if (!number && !key->takesNothing) return "the screen " + name + " takes arguments";
    auto screen = number ? key->makeWithNumber(*key, *number) : key->makeWithoutArguments(*key);
    if (!screen) return "no screen is registered under " + name;
    screen->hidesBottomBarWhenPushed = true;
    nav->pushViewController(screen, true);
    return "";
}

// The script's `page "script"`: run in the web page shown.
static std::string runScriptInWebPage(const std::string& script) {
    auto delegate = AppDelegate::sharedAppDelegate();
    auto tabs = delegate ? delegate->mainController : nullptr;
    auto nav = tabs ? std::dynamic_pointer_cast<UINavigationController>(tabs->selectedViewController()) : nullptr;
    auto page = nav ? std::dynamic_pointer_cast<BaseWebViewController>(nav->visibleViewController()) : nullptr;
    // A page the router pushed on the main navigation stack, above the tab bar.
    if (auto root = delegate ? delegate->mainNavgationController : nullptr; !page && root)
        page = std::dynamic_pointer_cast<BaseWebViewController>(root->visibleViewController());
    if (!page || !page->webView) return "no web page is shown";
    page->webView->stringByEvaluatingJavaScriptFromString(script);
    return "";
}

// The screen in front, named in the run loop's stall record.
static std::string shownScreenName() {
    auto delegate = AppDelegate::sharedAppDelegate();
    if (!delegate) return "";
    Ref<UIViewController> shown;
    if (auto root = delegate->mainNavgationController; root && root->viewControllers().size() > 1)
        shown = root->visibleViewController();
    else if (auto tabs = delegate->mainController)
        if (auto nav = std::dynamic_pointer_cast<UINavigationController>(tabs->selectedViewController()))
            shown = nav->visibleViewController();
    return shown ? shown->className() : "";
}

int main(int argc, char** argv) {
    Options options;
    if (std::string error = parse(argc, argv, options); !error.empty()) {
        if (error != "help") std::cerr << "quorvel: " << error << "\n";
        std::cerr << kUsage;
        return error == "help" ? 0 : 2;
    }
    // The fonts' configuration loads while the rest of the start runs.
    TextMeasurer::loadFontConfigurationInBackground();
    // The home must be chosen before anything asks for a path under it.
    if (!options.home.empty()) {
        std::error_code error;
        std::filesystem::create_directories(options.home, error);
        if (error) {
            std::cerr << "quorvel: cannot create the home " << options.home << "\n";
            return 1;
        }
        setenv("QUORVEL_HOME", options.home.c_str(), 1);
    }
    std::optional<std::string> script;
    if (!options.script.empty()) {
        script = readFile(options.script);
        if (!script) {
            std::cerr << "quorvel: cannot read the script " << options.script << "\n";
            return 1;
        }
    }
    if (options.environment && !options.environment->apply()) {
        std::cerr << "quorvel: cannot store the environment\n";
        return 1;
    }

    // The setting names the file the main loop's long turns are written to at the end.
    const std::string stallReport = RunLoopStallRecord::enableFromSettings();
    if (!stallReport.empty()) RunLoopStallRecord::setScreenNamer(shownScreenName);

    auto loop = NSRunLoop::mainRunLoop();
    // In a window the person ends the client by closing it (a signal does the same); the app
    // goes to the background and terminates as on the phone, its stores written.
    std::unique_ptr<DisplayWindow> window;
    Ref<NSTimer> watch;
    if (options.window) {
        std::string error;
        window = DisplayWindow::open(options.scale.value_or(1), &error);
        if (!window) {
            std::cerr << "quorvel: cannot open the window: " << error << "\n";
            return 1;
        }
        // A person hears what plays, where the desktop has a sound output.
        Settings::shared()->set("media.audioDevice", true);
        window->onClose = [loop, closing = false]() mutable {
            if (closing) return;
            closing = true;
            auto app = UIApplication::sharedApplication();
            app->resignActive();
            app->enterBackground();
            app->terminate();
            loop->stop();
        };
    } else {
        std::signal(SIGINT, onSignal);
        std::signal(SIGTERM, onSignal);
        // A signal only sets a flag; the loop notices it here and ends.
        watch = NSTimer::scheduledTimerWithTimeInterval(0.2, true, [loop](const Ref<NSTimer>&) {
            if (quitRequested) loop->stop();
        });
    }

    bool scriptFailed = false;
    if (script) {
        // Runs once the launch is done, on the main loop, which it keeps turning while it waits.
        loop->perform([&options, &script, &scriptFailed, loop, inWindow = window != nullptr] {
            auto driver = make<ScriptDriver>(options.shots);
            driver->output = DumpWriter(*driver);
            // Progress for whoever follows the log: a line per section of the tour.
            driver->onSection = [](long line, const std::string& title, size_t shots) {
                std::cout << "tour: line " << line << ", " << shots << " shots: " << title << std::endl;
            };
            auto shown = std::make_shared<ShownScreens>();
            driver->onScreenshot = [shown](const std::string&) { shown->record(); };
            driver->openWebPage = openWebPageForScript;
            driver->runPageScript = runScriptInWebPage;
            driver->openScreen = openScreenForScript;
            // On a loaded two-core machine a screen's first reply and drawing can take well over
            // the driver's default wait.
            driver->untilLimit = 45;
            scriptFailed = !driver->run(*script);
            for (const auto& shot : driver->screenshots()) std::cout << "screenshot " << shot << "\n";
            long placeholders = 0;
            std::string names;
            for (const auto& [name, count] : driver->placeholders()) {
                placeholders += count;
                names += " " + name;
            }
            std::cout << "placeholders " << placeholders << names << "\n";
            shown->report(std::cout);
            std::cout << std::flush;
            // The failing step comes last, after everything else the run printed, so the end of
            // the log names it.
            if (scriptFailed) std::cerr << "quorvel: " << options.script << ": " << driver->error() << std::endl;
            // In a window the client stays until the person closes it.
            if (!inWindow) loop->stop();
        });
    }
    int result =
        UIApplicationMain(argc, argv, [] { return std::static_pointer_cast<UIApplicationDelegate>(make<AppDelegate>()); });
    if (watch) watch->invalidate();
    // Statistics records are stored on their own queue: let the last ones land before exit.
    dispatch_sync(VXLogReportManager::reportQueue(), [] {});
    // The last turn's changes to the defaults, which the stopped loop did not write.
    NSUserDefaults::synchronizeAll();
    if (!stallReport.empty()) {
        std::string text = RunLoopStallRecord::report(RunLoopStallRecord::kLongTurnsKept);
        if (!NSWriteFileAtomically(text.data(), text.size(), stallReport)) std::cerr << "cannot write " << stallReport << "\n";
    }
    // The process ends as an app's does, without running static destructors: work on the
    // background queues (a home page still building its models, say) may be running and would
    // otherwise meet objects destroyed under it.
    std::cout << std::flush;
    std::cerr << std::flush;
    std::fflush(nullptr);
    std::_Exit(scriptFailed ? 1 : result);
}
