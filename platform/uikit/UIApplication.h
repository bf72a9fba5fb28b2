#pragma once
// The application: its delegate, windows and key window, state, life-cycle delivery with the
// platform's notifications, URL opening (recorded, with handlers per scheme), badge, status
// bar and background tasks.

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "platform/foundation/coding/Json.h"
#include "platform/foundation/NSURL.h"
#include "platform/uikit/events/UIResponder.h"
#include "platform/uikit/UIDevice.h"
#include "platform/uikit/controllers/UIViewController.h"

class UIWindow;
class UIApplication;

inline constexpr const char* UIApplicationDidFinishLaunchingNotification = "UIApplicationDidFinishLaunchingNotification";
inline constexpr const char* UIApplicationWillResignActiveNotification = "UIApplicationWillResignActiveNotification";
inline constexpr const char* UIApplicationDidEnterBackgroundNotification = "UIApplicationDidEnterBackgroundNotification";
inline constexpr const char* UIApplicationWillEnterForegroundNotification = "UIApplicationWillEnterForegroundNotification";
inline constexpr const char* UIApplicationDidBecomeActiveNotification = "UIApplicationDidBecomeActiveNotification";
// The address that opens the app's own page of the system settings.
inline constexpr const char* UIApplicationOpenSettingsURLString = "app-settings:";
inline constexpr const char* UIApplicationWillTerminateNotification = "UIApplicationWillTerminateNotification";
inline constexpr const char* UIApplicationDidReceiveMemoryWarningNotification =
    "UIApplicationDidReceiveMemoryWarningNotification";
inline constexpr const char* UIApplicationWillChangeStatusBarOrientationNotification =
    "UIApplicationWillChangeStatusBarOrientationNotification";
inline constexpr const char* UIApplicationDidChangeStatusBarOrientationNotification =
    "UIApplicationDidChangeStatusBarOrientationNotification";
inline constexpr const char* UIApplicationDidChangeStatusBarFrameNotification =
    "UIApplicationDidChangeStatusBarFrameNotification";

inline constexpr const char* UIApplicationLaunchOptionsURLKey = "UIApplicationLaunchOptionsURLKey";
inline constexpr const char* UIApplicationLaunchOptionsSourceApplicationKey = "UIApplicationLaunchOptionsSourceApplicationKey";
inline constexpr const char* UIApplicationLaunchOptionsRemoteNotificationKey = "UIApplicationLaunchOptionsRemoteNotificationKey";
inline constexpr const char* UIApplicationLaunchOptionsLocalNotificationKey = "UIApplicationLaunchOptionsLocalNotificationKey";
inline constexpr const char* UIApplicationLaunchOptionsAnnotationKey = "UIApplicationLaunchOptionsAnnotationKey";

typedef enum {
    UIApplicationStateActive = 0,
    UIApplicationStateInactive = 1,
    UIApplicationStateBackground = 2,
} UIApplicationState;

using UIBackgroundTaskIdentifier = unsigned long;
inline constexpr UIBackgroundTaskIdentifier UIBackgroundTaskInvalid = 0;

typedef enum {
    UIBackgroundFetchResultNewData = 0,
    UIBackgroundFetchResultNoData = 1,
    UIBackgroundFetchResultFailed = 2,
} UIBackgroundFetchResult;

class UIApplicationDelegate {
public:
    virtual ~UIApplicationDelegate() = default;
    // The main window the delegate keeps (its `window` property).
    virtual Ref<UIWindow> window() const { return nullptr; }

    virtual bool application_willFinishLaunchingWithOptions(const Ref<UIApplication>& app, const Json& options) {
        (void)app, (void)options;
        return true;
    }
    virtual bool application_didFinishLaunchingWithOptions(const Ref<UIApplication>& app, const Json& options) {
        (void)app, (void)options;
        return true;
    }
    virtual void applicationWillResignActive(const Ref<UIApplication>& app) { (void)app; }
    virtual void applicationDidEnterBackground(const Ref<UIApplication>& app) { (void)app; }
    virtual void applicationWillEnterForeground(const Ref<UIApplication>& app) { (void)app; }
    virtual void applicationDidBecomeActive(const Ref<UIApplication>& app) { (void)app; }
    virtual void applicationWillTerminate(const Ref<UIApplication>& app) { (void)app; }
    virtual void applicationDidReceiveMemoryWarning(const Ref<UIApplication>& app) { (void)app; }

    // Opened URLs: the newest form the delegate implements is asked first (nullopt: not
    // implemented, so the older form is asked).
    virtual std::optional<bool> application_openURL_options(const Ref<UIApplication>& app, const std::string& url,
                                                            const Json& options) {
        (void)app, (void)url, (void)options;
        return std::nullopt;
    }
    virtual std::optional<bool> application_openURL_sourceApplication_annotation(const Ref<UIApplication>& app,
                                                                                 const std::string& url,
                                                                                 const std::string& sourceApplication,
                                                                                 const Json& annotation) {
        (void)app, (void)url, (void)sourceApplication, (void)annotation;
        return std::nullopt;
    }
    virtual std::optional<bool> application_handleOpenURL(const Ref<UIApplication>& app, const std::string& url) {
        (void)app, (void)url;
        return std::nullopt;
    }

    virtual void application_didRegisterForRemoteNotificationsWithDeviceToken(const Ref<UIApplication>& app,
                                                                              const Bytes& deviceToken) {
        (void)app, (void)deviceToken;
    }
    virtual void application_didFailToRegisterForRemoteNotificationsWithError(const Ref<UIApplication>& app,
                                                                              const std::string& error) {
        (void)app, (void)error;
    }
    // Returns false when not implemented (the fetch form is then tried, and the other way).
    virtual bool application_didReceiveRemoteNotification(const Ref<UIApplication>& app, const Json& userInfo) {
        (void)app, (void)userInfo;
        return false;
    }
    virtual bool application_didReceiveRemoteNotification_fetchCompletionHandler(
        const Ref<UIApplication>& app, const Json& userInfo, std::function<void(UIBackgroundFetchResult)> handler) {
        (void)app, (void)userInfo, (void)handler;
        return false;
    }
    virtual void application_didReceiveLocalNotification(const Ref<UIApplication>& app, const Json& notification) {
        (void)app, (void)notification;
    }
    virtual UIInterfaceOrientationMask application_supportedInterfaceOrientationsForWindow(const Ref<UIApplication>& app,
                                                                                           const Ref<UIWindow>& window) {
        (void)app, (void)window;
        return UIInterfaceOrientationMaskAllButUpsideDown;
    }
};

class UIApplication : public UIResponder {
public:
    static Ref<UIApplication> sharedApplication();

    // The delegate (weak, as the platform's); adopt() also keeps it alive, as UIApplicationMain
    // does for the delegate it makes.
    Weak<UIApplicationDelegate> delegate;
    void adoptDelegate(const Ref<UIApplicationDelegate>& delegate);
    Ref<UIApplicationDelegate> currentDelegate() const { return delegate.lock(); }

    // --- life cycle (the harness and the client's entry drive these)
    // will/didFinishLaunching with the options, then the URL of the options is opened (when
    // launching accepted it), then becoming active.
    bool launchWithOptions(const Json& options = Json::object());
    void resignActive();
    void enterBackground();
    void enterForeground();
    void becomeActive();
    void terminate();
    void receiveMemoryWarning();
    void receiveRemoteNotification(const Json& userInfo);
    // Another application hands the user back, in the platform's order: will-enter-foreground
    // (when in the background), the URL it opens the client with (none: the user came back by
    // hand), did-become-active.
    void returnFromOtherApplication(const std::optional<std::string>& url, const std::string& sourceApplication = "");
    // Hands a URL from another application to the delegate; returns its answer.
    bool deliverOpenURL(const std::string& url, const std::string& sourceApplication = "", const Json& annotation = Json());
    UIApplicationState applicationState() const { return state_; }
    bool isLaunched() const { return launched_; }

    // --- windows
    // Windows shown now, lowest level first (same level: in the order shown).
    std::vector<Ref<UIWindow>> windows() const;
    Ref<UIWindow> keyWindow() const { return keyWindow_.lock(); }
    void windowDidShow(const Ref<UIWindow>& window);
    void windowDidHide(const Ref<UIWindow>& window);
    void windowBecameKey(const Ref<UIWindow>& window);
    Ref<UIResponder> nextResponder() const override;

    // Sends an action up the chain from `sender`'s first responder (nil target).
    bool sendAction(const std::string& action, const Ref<NSObject>& target, const Ref<NSObject>& sender);

    // --- URLs: every call is recorded; a handler registered for the scheme answers (and
    // without one, http/https/tel/mailto/sms open, other schemes do not).
    using URLHandler = std::function<bool(const std::string& url)>;
    bool openURL(const std::string& url);
    bool canOpenURL(const std::string& url) const;
    // The NSURL forms; a nil URL opens nothing.
    bool openURL(const Ref<NSURL>& url) { return url && openURL(url->absoluteString()); }
    bool canOpenURL(const Ref<NSURL>& url) const { return url && canOpenURL(url->absoluteString()); }
    void registerURLScheme(const std::string& scheme, URLHandler handler);
    void unregisterURLScheme(const std::string& scheme);
    const std::vector<std::string>& openedURLs() const { return openedURLs_; }

    // --- remote notifications
    void registerForRemoteNotifications() { registeredForRemote_ = true; }
    void unregisterForRemoteNotifications() { registeredForRemote_ = false; }
    bool isRegisteredForRemoteNotifications() const { return registeredForRemote_; }
    Json notificationSettings;  // registerUserNotificationSettings: what was asked for
    void registerUserNotificationSettings(const Json& settings) { notificationSettings = settings; }

    // --- local notifications: one scheduled waits for its delivery; a delivered one stays shown
    // (in the notification list) until it is cancelled. Cancelling takes the first equal one from both.
    void scheduleLocalNotification(const Json& notification) { scheduledLocal_.push_back(notification); }
    void cancelLocalNotification(const Json& notification);
    const std::vector<Json>& scheduledLocalNotifications() const { return scheduledLocal_; }
    const std::vector<Json>& deliveredLocalNotifications() const { return deliveredLocal_; }
    // The scheduled notification comes due: shown, then handed to the delegate.
    void receiveLocalNotification(const Json& notification);

    // --- remote-control events (the headset's and the lock screen's play controls): an app
    // asks for them while it plays in the background.
    void beginReceivingRemoteControlEvents() { receivingRemoteControlEvents_ = true; }
    void endReceivingRemoteControlEvents() { receivingRemoteControlEvents_ = false; }
    bool isReceivingRemoteControlEvents() const { return receivingRemoteControlEvents_; }

    // --- look
    long applicationIconBadgeNumber = 0;
    UIStatusBarStyle statusBarStyle() const { return statusBarStyle_; }
    void setStatusBarStyle(UIStatusBarStyle style, bool animated = false);
    bool isStatusBarHidden() const { return statusBarHidden_; }
    void setStatusBarHidden(bool hidden, UIStatusBarAnimation animation = UIStatusBarAnimationNone);
    UIInterfaceOrientation statusBarOrientation() const { return statusBarOrientation_; }
    void setStatusBarOrientation(UIInterfaceOrientation orientation, bool animated = false);
    CGRect statusBarFrame() const;
    bool networkActivityIndicatorVisible = false;

    // --- interface orientation (UIApplication+Rotation.cpp). The device's orientation is offered
    // to the main window's top controller (the root, or the last one presented full screen over
    // it; containers answer for their shown child). When its shouldAutorotate and its and the
    // delegate's supported orientations allow it, the interface turns: every controller shown
    // in that window hears viewWillTransitionToSize, then willRotateToInterfaceOrientation; the
    // screen and the full-screen windows take the turned bounds and lay out; the status bar turns
    // (with its two notifications); then didRotateFromInterfaceOrientation.
    void deviceOrientationDidChange(UIDeviceOrientation orientation);
    // Offers the device's orientation again, as after a controller's answers changed.
    void attemptRotationToDeviceOrientation();
    // A full-screen presentation or dismissal in the window changed who decides: when the new top
    // controller does not support the interface's orientation, the interface turns to the one it
    // prefers for presentation (or else the first it supports), whatever shouldAutorotate says.
    void topControllerDidChange(const Ref<UIWindow>& window);
    // The window whose controllers decide: the key window when it is at the normal level, else
    // the lowest shown window with a root controller.
    Ref<UIWindow> orientationWindow() const;
    // What the window's top controller and the delegate both allow (0 without a controller).
    UIInterfaceOrientationMask supportedInterfaceOrientations(const Ref<UIWindow>& window) const;
    bool idleTimerDisabled = false;
    // Between begin and end, touches are not delivered (the harness's taps are refused).
    void beginIgnoringInteractionEvents() { ignoring_++; }
    void endIgnoringInteractionEvents() {
        if (ignoring_ > 0) ignoring_--;
    }
    bool isIgnoringInteractionEvents() const { return ignoring_ > 0; }

    // --- background tasks: the expiry handler runs when the background time runs out (after
    // backgroundTimeRemaining on the clock once in the background).
    UIBackgroundTaskIdentifier beginBackgroundTaskWithExpirationHandler(std::function<void()> handler);
    void endBackgroundTask(UIBackgroundTaskIdentifier identifier);
    double backgroundTimeRemaining() const;
    static constexpr double kBackgroundTimeAllowed = 180;
    size_t activeBackgroundTaskCount() const { return backgroundTasks_.size(); }

    ~UIApplication() override;

private:
    std::vector<Json> scheduledLocal_, deliveredLocal_;
    void post(const char* name);
    void scheduleBackgroundExpiry();
    // Background → inactive, with the delegate's and the centre's will-enter-foreground.
    bool willEnterForeground();
    Ref<UIApplicationDelegate> ownedDelegate_;
    UIApplicationState state_ = UIApplicationStateInactive;
    bool launched_ = false;
    std::vector<Weak<UIWindow>> windows_;
    Weak<UIWindow> keyWindow_;
    std::vector<std::string> openedURLs_;
    std::map<std::string, URLHandler> schemeHandlers_;
    bool registeredForRemote_ = false;
    bool receivingRemoteControlEvents_ = false;
    UIStatusBarStyle statusBarStyle_ = UIStatusBarStyleDefault;
    bool statusBarHidden_ = false;
    UIInterfaceOrientation statusBarOrientation_ = UIInterfaceOrientationPortrait;
    void rotateInterface(const Ref<UIWindow>& window, UIInterfaceOrientation to);
    bool rotating_ = false;
    int ignoring_ = 0;
    std::map<UIBackgroundTaskIdentifier, std::function<void()>> backgroundTasks_;
    UIBackgroundTaskIdentifier nextTask_ = 1;
    double backgroundSince_ = 0;
};

// The client's entry: makes the delegate, launches with no options and runs the main loop.
int UIApplicationMain(int argc, char** argv, const std::function<Ref<UIApplicationDelegate>()>& makeDelegate);
