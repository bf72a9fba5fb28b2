/*
 * Takes the shared application through launch, background and return, URL opening, background
 * tasks and notifications, and checks windows, the screen profile and memory warnings along the
 * way. A delegate turns its callbacks into short strings in one log, and the life-cycle tests
 * compare that log whole, so a missing, repeated or misplaced callback fails. The same delegate
 * builds its window during launch, which is why launch has to come before anything that looks at
 * the delegate's window.
 */
#include <gtest/gtest.h>

#include "platform/foundation/NSNotificationCenter.h"
#include "platform/foundation/storage/Settings.h"
#include "platform/uikit/UIScreen.h"
#include "platform/uikit/testing/UIKitTest.h"

namespace {

// Holds the window it creates at launch and hands that same one back from window(). Callbacks
// append to the log in the order they arrive, so tests can compare order and count in one step.
struct AppDelegate : UIApplicationDelegate {
    std::vector<std::string> log;
    Ref<UIWindow> window_;
    Ref<UIWindow> window() const override { return window_; }
    bool application_didFinishLaunchingWithOptions(const Ref<UIApplication>&, const Json& options) override {
        // The " push" suffix depends only on the key being present in the options; a plain launch
        // and a URL launch both log "launch".
        log.push_back("launch" + std::string(jsonHas(options, UIApplicationLaunchOptionsRemoteNotificationKey) ? " push" : ""));
        window_ = make<UIWindow>();
        window_->setRootViewController(make<UIViewController>());
        window_->makeKeyAndVisible();
        return true;
    }
    std::optional<bool> application_openURL_sourceApplication_annotation(const Ref<UIApplication>&, const std::string& url,
                                                                         const std::string&, const Json&) override {
        // Logs the URL exactly as delivered, so a test also notices a change in its text.
        log.push_back("open " + url);
        return true;
    }
    void applicationWillResignActive(const Ref<UIApplication>&) override { log.push_back("resign"); }
    void applicationDidEnterBackground(const Ref<UIApplication>&) override { log.push_back("background"); }
    void applicationWillEnterForeground(const Ref<UIApplication>&) override { log.push_back("foreground"); }
    void applicationDidBecomeActive(const Ref<UIApplication>&) override { log.push_back("active"); }
    void applicationWillTerminate(const Ref<UIApplication>&) override { log.push_back("terminate"); }
    void application_didReceiveLocalNotification(const Ref<UIApplication>&, const Json& notification) override {
        log.push_back("local " + jsonString(notification, "alertBody"));
    }
};

class ApplicationTest : public UIKitTest {};

TEST_F(ApplicationTest, LifeCycleInOrderWithTheLaunchURL) {
    auto delegate = std::make_shared<AppDelegate>();
    Json options = {{UIApplicationLaunchOptionsURLKey, "qv://order?id=1"}};
    // The launch URL reaches the delegate through its open callback, after "launch" and before
    // "active", as the log below shows.
    EXPECT_TRUE(launch(delegate, options));
    auto app = UIApplication::sharedApplication();
    EXPECT_EQ(app->applicationState(), UIApplicationStateActive);
    EXPECT_EQ(keyWindow(), delegate->window_);
    int becameActive = 0;
    // Added after launch, so the first activation goes uncounted: the log holds "active" twice,
    // but becameActive ends at 1.
    auto token = NSNotificationCenter::defaultCenter()->addObserverForName(
        UIApplicationDidBecomeActiveNotification, nullptr, nullptr, [&](const NSNotification&) { ++becameActive; });
    enterBackground();
    EXPECT_EQ(app->applicationState(), UIApplicationStateBackground);
    enterForeground();
    // Called while active: the log goes from "active" straight to "terminate", with no resign or
    // background entry between.
    terminate();
    EXPECT_EQ(delegate->log, (std::vector<std::string>{"launch", "open qv://order?id=1", "active", "resign", "background",
                                                       "foreground", "active", "terminate"}));
    EXPECT_EQ(becameActive, 1);
    (void)token;
}

// Coming back from another application: the URL arrives between foreground and active; a user
// who comes back by hand brings no URL.
TEST_F(ApplicationTest, ReturnFromAnotherApplicationOpensItsURLBeforeBecomingActive) {
    auto delegate = std::make_shared<AppDelegate>();
    ASSERT_TRUE(launch(delegate));
    auto app = UIApplication::sharedApplication();
    app->enterBackground();
    app->returnFromOtherApplication(std::string("wx1://pay/?ret=0"), "other.app");
    app->enterBackground();
    // The second round leaves the same entries in the log as the first, less the open one.
    app->returnFromOtherApplication(std::nullopt);
    EXPECT_EQ(delegate->log,
              (std::vector<std::string>{"launch", "active", "resign", "background", "foreground", "open wx1://pay/?ret=0",
                                        "active", "resign", "background", "foreground", "active"}));
    EXPECT_EQ(app->applicationState(), UIApplicationStateActive);
}

TEST_F(ApplicationTest, URLsAreRecordedAndSchemesAnsweredByHandlers) {
    auto app = UIApplication::sharedApplication();
    std::vector<std::string> handled;
    // The handler's result becomes the result of openURL, so returning true here reports the URL
    // as opened.
    app->registerURLScheme("weixin", [&](const std::string& url) {
        handled.push_back(url);
        return true;
    });
    EXPECT_TRUE(app->canOpenURL("weixin://pay"));
    EXPECT_FALSE(app->canOpenURL("alipay://pay"));
    // The scheme is matched without regard to case, but the handler gets the URL as written,
    // capitals included.
    EXPECT_TRUE(app->openURL("WEIXIN://pay?x=1"));
    EXPECT_FALSE(app->openURL("alipay://pay"));
    // Succeeds although this test registers no handler for the scheme, unlike alipay above.
    EXPECT_TRUE(app->openURL("tel://10086"));
    EXPECT_FALSE(app->openURL("not a url"));
    EXPECT_EQ(handled, std::vector<std::string>{"WEIXIN://pay?x=1"});
    // Refused URLs are recorded too: WEIXIN, alipay, tel and "not a url" make 4. The canOpenURL
    // questions add nothing.
    EXPECT_EQ(app->openedURLs().size(), 4u);
    EXPECT_TRUE(app->openURL(NSURL::URLWithString("weixin://pay?y=2")));
    // A null URL is refused with false and does not reach the handler, as the next check on the
    // last handled URL shows.
    EXPECT_FALSE(app->openURL(Ref<NSURL>()));
    EXPECT_EQ(handled.back(), "weixin://pay?y=2");
}

TEST_F(ApplicationTest, BackgroundTaskExpiresOnlyIfNotEnded) {
    auto delegate = std::make_shared<AppDelegate>();
    launch(delegate);
    auto app = UIApplication::sharedApplication();
    int expired = 0;
    auto kept = app->beginBackgroundTaskWithExpirationHandler([&] { ++expired; });
    // Adds 100 where the other handler adds 1, so a total of 1 proves that only the task left open
    // expired.
    auto ended = app->beginBackgroundTaskWithExpirationHandler([&] { expired += 100; });
    enterBackground();
    app->endBackgroundTask(ended);
    // Stops one second short of the allowance; the next step of 2 ends one second past it. The
    // clock has not moved since the tasks began.
    advance(UIApplication::kBackgroundTimeAllowed - 1);
    EXPECT_EQ(expired, 0);
    advance(2);
    EXPECT_EQ(expired, 1);
    // Ending a task whose handler has already run is accepted.
    app->endBackgroundTask(kept);
}

TEST_F(ApplicationTest, WindowsByLevelAndKeyHandOver) {
    auto main = showWindow(make<UIViewController>());
    auto alertWindow = make<UIWindow>();
    // One below the alert level still places this window above the normal one, so it comes second
    // in the list.
    alertWindow->windowLevel = UIWindowLevelAlert - 1;
    alertWindow->makeKeyAndVisible();
    auto list = windows();
    ASSERT_EQ(list.size(), 2u);
    EXPECT_EQ(list[0].window, main);
    EXPECT_EQ(list[1].window, alertWindow);
    EXPECT_TRUE(list[1].key);
    // Hiding alone moves the key status; no call makes the main window key again.
    alertWindow->setHidden(true);
    EXPECT_EQ(keyWindow(), main) << "hiding the key window hands key to the normal one";
}

TEST_F(ApplicationTest, ScreenProfileComesFromTheSetting) {
    struct Case {
        const char* profile;
        CGSize size;
        // Profiles read as width x height @ scale: "320x480@2" gives 320 by 480 points at scale 2.
        // Text that does not parse falls back to 375 by 667 at 2.
        double scale;
    } cases[] = {{"320x480@2", {320, 480}, 2}, {"414x736@3", {414, 736}, 3}, {"garbage", {375, 667}, 2}};
    for (auto& c : cases) {
        Settings::shared()->set("device.screen", c.profile);
        // Makes the shared screen take up the setting just stored. The rows reuse one screen, so
        // the later ones also check that the earlier profile is replaced.
        UIScreen::mainScreen()->reloadProfile();
        EXPECT_EQ(UIScreen::mainScreen()->bounds().size, c.size) << c.profile;
        EXPECT_EQ(UIScreen::mainScreen()->scale(), c.scale) << c.profile;
    }
}

TEST_F(ApplicationTest, MemoryWarningReachesShownControllers) {
    struct Heavy : UIViewController {
        int warnings = 0;
        void didReceiveMemoryWarning() override { ++warnings; }
    };
    auto heavy = make<Heavy>();
    // The controller has to be in a window before the warning is sent. A count of 1 also rules out
    // the warning reaching it twice.
    showWindow(heavy);
    memoryWarning();
    EXPECT_EQ(heavy->warnings, 1);
}

}  // namespace

namespace {
TEST_F(ApplicationTest, RemoteControlEventsAreReceivedOnlyBetweenBeginAndEnd) {
    auto app = UIApplication::sharedApplication();
    EXPECT_FALSE(app->isReceivingRemoteControlEvents());
    app->beginReceivingRemoteControlEvents();
    app->beginReceivingRemoteControlEvents();  // asking twice is one request
    EXPECT_TRUE(app->isReceivingRemoteControlEvents());
    // One end undoes both begins, so receiving is an on/off state and not a count of requests.
    app->endReceivingRemoteControlEvents();
    EXPECT_FALSE(app->isReceivingRemoteControlEvents());
}

TEST_F(ApplicationTest, ADeliveredLocalNotificationStaysShownUntilCancelled) {
    auto delegate = make<AppDelegate>();
    auto app = UIApplication::sharedApplication();
    // Set directly with no launch, so the log holds nothing but notification entries.
    app->delegate = delegate;
    const Json first{{"alertBody", "上课提醒"}}, second{{"alertBody", "新消息"}};
    app->scheduleLocalNotification(first);
    app->scheduleLocalNotification(second);
    // Delivery moves the notification from the scheduled list to the delivered one and leaves the
    // second untouched.
    app->receiveLocalNotification(first);
    EXPECT_EQ(delegate->log, (std::vector<std::string>{"local 上课提醒"}));
    EXPECT_EQ(app->scheduledLocalNotifications(), (std::vector<Json>{second}));
    EXPECT_EQ(app->deliveredLocalNotifications(), (std::vector<Json>{first}));
    // The same call clears either list: here it removes a delivered notification, and below one
    // that is still scheduled.
    app->cancelLocalNotification(first);
    EXPECT_TRUE(app->deliveredLocalNotifications().empty());
    app->cancelLocalNotification(second);
    EXPECT_TRUE(app->scheduledLocalNotifications().empty());
    app->cancelLocalNotification(second);  // nothing left to cancel
}
}  // namespace
