#pragma once
// Walks the screens from a small line-based script, one command a line ('#' starts a
// comment):
//   tap "text"          tap the front-most shown view showing the text (exact), or a tab,
//                       or an item of the shown edit menu
//   tap #id             tap the shown view with that accessibility identifier
//   tap 187 300         tap that point of the screen (points), whatever shows there
//   drag "a" "b"        a finger rests on the view showing "a" (a long press), moves to the
//                       place of the view showing "b" and lifts there
//   press "text"        a finger comes down on the view showing the text and stays there
//                       (the clock runs on under it: `wait`, `screenshot` while it rests)
//   release             the resting finger lifts where it came down
//   type "text"         type into the first responder, one character at a time (a hidden field
//                       in a shown view takes the keys while the keyboard is up for it)
//   scroll #id -104     the shown scroll view with that accessibility identifier scrolls its
//                       content to that vertical offset, as a drag that ends there would
//   back                tap the screen's own back button (the left item of the bar the screen
//                       draws itself), so the screen's back action runs; a screen without
//                       one: the visible navigation controller's back button
//   dismiss             the front-most presented screen goes, as its close button would (none
//                       presented: nothing happens)
//   pick "file.jpg"     the shown image picker picks the file (a name of the saved-photos
//                       album, else a path)
//   camera "qr.png"     the camera now sees that picture (a path; relative to the working
//                       folder); running capture sessions read it, scanners read its codes
//   wait 0.5            let the clock run that many seconds
//   until "text"        let the clock run until the text shows (at most untilLimit seconds)
//   until #id           the same for a shown view with that accessibility identifier
//   scroll 400          move the largest shown scroll view down (up when negative) that many
//                       points, within its content
//   screenshot a.png    render the screen into the output folder
//   dump                the screen as indented text, to `output`
//   open "url"          the application is asked to open the URL
//   screen "Name"       the application shows the screen it knows by that name (pushed on
//                       the navigation stack shown); `screen "Name" {json}` hands it that
//                       object as what its caller would give it
//   push {json}         a remote notification with that payload arrives
//   locate 39.9042 116.4074   the device is now at that latitude and longitude (running
//                       location services hear it); `locate fail`: it cannot find its position
//   call incoming       a phone call comes in (the live call centres hear it)
//   share succeed       the share or sign-in that waits on another app ends: succeed, fail
//                       or cancel (with none waiting, the next one ends so)
//   vendorpay wechat paid   the payment that waits in WeChat, Alipay or UnionPay's plug-in ends
//                       (with none waiting, the next one): paid, cancel, fail [code] ["text"],
//                       lost (the user comes back by hand), never (stays away), or a UnionPay
//                       result string ("…"); `after 5` makes the answer come 5 s later;
//                       `vendorpay wechat refuse` / `unionpay refuse`: the next start is refused
//   wechat old          the WeChat app is absent, old (too old for its SDK) or installed;
//                       `alipay installed|absent`: whether the Alipay app is there
//   store next failed   the payment waiting in the store's sheet ends (else the next one):
//                       purchased, cancelled, invalid, notallowed, failed, deferred, interrupted
//   background / foreground / rotate (portrait ↔ landscape)
// A failing line stops the script; the error names the line and what was not found.
// Everything runs on the main run loop and its clock, so it serves tests (manual clock)
// and the client binary (real clock) alike.

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "platform/foundation/NSObject.h"
#include "platform/uikit/CGGeometry.h"

class UIView;
class UIWindow;

class ScriptDriver : public NSObject {
public:
    // Screenshots are written into `outputFolder` (created when missing).
    explicit ScriptDriver(std::string outputFolder);

    // Runs the script; false at the first failing line (see error()).
    bool run(const std::string& script);
    // One command; `lineNumber` is only used in the error.
    bool runLine(const std::string& line, long lineNumber = 1);

    // "line 3: tap \"登录\": no shown view shows this text"; empty after success.
    const std::string& error() const { return error_; }
    // The files written by screenshot, in order.
    const std::vector<std::string>& screenshots() const { return screenshots_; }
    // The placeholders (images with no file) drawn in those screenshots, by image name.
    const std::map<std::string, long>& placeholders() const { return placeholders_; }
    // The text of the last dump.
    const std::string& lastDump() const { return lastDump_; }

    // Where dump text goes (standard output when unset).
    std::function<void(const std::string&)> output;
    // Told as `run` enters each section of a script (a comment after a blank line): its line,
    // the comment's first line and how many screenshots were taken before it.
    std::function<void(long line, const std::string& title, size_t screenshots)> onSection;
    // Told after each screenshot is written, with its path.
    std::function<void(const std::string& path)> onScreenshot;
    // How time passes: the main run loop's clock by default (advance in tests, real time in
    // the client, where the default sleeps on the run loop).
    std::function<void(double seconds)> letTimePass;
    // `web "address"` and `page "script"`: the application opens an in-app web page, and runs
    // a script in the page shown; each answers "" or why it could not. Unset: the commands fail.
    std::function<std::string(const std::string& address)> openWebPage;
    std::function<std::string(const std::string& script)> runPageScript;
    // `screen "Name"` or `screen "Name" {json}`: the application shows a screen by name, the
    // object (its text, "" when none) standing for what a caller would hand it; "" or why not.
    // Unset: it fails.
    std::function<std::string(const std::string& name, const std::string& arguments)> openScreen;
    // The longest `until` waits, in clock seconds, and the step it looks in.
    double untilLimit = 10;
    double untilStep = 0.1;

    // Shared with tests: the front-most shown view whose text is `text`, or whose
    // accessibility identifier is `id`.
    static Ref<UIView> findViewByText(const std::string& text);
    static Ref<UIView> findViewByAccessibilityId(const std::string& id);

private:
    // The commands' handlers, in one table of the source file.
    struct Commands;
    bool fail(long line, const std::string& command, const std::string& why);
    void settle();
    void pass(double seconds);
    bool tapView(const Ref<UIView>& view);
    // A touch down and up at a point of the window (screen points); whether a view took it.
    bool tapAt(const Ref<UIWindow>& window, CGPoint point);
    static constexpr double kDragHoldSeconds = 0.6;
    static constexpr int kDragSteps = 12;
    bool pressAndDrag(const Ref<UIView>& from, const Ref<UIView>& to);
    // The finger of `press`, until `release`.
    Ref<NSObject> heldTouch_;
    Weak<UIWindow> heldWindow_;
    CGPoint heldPoint_{};
    // Tab bar items are not views: a tap on a title may mean one of them.
    bool tapTabItem(const std::string& title);
    // An item of the edit menu while it shows (the menu draws outside the view tree).
    bool tapMenuItem(const std::string& title);

    std::string folder_;
    std::string error_;
    std::string lastDump_;
    std::vector<std::string> screenshots_;
    std::map<std::string, long> placeholders_;
};
