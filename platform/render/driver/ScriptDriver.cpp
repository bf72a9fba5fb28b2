/*
 * Plays a text script of user actions against the application. run takes the script line by line,
 * runLine looks up a line's first word in a table, and the handler found there acts through the
 * driver. Views are found by text or accessibility id among the shown ones, front-most first, and
 * touches go through their window's sendEvent as a finger's would. Handlers that set something off
 * let the main run loop settle before they return, so the next line meets the result. A finger put
 * down by press stays in the driver until release. The first failing line ends the run and leaves
 * its reason in error_.
 */
#include "platform/render/driver/ScriptDriver.h"

#include "platform/uikit/editing/UIMenuController.h"

#include "platform/uikit/scrolling/UIScrollView.h"

#include <algorithm>
#include <cmath>
#include <sys/stat.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <sstream>
#include <string_view>

#include "platform/foundation/coding/Json.h"
#include "platform/foundation/time/NSDate.h"
#include "platform/foundation/threads/NSRunLoop.h"
#include "platform/foundation/threads/RunLoopStallRecord.h"
#include "platform/foundation/time/PlatformClock.h"
#include "platform/location/LocationDevice.h"
#include "platform/media/AVCaptureDevice.h"
#include "platform/render/CairoDrawing.h"
#include "platform/render/ScreenDump.h"
#include "platform/render/ViewRenderer.h"
#include "platform/render/ViewContent.h"
#include "platform/sdk/alipay/AlipaySDK.h"
#include "platform/sdk/photopicker/MultiplePhotoPickerController.h"
#include "platform/sdk/share/ShareSDK.h"
#include "platform/sdk/telephony/CTCallCenter.h"
#include "platform/sdk/unionpay/UPPayPlugin.h"
#include "platform/sdk/wechat/WXApi.h"
#include "platform/store/StoreService.h"
#include "platform/uikit/images/PhotoLibraryFiles.h"
#include "platform/uikit/UIApplication.h"
#include "platform/uikit/editing/UIKeyboard.h"
#include "platform/uikit/scrolling/UIScrollView.h"
#include "platform/uikit/bars/UIBarButtonItem.h"
#include "platform/uikit/controls/UIButton.h"
#include "platform/uikit/UIDevice.h"
#include "platform/uikit/events/UIEvent.h"
#include "platform/uikit/images/UIImagePickerController.h"
#include "platform/uikit/bars/UINavigationBar.h"
#include "platform/uikit/controllers/UINavigationController.h"
#include "platform/uikit/bars/UINavigationItem.h"
#include "platform/uikit/bars/UITabBar.h"
#include "platform/uikit/controllers/UITabBarController.h"
#include "platform/uikit/editing/UITextInput.h"
#include "platform/uikit/events/UITouch.h"
#include "platform/uikit/UIWindow.h"

namespace {

std::string trim(const std::string& s) {
    // \r counts as blank, so scripts with CRLF line ends read the same. A string of nothing but
    // blanks gives an empty one.
    size_t a = s.find_first_not_of(" \t\r"), b = s.find_last_not_of(" \t\r");
    return a == std::string::npos ? "" : s.substr(a, b - a + 1);
}

// A double-quoted argument with \" and \\ escapes, nothing after it.
bool unquote(const std::string& arg, std::string* out) {
    if (arg.size() < 2 || arg.front() != '"') return false;
    std::string s;
    for (size_t i = 1; i < arg.size(); ++i) {
        char c = arg[i];
        if (c == '\\' && i + 1 < arg.size()) {
            char n = arg[++i];
            // \n becomes a line break; after any other backslash the next character is taken as it
            // is, which covers \" and \\.
            s += n == 'n' ? '\n' : n;
        } else if (c == '"') {
            // The closing quote must be the last character, so "a" b is refused. The result is
            // written at this point and not before, so a refused argument leaves it as it was.
            if (i + 1 != arg.size()) return false;
            *out = s;
            return true;
        } else {
            s += c;
        }
    }
    return false;
}

// Two quoted texts after each other: "a" "b".
bool unquotePair(const std::string& arg, std::string* first, std::string* second) {
    if (arg.empty() || arg.front() != '"') return false;
    size_t i = 1;
    // Looks for the quote that closes the first text, stepping over escaped characters so that \"
    // does not end it. For "a" "b" it stops at index 2; the first three characters are one text
    // and the trimmed rest is the other.
    for (; i < arg.size() && arg[i] != '"'; ++i)
        if (arg[i] == '\\') ++i;
    // Reached when the first text is not closed, also after a last backslash has carried the index
    // past the end.
    if (i >= arg.size()) return false;
    return unquote(arg.substr(0, i + 1), first) && unquote(trim(arg.substr(i + 1)), second);
}

// Words separated by blanks, a double-quoted text counting as one (kept with its quotes).
std::vector<std::string> scriptWords(const std::string& arg) {
    std::vector<std::string> out;
    size_t i = 0;
    while (i < arg.size()) {
        if (arg[i] == ' ' || arg[i] == '\t') {
            ++i;
            continue;
        }
        size_t start = i;
        if (arg[i] == '"') {
            // An escaped quote does not end the text. Blanks inside the quotes stay part of the
            // word.
            for (++i; i < arg.size() && arg[i] != '"'; ++i)
                if (arg[i] == '\\') ++i;
            ++i;
        } else {
            while (i < arg.size() && arg[i] != ' ' && arg[i] != '\t') ++i;
        }
        // A text that is not closed can push i past the end, hence the minimum. It is kept as a
        // word up to the end, and unquote refuses it later.
        out.push_back(arg.substr(start, std::min(i, arg.size()) - start));
    }
    return out;
}

// "<vendor> <outcome> [code] [\"text\"] [after <seconds>]" of `vendorpay`: the outcome one of
// paid, cancel, fail, lost, never, refuse, or (UnionPay) a quoted result string; a code and a
// text only with fail. Fills `vendor`, `outcome` (none for refuse); false when malformed.
bool parseVendorPay(const std::string& arg, std::string* vendor, std::optional<VendorPayOutcome>* outcome) {
    auto words = scriptWords(arg);
    if (words.size() < 2) return false;
    *vendor = words[0];
    if (*vendor != "wechat" && *vendor != "alipay" && *vendor != "unionpay") return false;
    std::string text;
    if (words[1] == "refuse") {
        // Refusing takes no further words, and alipay has no such outcome. The vendorpay handler
        // counts on that: it reads alipay's outcome without testing whether there is one.
        if (words.size() != 2 || *vendor == "alipay") return false;
        outcome->reset();
        return true;
    }
    if (unquote(words[1], &text)) {
        if (*vendor != "unionpay") return false;
        *outcome = VendorPayOutcome::pluginAnswer(text);
    } else {
        *outcome = VendorPayOutcome::fromWord(words[1]);
        if (!*outcome) return false;
    }
    size_t i = 2;
    // A quoted UnionPay result can take a delay but no code or text, whatever kind it turned out
    // to be.
    bool failed = (*outcome)->kind == VendorPayOutcome::Failed && !(*outcome)->pluginResult;
    // The word is read as a code unless it begins the delay or the text, so both may follow fail
    // directly.
    if (failed && i < words.size() && words[i] != "after" && words[i][0] != '"') {
        char* end = nullptr;
        long code = std::strtol(words[i].c_str(), &end, 10);
        // The whole word must be a number: 12x stops at the x and is refused.
        if (*end != '\0') return false;
        (*outcome)->code = code;
        ++i;
    }
    if (failed && i < words.size() && unquote(words[i], &text)) {
        (*outcome)->text = text;
        ++i;
    }
    // "after" without a number behind it is not consumed, and the count at the end then refuses
    // the line.
    if (i + 1 < words.size() && words[i] == "after") {
        char* end = nullptr;
        double seconds = std::strtod(words[i + 1].c_str(), &end);
        if (*end != '\0' || !std::isfinite(seconds) || seconds < 0) return false;
        (*outcome)->after = seconds;
        i += 2;
    }
    // Each part read moves i on, so a leftover word makes the line malformed. wechat fail -2 "no"
    // after 3 has six words, and i goes 2, 3, 4, 6.
    return i == words.size();
}

// The shown views of every shown window, front-most window first, each window's views in
// tree order reversed (the front-most view first), as a finger reaches them.
std::vector<Ref<UIView>> shownViewsFrontFirst() {
    std::vector<Ref<UIView>> out;
    auto windows = ViewInfo::windowsByLevel();
    // Windows come in rising level, so the walk runs from the last to the first.
    for (auto w = windows.rbegin(); w != windows.rend(); ++w) {
        std::vector<Ref<UIView>> tree;
        std::function<void(const Ref<UIView>&)> walk = [&](const Ref<UIView>& v) {
            // Returning here leaves out the whole subtree, so a view inside a hidden one is not
            // listed even when it is not hidden itself.
            if (v->isHidden() || v->alpha() < 0.01) return;
            tree.push_back(v);
            for (auto& s : v->subviews()) walk(s);
        };
        // Pending layout runs before the walk, so positions taken from these views are up to date.
        ViewContent::prepare(**w);
        walk(*w);
        // A view A with subviews B and C is walked as A, B, C and listed as C, B, A. Children come
        // before their parent, so a search meets the inner view first when both match.
        out.insert(out.end(), tree.rbegin(), tree.rend());
    }
    return out;
}

Ref<UIEvent> eventWith(const Ref<UITouch>& touch) {
    auto e = make<UIEvent>();
    e->timestamp = PlatformClock::now();
    e->setTouches({touch});
    return e;
}

// The text input the keyboard types into: the first responder, when it is shown, or when it is a
// hidden field inside a shown view while the keyboard is up for it (the field behind a row of
// password boxes, which the user types into on the keyboard without ever seeing it).
Ref<UIResponder> typingTarget() {
    auto responder = UIResponder::currentFirstResponder();
    auto view = std::dynamic_pointer_cast<UIView>(responder);
    // Null unless the first responder is a view that takes text and is in a window.
    if (!view || !dynamic_cast<UITextInput*>(view.get()) || !view->window()) return nullptr;
    if (ViewInfo::isVisible(*view)) return responder;
    // A field kept hidden (itself or in a hidden box) under a shown panel of its own, as six-digit
    // password boxes are, takes the keyboard's keys while the keyboard is up.
    Ref<UIView> outermostHidden;
    // Goes on to the top and keeps the last hidden view it met. For a hidden field in a hidden box
    // on a shown panel that is the box, and the holder below is the panel. Stopping at the first
    // would give the box as holder, which is not visible.
    for (auto v = view; v; v = v->superview())
        if (v->isHidden()) outermostHidden = v;
    // A field that is out of sight for another reason, with nothing hidden above it, has no holder
    // and takes no keys.
    auto holder = outermostHidden ? outermostHidden->superview() : nullptr;
    if (holder && ViewInfo::isVisible(*holder) && UIKeyboard::shared()->isVisible()) return responder;
    return nullptr;
}

Ref<UIViewController> visibleController() {
    auto w = UIApplication::sharedApplication()->keyWindow();
    if (!w) return nullptr;
    // Starts from the top-most presented controller and goes down through containers: a tab bar
    // controller with a navigation controller in its selected tab leads to that one's top screen.
    // An empty container is returned itself.
    Ref<UIViewController> c = w->topPresentedController();
    for (;;) {
        if (auto nav = std::dynamic_pointer_cast<UINavigationController>(c); nav && nav->topViewController()) {
            c = nav->topViewController();
        } else if (auto tab = std::dynamic_pointer_cast<UITabBarController>(c); tab && tab->selectedViewController()) {
            c = tab->selectedViewController();
        } else {
            return c;
        }
    }
}

// The back button a screen draws in a bar of its own (a navigation bar inside its view, not
// its navigation controller's): the bar's back button, else its first left item. Only a
// screen that has somewhere to go back to (one below it, or presented) has one.
Ref<UIView> ownBackButton(const Ref<UIViewController>& screen) {
    if (!screen || !screen->isViewLoaded() || !screen->view()->window()) return nullptr;
    auto nav = screen->navigationController();
    // In a navigation controller, going back needs a second screen on the stack or a presented
    // stack; a screen by itself must be presented.
    bool below = nav ? nav->viewControllers().size() > 1 || nav->presentingViewController()
                     : screen->presentingViewController() != nullptr;
    if (!below) return nullptr;
    // The shallowest shown bar: the screen's own, not one of a child screen inside it.
    Ref<UINavigationBar> bar;
    // Searches one level of the tree at a time, so a bar near the root is found before one deeper
    // inside. Within a level the first bar wins.
    std::vector<Ref<UIView>> level{screen->view()};
    while (!bar && !level.empty()) {
        std::vector<Ref<UIView>> next;
        for (auto& v : level) {
            if (v->isHidden() || v->alpha() < 0.01) continue;
            if (auto b = std::dynamic_pointer_cast<UINavigationBar>(v); b && !bar) bar = b;
            for (auto& s : v->subviews()) next.push_back(s);
        }
        level = std::move(next);
    }
    if (!bar || !bar->topItem()) return nullptr;
    // Layout runs before the bar is asked for its buttons, whose views are then checked for being
    // in a window.
    bar->layoutIfNeeded();
    if (auto back = bar->backButton(); back && back->window() && !back->isHidden()) return back;
    auto left = bar->topItem()->leftBarButtonItems();
    if (left.empty()) return nullptr;
    auto view = bar->viewForBarButtonItem(left.front());
    return view && view->window() && ViewInfo::isVisible(*view) ? view : nullptr;
}

bool makeFolder(const std::string& path) {
    if (path.empty()) return true;
    struct stat st {};
    // Something already at the path decides the answer: a folder is fine, a file with that name is
    // a failure.
    if (::stat(path.c_str(), &st) == 0) return S_ISDIR(st.st_mode);
    size_t slash = path.find_last_of('/');
    // Makes the parents first: for a/b/c it makes a, then a/b, then c. A slash at the start is not
    // followed further, so the recursion ends at the root.
    if (slash != std::string::npos && slash > 0 && !makeFolder(path.substr(0, slash))) return false;
    // Another process may make the folder between the check and this call, which is why EEXIST is
    // accepted.
    return ::mkdir(path.c_str(), 0755) == 0 || errno == EEXIST;
}

// One file name ending in .png: no folders, so a script cannot write outside its folder.
bool safePngName(const std::string& name) {
    // Five characters is the shortest name, as in a.png.
    if (name.size() < 5 || name.find('/') != std::string::npos || name.find('\\') != std::string::npos) return false;
    // A leading dot would make a hidden file, and a zero byte would cut the name short when it
    // reaches the file system.
    if (name.front() == '.' || name.find('\0') != std::string::npos) return false;
    return name.compare(name.size() - 4, 4, ".png") == 0;
}

// Whether a finger could reach the view's centre: inside its window and inside every ancestor
// that clips (a page scrolled aside in a paging scroll view is in the tree but off screen).
bool centreOnScreen(const Ref<UIView>& view) {
    auto w = view->window();
    if (!w) return false;
    CGRect b = view->bounds();
    // A null view stands for the window here, so the centre comes out in window coordinates.
    CGPoint inWindow = view->convertPointToView({CGRectGetMidX(b), CGRectGetMidY(b)}, nullptr);
    if (!CGRectContainsPoint(w->bounds(), inWindow)) return false;
    for (auto up = view->superview(); up && up.get() != w.get(); up = up->superview()) {
        if (!up->clipsToBounds()) continue;
        // A scroll view's bounds move with its offset. One 320 wide, scrolled to its second page,
        // spans x 320 to 640, so a view centred at 160 on the first page fails here.
        if (!CGRectContainsPoint(up->bounds(), up->convertPointFromView(inWindow, nullptr))) return false;
    }
    return true;
}

// The front-most match on screen; else the front-most one (a text scrolled aside still exists).
Ref<UIView> firstShown(const std::function<bool(const UIView&)>& matches) {
    Ref<UIView> aside;
    for (auto& v : shownViewsFrontFirst()) {
        // Matches scrolled out of sight are kept as a fallback, so until and the other lookups
        // accept them too. Null means that no shown view matched.
        if (!matches(*v)) continue;
        if (centreOnScreen(v)) return v;
        if (!aside) aside = v;
    }
    return aside;
}

}  // namespace

ScriptDriver::ScriptDriver(std::string outputFolder) : folder_(std::move(outputFolder)) {}

Ref<UIView> ScriptDriver::findViewByText(const std::string& text) {
    // The whole text must be equal, capitals included; a part of it does not match.
    return firstShown([&](const UIView& v) { return ViewInfo::text(v) == text; });
}

Ref<UIView> ScriptDriver::findViewByAccessibilityId(const std::string& id) {
    return firstShown([&](const UIView& v) { return v.accessibilityIdentifier == id; });
}

bool ScriptDriver::fail(long line, const std::string& command, const std::string& why) {
    // Answers false so that a caller can return the result directly as its own failure.
    error_ = "line " + std::to_string(line) + ": " + command + ": " + why;
    return false;
}

void ScriptDriver::settle() {
    auto loop = NSRunLoop::mainRunLoop();
    // On a manual clock the loop runs until it is idle; on the real one it turns until a turn
    // answers false. Either way this asks for no time to pass, which is the task of pass.
    if (PlatformClock::isManual()) loop->runUntilIdle();
    else
        while (loop->runOnce(0)) {}
}

void ScriptDriver::pass(double seconds) {
    if (seconds <= 0) return settle();
    // The hook comes first when it is set; otherwise a manual clock is moved on and a real one is
    // waited for. Settling afterwards deals with work that this set off.
    if (letTimePass) letTimePass(seconds);
    else if (PlatformClock::isManual()) NSRunLoop::mainRunLoop()->advance(seconds);
    else NSRunLoop::mainRunLoop()->runMode(NSDefaultRunLoopMode, NSDate::dateWithTimeIntervalSinceNow(seconds));
    settle();
}

bool ScriptDriver::tapView(const Ref<UIView>& view) {
    auto w = view ? view->window() : nullptr;
    if (!w) return false;
    // Layout first, as the centre is worked out from the view's present frame.
    w->layoutIfNeeded();
    CGRect b = view->bounds();
    // The point is tapped, not the view: if another view lies over the centre, that one takes the
    // touch.
    return tapAt(w, view->convertPointToView({CGRectGetMidX(b), CGRectGetMidY(b)}, nullptr));
}

bool ScriptDriver::tapAt(const Ref<UIWindow>& w, CGPoint p) {
    // The touch keeps its view for the whole tap, so a view that removes itself on the touch
    // (a guide that goes at its last step) still took it.
    Ref<UIView> hit = w->hitTest(w->convertPointFromView(p, nullptr), nullptr);
    auto touch = make<UITouch>();
    touch->phase = UITouchPhaseBegan;
    touch->timestamp = PlatformClock::now();
    touch->setWindowLocation(p);
    w->sendEvent(eventWith(touch));
    // Read before the loop settles, because what runs there may remove the view. The touch refers
    // to it weakly; hit above keeps it alive.
    bool taken = touch->view.lock() != nullptr;
    settle();
    // A finger rests a moment before it lifts.
    pass(0.05);
    // The same touch object ends the tap, so the window can match the lift with the finger that
    // went down.
    touch->phase = UITouchPhaseEnded;
    touch->timestamp = PlatformClock::now();
    touch->setWindowLocation(p);
    w->sendEvent(eventWith(touch));
    settle();
    return taken;
}

bool ScriptDriver::pressAndDrag(const Ref<UIView>& from, const Ref<UIView>& to) {
    auto w = from ? from->window() : nullptr;
    // The touch belongs to one window, so both views must be in it.
    if (!w || !to || to->window() != w) return false;
    w->layoutIfNeeded();
    auto centre = [](const Ref<UIView>& v) {
        CGRect b = v->bounds();
        return v->convertPointToView({CGRectGetMidX(b), CGRectGetMidY(b)}, nullptr);
    };
    // Both centres are fixed before the finger goes down. Views that shift during the drag do not
    // bend its path.
    const CGPoint a = centre(from), b = centre(to);
    auto touch = make<UITouch>();
    auto send = [&](UITouchPhase phase, CGPoint p) {
        touch->phase = phase;
        touch->timestamp = PlatformClock::now();
        touch->setWindowLocation(p);
        w->sendEvent(eventWith(touch));
    };
    send(UITouchPhaseBegan, a);
    settle();
    // The finger rests before its first move, which gives a gesture that begins on a held touch
    // time to start.
    pass(kDragHoldSeconds);
    for (int i = 1; i <= kDragSteps; ++i) {
        pass(1.0 / 60);
        // A straight line in even steps: from (10, 100) to (10, 300) the finger is at (10, 200)
        // halfway. The last step lands on b exactly, where the touch then ends.
        send(UITouchPhaseMoved, {a.x + (b.x - a.x) * i / kDragSteps, a.y + (b.y - a.y) * i / kDragSteps});
    }
    send(UITouchPhaseEnded, b);
    settle();
    // True says that the touches were sent, not that a view took the drag.
    return true;
}

bool ScriptDriver::tapTabItem(const std::string& title) {
    for (auto& v : shownViewsFrontFirst()) {
        auto bar = std::dynamic_pointer_cast<UITabBar>(v);
        if (!bar) continue;
        const auto& items = bar->items();
        for (size_t i = 0; i < items.size(); ++i) {
            if (items[i]->title != title) continue;
            // The bar is told directly which item was tapped, without a touch. The front-most tab
            // bar with a matching title wins.
            bar->tapItemAtIndex(i);
            settle();
            return true;
        }
    }
    return false;
}

bool ScriptDriver::tapMenuItem(const std::string& title) {
    // An item that the menu does not take changes nothing, and the caller goes on to report the
    // failure.
    if (!UIMenuController::sharedMenuController()->userTapItem(title)) return false;
    settle();
    return true;
}

bool ScriptDriver::run(const std::string& script) {
    error_.clear();
    std::istringstream in(script);
    std::string line;
    long number = 0;
    // A section is a comment after a blank line (or at the start): its first line names it.
    bool sectionStarts = true;
    while (std::getline(in, line)) {
        ++number;
        const std::string text = trim(line);
        if (text.empty()) {
            sectionStarts = true;
        } else {
            // The hook gets the section's line, its title and the number of pictures taken so far,
            // which is also the index of the section's first picture. Further comment lines
            // directly below do not start a section.
            if (text[0] == '#' && sectionStarts && onSection) onSection(number, trim(text.substr(1)), screenshots_.size());
            sectionStarts = false;
        }
        // Stops at the first failing line; error_ still holds its reason, because clearing happens
        // at the start of the next line.
        if (!runLine(line, number)) return false;
    }
    return true;
}

// The commands: one small handler a command, looked up by the line's first word. Each reads its
// argument and acts through the driver; a failing line leaves the driver's error and answers false.
struct ScriptDriver::Commands {
    // The references point to locals of runLine, so a Line is good for the handler's call and must
    // not be kept beyond it.
    struct Line {
        long number;
        const std::string& text;  // the whole line, as errors quote it
        const std::string& command;
        const std::string& arg;  // what follows the command, trimmed
        const Ref<UIApplication>& app;
    };
    using Handler = bool (*)(ScriptDriver& d, const Line& l);
    struct Row {
        std::string_view name;
        Handler run;
    };

    // Quotes the whole line, not just the command, in the driver's error.
    static bool fail(ScriptDriver& d, const Line& l, const std::string& why) { return d.fail(l.number, l.text, why); }

    static bool tap(ScriptDriver& d, const Line& l) {
        // "tap x y": a finger at that point of the screen, on whatever the front-most window
        // shows there (a web page's link, say).
        double x = 0, y = 0;
        char rest = 0;
        if (!l.arg.empty() && l.arg[0] != '#' && l.arg[0] != '"') {
            // The last %c catches anything after the two numbers: "10 20" reads 2 values, "10 20
            // x" reads 3 and "10" reads 1, and just the first is accepted.
            if (std::sscanf(l.arg.c_str(), "%lf %lf %c", &x, &y, &rest) != 2 || !std::isfinite(x) || !std::isfinite(y))
                return fail(d, l, "expected tap \"text\", tap #id or tap x y");
            auto windows = ViewInfo::windowsByLevel();
            for (auto w = windows.rbegin(); w != windows.rend(); ++w) {
                (*w)->layoutIfNeeded();
                // A window with nothing to hit at the point lets the finger through to the next
                // one behind it.
                if (!(*w)->hitTest((*w)->convertPointFromView({x, y}, nullptr), nullptr)) continue;
                // A window that shows a view there but whose touch finds no taker ends the search;
                // the windows behind it are covered.
                if (!d.tapAt(*w, {x, y})) break;
                return true;
            }
            return fail(d, l, "no shown view takes touches there");
        }
        Ref<UIView> view;
        std::string text;
        if (!l.arg.empty() && l.arg[0] == '#') {
            if (l.arg.size() == 1) return fail(d, l, "no accessibility id after #");
            view = findViewByAccessibilityId(l.arg.substr(1));
            if (!view) return fail(d, l, "no shown view has accessibility id \"" + l.arg.substr(1) + "\"");
        } else {
            if (!unquote(l.arg, &text)) return fail(d, l, "expected tap \"text\" or tap #id");
            view = findViewByText(text);
            // The title of a tab item and then of a menu item are tried when no view shows the
            // text, so a view with the same text goes first.
            if (!view && d.tapTabItem(text)) return true;
            if (!view && d.tapMenuItem(text)) return true;
            if (!view) return fail(d, l, "no shown view shows \"" + text + "\"");
        }
        if (!d.tapView(view)) return fail(d, l, "the view is not in a window that takes touches");
        return true;
    }

    static bool drag(ScriptDriver& d, const Line& l) {
        std::string text;
        std::string target;
        if (!unquotePair(l.arg, &text, &target)) return fail(d, l, "expected drag \"text\" \"text\"");
        auto from = findViewByText(text);
        if (!from) return fail(d, l, "no shown view shows \"" + text + "\"");
        auto to = findViewByText(target);
        if (!to) return fail(d, l, "no shown view shows \"" + target + "\"");
        if (!d.pressAndDrag(from, to)) return fail(d, l, "the two views are not in one window that takes touches");
        return true;
    }

    static bool press(ScriptDriver& d, const Line& l) {
        std::string text;
        // The driver holds one finger, so a second press before release is refused and the first
        // stays as it is.
        if (d.heldTouch_) return fail(d, l, "a finger already rests (release it first)");
        if (!unquote(l.arg, &text)) return fail(d, l, "expected press \"text\"");
        auto view = findViewByText(text);
        if (!view) return fail(d, l, "no shown view shows \"" + text + "\"");
        auto w = view->window();
        if (!w) return fail(d, l, "the view is not in a window that takes touches");
        w->layoutIfNeeded();
        const CGRect b = view->bounds();
        // Kept in window coordinates: release lifts the finger at this point even if the view has
        // moved or gone since.
        d.heldPoint_ = view->convertPointToView({CGRectGetMidX(b), CGRectGetMidY(b)}, nullptr);
        auto touch = make<UITouch>();
        touch->phase = UITouchPhaseBegan;
        touch->timestamp = PlatformClock::now();
        touch->setWindowLocation(d.heldPoint_);
        // Stored before the event is sent, after the checks that can fail, so a refused press
        // leaves no finger resting.
        d.heldTouch_ = touch;
        d.heldWindow_ = w;
        w->sendEvent(eventWith(touch));
        d.settle();
        return true;
    }

    static bool release(ScriptDriver& d, const Line& l) {
        if (!l.arg.empty()) return fail(d, l, "release takes no argument");
        // press stores a UITouch here, which is what makes the static cast valid.
        auto touch = std::static_pointer_cast<UITouch>(d.heldTouch_);
        // The driver lets go of the touch before the checks below, so a release that fails because
        // its window has gone does not block the next press.
        d.heldTouch_.reset();
        // The window is held weakly; a resting finger does not keep a closed window alive.
        auto w = d.heldWindow_.lock();
        if (!touch) return fail(d, l, "no finger rests (press first)");
        if (!w) return fail(d, l, "the window under the finger has gone");
        touch->phase = UITouchPhaseEnded;
        touch->timestamp = PlatformClock::now();
        touch->setWindowLocation(d.heldPoint_);
        w->sendEvent(eventWith(touch));
        d.settle();
        return true;
    }

    static bool type(ScriptDriver& d, const Line& l) {
        std::string text;
        if (!unquote(l.arg, &text)) return fail(d, l, "expected type \"text\"");
        // The target is looked up once and held for the whole text. If a handler moves the first
        // responder while typing, the remaining characters still go to this input.
        auto target = typingTarget();
        auto* input = target ? dynamic_cast<UITextInput*>(target.get()) : nullptr;
        if (!input) return fail(d, l, "no text input is first responder (tap a field first)");
        // One character at a time, as the keyboard sends them.
        for (size_t i = 0; i < text.size();) {
            unsigned char c = text[i];
            // The lead byte tells how long a UTF-8 character is: 0xC3 shifted by 5 gives 6, so two
            // bytes; 0xE4 by 4 gives 14, three; 0xF0 by 3 gives 30, four. Anything else counts as
            // one byte, so the loop moves on even over a stray byte. Splitting a character would
            // hand the input broken text.
            size_t n = c < 0x80 ? 1 : (c >> 5) == 6 ? 2 : (c >> 4) == 14 ? 3 : (c >> 3) == 30 ? 4 : 1;
            input->insertText(text.substr(i, n));
            i += n;
        }
        d.settle();
        return true;
    }

    static bool back(ScriptDriver& d, const Line& l) {
        if (!l.arg.empty()) return fail(d, l, "back takes no argument");
        auto top = visibleController();
        auto nav = top ? top->navigationController() : nullptr;
        // A screen that draws its own bar shows its back button there: tapping it runs the
        // screen's own back action (a web page going back in its history, say).
        if (auto own = ownBackButton(top)) {
            // A bar drawn by the screen itself goes before the navigation controller's bar.
            d.tapView(own);
            d.settle();
            // Waits out the transition so that the next line finds the new screen in place.
            d.pass(UIViewController::kTransitionDuration);
            return true;
        }
        // Without a navigation controller there is no item to press, and the line fails below
        // unless a bar of the screen's own was found above.
        auto item = nav ? top->navigationItem() : nullptr;
        auto backButton = nav && !nav->isNavigationBarHidden() ? nav->navigationBar()->backButton() : nullptr;
        // The bar's back button is tapped like a finger would; a custom left item standing in
        // for it is pressed.
        if (backButton && backButton->window()) d.tapView(backButton);
        else if (item && item->leftBarButtonItem() && !item->leftItemsSupplementBackButton) item->leftBarButtonItem()->press();
        else if (nav && nav->viewControllers().size() > 1) nav->popViewControllerAnimated(true);
        else return fail(d, l, "nothing to go back from (no navigation controller with a screen below)");
        d.settle();
        d.pass(UIViewController::kTransitionDuration);
        return true;
    }

    static bool dismiss(ScriptDriver& d, const Line& l) {
        if (!l.arg.empty()) return fail(d, l, "dismiss takes no argument");
        auto w = UIApplication::sharedApplication()->keyWindow();
        auto top = w ? w->topPresentedController() : nullptr;
        // With nothing presented there is nothing to do, and the line still succeeds, so a script
        // may use it to clean up.
        if (top && top->presentingViewController()) top->dismissViewControllerAnimated(true);
        d.settle();
        d.pass(UIViewController::kTransitionDuration);
        return true;
    }

    static bool pick(ScriptDriver& d, const Line& l) {
        std::string text;
        // The multiple-photo picker takes several names on a line (`pick "a.jpg" "b.jpg"`) and
        // finishes when it holds as many as it allows or on `pick done`.
        auto several = MultiplePhotoPickerController::presentedPicker();
        // Finishing by hand belongs to the picker of several photos. Without that picker "done" is
        // read as a file name and refused for its missing quotes.
        if (several && l.arg == "done") {
            several->finish();
            d.settle();
            d.pass(UIViewController::kTransitionDuration);
            return true;
        }
        std::vector<std::string> names;
        for (size_t at = 0; at < l.arg.size();) {
            // Takes one quoted name at a time: for "a.jpg" "b.jpg" the first ends at index 6 and
            // the next begins at 8.
            size_t close = l.arg.find('"', at + 1);
            if (l.arg[at] != '"' || close == std::string::npos || !unquote(l.arg.substr(at, close - at + 1), &text))
                return fail(d, l, "expected pick \"file.jpg\"");
            names.push_back(text);
            at = l.arg.find_first_not_of(' ', close + 1);
            if (at == std::string::npos) break;
        }
        auto picker = UIImagePickerController::presentedPicker();
        if (!picker && !several) return fail(d, l, "no image picker is shown");
        // At least one name is needed, and the single-photo picker takes exactly one.
        if (names.empty() || (!several && names.size() > 1)) return fail(d, l, "expected pick \"file.jpg\"");
        for (const auto& name : names) {
            // A bare name is a photo of the library's albums when one has it.
            std::string path = name, why;
            std::string inLibrary = PhotoLibraryFiles::folder() + "/" + PhotoLibraryFiles::kSavedPhotosAlbum + "/" + name;
            // An absolute path, or a name the album does not have, goes to the picker unchanged.
            if (!name.empty() && name[0] != '/' && std::filesystem::is_regular_file(inLibrary)) path = inLibrary;
            // The first name the picker refuses ends the line with the picker's own reason; names
            // before it have already been picked.
            if (several ? !several->pickFile(path, &why) : !picker->pickFile(path, &why)) return fail(d, l, why);
        }
        d.settle();
        d.pass(UIViewController::kTransitionDuration);
        return true;
    }

    static bool camera(ScriptDriver& d, const Line& l) {
        std::string text;
        if (!unquote(l.arg, &text) || text.empty()) return fail(d, l, "expected camera \"picture.png\"");
        if (!AVCaptureDevice::showImageFile(text)) return fail(d, l, "\"" + text + "\" is no picture file");
        d.settle();
        return true;
    }

    static bool wait(ScriptDriver& d, const Line& l) {
        char* end = nullptr;
        double seconds = std::strtod(l.arg.c_str(), &end);
        // Written as !(seconds >= 0) so that NaN is refused too, as every comparison with it is
        // false. The limit of a day also keeps out infinity.
        if (l.arg.empty() || *end != '\0' || !(seconds >= 0) || seconds > 86400) return fail(d, l, "expected wait <seconds>");
        d.pass(seconds);
        return true;
    }

    static bool scroll(ScriptDriver& d, const Line& l) {
        // "scroll #id y": that scroll view to an absolute offset; "scroll dy": the screen's list by dy.
        if (!l.arg.empty() && l.arg[0] == '#') {
            // For "#list 200" the gap is at index 5, which gives the id "list" and the value
            // "200".
            size_t gap = l.arg.find_first_of(" \t");
            if (l.arg.size() < 2 || gap == std::string::npos) return fail(d, l, "expected scroll #id offset");
            auto scroll = std::dynamic_pointer_cast<UIScrollView>(findViewByAccessibilityId(l.arg.substr(1, gap - 1)));
            if (!scroll) return fail(d, l, "no shown scroll view has accessibility id \"" + l.arg.substr(1, gap - 1) + "\"");
            char* end = nullptr;
            std::string value = trim(l.arg.substr(gap));
            double y = std::strtod(value.c_str(), &end);
            if (value.empty() || *end) return fail(d, l, "the offset is no number");
            // The offset is set as given, without the limits that the relative form applies, and
            // the horizontal offset is kept.
            scroll->setContentOffset({scroll->contentOffset().x, y});
            d.settle();
            return true;
        }
        char* end = nullptr;
        double dy = std::strtod(l.arg.c_str(), &end);
        if (l.arg.empty() || *end != '\0' || !std::isfinite(dy)) return fail(d, l, "expected scroll <points>");
        // The largest shown scroll view that scrolls: the screen's list.
        Ref<UIScrollView> list;
        for (auto& v : shownViewsFrontFirst()) {
            auto sv = std::dynamic_pointer_cast<UIScrollView>(v);
            if (!sv || !sv->scrollEnabled) continue;
            CGSize a = sv->bounds().size, b = list ? list->bounds().size : CGSize{0, 0};
            // Compared by area and strictly, so between two of equal size the one further to the
            // front stays, and a view without area is not chosen.
            if (a.width * a.height > b.width * b.height) list = sv;
        }
        if (!list) return fail(d, l, "no shown view scrolls");
        UIEdgeInsets inset = list->contentInset();
        double top = -inset.top;
        // With content 1000 high in a view of 600 and insets of 64 and 50, the offset runs from
        // -64 to 450; from 400, a scroll by 100 ends at 450. Content shorter than the view makes
        // both limits equal, so the list rests at its top.
        double bottom = std::max(top, list->contentSize().height - list->bounds().size.height + inset.bottom);
        double y = std::clamp(list->contentOffset().y + dy, top, bottom);
        list->setContentOffset({list->contentOffset().x, y});
        d.settle();
        return true;
    }

    static bool until(ScriptDriver& d, const Line& l) {
        std::string text;
        const bool byId = l.arg.size() > 1 && l.arg[0] == '#';
        if (byId) text = l.arg.substr(1);
        else if (!unquote(l.arg, &text)) return fail(d, l, "expected until \"text\" or until #id");
        auto shown = [&] { return byId ? findViewByAccessibilityId(text) : findViewByText(text); };
        double waited = 0;
        d.settle();
        while (!shown()) {
            // Checked after looking, so there is a last look once the limit is reached: a limit of
            // 1 with steps of 0.25 looks five times. waited adds up the steps asked for and does
            // not read the clock.
            if (waited >= d.untilLimit) {
                char buf[32];
                // %g prints a limit of 10 as "10", without trailing zeros.
                std::snprintf(buf, sizeof buf, "%g", d.untilLimit);
                return fail(d, l, (byId ? l.arg : "\"" + text + "\"") + " not shown after " + buf + " s");
            }
            d.pass(d.untilStep);
            waited += d.untilStep;
        }
        return true;
    }

    static bool screenshot(ScriptDriver& d, const Line& l) {
        if (!safePngName(l.arg)) return fail(d, l, "expected screenshot <name>.png (a file name, no folders)");
        if (!makeFolder(d.folder_)) return fail(d, l, "cannot make the folder " + d.folder_);
        d.settle();
        std::string path = d.folder_.empty() ? l.arg : d.folder_ + "/" + l.arg;
        // A copy of the counts before drawing. The difference afterwards is what this picture
        // added, so placeholders drawn earlier by others are not counted.
        auto before = CairoDrawing::placeholdersDrawn();
        // The picture and its file are the driver's, no work of the client's.
        RunLoopStallRecord::Pause harness;
        if (!ViewRenderer::writePNG(ViewRenderer::renderScreen(), path)) return fail(d, l, "cannot write " + path);
        for (auto& [name, count] : CairoDrawing::placeholdersDrawn())
            if (long added = count - before[name]; added > 0) d.placeholders_[name] += added;
        // Listed once the file is in place, so the list and the hook name pictures that were
        // written.
        d.screenshots_.push_back(path);
        if (d.onScreenshot) d.onScreenshot(path);
        return true;
    }

    static bool dump(ScriptDriver& d, const Line& l) {
        if (!l.arg.empty()) return fail(d, l, "dump takes no argument");
        d.settle();
        RunLoopStallRecord::Pause harness;
        // Kept in the driver as well as printed, whether or not an output hook is set.
        d.lastDump_ = ScreenDump::dumpScreen();
        if (d.output) d.output(d.lastDump_);
        else std::cout << d.lastDump_ << std::flush;
        return true;
    }

    static bool open(ScriptDriver& d, const Line& l) {
        std::string text;
        if (!unquote(l.arg, &text) || text.empty()) return fail(d, l, "expected open \"url\"");
        bool handled = l.app->deliverOpenURL(text);
        d.settle();
        if (!handled) return fail(d, l, "the application did not handle the URL");
        return true;
    }

    // The name, then an optional JSON object of what a caller would hand the screen.
    static bool screen(ScriptDriver& d, const Line& l) {
        std::string text, arguments;
        // The whole argument is tried as a quoted name first, so a name that contains " {" still
        // works. Otherwise "Order" {"id":5} is split at index 7 into the name and the object.
        if (size_t brace = l.arg.find(" {"); !unquote(l.arg, &text) && brace != std::string::npos) {
            arguments = trim(l.arg.substr(brace));
            // With exceptions turned off, bad JSON gives a discarded value, tested below. The
            // parse is a check: the hook receives the text itself.
            Json parsed = Json::parse(arguments, nullptr, false);
            if (!unquote(trim(l.arg.substr(0, brace)), &text) || parsed.is_discarded() || !parsed.is_object())
                return fail(d, l, "expected screen \"Name\" {json object}");
        }
        // Also catches an argument that is neither quoted nor followed by an object, since text is
        // then still empty.
        if (text.empty()) return fail(d, l, "expected screen \"Name\"");
        if (!d.openScreen) return fail(d, l, "the application opens no screens by name");
        // The hook answers with the reason for a failure; an empty string means that the screen
        // was opened.
        if (std::string why = d.openScreen(text, arguments); !why.empty()) return fail(d, l, why);
        d.settle();
        return true;
    }

    static bool webOrPage(ScriptDriver& d, const Line& l) {
        std::string text;
        if (!unquote(l.arg, &text) || text.empty()) return fail(d, l, "expected " + l.command + " \"text\"");
        // The web and page rows share this handler, and the command word picks the hook.
        auto& hook = l.command == "web" ? d.openWebPage : d.runPageScript;
        if (!hook) return fail(d, l, "the application offers no web pages");
        if (std::string why = hook(text); !why.empty()) return fail(d, l, why);
        d.settle();
        return true;
    }

    static bool push(ScriptDriver& d, const Line& l) {
        Json payload = Json::parse(l.arg, nullptr, false);
        // An array or a bare value is valid JSON but no payload, so it is refused along with
        // unreadable text.
        if (payload.is_discarded() || !payload.is_object()) return fail(d, l, "expected push {json object}");
        l.app->receiveRemoteNotification(payload);
        d.settle();
        return true;
    }

    static bool locate(ScriptDriver& d, const Line& l) {
        if (l.arg == "fail") {
            LocationDevice::shared()->failToLocate(kCLErrorLocationUnknown);
            d.settle();
            return true;
        }
        double latitude = 0, longitude = 0;
        char rest = 0;
        // As in tap, %c makes trailing text an error. The range of the coordinate is checked after
        // both numbers were read.
        if (std::sscanf(l.arg.c_str(), "%lf %lf %c", &latitude, &longitude, &rest) != 2 ||
            !CLLocationCoordinate2DIsValid({latitude, longitude}))
            return fail(d, l, "expected locate <latitude> <longitude> or locate fail");
        LocationDevice::shared()->moveTo({latitude, longitude});
        d.settle();
        return true;
    }

    static bool call(ScriptDriver& d, const Line& l) {
        if (l.arg != "incoming") return fail(d, l, "expected call incoming");
        CTCallCenter::deliverCallEvent(CTCallStateIncoming);
        d.settle();
        return true;
    }

    static bool share(ScriptDriver& d, const Line& l) {
        static const std::pair<const char*, ShareResponseState> outcomes[] = {
            {"succeed", ShareResponseStateSuccess}, {"fail", ShareResponseStateFail}, {"cancel", ShareResponseStateCancel}};
        for (const auto& [word, state] : outcomes) {
            if (l.arg != word) continue;
            ShareSDK::shared()->deliverOutcome(state);
            d.settle();
            return true;
        }
        return fail(d, l, "expected share succeed, share fail or share cancel");
    }

    static bool vendorpay(ScriptDriver& d, const Line& l) {
        std::string vendor;
        std::optional<VendorPayOutcome> outcome;
        if (!parseVendorPay(l.arg, &vendor, &outcome))
            return fail(d, l,
                        "expected vendorpay wechat|alipay|unionpay paid|cancel|fail [code] [\"text\"]|lost|never|refuse "
                        "[after seconds]");
        // No outcome stands for refuse: the next request is turned down, where the other words
        // deliver a result.
        if (vendor == "wechat") {
            if (outcome) WXApi::shared()->deliverOutcome(*outcome);
            else WXApi::shared()->refuseNextRequest();
        } else if (vendor == "alipay") {
            AlipaySDK::defaultService()->deliverOutcome(*outcome);
        } else {
            if (outcome) UPPayPlugin::shared()->deliverOutcome(*outcome);
            else UPPayPlugin::shared()->refuseNextStart();
        }
        d.settle();
        return true;
    }

    static bool wechat(ScriptDriver& d, const Line& l) {
        auto state = WXApi::appStateFromWord(l.arg);
        if (!state) return fail(d, l, "expected wechat absent, wechat old or wechat installed");
        // Sets state for later requests and sends nothing, so there is no loop to settle.
        WXApi::setAppState(*state);
        return true;
    }

    static bool alipay(ScriptDriver& d, const Line& l) {
        if (l.arg != "installed" && l.arg != "absent") return fail(d, l, "expected alipay installed or alipay absent");
        AlipaySDK::setAppInstalled(l.arg == "installed");
        return true;
    }

    static bool store(ScriptDriver& d, const Line& l) {
        auto words = scriptWords(l.arg);
        // Exactly two words, the first being next; any other shape falls into the same error as an
        // unknown outcome.
        auto outcome = words.size() == 2 && words[0] == "next" ? StoreService::outcomeFromWord(words[1]) : std::nullopt;
        if (!outcome) return fail(d, l, "expected store next purchased|cancelled|invalid|notallowed|failed|deferred|interrupted");
        StoreService::shared()->deliverOutcome(*outcome);
        d.settle();
        return true;
    }

    static bool lifecycle(ScriptDriver& d, const Line& l) {
        if (!l.arg.empty()) return fail(d, l, l.command + " takes no argument");
        // The table sends just background and foreground here, so whatever is not background means
        // foreground.
        if (l.command == "background") l.app->enterBackground();
        else l.app->enterForeground();
        d.settle();
        return true;
    }

    static bool rotate(ScriptDriver& d, const Line& l) {
        if (!l.arg.empty()) return fail(d, l, "rotate takes no argument");
        auto device = UIDevice::currentDevice();
        // Every orientation except the two landscape ones counts as portrait, so an unknown or
        // flat device turns to landscape first. Two rotations in a row end in portrait.
        bool portrait = device->orientation() != UIDeviceOrientationLandscapeLeft &&
                        device->orientation() != UIDeviceOrientationLandscapeRight;
        // The interface follows when the shown screen allows it.
        device->setOrientation(portrait ? UIDeviceOrientationLandscapeLeft : UIDeviceOrientationPortrait);
        d.settle();
        return true;
    }

    // A new command needs its handler above, a row here and a new count in the assertion below.
    // Names must be unique, as the lookup takes the first match.
    static constexpr Row kRows[] = {
        {"tap", &tap},
        {"drag", &drag},
        {"press", &press},
        {"release", &release},
        {"type", &type},
        {"back", &back},
        {"dismiss", &dismiss},
        {"pick", &pick},
        {"camera", &camera},
        {"wait", &wait},
        {"scroll", &scroll},
        {"until", &until},
        {"screenshot", &screenshot},
        {"dump", &dump},
        {"open", &open},
        {"web", &webOrPage},
        {"page", &webOrPage},
        {"screen", &screen},
        {"push", &push},
        {"locate", &locate},
        {"call", &call},
        {"share", &share},
        {"vendorpay", &vendorpay},
        {"wechat", &wechat},
        {"alipay", &alipay},
        {"store", &store},
        {"background", &lifecycle},
        {"foreground", &lifecycle},
        {"rotate", &rotate},
    };
    static_assert(std::size(kRows) == 29, "the driver knows its 29 commands");
};

bool ScriptDriver::runLine(const std::string& raw, long number) {
    error_.clear();
    const std::string line = trim(raw);
    // Blank lines and comments succeed without reaching a command, and with error_ already
    // cleared.
    if (line.empty() || line[0] == '#') return true;
    const size_t space = line.find_first_of(" \t");
    // For tap "OK" the gap is at index 3. Without a gap the whole line is the command and the
    // argument is empty.
    const std::string command = line.substr(0, space);
    const std::string arg = space == std::string::npos ? "" : trim(line.substr(space));
    // Held here for the length of the call, as the handler gets it by reference.
    const auto app = UIApplication::sharedApplication();
    // What a command does on the main thread between its visits to the loop (a touch and the
    // handlers it runs) is a turn of the client's, as a touch from the screen would be.
    if (RunLoopStallRecord::enabled()) RunLoopStallRecord::setStep("line " + std::to_string(number) + ": " + line);
    // Lives until this function returns, so the handler's whole run falls inside the one turn.
    RunLoopStallRecord::EventScope commandTurn("driver " + command);
    for (const auto& row : Commands::kRows)
        if (row.name == command) return row.run(*this, {number, line, command, arg, app});
    return fail(number, line, "unknown command \"" + command + "\"");
}
