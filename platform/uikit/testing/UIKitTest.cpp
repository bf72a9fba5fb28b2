/*
 * Implements the fixture that shows windows, drives the application's life cycle, finds views and
 * controllers, and plays touches on them. Searches by text, tag and identifier work on
 * visibleViews, which lists a parent before its children. Taps, long presses and drags become
 * touches passed to a window's sendEvent, and alert presses find the drawn button and tap it the
 * same way. Acts run the loop until idle, so that queued work is done before a test checks the
 * outcome. Windows shown through the fixture are held in windows_ until TearDown.
 */
#include "platform/uikit/testing/UIKitTest.h"

#include <functional>

#include "platform/uikit/text/TextMeasurer.h"
#include "platform/uikit/views/UIAppearance.h"
#include "platform/uikit/alerts/UIActionSheet.h"
#include "platform/uikit/alerts/UIAlertController.h"
#include "platform/uikit/alerts/UIAlertView.h"
#include "platform/uikit/controls/UIButton.h"
#include "platform/uikit/images/UIImage.h"
#include "platform/uikit/controllers/UINavigationController.h"
#include "platform/uikit/UIScreen.h"
#include "platform/uikit/controllers/UITabBarController.h"
#include "platform/uikit/events/UITouch.h"
#include "platform/uikit/detail/AlertPanelView.h"

namespace {
// UIKit state outside the singletons, reset around every test.
void resetUIKit() {
    UIResponder::resetFirstResponder();
    UIAlertView::resetVisibleAlerts();
    UIActionSheet::resetVisibleSheets();
    UIImage::clearCache();
    // Undoes useFixedAdvanceText, whose measurer is shared state and would otherwise carry over
    // into later tests.
    TextMeasurer::useDefault();
    UIView::setAnimationsEnabled(true);
    UIViewController::suppressAutomaticAppearance = 0;
    UIAppearance::reset();
}
// The lambda runs once, during static initialisation, and hooks the same reset in both before and
// after a test, so that a test neither inherits state nor leaves it behind.
const bool registered = [] {
    TestHooks::addSetUp(resetUIKit);
    TestHooks::addTearDown(resetUIKit);
    return true;
}();
}  // namespace

void UIKitTest::SetUp() {
    (void)registered;
    PlatformTest::SetUp();
}

void UIKitTest::TearDown() {
    // The windows let go of their controllers before the base class tears down, the reverse of
    // SetUp, where the base class comes first.
    for (auto& w : windows_) w->setRootViewController(nullptr);
    windows_.clear();
    PlatformTest::TearDown();
}

void UIKitTest::useFixedAdvanceText(double fraction) { TextMeasurer::setCurrent(make<FixedAdvanceTextMeasurer>(fraction)); }

Ref<UIWindow> UIKitTest::showWindow(const Ref<UIViewController>& root) {
    auto w = make<UIWindow>(UIScreen::mainScreen()->bounds());
    w->setRootViewController(root);
    w->makeKeyAndVisible();
    // Keeps the window alive even when the test ignores the returned reference.
    windows_.push_back(w);
    runUntilIdle();
    return w;
}

// --- life cycle

bool UIKitTest::launch(const Ref<UIApplicationDelegate>& delegate, const Json& options) {
    auto app = UIApplication::sharedApplication();
    app->adoptDelegate(delegate);
    bool ok = app->launchWithOptions(options);
    // The delegate may create its window while launching, so it is asked for it only afterwards. A
    // null delegate, or one without a window, adds nothing.
    if (auto w = delegate ? delegate->window() : nullptr) windows_.push_back(w);
    runUntilIdle();
    return ok;
}
void UIKitTest::resignActive() {
    UIApplication::sharedApplication()->resignActive();
    runUntilIdle();
}
void UIKitTest::enterBackground() {
    UIApplication::sharedApplication()->enterBackground();
    runUntilIdle();
}
void UIKitTest::enterForeground() {
    UIApplication::sharedApplication()->enterForeground();
    runUntilIdle();
}
void UIKitTest::becomeActive() {
    UIApplication::sharedApplication()->becomeActive();
    runUntilIdle();
}
void UIKitTest::terminate() {
    UIApplication::sharedApplication()->terminate();
    runUntilIdle();
}
void UIKitTest::memoryWarning() {
    UIApplication::sharedApplication()->receiveMemoryWarning();
    runUntilIdle();
}

void UIKitTest::rotate(UIDeviceOrientation orientation) {
    // The interface follows as the platform turns it.
    UIDevice::currentDevice()->setOrientation(orientation);
    runUntilIdle();
}

// --- inspect

Ref<UIWindow> UIKitTest::keyWindow() const { return UIApplication::sharedApplication()->keyWindow(); }

std::vector<Ref<UIView>> UIKitTest::visibleViews(const Ref<UIView>& root) const {
    std::vector<Ref<UIView>> out;
    Ref<UIView> start = root ? root : std::static_pointer_cast<UIView>(keyWindow());
    if (!start) return out;
    std::function<void(const Ref<UIView>&)> walk = [&](const Ref<UIView>& v) {
        // Returning here drops the whole subtree, so a shown child of a hidden parent is left out.
        // An alpha of exactly 0.01 still counts as shown.
        if (v->isHidden() || static_cast<float>(v->alpha()) < 0.01f) return;
        // Adding the view before its subviews puts whatever is drawn on top later in the list;
        // findViewByText relies on this when it searches from the end.
        out.push_back(v);
        for (auto& s : v->subviews()) walk(s);
    };
    walk(start);
    return out;
}

Ref<UIView> UIKitTest::findViewByText(const std::string& text, const Ref<UIView>& root) const {
    // The front-most match wins (the one a finger would reach): without a root, the windows
    // above the key window (alerts) come first.
    auto search = [&](const Ref<UIView>& from) -> Ref<UIView> {
        auto all = visibleViews(from);
        for (auto it = all.rbegin(); it != all.rend(); ++it)
            if ((*it)->inspectableText() == text) return *it;
        return nullptr;
    };
    // A given root limits the search to its own subtree, and other windows are not looked at.
    if (root) return search(root);
    auto key = keyWindow();
    if (!key) return nullptr;
    auto list = UIApplication::sharedApplication()->windows();
    // Only shown windows with a higher level than the key window are tried before it. Another
    // window at the key window's own level is not searched.
    for (auto it = list.rbegin(); it != list.rend(); ++it)
        if (!(*it)->isHidden() && (*it)->windowLevel > key->windowLevel)
            if (auto found = search(*it)) return found;
    return search(key);
}
Ref<UIView> UIKitTest::findViewByTag(long tag, const Ref<UIView>& root) const {
    // Unlike the search by text, this takes the first match in tree order and, without a root,
    // looks only in the key window. To find a view in an alert's window, pass a root from there.
    for (auto& v : visibleViews(root))
        if (v->tag == tag) return v;
    return nullptr;
}
Ref<UIView> UIKitTest::findViewByAccessibilityId(const std::string& id, const Ref<UIView>& root) const {
    for (auto& v : visibleViews(root))
        if (v->accessibilityIdentifier == id) return v;
    return nullptr;
}

Ref<UIViewController> UIKitTest::visibleController() const {
    auto w = keyWindow();
    if (!w) return nullptr;
    Ref<UIViewController> c = w->topPresentedController();
    // Goes down one container at a time: a selected tab holding a navigation controller takes two
    // turns to reach the screen on top. A container with nothing inside ends the loop and is
    // itself the answer.
    for (;;) {
        if (auto nav = cast<UINavigationController>(c); nav && nav->topViewController()) {
            c = nav->topViewController();
        } else if (auto tab = cast<UITabBarController>(c); tab && tab->selectedViewController()) {
            c = tab->selectedViewController();
        } else {
            break;
        }
    }
    return c;
}
std::string UIKitTest::visibleControllerClassName() const {
    auto c = visibleController();
    return c ? c->className() : "";
}
Ref<UINavigationController> UIKitTest::visibleNavigationController() const {
    auto c = visibleController();
    return c ? c->navigationController() : nullptr;
}
std::vector<std::string> UIKitTest::navigationStackClassNames() const {
    std::vector<std::string> out;
    if (auto nav = visibleNavigationController())
        for (auto& c : nav->viewControllers()) out.push_back(c->className());
    return out;
}
std::vector<Ref<UIViewController>> UIKitTest::presentedControllers() const {
    std::vector<Ref<UIViewController>> out;
    auto w = keyWindow();
    if (!w) return out;
    for (auto c = w->rootViewController(); c;) {
        auto p = c->presentedViewController();
        // A controller that names itself as its presented one would otherwise keep this loop
        // running for ever.
        if (!p || p == c) break;
        out.push_back(p);
        c = p;
    }
    return out;
}
std::vector<Ref<UIAlertView>> UIKitTest::shownAlerts() const { return UIAlertView::visibleAlerts(); }
std::vector<Ref<UIActionSheet>> UIKitTest::shownActionSheets() const { return UIActionSheet::visibleSheets(); }
Ref<UIAlertController> UIKitTest::shownAlertController() const {
    auto list = presentedControllers();
    // The chain is listed bottom first, so walking it backwards finds the topmost alert
    // controller.
    for (auto it = list.rbegin(); it != list.rend(); ++it)
        if (auto a = cast<UIAlertController>(*it)) return a;
    return nullptr;
}
std::vector<UIKitTest::WindowInfo> UIKitTest::windows() const {
    std::vector<WindowInfo> out;
    auto key = keyWindow();
    for (auto& w : UIApplication::sharedApplication()->windows()) out.push_back({w, w->windowLevel, w == key});
    return out;
}

// --- act

namespace {
// Wraps the touch in a new event stamped with the test clock. Callers reuse one UITouch for the
// whole gesture and change its phase, so its view and identity last from touch-down to release.
Ref<UIEvent> eventWith(const Ref<UITouch>& t) {
    auto e = make<UIEvent>();
    e->timestamp = PlatformClock::now();
    e->setTouches({t});
    return e;
}
// The shown window a point falls in, front-most level first.
Ref<UIWindow> windowAt(CGPoint p) {
    auto list = UIApplication::sharedApplication()->windows();
    // A window counts only when its hit test finds a view at the point, so a touch on a part that
    // takes none falls through to the window behind. The point is converted first, as hitTest
    // expects the window's own coordinates.
    for (auto it = list.rbegin(); it != list.rend(); ++it)
        if ((*it)->hitTest((*it)->convertPointFromView(p, nullptr), nullptr)) return *it;
    return nullptr;
}
}  // namespace

Ref<UIView> UIKitTest::tapAt(CGPoint p, const Ref<UIWindow>& window) {
    auto w = window ? window : windowAt(p);
    if (!w) return nullptr;
    // Applies pending layout first, since hit testing against old frames could pick the wrong
    // view.
    w->layoutIfNeeded();
    auto t = make<UITouch>();
    t->phase = UITouchPhaseBegan;
    t->timestamp = PlatformClock::now();
    t->setWindowLocation(p);
    w->sendEvent(eventWith(t));
    // Read while the finger is still down, because handling the release may remove the view. The
    // strong reference keeps it alive to be returned.
    auto target = t->view.lock();
    runUntilIdle();
    // Holds the touch for a moment on the test clock, well under the 0.6 seconds longPress uses by
    // default.
    advance(0.05);
    t->phase = UITouchPhaseEnded;
    t->timestamp = PlatformClock::now();
    t->setWindowLocation(p);
    w->sendEvent(eventWith(t));
    runUntilIdle();
    return target;
}

Ref<UIView> UIKitTest::tap(const Ref<UIView>& view) {
    if (!view || !view->window()) return nullptr;
    auto w = view->window();
    w->layoutIfNeeded();
    CGRect b = view->bounds();
    // The tap is sent to a point, not to the view itself, so a view covering the centre takes the
    // touch and is the one returned.
    CGPoint centre = view->convertPointToView({CGRectGetMidX(b), CGRectGetMidY(b)}, nullptr);
    return tapAt(centre, w);
}

bool UIKitTest::tapText(const std::string& text) {
    auto v = findViewByText(text);
    if (!v) return false;
    // True means that some view took the touch, which may be one other than the view showing the
    // text, such as a parent or a cover.
    return tap(v) != nullptr;
}

void UIKitTest::longPress(const Ref<UIView>& view, double seconds) {
    if (!view || !view->window()) return;
    auto w = view->window();
    CGRect b = view->bounds();
    CGPoint p = view->convertPointToView({CGRectGetMidX(b), CGRectGetMidY(b)}, nullptr);
    auto t = make<UITouch>();
    t->phase = UITouchPhaseBegan;
    t->setWindowLocation(p);
    w->sendEvent(eventWith(t));
    // The finger stays at one point while the clock moves, which lets a long-press timer fire
    // before the release.
    advance(seconds);
    t->phase = UITouchPhaseEnded;
    t->setWindowLocation(p);
    w->sendEvent(eventWith(t));
    runUntilIdle();
}

void UIKitTest::drag(CGPoint from, CGPoint to, int steps, double stepSeconds, const Ref<UIWindow>& window) {
    touchAndMove(from, to, 0, steps, stepSeconds, window);
}

void UIKitTest::longPressDrag(CGPoint from, CGPoint to, double holdSeconds, int steps, double stepSeconds) {
    touchAndMove(from, to, holdSeconds, steps, stepSeconds, nullptr);
}

void UIKitTest::touchAndMove(CGPoint from, CGPoint to, double holdSeconds, int steps, double stepSeconds,
                             const Ref<UIWindow>& window) {
    // Without a window this uses the key window, while tapAt looks for the window under the point.
    // To drag in an alert's window, pass that window.
    auto w = window ? window : keyWindow();
    if (!w) return;
    w->layoutIfNeeded();
    auto t = make<UITouch>();
    t->phase = UITouchPhaseBegan;
    t->setWindowLocation(from);
    w->sendEvent(eventWith(t));
    // In tracking mode, timers scheduled only for the default mode wait, as they do under a real
    // finger. The push must be matched by the pop after the moves.
    NSRunLoop::mainRunLoop()->pushMode(UITrackingRunLoopMode);
    if (holdSeconds > 0) advance(holdSeconds);
    for (int i = 1; i <= steps; ++i) {
        advance(stepSeconds);
        t->phase = UITouchPhaseMoved;
        // Points are worked out from the start rather than from the last move, so rounding does
        // not add up: 0 to 100 in 10 steps gives 10, 20 and so on to 100. With no steps the touch
        // ends where it began.
        t->setWindowLocation({from.x + (to.x - from.x) * i / steps, from.y + (to.y - from.y) * i / steps});
        w->sendEvent(eventWith(t));
    }
    // Popped before the release is sent, so that what the release sets off runs in the earlier
    // mode.
    NSRunLoop::mainRunLoop()->popMode();
    t->phase = UITouchPhaseEnded;
    w->sendEvent(eventWith(t));
    runUntilIdle();
}

void UIKitTest::swipeBack() {
    auto w = keyWindow();
    if (!w) return;
    CGFloat width = w->bounds().size.width;
    // Starts 5 points from the left edge, where the back swipe begins, and crosses most of the
    // width: in a window 320 wide it goes from 5 to 256 in 0.2 seconds.
    drag({5, 300}, {width * 0.8, 300}, 10, 0.02, w);
    // The release may start a timed transition, so the clock is moved on by its length before the
    // test looks at the stack.
    advance(UIViewController::kTransitionDuration);
}

// Searches the alert's visible views for its panel, so a null alert, or one that is not drawn at
// present, gives nil.
Ref<UIView> UIKitTest::alertButton(const Ref<UIView>& alert, long index) const {
    // The drawn panel of the alert, sheet or alert controller's view.
    for (auto& v : alert ? visibleViews(alert) : std::vector<Ref<UIView>>{})
        if (auto panel = cast<AlertPanelView>(v)) return panel->buttonAtIndex(index);
    return nullptr;
}

namespace {
// The alert a finger reaches: the newest alert view, else the alert controller shown.
struct FrontAlert {
    Ref<UIView> view;
    std::vector<std::string> titles;
};
// Titles are gathered in button order, so a title's position is the index to pass to alertButton.
// With nothing shown, the view is null and the titles are empty.
FrontAlert frontAlert(const std::vector<Ref<UIAlertView>>& alerts, const Ref<UIAlertController>& controller) {
    FrontAlert front;
    if (!alerts.empty()) {
        auto a = alerts.back();
        front.view = a;
        for (long i = 0; i < a->numberOfButtons(); ++i) front.titles.push_back(a->buttonTitleAtIndex(i));
    } else if (controller) {
        front.view = controller->view();
        for (auto& action : controller->actions()) front.titles.push_back(action->title);
    }
    return front;
}
}  // namespace

void UIKitTest::pressAlertButton(long index) {
    auto front = frontAlert(shownAlerts(), shownAlertController());
    if (auto button = alertButton(front.view, index)) tap(button);
    runUntilIdle();
}

bool UIKitTest::pressAlertButton(const std::string& title) {
    auto front = frontAlert(shownAlerts(), shownAlertController());
    bool pressed = false;
    for (long i = 0; i < static_cast<long>(front.titles.size()); ++i)
        if (front.titles[i] == title) {
            // Only the first button with this title is tried. The result stays false when that
            // button is not drawn or no view took the touch.
            if (auto button = alertButton(front.view, i)) pressed = tap(button) != nullptr;
            break;
        }
    runUntilIdle();
    return pressed;
}

void UIKitTest::pressActionSheetButton(long index) {
    auto sheets = shownActionSheets();
    Ref<UIView> sheet = sheets.empty() ? nullptr : std::static_pointer_cast<UIView>(sheets.back());
    // Falls back to an alert controller only if it has the sheet style, so one shown as a plain
    // alert is not pressed by mistake.
    if (!sheet)
        if (auto a = shownAlertController(); a && a->preferredStyle == UIAlertControllerStyleActionSheet) sheet = a->view();
    if (auto button = alertButton(sheet, index)) tap(button);
    runUntilIdle();
}

void UIKitTest::tapBack() {
    if (auto nav = visibleNavigationController()) {
        auto top = nav->topViewController();
        auto item = top ? top->navigationItem() : nullptr;
        // A custom left item replaces the back button: press it instead.
        if (item && item->leftBarButtonItem() && !item->leftItemsSupplementBackButton) item->leftBarButtonItem()->press();
        else if (nav->navigationBar()->showsBackButton()) nav->popViewControllerAnimated(true);
    }
    runUntilIdle();
    // The pop is animated, so the clock runs for the transition's length; this happens even when
    // there was nothing to press.
    advance(UIViewController::kTransitionDuration);
}

void UIKitTest::layout() {
    if (auto w = keyWindow()) w->layoutIfNeeded();
}
