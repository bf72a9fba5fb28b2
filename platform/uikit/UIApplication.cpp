/*
 * Runs the application object as a state machine over inactive, active and background: a step
 * stores the new state, calls the delegate and then posts the matching notification. Windows are
 * held weakly in the order they were shown, and when the key window hides, its successor is picked
 * from that list. URLs travel two ways: incoming ones go to the delegate, outgoing ones through a
 * table of handlers keyed by scheme. Background tasks rely on the time recorded on entering the
 * background, which sets when their expiry timer fires. UIApplicationMain must attach the delegate
 * before launching, or the delegate misses the launch callbacks.
 */
#include "platform/uikit/UIApplication.h"

#include <algorithm>

#include "platform/foundation/NSNotificationCenter.h"
#include "platform/foundation/threads/NSRunLoop.h"
#include "platform/foundation/time/PlatformClock.h"
#include "platform/uikit/UIScreen.h"
#include "platform/uikit/UIWindow.h"

Ref<UIApplication> UIApplication::sharedApplication() { return Singletons::shared<UIApplication>(); }

UIApplication::~UIApplication() = default;

// The public delegate field is weak, so the strong reference stored beside it is what keeps the
// delegate alive after the caller lets go. Adopting another delegate releases the previous one.
void UIApplication::adoptDelegate(const Ref<UIApplicationDelegate>& d) {
    ownedDelegate_ = d;
    delegate = d;
}

void UIApplication::post(const char* name) { NSNotificationCenter::defaultCenter()->postNotificationName(name, self()); }

bool UIApplication::launchWithOptions(const Json& options) {
    // A repeated launch returns false, the same answer as a launch the delegate refused. The flag
    // is set before any callback, so a nested call from the delegate also stops here.
    if (launched_) return false;
    launched_ = true;
    auto me = self<UIApplication>();
    state_ = UIApplicationStateInactive;
    Json opts = options.is_object() ? options : Json::object();
    bool accepted = true;
    if (auto d = currentDelegate()) {
        accepted = d->application_willFinishLaunchingWithOptions(me, opts);
        // The call stands left of && so that didFinish still runs when willFinish returned false;
        // either refusal makes the result false.
        accepted = d->application_didFinishLaunchingWithOptions(me, opts) && accepted;
    }
    post(UIApplicationDidFinishLaunchingNotification);
    // A launch for a URL hands it over once launching accepted it.
    std::string url = jsonString(opts, UIApplicationLaunchOptionsURLKey);
    if (accepted && !url.empty())
        deliverOpenURL(url, jsonString(opts, UIApplicationLaunchOptionsSourceApplicationKey),
                       jsonValue(opts, UIApplicationLaunchOptionsAnnotationKey));
    // A refused launch still becomes active; refusal only holds back the URL and changes the
    // return value.
    becomeActive();
    return accepted;
}

void UIApplication::resignActive() {
    if (state_ != UIApplicationStateActive) return;
    state_ = UIApplicationStateInactive;
    if (auto d = currentDelegate()) d->applicationWillResignActive(self<UIApplication>());
    post(UIApplicationWillResignActiveNotification);
}

void UIApplication::enterBackground() {
    if (state_ == UIApplicationStateBackground) return;
    // An active application first goes through inactive, so the delegate hears will-resign-active
    // before did-enter-background. From inactive this call does nothing.
    resignActive();
    state_ = UIApplicationStateBackground;
    // Set before the delegate is called, because a task begun inside that callback computes its
    // remaining time from this value.
    backgroundSince_ = PlatformClock::now();
    if (auto d = currentDelegate()) d->applicationDidEnterBackground(self<UIApplication>());
    post(UIApplicationDidEnterBackgroundNotification);
    scheduleBackgroundExpiry();
}

bool UIApplication::willEnterForeground() {
    if (state_ != UIApplicationStateBackground) return false;
    state_ = UIApplicationStateInactive;
    if (auto d = currentDelegate()) d->applicationWillEnterForeground(self<UIApplication>());
    post(UIApplicationWillEnterForegroundNotification);
    return true;
}

void UIApplication::enterForeground() {
    if (willEnterForeground()) becomeActive();
}

void UIApplication::returnFromOtherApplication(const std::optional<std::string>& url, const std::string& source) {
    // The result is ignored on purpose of the flow: an application that was merely inactive skips
    // this step but still gets its URL and becomes active. Coming from the background, the URL
    // arrives while the state is inactive.
    willEnterForeground();
    if (url) deliverOpenURL(*url, source);
    becomeActive();
}

void UIApplication::becomeActive() {
    if (state_ == UIApplicationStateActive) return;
    // The detour sets the state to inactive, sends will-enter-foreground and then calls back here,
    // where the activation below completes.
    if (state_ == UIApplicationStateBackground) return enterForeground();
    state_ = UIApplicationStateActive;
    if (auto d = currentDelegate()) d->applicationDidBecomeActive(self<UIApplication>());
    post(UIApplicationDidBecomeActiveNotification);
}

void UIApplication::terminate() {
    if (auto d = currentDelegate()) d->applicationWillTerminate(self<UIApplication>());
    post(UIApplicationWillTerminateNotification);
}

void UIApplication::receiveMemoryWarning() {
    auto me = self<UIApplication>();
    if (auto d = currentDelegate()) d->applicationDidReceiveMemoryWarning(me);
    post(UIApplicationDidReceiveMemoryWarningNotification);
    // Every controller in a shown window hears it.
    std::function<void(const Ref<UIViewController>&)> tell = [&](const Ref<UIViewController>& c) {
        if (!c) return;
        // The walk goes depth first: the controller itself, then its children, then what it
        // presents. The lambda is held in a std::function so that it can call itself.
        c->didReceiveMemoryWarning();
        for (auto& child : c->childViewControllers()) tell(child);
        // A presented controller is followed only from the one it names as its presenter, so it is
        // not told again if another controller also reports it.
        if (auto p = c->presentedViewController(); p && p->presentingViewController() == c) tell(p);
    };
    for (auto& w : windows()) tell(w->rootViewController());
}

void UIApplication::receiveRemoteNotification(const Json& userInfo) {
    auto d = currentDelegate();
    if (!d) return;
    auto me = self<UIApplication>();
    // The fetch form is asked first and the plain form only when it returns false. The completion
    // handler is empty, so the fetch result is dropped.
    if (!d->application_didReceiveRemoteNotification_fetchCompletionHandler(me, userInfo, [](UIBackgroundFetchResult) {}))
        d->application_didReceiveRemoteNotification(me, userInfo);
}

void UIApplication::cancelLocalNotification(const Json& notification) {
    // Matching is by JSON value, not identity, and each list is searched separately, so one call
    // can remove an entry from both.
    for (auto* list : {&scheduledLocal_, &deliveredLocal_})
        if (auto found = std::find(list->begin(), list->end(), notification); found != list->end()) list->erase(found);
}

void UIApplication::receiveLocalNotification(const Json& notification) {
    if (auto found = std::find(scheduledLocal_.begin(), scheduledLocal_.end(), notification); found != scheduledLocal_.end())
        scheduledLocal_.erase(found);
    // The move to the delivered list comes before the delegate call, so the delegate already sees
    // the notification there. One that was never scheduled is delivered too.
    deliveredLocal_.push_back(notification);
    if (auto d = currentDelegate()) d->application_didReceiveLocalNotification(self<UIApplication>(), notification);
}

bool UIApplication::deliverOpenURL(const std::string& url, const std::string& source, const Json& annotation) {
    auto d = currentDelegate();
    if (!d) return false;
    auto me = self<UIApplication>();
    Json options = Json::object();
    if (!source.empty()) options["UIApplicationOpenURLOptionsSourceApplicationKey"] = source;
    if (!annotation.is_null()) options["UIApplicationOpenURLOptionsAnnotationKey"] = annotation;
    // Any value ends the search, including false: a delegate that answers false here is not asked
    // through the older forms. Only nullopt moves on to the next one.
    if (auto r = d->application_openURL_options(me, url, options)) return *r;
    if (auto r = d->application_openURL_sourceApplication_annotation(me, url, source, annotation)) return *r;
    if (auto r = d->application_handleOpenURL(me, url)) return *r;
    return false;
}

// --- windows

std::vector<Ref<UIWindow>> UIApplication::windows() const {
    std::vector<Ref<UIWindow>> out;
    for (auto& w : windows_)
        if (auto s = w.lock()) out.push_back(s);
    // Stability keeps the order shown within a level: windows A, B and C shown in turn at levels
    // 0, 1 and 0 come out as A, C, B.
    std::stable_sort(out.begin(), out.end(),
                     [](const Ref<UIWindow>& a, const Ref<UIWindow>& b) { return a->windowLevel < b->windowLevel; });
    return out;
}

void UIApplication::windowDidShow(const Ref<UIWindow>& window) {
    // Removing the window before appending it avoids duplicates and moves a window shown again to
    // the end, in front of others at its level. Expired entries are dropped in the same pass.
    windows_.erase(std::remove_if(windows_.begin(), windows_.end(),
                                  [&](const Weak<UIWindow>& w) {
                                      auto s = w.lock();
                                      return !s || s == window;
                                  }),
                   windows_.end());
    windows_.push_back(window);
}

void UIApplication::windowDidHide(const Ref<UIWindow>& window) {
    windows_.erase(std::remove_if(windows_.begin(), windows_.end(),
                                  [&](const Weak<UIWindow>& w) {
                                      auto s = w.lock();
                                      return !s || s == window;
                                  }),
                   windows_.end());
    if (keyWindow() == window) {
        // Cleared before the successor is chosen, so windowBecameKey finds no old key window and
        // does not make this one resign a second time.
        keyWindow_.reset();
        window->resignKeyWindow();
        NSNotificationCenter::defaultCenter()->postNotificationName(UIWindowDidResignKeyNotification, window);
        // The highest normal-level window left becomes key.
        auto list = windows();
        // Walking backwards tries the highest level first and, within a level, the window shown
        // last. The hidden window has already left the list. If none is at or below the normal
        // level, there is no key window.
        for (auto it = list.rbegin(); it != list.rend(); ++it)
            if ((*it)->windowLevel <= UIWindowLevelNormal) {
                windowBecameKey(*it);
                break;
            }
    }
}

void UIApplication::windowBecameKey(const Ref<UIWindow>& window) {
    auto old = keyWindow();
    // Making the key window key again sends no callbacks or notifications.
    if (old == window) return;
    if (old) {
        old->resignKeyWindow();
        NSNotificationCenter::defaultCenter()->postNotificationName(UIWindowDidResignKeyNotification, old);
    }
    keyWindow_ = window;
    // A null window just clears the key window: the old one resigns and nothing takes over.
    if (window) {
        window->becomeKeyWindow();
        NSNotificationCenter::defaultCenter()->postNotificationName(UIWindowDidBecomeKeyNotification, window);
    }
}

// The responder chain ends at the application.
Ref<UIResponder> UIApplication::nextResponder() const { return nullptr; }

bool UIApplication::sendAction(const std::string& action, const Ref<NSObject>& target, const Ref<NSObject>& sender) {
    (void)target;
    // Only the first-responder form ("resignFirstResponder" sent to nil) is used by the client.
    if (action == "resignFirstResponder") {
        if (auto r = UIResponder::currentFirstResponder()) return r->resignFirstResponder();
        return false;
    }
    (void)sender;
    return false;
}

// --- URLs

namespace {
std::string schemeOf(const std::string& url) {
    auto colon = url.find(':');
    if (colon == std::string::npos || colon == 0) return {};
    std::string s = url.substr(0, colon);
    for (char c : s)
        if (!(std::isalnum(static_cast<unsigned char>(c)) || c == '+' || c == '-' || c == '.')) return {};
    std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return std::tolower(c); });
    return s;
}
bool systemOpens(const std::string& scheme) {
    return scheme == "http" || scheme == "https" || scheme == "tel" || scheme == "telprompt" || scheme == "mailto" ||
           scheme == "sms";
}
}  // namespace

bool UIApplication::openURL(const std::string& url) {
    // Recorded before any check, so URLs without a usable scheme and ones that fail to open are
    // listed too.
    openedURLs_.push_back(url);
    std::string scheme = schemeOf(url);
    if (scheme.empty()) return false;
    // A registered handler takes precedence over the built-in schemes, so registering "http"
    // replaces the default answer for it.
    if (auto it = schemeHandlers_.find(scheme); it != schemeHandlers_.end()) return it->second(url);
    return systemOpens(scheme);
}

bool UIApplication::canOpenURL(const std::string& url) const {
    std::string scheme = schemeOf(url);
    if (scheme.empty()) return false;
    // The handler is not run here, so this can be true for a URL that openURL then reports as not
    // opened.
    return schemeHandlers_.count(scheme) > 0 || systemOpens(scheme);
}

void UIApplication::registerURLScheme(const std::string& scheme, URLHandler handler) {
    std::string s = scheme;
    std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return std::tolower(c); });
    // Keys are stored in lower case to match what schemeOf returns. An empty handler is replaced
    // by one that accepts every URL, and registering a scheme again replaces its handler.
    schemeHandlers_[s] = handler ? std::move(handler) : [](const std::string&) { return true; };
}
void UIApplication::unregisterURLScheme(const std::string& scheme) {
    std::string s = scheme;
    std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return std::tolower(c); });
    schemeHandlers_.erase(s);
}

// --- look

void UIApplication::setStatusBarStyle(UIStatusBarStyle style, bool) { statusBarStyle_ = style; }
void UIApplication::setStatusBarHidden(bool hidden, UIStatusBarAnimation) { statusBarHidden_ = hidden; }
void UIApplication::setStatusBarOrientation(UIInterfaceOrientation o, bool) {
    if (o == statusBarOrientation_) return;
    // Observers of this first notification still read the old orientation; those of the second
    // read the new one.
    post(UIApplicationWillChangeStatusBarOrientationNotification);
    statusBarOrientation_ = o;
    post(UIApplicationDidChangeStatusBarOrientationNotification);
}
CGRect UIApplication::statusBarFrame() const {
    if (statusBarHidden_) return CGRectZero;
    return CGRectMake(0, 0, UIScreen::mainScreen()->bounds().size.width, 20);
}

// --- background tasks

UIBackgroundTaskIdentifier UIApplication::beginBackgroundTaskWithExpirationHandler(std::function<void()> handler) {
    // Identifiers count up from 1, leaving 0 for UIBackgroundTaskInvalid.
    UIBackgroundTaskIdentifier id = nextTask_++;
    backgroundTasks_[id] = std::move(handler);
    // Entering the background sets a timer only if tasks exist by then, so a task begun later
    // needs its own. It gets what is left of the current stay, not a fresh allowance.
    if (state_ == UIApplicationStateBackground) scheduleBackgroundExpiry();
    return id;
}

void UIApplication::endBackgroundTask(UIBackgroundTaskIdentifier identifier) { backgroundTasks_.erase(identifier); }

double UIApplication::backgroundTimeRemaining() const {
    if (state_ != UIApplicationStateBackground) return std::numeric_limits<double>::max();
    // With 180 allowed, 50 into the stay leaves 130; after 200 the result is held at 0 instead of
    // going negative.
    return std::max(0.0, kBackgroundTimeAllowed - (PlatformClock::now() - backgroundSince_));
}

void UIApplication::scheduleBackgroundExpiry() {
    if (backgroundTasks_.empty()) return;
    // The timer holds the application weakly, so a pending one does not keep it alive. The entry
    // time identifies the stay: a timer set on entering at 100 does nothing if the application
    // returned and went back at 200.
    Weak<UIApplication> weak = weakSelf<UIApplication>();
    double since = backgroundSince_;
    auto timer = NSTimer::timerWithTimeInterval(backgroundTimeRemaining(), false, [weak, since](const Ref<NSTimer>&) {
        auto app = weak.lock();
        // Only if still in the same stay in the background.
        if (!app || app->state_ != UIApplicationStateBackground || app->backgroundSince_ != since) return;
        // Handlers usually end their own task, which erases from the map, so the loop runs over a
        // copy. The count check skips tasks that an earlier handler has ended.
        auto tasks = app->backgroundTasks_;
        for (auto& [id, handler] : tasks)
            if (app->backgroundTasks_.count(id) && handler) handler();
    });
    // The common modes let the timer fire while the loop runs in any mode of that set, not just
    // the default one.
    NSRunLoop::mainRunLoop()->addTimer(timer, NSRunLoopCommonModes);
}

int UIApplicationMain(int, char**, const std::function<Ref<UIApplicationDelegate>()>& makeDelegate) {
    NSThread::markMainThread();
    auto app = UIApplication::sharedApplication();
    if (makeDelegate) app->adoptDelegate(makeDelegate());
    app->launchWithOptions(Json::object());
    NSRunLoop::mainRunLoop()->run();
    return 0;
}
