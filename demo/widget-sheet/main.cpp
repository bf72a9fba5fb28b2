// quorvel-widget-sheet: renders the widget kit's pages (pages/*.cpp) with the sandbox's
// pictures, one PNG and one screen dump per page. Demo only; not part of the client.
//
// Usage: quorvel-widget-sheet --out DIR [--only NAME]
#include <filesystem>
#include <iostream>
#include <map>
#include <string>

#include "demo/widget-sheet/SheetPage.h"
#include "platform/foundation/NSData.h"
#include "platform/foundation/threads/NSRunLoop.h"
#include "platform/render/ScreenDump.h"
#include "platform/render/ViewRenderer.h"
#include "platform/uikit/UIApplication.h"
#include "platform/uikit/drawing/UIColor.h"
#include "platform/uikit/UIScreen.h"
#include "platform/uikit/controllers/UIViewController.h"
#include "sandbox/SandboxPictures.h"
#include "sandbox/SandboxServer.h"

namespace {

// Pages register from static initialisers in other source files, whose order relative to this one
// is not fixed. A function-local static is built on first use, so the map exists whichever page
// comes first. Being a std::map, it also yields the pages sorted by name.
std::map<std::string, SheetBuilder>& pages() {
    static std::map<std::string, SheetBuilder> all;
    return all;
}

void settle(double seconds) {
    NSRunLoop::mainRunLoop()->runMode(NSDefaultRunLoopMode, NSDate::dateWithTimeIntervalSinceNow(seconds));
}

// Renders every page once the application has launched, then stops the loop.
class SheetDelegate : public UIApplicationDelegate {
public:
    SheetDelegate(std::string out, std::string only, std::string pictureBase)
        : out_(std::move(out)),
          only_(std::move(only)),
          pictureBase_(std::move(pictureBase)) {}
    Ref<UIWindow> window() const override { return window_; }

    bool application_didFinishLaunchingWithOptions(const Ref<UIApplication>&, const Json&) override {
        // Queued on the run loop rather than called directly, so launching can return before the
        // pages are built.
        NSRunLoop::mainRunLoop()->perform([this] { renderAll(); });
        return true;
    }
    int failures() const { return failures_; }

private:
    // Runs inside a main loop callback, and settle runs the same loop again from within it, so
    // timers and picture loads progress between building and capturing. Each page gets a new
    // window, and window() reports the current one.
    void renderAll() {
        for (auto& [name, build] : pages()) {
            if (!only_.empty() && name != only_) continue;
            window_ = make<UIWindow>(UIScreen::mainScreen()->bounds());
            auto controller = make<UIViewController>();
            controller->view()->setBackgroundColor(UIColor::whiteColor());
            window_->setRootViewController(controller);
            window_->makeKeyAndVisible();
            // Aggregate initialisation: the values must stay in the order in which SheetContext
            // declares its fields.
            SheetContext sheet{window_, controller->view(), pictureBase_, settle};
            build(sheet);
            // Applies to every page, including those that never call settle themselves, so pending
            // work gets a turn before the capture.
            settle(0.1);
            std::string png = out_ + "/" + name + ".png", txt = out_ + "/" + name + ".txt";
            std::string dump = ScreenDump::dumpView(window_);
            // The text file is written only if the PNG was. A failure in either counts once for
            // the page, and the remaining pages are still rendered.
            if (!ViewRenderer::writePNG(ViewRenderer::renderView(window_), png) ||
                !NSWriteFileAtomically(dump.data(), dump.size(), txt)) {
                std::cerr << "quorvel-widget-sheet: cannot write " << png << "\n";
                ++failures_;
                continue;
            }
            std::cout << "sheet " << png << "\n";
        }
        NSRunLoop::mainRunLoop()->stop();
    }

    std::string out_, only_, pictureBase_;
    Ref<UIWindow> window_;
    int failures_ = 0;
};

}  // namespace

bool registerSheetPage(const std::string& name, SheetBuilder builder) {
    // Registering a name twice keeps the later builder, since the name is also the output file
    // name.
    pages()[name] = std::move(builder);
    return true;
}

int main(int argc, char** argv) {
    std::string out, only;
    // Arguments are read as flag and value pairs. A last flag without a value is ignored: "--out d
    // --only" sets out to d and leaves only empty, which renders all pages.
    for (int i = 1; i + 1 < argc; i += 2) {
        std::string arg = argv[i];
        if (arg == "--out") out = argv[i + 1];
        else if (arg == "--only") only = argv[i + 1];
    }
    if (out.empty()) {
        std::cerr << "usage: quorvel-widget-sheet --out DIR [--only NAME]\n";
        return 2;
    }
    std::error_code error;
    // The error_code overload does not throw on a filesystem error; a directory that could not be
    // created shows up later as failed writes.
    std::filesystem::create_directories(out, error);
    SandboxServer server;
    SandboxPictures::serve(server);
    if (!server.start()) {
        std::cerr << "quorvel-widget-sheet: the sandbox did not start\n";
        return 1;
    }
    // Held here as well as by the application, so failures() can still be read after the loop has
    // ended.
    auto delegate = make<SheetDelegate>(out, only, SandboxPictures::url(server, ""));
    int result = UIApplicationMain(argc, argv, [delegate] { return std::static_pointer_cast<UIApplicationDelegate>(delegate); });
    server.stop();
    // A non-zero application result takes precedence; otherwise any failed page turns the exit
    // code into 1.
    return result != 0 ? result : (delegate->failures() ? 1 : 0);
}
