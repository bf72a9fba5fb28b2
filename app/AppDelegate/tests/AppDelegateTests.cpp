/*
 * Launches the app's delegate against a sandbox server and checks what the start-up, pushes,
 * opened URLs, pay returns, sign-outs and the forum host do to stored state, screens and SDK
 * doubles. Apart from the intro test, which wants a fresh install, the tests write the stored
 * login and flags with returningUser and then call start, because the launch acts on them.
 * Requests, fades and main-queue work advance when a test pumps the loop with advance, runUntil or
 * runUntilIdle, so a check placed before such a call looks at the state in between. Tests that
 * launch once per case release the delegate and reset the process-wide singletons between cases.
 */
#include <gtest/gtest.h>
#include "im/core/Service/IMEnvironment.h"

#include <algorithm>

#include "app/AppDelegate/AppDelegate.h"
#include "foundation/analytics/VXAnalysisTool.h"
#include "app/Intro/GuideView.h"
#include "im/core/Service/VXIMManager.h"
#include "im/core/Service/VXIMService.h"
#include "app/LaunchAd/HomeAdView.h"
#include "app/TabBar/MainTabBarViewController.h"
#include "app/TabBar/RQCustomTabBar.h"
#include "app/Base/UserDefaultTool.h"
#include "app/Prefer/personalCustomizationViewController.h"
#include "foundation/statistics/VXLogReportManager.h"
#include "foundation/statistics/VXLogStat.h"
#include "network/testing/SandboxEnvironment.h"
#include "network/testing/SandboxUIKitTest.h"
#include "platform/foundation/threads/Dispatch.h"
#include "app/Base/UUIDHelper.h"
#include "location/service/LocationServer.h"
#include "network/lib/VXCNOptimizeManager.h"
#include "platform/sdk/accel/AccelerationSDK.h"
#include "platform/sdk/objectstore/ObjectStore.h"
#include "network/core/NetTool.h"
#include "network/core/SignatureTool.h"
#include "network/download/QFNetworkConfig.h"
#include "platform/foundation/NSNotificationCenter.h"
#include "platform/foundation/coding/NSPropertyListSerialization.h"
#include "platform/foundation/storage/NSUserDefaults.h"
#include "platform/net/ImageCache.h"
#include "platform/net/KeyValueCache.h"
#include "platform/net/NetworkReachabilityManager.h"
#include "platform/sdk/alertview/AlertViewAppearance.h"
#include "platform/sdk/crash/CrashReportSDK.h"
#include "platform/sdk/journal/SDKJournal.h"
#include "platform/sdk/push/PushSDK.h"
#include "app/Base/Model/CityModel.h"
#include "platform/sdk/rating/RatingPrompt.h"
#include "platform/sdk/share/ShareSDK.h"
#include "platform/render/ScreenDump.h"
#include "platform/render/ViewRenderer.h"
#include "platform/uikit/UIWindow.h"
#include "platform/uikit/testing/UIKitTest.h"
#include "routing/BaseWebViewController.h"
#include "routing/VXSURLScheme.h"
#include "platform/net/NSHTTPCookie.h"
#include "platform/net/NSHTTPCookieStorage.h"
#include "ui/base/testing/RecordingScreenMaker.h"
#include "sandbox/api/SandboxAPI.h"
#include "ui/widgets/indicators/VXCreditAndCouponAnimationView.h"
#include "ui/base/hud/HUDView.h"
#include "wallet/VXCouponAnimationView.h"
#include "forum/core/BBSFramework.h"
#include "forum/core/BBSViewController.h"
#include "forum/ui/screen/UIViewController+BBS.h"
#include "forum/thread/details/BBSArticleDetailsViewController.h"
#include "im/core/Models/IMMessage.h"
#include "im/core/Models/IMMessageBody.h"
#include "video/download/VXPDownloadManager.h"
#include "ui/base/ScreenKeys.h"
#include "app/Base/AppNotifications.h"
#include "platform/foundation/NSURL.h"
#include "platform/foundation/storage/Settings.h"
#include "wallet/VXPayTool.h"
#include "pay/sdk/account/VXPCustomData.h"
#include "platform/sdk/alipay/AlipaySDK.h"
#include "platform/sdk/unionpay/UPPayPlugin.h"
#include "platform/sdk/wechat/WXApi.h"

namespace {

// The delegate with the first-start pages and the push router observed.
class ObservedAppDelegate : public AppDelegate {
public:
    int introductions = 0;
    int launchAds = 0;
    // Payloads in the order they arrive, recorded whether or not handlesPushes lets the real
    // handling follow.
    std::vector<Json> routedPushes;
    bool handlesPushes = false;  // the delegate's own payload handling runs too
    // Counts the call and leaves the base out, so no intro window covers the screens under test.
    // The test of the real intro page launches a plain AppDelegate for that reason.
    void enterIntroductionVC() override { ++introductions; }
    // Counts, then runs the real method with the same completion. The ad tests need both: the view
    // that HomeAdView shows, and the push that is routed once the ad has gone.
    void showHomeADViewHandleNotification(const std::function<void()>& completion) override {
        ++launchAds;
        AppDelegate::showHomeADViewHandleNotification(completion);
    }
    // Sees the pushes that reach the delegate through the virtual call. Tests that want the real
    // handling without this record call the method with the AppDelegate:: qualifier, which
    // bypasses the override and leaves routedPushes as it is.
    void VXApplication_didReceiveRemoteNotification_launchingWithOptions_analysis(const Ref<UIApplication>& app,
                                                                                  const Json& userInfo, const Json& launchOptions,
                                                                                  bool analysis) override {
        routedPushes.push_back(userInfo);
        // With the flag off the payload stops at the record, so a launch by push can be checked
        // without its link being routed or its opening being reported.
        if (handlesPushes)
            AppDelegate::VXApplication_didReceiveRemoteNotification_launchingWithOptions_analysis(app, userInfo, launchOptions,
                                                                                                  analysis);
    }
};

// Carries no "f" and no "c", the two fields by which the delegate decides in the foreground
// whether a payload's link is routed. The tests that use it compare the recorded payload as a
// whole.
const Json kPush = Json{{"s", "open"}, {"cc", "CT_9"}};
// The intro's enter button writes this key. Its ending agrees with the tag "V_5.6.0" that the
// token test expects, so the two texts have to be kept in step.
const char* const kVersionSeenKey = "springFirstLoginStr5.6.0";

// The client in the custom environment against the sandbox's API.
class AppDelegateTest : public SandboxUIKitTest {
protected:
    void SetUp() override {
        SandboxUIKitTest::SetUp();
        // A fatal assertion in the base set-up returns from that function alone, not from this
        // one. Without the check the lines below would go on with a server that may not have
        // started.
        if (HasFatalFailure()) return;
        // Answers the parameter fetch that follows an activation. The test of the online
        // parameters compares the stored value with exactly this result, so a key added here has
        // to be added there too.
        server.routeJSON("POST", "/student_center/syncConfig",
                         R"({"code":1,"message":"","result":{"show_app_grade":1,"start_page_list":[]}})");
        // Tests that need another network status set it later, before they call start.
        onWiFi();
    }
    // The fixture's member is a strong reference. If it were not dropped here, the delegate, and
    // the window and controllers it holds, would live on until the fixture itself is destroyed.
    void releaseScreens() override { delegate.reset(); }
    static Ref<NSUserDefaults> defaults() { return NSUserDefaults::standardUserDefaults(); }
    static Ref<UserDefaultTool> store() { return UserDefaultTool::shareInstance(); }

    // A returning user of this version in this environment.
    void returningUser(bool loggedIn) {
        // This flag keeps the intro away and the next one the interest picker. Tests that want
        // either of them remove its flag again after this call and before start.
        defaults()->setBool(true, kVersionSeenKey);
        defaults()->setBool(true, "HasShowPreferIntroduction");
        store()->setIsUsedHelpHomePage(true);
        // The launch wipes the login when the stored host differs from the one it runs against, so
        // the sandbox's base has to be stored for the token below to survive.
        store()->setHost(server.baseURL());
        // The arguments are the login token, the IM token, the anonymous flag and the user. The
        // number "1001" comes back in later checks as the user id of the crash reporter, the
        // delegate, the pay library and the forum. Both tokens are needed, as a login without an
        // IM token is dropped at launch.
        if (loggedIn) store()->fillInfoToken("tok", "im-tok", false, Json{{"number", "1001"}, {"name", "小明"}});
        else store()->fillInfoToken(std::nullopt, std::nullopt, true, Json());
    }
    // Makes a new delegate for each launch, so the counters and routed pushes begin at zero.
    // Callers assert on the result, because what they check afterwards is read through the
    // launched delegate.
    bool start(const Json& options = Json::object()) {
        delegate = make<ObservedAppDelegate>();
        return launch(delegate, options);
    }
    // Compared before and after an activation: when the stored parameters are meant to stay the
    // same, this count is the sign that a fetch took place at all.
    size_t syncRequests() const { return server.requests("/student_center/syncConfig").size(); }

    Ref<ObservedAppDelegate> delegate;
};

TEST_F(AppDelegateTest, SDKsAndModulesStartInTheirOrder) {
    returningUser(true);
    ASSERT_TRUE(start());

    // One row per start-up step that reaches an SDK, in the required order.
    const std::vector<std::string> order = {
        "crash.setLogEnabled",
        "crash.installWithAppId",
        "crash.setBlockMonitorEnabled",
        "crash.setChannel",
        "crash.setUserId",
        "accel.startWithDeviceIdentifier",
        "objectstore.setup",
        "push.registerWithOptions",
        "rating.setAppId",
        "rating.setDaysUntilPrompt",
        "rating.setUsesUntilPrompt",
        "analytics.startWithAppKey",
        "analytics.checkUpdate",
        "share.registerApp",
        "share.connectPlatform",
        "maps.start",
        "alertview.setButtonTitleColor",
    };
    auto journal = SDKJournal::shared();
    // Starting at -1 lets the first expected entry stand at position 0 of the journal.
    long previous = -1;
    for (const auto& entry : order) {
        // Positions are compared, not neighbours, so other journal entries may lie between two
        // rows without failing the test.
        long at = journal->indexOf(entry);
        EXPECT_GT(at, previous) << entry << " out of order";
        // The greatest position so far is kept, not the last one. If one entry stood at 8 and the
        // next at 3, the one after is still measured against 8, so a misplaced entry does not
        // lower the bar for the rest.
        previous = std::max(previous, at);
    }

    auto crash = CrashReportSDK::shared();
    EXPECT_EQ(crash->userId, "1001");
    EXPECT_EQ(crash->channel, "AppStore");
    auto push = PushSDK::shared();
    EXPECT_EQ(push->apiKey.size(), 24u);
    EXPECT_EQ(push->pushMode, 1);
    EXPECT_FALSE(push->debug);
    EXPECT_EQ(RatingPrompt::shared()->daysUntilPrompt, 1);
    EXPECT_EQ(RatingPrompt::shared()->usesUntilPrompt, 5);
    EXPECT_EQ(AlertViewAppearance::appearance()->buttonTitleColors[2], 0xff9100u);
    // The location server's reference is weak, so something else has to keep the map manager
    // alive. The delegate does so through mapManager.
    EXPECT_EQ(LocationServer::shareInstance()->bmkMapManager.lock(), delegate->mapManager);

    // The steps around the SDKs: the download layer, the window, the notification types.
    EXPECT_EQ(QFNetworkConfig::sharedInstance()->baseUrl, server.baseURL());
    EXPECT_TRUE(QFNetworkConfig::sharedInstance()->networkFilter);
    EXPECT_TRUE(VXPDownloadManager::sharedManager()->isSetUp());
    EXPECT_TRUE(VXDownLoadNetworkChangedObserver::sharedManager()->isObserving());
    EXPECT_EQ(keyWindow(), delegate->window());
    EXPECT_EQ(delegate->window()->rootViewController(), delegate->mainNavgationController);
    // 7 is the bits 1, 2 and 4 together: the badge bit 1 plus the sound and alert bits that make
    // up the 6 used in the badge test.
    EXPECT_EQ(jsonLong(UIApplication::sharedApplication()->notificationSettings, "types"), 7);
    EXPECT_TRUE(UIApplication::sharedApplication()->isRegisteredForRemoteNotifications());
    EXPECT_EQ(AppDelegate::sharedAppDelegate(), delegate);
    EXPECT_EQ(delegate->userId(), "1001");

    // The acceleration SDK starts once, with the device UUID; the object store opens its file.
    VXCNOptimizeManager::sharedInstance()->enableOptimizeWithConfiguration(make<VXCNOptimizeConfiguration>("other"));
    // The launch has already enabled the optimization, so a count of 1 after the extra call above
    // shows that a repeat is ignored, even one with another configuration.
    ASSERT_EQ(AccelerationSDK::shared()->starts.size(), 1u);
    EXPECT_EQ(AccelerationSDK::shared()->starts[0], UUIDHelper::getUUIDFromKeyChain());
    ASSERT_TRUE(ObjectStore::shared()->storePath());
    EXPECT_NE(ObjectStore::shared()->storePath()->find("ContactModel.sqlite"), std::string::npos);
    // Comes last because it closes the object store whose path has just been read.
    terminate();
    EXPECT_FALSE(ObjectStore::shared()->isOpen());
}

// The order shows in the crash reporter's user id. The launch sets it from the stored user, so a
// missing id means that the login was gone before the SDK was told of it.
TEST_F(AppDelegateTest, EnvironmentSwitchWipesTheLoginBeforeAnySDKSeesTheUser) {
    struct Case {
        const char* name;
        std::optional<std::string> storedHost;  // nullopt: the sandbox's own base
        bool loginKept;
    };
    const Case cases[] = {
        {"same environment", std::nullopt, true},
        {"other environment", "http://old-api.example", false},
        {"first start", "", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        returningUser(true);
        // nullopt skips this line and keeps the sandbox's base from returningUser. A text that is
        // present but empty is turned into no stored host, and any other text replaces the base.
        if (c.storedHost) store()->setHost(c.storedHost->empty() ? std::nullopt : c.storedHost);
        ASSERT_TRUE(start());
        // A null dictionary means that no user is stored, so the comparison gives one yes or no to
        // hold against loginKept.
        EXPECT_EQ(store()->getUserInfoDic() != nullptr, c.loginKept);
        // The home tab's first request may fetch a visitor token at once; the user's is gone.
        EXPECT_EQ(store()->getAuth_token() == std::optional<std::string>("tok"), c.loginKept);
        EXPECT_EQ(store()->getHost(), server.baseURL());
        EXPECT_EQ(CrashReportSDK::shared()->userId, c.loginKept ? std::optional<std::string>("1001") : std::nullopt);
        // Both steps come before the next launch: this case's delegate has to go, and singleton
        // state such as the crash reporter's user id must not reach the next row, where its
        // absence may be what is checked.
        delegate.reset();
        Singletons::resetAll();
    }
}

TEST_F(AppDelegateTest, FirstStartFlowByLaunchKind) {
    struct Case {
        const char* name;
        bool versionSeen;
        bool loggedIn;
        Json options;
        int introductions, launchAds;
        bool pushRouted;
    };
    const Json byURL = Json{{UIApplicationLaunchOptionsURLKey, "quorvel://teacher?id=3"}};
    const Json byPush = Json{{UIApplicationLaunchOptionsRemoteNotificationKey, kPush}};
    // The rows trace the launch's choices. A missing version flag brings the intro, even with a
    // push in the options, and neither ad nor routing. A launch by URL skips intro and ad. The
    // other rows go through the ad step, after which a push is routed if a user is logged in.
    const Case cases[] = {
        {"first start of a version", false, true, byPush, 1, 0, false},
        {"launch by URL", true, true, byURL, 0, 0, false},
        {"launch by push, logged out", true, false, byPush, 0, 1, false},
        {"launch by push, logged in, no cached ad", true, true, byPush, 0, 1, true},
        {"plain start", true, true, Json::object(), 0, 1, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        returningUser(c.loggedIn);
        // returningUser has just set the flag, so a first start is made by taking it away again.
        // Removing it earlier would have no effect.
        if (!c.versionSeen) defaults()->removeObjectForKey(kVersionSeenKey);
        ASSERT_TRUE(start(c.options));
        // Everything of the first-start block runs inside the launch call.
        EXPECT_EQ(delegate->introductions, c.introductions);
        EXPECT_EQ(delegate->launchAds, c.launchAds);
        // No picture is cached in these rows, so the ad step ends at once and its completion has
        // already run. With a cached picture the routing waits until the ad has left, as the test
        // of the ad tap shows.
        EXPECT_EQ(delegate->routedPushes.size(), c.pushRouted ? 1u : 0u);
        if (c.pushRouted && !delegate->routedPushes.empty()) {
            EXPECT_EQ(delegate->routedPushes[0], kPush);
        }
        // The float view has to exist after a launch without an introduction. Where the
        // introduction was entered, either result is accepted.
        EXPECT_TRUE(delegate->vxLiveCourseFloatView || c.introductions == 0);
        delegate.reset();
        Singletons::resetAll();
        // SetUp runs once per test and not once per row, so the WiFi status has to be put back by
        // hand after the singletons are reset.
        NetworkReachabilityManager::sharedManager()->setStatus(NetworkReachabilityStatusReachableViaWiFi);
    }
}

TEST_F(AppDelegateTest, InterestPickerOnlyWithNetworkAndNotYetShown) {
    struct Case {
        const char* name;
        bool shownBefore;
        NetworkReachabilityStatus network;
        bool presented;
    };
    const Case cases[] = {
        {"not shown, online", false, NetworkReachabilityStatusReachableViaWiFi, true},
        {"not shown, offline", false, NetworkReachabilityStatusNotReachable, false},
        {"shown before", true, NetworkReachabilityStatusReachableViaWiFi, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        returningUser(false);
        if (!c.shownBefore) defaults()->removeObjectForKey("HasShowPreferIntroduction");
        // Has to be set before start, because the status at launch decides whether the picker is
        // offered.
        NetworkReachabilityManager::sharedManager()->setStatus(c.network);
        ASSERT_TRUE(start());
        // The picker may be presented after the launch call has returned. Without the wait, the
        // two rows that expect none would pass before it had a chance to appear.
        advance(0.2);
        // The cast yields null both when nothing is presented and when some other screen is, so
        // the rows without a picker do not forbid another presentation.
        auto picker =
            std::dynamic_pointer_cast<personalCustomizationViewController>(delegate->mainController->presentedViewController());
        EXPECT_EQ(picker != nullptr, c.presented);
        if (picker) {
            EXPECT_EQ(picker->type, 0);
        }
        delegate.reset();
        Singletons::resetAll();
        NetworkReachabilityManager::sharedManager()->setStatus(NetworkReachabilityStatusReachableViaWiFi);
    }
}

// Each launch carries a push and a cached ad, so one tap shows both results: the ad's page, which
// depends on the app-review part, and the push, which is routed in all three rows.
TEST_F(AppDelegateTest, AdTapOpensItsPageOnlyWithBalanceOnAndThePushIsRoutedEither) {
    struct Case {
        const char* name;
        Json appReview;  // null: no app-review part
        bool pageOpened;
    };
    const Case cases[] = {
        {"no app-review part", Json(), true},
        {"balance on", Json{{"banlance", 1}}, true},
        {"balance off", Json::object(), false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        returningUser(true);
        // The ad's period runs from 10 s before this moment to 3600 s after it, so the launch
        // falls well inside and the outcome depends on the app-review part alone.
        double now = NSDate::date().timeIntervalSince1970();
        Json page{{"thumb", "http://127.0.0.1/ad"}, {"url", "http://127.0.0.1/promo"}, {"title", "春季课程"}, {"seconds", 3},
                  {"start_time", now - 10},         {"end_time", now + 3600}};
        Json params{{"start_page_list", Json::array({page})}};
        // A null entry leaves the part out, and the page opens. The third row stores the part
        // without "banlance", and the page stays shut, so a missing part and a missing key mean
        // different things. The key has to be spelled as it is here, or the second row would
        // behave like the third.
        if (!c.appReview.is_null()) params["app_review"] = c.appReview;
        store()->setOnLineParam(params);
        // The launch fetches the parameters again; its reply may land before the tap.
        server.routeJSON("POST", "/student_center/syncConfig", Json{{"code", 1}, {"message", ""}, {"result", params}}.dump());
        // The ad stays up only if its picture is already cached, so some bytes are stored under
        // the key made from the same URL that the ad view uses for this item.
        ImageCache::sharedImageCache()->storeImageData(Bytes{1, 2, 3},
                                                       ImageCache::cacheKeyForURL(HomeAdView::imageURLForItem(page)));

        ASSERT_TRUE(start(Json{{UIApplicationLaunchOptionsRemoteNotificationKey, kPush}}));
        auto ad = HomeAdView::shareInstance();
        ASSERT_TRUE(ad->isShow);
        EXPECT_TRUE(ad->backgroundImageView);
        ad->cellTapAction();
        EXPECT_TRUE(delegate->routedPushes.empty());  // not before the ad is gone
        advance(0.8);                                 // the fade: 0.25 s delay, 0.5 s
        // Counted the same for all rows: the routing depends on the ad having gone, not on whether
        // the tap opened a page.
        EXPECT_EQ(delegate->routedPushes.size(), 1u);
        // Gives a page time to be pushed before the top controller is read. The row that expects
        // no page is also judged after this time, so a late push would be noticed.
        advance(0.2);
        auto web = std::dynamic_pointer_cast<BaseWebViewController>(delegate->mainNavgationController->topViewController());
        EXPECT_EQ(web != nullptr, c.pageOpened);
        if (web) {
            EXPECT_EQ(web->url(), "http://127.0.0.1/promo");
            EXPECT_EQ(web->name(), "春季课程");
        }
        delegate.reset();
        Singletons::resetAll();
    }
}

TEST_F(AppDelegateTest, OnlineParametersStoredWholeOnEveryActivationAndKeptOnFailure) {
    returningUser(false);
    // Stored before the launch because the fetch sends it to the server, where it is read back
    // below as "article_tips_md5".
    defaults()->setString("md5-of-news", "discoverNewsClassDate");
    ASSERT_TRUE(start());
    advance(0.2);  // the fetch waits 0.1 s after the activation
    // Nothing is stored at first, so the first value that is not null marks the arrival of the
    // reply.
    ASSERT_TRUE(runUntil([&] { return !store()->getOnLineParam().is_null(); }));
    Json first = store()->getOnLineParam();
    EXPECT_EQ(first, Json::parse(R"({"show_app_grade":1,"start_page_list":[]})"));
    // The last request is taken, since it does not matter here how many fetches the launch has
    // caused.
    auto request = server.requests("/student_center/syncConfig").back();
    EXPECT_EQ(request.field("user_type"), "2");
    EXPECT_EQ(request.field("article_tips_md5"), "md5-of-news");
    EXPECT_FALSE(request.field("uuid").empty());

    // The next activation brings a different dictionary: it replaces the stored one whole.
    server.routeJSON("POST", "/student_center/syncConfig",
                     R"({"code":1,"message":"","result":{"im_update":1,"hot_words":{"list":["数学"]}}})");
    resignActive();
    becomeActive();
    advance(0.2);
    // Waits for a key that is in the second reply and not in the first. Waiting for a stored value
    // of any kind would end at once on the old one.
    ASSERT_TRUE(runUntil([&] { return jsonLong(store()->getOnLineParam(), "im_update") == 1; }));
    // "show_app_grade" and "start_page_list" of the first reply have to be gone. Merging the two
    // results would leave four keys where two are expected.
    EXPECT_EQ(store()->getOnLineParam(), Json::parse(R"({"im_update":1,"hot_words":{"list":["数学"]}})"));

    // A refused reply and a failed request keep what is stored.
    for (const char* failing : {R"({"code":0,"message":"busy","result":{"x":1}})", "not json"}) {
        SCOPED_TRACE(failing);
        // The two failing replies differ in kind. The first is valid JSON with a code other than
        // 1, whose result has to be ignored, and the second cannot be parsed at all.
        size_t before = syncRequests();
        server.routeJSON("POST", "/student_center/syncConfig", failing);
        resignActive();
        becomeActive();
        advance(0.2);
        ASSERT_TRUE(runUntil([&] { return syncRequests() > before; }));
        // The request count rises when the server receives the request, which is before the client
        // has dealt with the reply. The loop therefore runs on until idle, so that a wrong
        // overwrite would show in the next check.
        runUntilIdle();
        EXPECT_EQ(store()->getOnLineParam(), Json::parse(R"({"im_update":1,"hot_words":{"list":["数学"]}})"));
    }
}

TEST_F(AppDelegateTest, LifeCycleHandlers) {
    returningUser(false);
    // The same value as in the default server reply, so the parameter reads 1 in the foreground
    // handler whether or not the launch's fetch has come back by then.
    store()->setOnLineParam(Json{{"show_app_grade", 1}});
    ASSERT_TRUE(start());
    int backgroundPosts = 0;
    auto token = NSNotificationCenter::defaultCenter()->addObserverForName(kAppEnterBackgroundNotification, nullptr, nullptr,
                                                                           [&](const NSNotification&) { ++backgroundPosts; });
    // Marks the rating SDK's conditions as met, so that the prompt depends on the foreground
    // handler and not on the one day and five uses set at launch.
    RatingPrompt::shared()->conditionsMet = true;
    auto fixStarts = [] {
        auto& entries = SDKJournal::shared()->entries();
        return std::count(entries.begin(), entries.end(), "maps.startUserLocationService");
    };
    // The launch may have started the location service already, so the foreground handler is
    // judged by the increase of one and not by the total.
    long fixes = fixStarts();

    resignActive();
    enterBackground();
    EXPECT_EQ(backgroundPosts, 1);
    enterForeground();
    EXPECT_EQ(RatingPrompt::shared()->promptsShown, 1);
    EXPECT_EQ(fixStarts(), fixes + 1);
    EXPECT_TRUE(LocationServer::shareInstance()->locationManager);

    // A web page that started a payment is told of its end when the app returns.
    auto page = make<BaseWebViewController>();
    page->purchaseId = "p1";
    page->timestamp = "t1";
    // The page goes on the stack of the selected tab and not on the root navigation controller,
    // since a payment page is looked for in what the user sees in the current tab.
    auto nav = std::dynamic_pointer_cast<UINavigationController>(delegate->mainController->selectedViewController());
    ASSERT_TRUE(nav);
    // Pushed without animation, so that the page is the visible controller at once and the next
    // line can confirm it before the app leaves and returns.
    nav->pushViewController(page, false);
    ASSERT_EQ(nav->visibleViewController(), page);
    resignActive();
    becomeActive();
    // Exactly one event is wanted. A second one would tell the web page twice that the same
    // payment had ended.
    ASSERT_EQ(page->sentScriptEvents().size(), 1u);
    EXPECT_EQ(page->sentScriptEvents()[0].name, "payComplete");
    EXPECT_EQ(page->sentScriptEvents()[0].data, (Json{{"purchaseId", "p1"}, {"timeStamp", "t1"}}));
    // The observer's block refers to a local variable of this test, so it has to be taken off the
    // shared notification centre before that variable goes out of scope.
    NSNotificationCenter::defaultCenter()->removeObserver(token.get());
}

TEST_F(AppDelegateTest, ShareAccountListUpdatesByPlatform) {
    returningUser(false);
    ASSERT_TRUE(start());
    auto sdk = ShareSDK::shared();
    sdk->deliverUserInfoUpdate(22, Json{{"nickname", "小红"}});
    sdk->deliverUserInfoUpdate(1, Json::object());
    sdk->deliverUserInfoUpdate(22, Json{{"nickname", "小红红"}});
    auto list = NSPropertyListSerialization::propertyListWithContentsOfFile(AppDelegate::authListCachePath());
    ASSERT_TRUE(list && list->is_array());
    // Three deliveries leave two rows. The second update for platform 22 replaces the name in the
    // existing row, which keeps its first place, and platform 1, delivered without a nickname,
    // gets a row with no "username" entry.
    EXPECT_EQ(*list, Json::parse(R"([{"title":"微信好友","type":22,"username":"小红红"},{"title":"","type":1}])"));
}

// A reply that announces points shows the reward animation over the key window, once.
TEST_F(AppDelegateTest, APointsPopUpInAReplyShowsTheRewardOverTheKeyWindow) {
    returningUser(true);
    ASSERT_TRUE(start());
    server.routeJSON("POST", "/popup/credit",
                     R"({"code":1,"common":{"popup_integral":{"integral":"+20","tips":"完成首次试听课"}}})");
    // Both callbacks raise the count, so the wait below ends after two replies, whether the client
    // judges them a success or a failure.
    int replies = 0;
    for (int i = 0; i < 2; ++i)
        NetTool::vxHttpRequestMethod(
            1, server.baseURL() + "/popup/credit", Json::object(), [&](auto&&...) { ++replies; }, [&](auto&&...) { ++replies; });
    ASSERT_TRUE(runUntil([&] { return replies == 2; }));
    auto reward = VXCreditAndCouponAnimationView::AnimationForView(nullptr);
    ASSERT_TRUE(reward);
    EXPECT_EQ(reward->chickenLabel->text(), "+20");
    EXPECT_EQ(reward->showLabel->text(), "完成首次试听课");
    long shown = 0;
    // The comparison adds 1 for each subview with the reward's tag. Two announcing replies have
    // arrived, so a stacked second animation would give 2.
    for (auto& v : keyWindow()->subviews()) shown += v->tag == VXCreditAndCouponAnimationView::kTag;
    EXPECT_EQ(shown, 1);
    advance(2.61);
    EXPECT_FALSE(VXCreditAndCouponAnimationView::AnimationForView(nullptr)) << "gone after its 2.6 s";
}

// The coupon pop-up of a reply goes over the key window, one at a time; it wins over points in
// the same reply; "知道啦" lets the next one show; "查看详情" opens the page over the tab.
TEST_F(AppDelegateTest, CouponPopUpsOfRepliesShowOneAtATimeOverTheKeyWindow) {
    returningUser(true);
    ASSERT_TRUE(start());
    server.routeJSON("POST", "/popup/coupon",
                     R"({"code":1,"common":{"popup_coupon":{"content":"满200减30元","pop_url":"http://m.quorvel.com/coupon/9"},)"
                     R"("popup_integral":{"integral":"+20","tips":"完成首次试听课"}}})");
    server.routeJSON(
        "POST", "/popup/titled",
        R"({"code":1,"common":{"popup_coupon":{"title":"新人礼包","content":"试听券一张","pop_url":"http://m.quorvel.com/coupon/10"}}})");
    // Sends a number of equal requests and waits for all the replies. A failed assertion in here
    // leaves the lambda and not the test, which is why the callers check the number of coupons
    // with an assertion of their own.
    auto request = [&](const char* path, int count) {
        int replies = 0;
        for (int i = 0; i < count; ++i)
            NetTool::vxHttpRequestMethod(
                1, server.baseURL() + path, Json::object(), [&](auto&&...) { ++replies; }, [&](auto&&...) { ++replies; });
        ASSERT_TRUE(runUntil([&] { return replies == count; }));
    };
    // Reads the window's subviews anew on each call, so the result follows the taps and replies in
    // between. Other subviews of the window are skipped by the cast.
    auto coupons = [&] {
        std::vector<Ref<VXCouponAnimationView>> shown;
        for (auto& v : keyWindow()->subviews())
            if (auto c = std::dynamic_pointer_cast<VXCouponAnimationView>(v)) shown.push_back(c);
        return shown;
    };

    request("/popup/coupon", 2);
    // The second reply's coupon is neither stacked on the first nor kept for later: once the
    // cancel button is tapped, the window holds no coupon until a new reply brings one.
    ASSERT_EQ(coupons().size(), 1u);
    auto popup = coupons()[0];
    EXPECT_EQ(popup->tag, 4363);
    EXPECT_EQ(popup->frame(), keyWindow()->bounds());
    // The first reply has no title, so the pop-up falls back to this text. The reply of the second
    // path has one, and it is shown in the same label further down.
    EXPECT_EQ(popup->tipLabel->text(), "恭喜您获得优惠券:)");
    EXPECT_EQ(popup->chickenLabel->text(), "满200减30元");
    EXPECT_EQ(popup->target.lock(), delegate->mainController->selectedViewController());
    EXPECT_FALSE(VXCreditAndCouponAnimationView::AnimationForView(nullptr)) << "the coupon wins over the points";
    advance(10);
    EXPECT_EQ(coupons().size(), 1u) << "it stays until a button is tapped";

    tap(popup->cancelBtn);
    EXPECT_TRUE(coupons().empty());
    request("/popup/titled", 1);
    ASSERT_EQ(coupons().size(), 1u);
    EXPECT_EQ(coupons()[0]->tipLabel->text(), "新人礼包");

    tap(coupons()[0]->detailBtn);
    // Covers both movements the tap sets off, the pop-up leaving and the page being presented over
    // the tab.
    advance(1);
    EXPECT_TRUE(coupons().empty());
    auto presented = presentedControllers();
    ASSERT_FALSE(presented.empty());
    // The page arrives inside a navigation controller of its own with the bar hidden, so the web
    // page has to be reached through the wrapper and is not itself the presented controller.
    auto wrapper = std::dynamic_pointer_cast<UINavigationController>(presented.back());
    ASSERT_TRUE(wrapper);
    EXPECT_TRUE(wrapper->isNavigationBarHidden());
    auto page = std::dynamic_pointer_cast<BaseWebViewController>(wrapper->topViewController());
    ASSERT_TRUE(page);
    EXPECT_EQ(page->url(), "http://m.quorvel.com/coupon/10");
}

// A request that cannot reach the server hides the window's spinners and says why in a toast.
TEST_F(AppDelegateTest, AFailedRequestHidesTheSpinnersAndShowsTheToast) {
    returningUser(true);
    ASSERT_TRUE(start());
    // The test puts the spinner up itself, because the failure handler has to hide spinners it was
    // not told about.
    auto spinner = HUDView::showHUDAddedTo(keyWindow(), true);
    int failures = 0;
    // Nothing listens on the port the stopped server had.
    std::string dead = server.baseURL();
    // Stopped after the launch, so that the requests made during start-up still find a server and
    // the one below is the failure that gets counted.
    server.stop();
    // The failure presented as the API client presents it, after the caller's own handler.
    NetTool::vxHttpRequestMethod(
        1, dead + "/student_center/index4", Json::object(), [&](auto&&...) {},
        [&](const Ref<NSError>& error, const Ref<VXCNRequestParams>&) {
            ++failures;
            NetTool::handleAFHttpNetworkError(error);
        });
    ASSERT_TRUE(runUntil([&] { return failures == 1; }));
    EXPECT_TRUE(findViewByText("未能连接到服务器。", keyWindow()));
    advance(0.5);
    // A spinner can vanish by being removed, hidden or faded to an alpha of 0, and each of these
    // counts. The half second before lets a fade come to its end.
    EXPECT_TRUE(!spinner->superview() || spinner->isHidden() || spinner->alpha() == 0);
}

}  // namespace

namespace {

TEST_F(AppDelegateTest, TheRouterReachesTheLoginTheRootAndTheTabsThroughTheShell) {
    returningUser(false);
    ASSERT_TRUE(start());
    // From here on the router gets recorded screens for these two keys, listed in made(), so the
    // test can see which screens were asked for and in what order.
    RecordingScreenMaker login(kNewLoginViewController);
    RecordingScreenMaker wallet(kMyAccountViewController);

    // A gated link from a push payload, while anonymous: the login screen over the tab bar.
    VXSURLScheme::sendTotarget_handleWithUrl(delegate->mainNavgationController, "diziruzeziv://o.c?a=student_wallet");
    runUntilIdle();
    ASSERT_EQ(login.made().size(), 1u);
    // The login screen is presented over the tab bar controller inside a navigation controller,
    // while the wallet later lands on the root stack. The two are therefore looked for in
    // different places.
    auto presented = std::dynamic_pointer_cast<BaseNavigationController>(delegate->mainController->presentedViewController());
    ASSERT_TRUE(presented);
    EXPECT_TRUE(presented->isNavigationBarHidden());
    EXPECT_EQ(presented->topViewController(), login.made()[0]);
    // The wallet must not even be made before the sign-in. The router keeps the link back and
    // hands it to the login screen as dismissBlock.
    EXPECT_TRUE(wallet.made().empty());

    // The login screen signs in, goes, and runs what it was handed: the wallet on the root.
    store()->fillInfoToken("tok", "im", false, Json{{"number", "1001"}});
    // The login screen leaves first and the held-back link runs afterwards. The user has been
    // stored by then, since the link is gated and needs a login to go through.
    delegate->mainController->dismissViewControllerAnimated(false);
    runUntilIdle();
    ASSERT_TRUE(login.made()[0]->dismissBlock);
    login.made()[0]->dismissBlock();
    runUntilIdle();
    ASSERT_EQ(wallet.made().size(), 1u);
    EXPECT_EQ(delegate->mainNavgationController->topViewController(), wallet.made()[0]);

    // "category" selects the subjects tab through the custom tab bar.
    VXSURLScheme::sendTotarget_handleWithUrl(delegate->mainNavgationController, "diziruzeziv://o.c?a=category");
    EXPECT_EQ(delegate->customTabBar->selectedIndex(), 1);
    // The custom tab bar and the tab controller each report a selected index, and the two have to
    // agree, or the highlighted tab would not match the screen shown.
    EXPECT_EQ(delegate->mainController->selectedIndex(), 1u);
}

TEST_F(AppDelegateTest, SignOutTakesTheLoginTokenOffTheWebCookies) {
    returningUser(true);
    ASSERT_TRUE(start());
    // Counts the cookies instead of looking for one, so that a second token cookie left by the
    // launch would fail the first check.
    auto tokenCookies = [] {
        long n = 0;
        for (const auto& cookie : NSHTTPCookieStorage::sharedHTTPCookieStorage()->cookies()) n += cookie->name == "AUTH_TOKEN";
        return n;
    };
    EXPECT_EQ(tokenCookies(), 1);
    // Posting runs the observers before it returns, so the cookie has to be gone on the next line
    // without the loop being run.
    NSNotificationCenter::defaultCenter()->postNotificationName(kAppLoginOutNotification);
    EXPECT_EQ(tokenCookies(), 0);
}

}  // namespace

namespace {

// The values the pay set-up hands on at start-up are the ones the vendors' SDKs take, and a
// WeChat payment's return reaches "AppOpenByUrl" between coming to the foreground and becoming
// active, where the pay library looks for it.
TEST_F(AppDelegateTest, VendorPayReturnsAreAnnouncedBetweenForegroundAndActive) {
    returningUser(true);
    ASSERT_TRUE(start());
    // A copy of what the launch configured. The expectations below are built from it, so they hold
    // for whatever app id, scheme and mode are set.
    const Json config = VXPayTool::shareInstance()->configuration;
    const std::string appId = jsonString(config, "wxAppId");
    const std::string scheme = jsonString(config, "alipayScheme");
    ASSERT_FALSE(appId.empty());
    ASSERT_FALSE(scheme.empty());
    // The launch registered the app and its user with the pay library.
    auto payData = VXPCustomData::shareInstance();
    EXPECT_TRUE(payData->checkCustomInfoComplete());
    EXPECT_EQ(payData->userId, "1001");
    EXPECT_EQ(payData->weixinAppId, appId);
    EXPECT_EQ(payData->alipayScheme, scheme);
    EXPECT_EQ(payData->UPPayMode(), jsonString(config, "unionPayMode"));
    std::vector<std::string> seen;
    auto center = NSNotificationCenter::defaultCenter();
    std::vector<Ref<NSObject>> tokens;
    for (const char* name : {UIApplicationDidEnterBackgroundNotification, UIApplicationWillEnterForegroundNotification,
                             kAppOpenByUrlNotification, UIApplicationDidBecomeActiveNotification}) {
        // Stores the name, followed by the URL when the notification carries one, so that the
        // order and the payload can be compared in a single list.
        tokens.push_back(center->addObserverForName(name, nullptr, nullptr, [&seen](const NSNotification& n) {
            auto url = std::dynamic_pointer_cast<NSURL>(n.object);
            seen.push_back(url ? n.name + " " + url->absoluteString() : n.name);
        }));
    }

    WXApi::setAppState(WXAppInstalled);
    ASSERT_TRUE(WXApi::registerApp(appId, ""));
    // Sending the request leaves the client for WeChat, which gives the background notification.
    // The outcome delivered next brings the client back with the return URL.
    ASSERT_TRUE(WXApi::sendReq(make<PayReq>()));
    WXApi::shared()->deliverOutcome(VendorPayOutcome(VendorPayOutcome::Paid));
    runUntilIdle();
    // The position of the URL is the point: it stands after the foreground entry and before the
    // active one, as the third of four.
    EXPECT_EQ(seen,
              (std::vector<std::string>{UIApplicationDidEnterBackgroundNotification, UIApplicationWillEnterForegroundNotification,
                                        std::string(kAppOpenByUrlNotification) + " " + appId + "://pay/?returnKey=&ret=0",
                                        UIApplicationDidBecomeActiveNotification}));

    // Emptied so that the second vendor's return starts at index 0 and its URL is again found at
    // index 2.
    seen.clear();
    AlipaySDK::setAppInstalled(true);
    AlipaySDK::defaultService()->payOrder("partner=\"2088\"", scheme, nullptr);
    AlipaySDK::defaultService()->deliverOutcome(VendorPayOutcome(VendorPayOutcome::Cancelled));
    runUntilIdle();
    ASSERT_EQ(seen.size(), 4u);
    // A search from the end limited to position 0 tests for a prefix. The scheme, the host and the
    // status are fixed, while what follows the status in the URL is left open.
    EXPECT_EQ(seen[2].rfind(std::string(kAppOpenByUrlNotification) + " " + scheme + "://safepay/?resultStatus=6001", 0), 0u)
        << seen[2];
    for (auto& token : tokens) center->removeObserver(token.get());

    // Does nothing with the result, because this part asks whether the plugin accepts the mode the
    // launch configured, not how the payment ends.
    struct PluginIgnored : UPPayPluginDelegate {
        void UPPayPluginResult(const std::string&) override {}
    };
    auto plugin = std::make_shared<PluginIgnored>();
    EXPECT_TRUE(
        UPPayPlugin::startPay("201603021000001", jsonString(config, "unionPayMode"), delegate->mainNavgationController, plugin));
}

TEST_F(AppDelegateTest, LinksOfOpenedURLsAndPushesAreRoutedOnlyFromARootScreen) {
    returningUser(true);
    ASSERT_TRUE(start());
    RecordingScreenMaker teacher(kTeacherDetailsAViewController);
    auto root = delegate->mainNavgationController;
    auto app = UIApplication::sharedApplication();
    // Calls the real handler past the recording override, which would stop the payload while
    // handlesPushes is false, and then lets the queued routing finish.
    auto deliverPush = [&](const Json& payload) {
        delegate->AppDelegate::VXApplication_didReceiveRemoteNotification_launchingWithOptions_analysis(app, payload, Json(),
                                                                                                        true);
        runUntilIdle();
    };
    const std::string link = "diziruzeziv://o.c?a=student_tec_det&tid=T1";

    // In the foreground only the kinds 12001 and 12002 of the push service are routed.
    deliverPush(Json{{"s", link}, {"f", "b"}, {"c", "3"}});
    // Each of the two payloads misses one condition. The one above has "f" as "b" but a "c" of 3,
    // and this one has a "c" of 12001 but another "f". The link is routed when both fit, as with
    // 12002 below.
    deliverPush(Json{{"s", link}, {"f", "x"}, {"c", "12001"}});
    EXPECT_TRUE(teacher.calls().empty());
    auto push = PushSDK::shared();
    EXPECT_TRUE(push->handledNotifications.empty()) << "what is not routed is not the push service's";
    deliverPush(Json{{"s", link}, {"f", "b"}, {"c", "12002"}});
    ASSERT_EQ(push->handledNotifications.size(), 1u) << "the push service handles its own payload";
    EXPECT_EQ(jsonString(push->handledNotifications[0], "c"), "12002");
    ASSERT_EQ(teacher.calls().size(), 1u);
    EXPECT_EQ(std::get<0>(teacher.calls()[0]), "T1");
    // Confirms that the teacher page now covers the root screen, which the dropped link in the
    // next step relies on.
    EXPECT_EQ(root->topViewController(), teacher.made()[0]);

    // The teacher page is no root screen: the next link is dropped.
    app->deliverOpenURL(link, "", Json());
    runUntilIdle();
    EXPECT_EQ(teacher.calls().size(), 1u);
    // Popped without animation, so that a root screen is on top again when the next link arrives.
    // That link differs in "tid", so its call can be told from the first one.
    root->popToRootViewControllerAnimated(false);
    runUntilIdle();
    app->deliverOpenURL("diziruzeziv://o.c?a=student_tec_det&tid=T2", "", Json());
    runUntilIdle();
    ASSERT_EQ(teacher.calls().size(), 2u);
    EXPECT_EQ(std::get<0>(teacher.calls()[1]), "T2");
}

}  // namespace

namespace {

TEST_F(AppDelegateTest, OnlyAPushOpenedFromOutsideTheClientCountsAsOpened) {
    returningUser(true);
    ASSERT_TRUE(start());
    auto app = UIApplication::sharedApplication();
    // The reporter is reached from the real handling, so the override has to pass the payload on
    // in this test.
    delegate->handlesPushes = true;
    std::vector<std::string> opened;
    VXAnalysisTool::shareInstance()->pushOpenReporter = [&](const std::string&, const std::string& cc) { opened.push_back(cc); };
    // Makes sure of the state in which the first push arrives. If the client were not active here,
    // the missing report for that push would prove nothing.
    ASSERT_EQ(app->applicationState(), UIApplicationStateActive);
    app->receiveRemoteNotification(Json{{"s", "open"}, {"cc", "CT_FOREGROUND"}});
    app->resignActive();
    app->enterBackground();
    // The same kind of payload as before, now arriving in the background. The state of the client
    // is what turns it into an opened push.
    app->receiveRemoteNotification(Json{{"s", "open"}, {"cc", "CT_OPENED"}});
    runUntilIdle();
    EXPECT_EQ(opened, std::vector<std::string>{"CT_OPENED"});
}

// The icon badge respects the badge setting from system 8 on, but every push clears it; the
// older URL entry announces its URL; a local notification shows the messages tab; the WeChat
// pay return is announced.
TEST_F(AppDelegateTest, BadgeSettingPushResetLocalNotificationAndURLEntries) {
    returningUser(true);
    ASSERT_TRUE(start());
    auto app = UIApplication::sharedApplication();
    app->notificationSettings = Json{{"types", 6}};  // sound and alert, no badge
    Settings::shared()->set("device.systemVersion", "9.0");
    EXPECT_FALSE(delegate->checkNotificationType(1));
    // One matching bit is enough: 1 | 4 is 5, and 5 & 6 leaves 4. The badge bit alone gives 1 & 6,
    // which is 0.
    EXPECT_TRUE(delegate->checkNotificationType(1 | 4));
    app->applicationIconBadgeNumber = 4;
    // The user has turned the badge off, so the icon keeps its 4 although ten messages are unread.
    // On system 7.1 the setting is not consulted and the same call writes 10.
    delegate->didUnReadNumChanged_otherUnReadNum(10, 0);
    EXPECT_EQ(app->applicationIconBadgeNumber, 4);
    Settings::shared()->set("device.systemVersion", "7.1");
    delegate->didUnReadNumChanged_otherUnReadNum(10, 0);
    EXPECT_EQ(app->applicationIconBadgeNumber, 10);
    Settings::shared()->set("device.systemVersion", "9.0");
    // This payload is of a kind whose link is not routed in the foreground, yet the badge goes to
    // 0, since the clearing does not depend on the routing.
    delegate->AppDelegate::VXApplication_didReceiveRemoteNotification_launchingWithOptions_analysis(
        app, Json{{"c", "3"}, {"f", "b"}}, Json(), false);
    runUntilIdle();
    EXPECT_EQ(app->applicationIconBadgeNumber, 0);

    std::vector<std::string> opened;
    int wxPays = 0;
    auto center = NSNotificationCenter::defaultCenter();
    auto urls = center->addObserverForName(kAppOpenByUrlNotification, nullptr, nullptr, [&](const NSNotification& n) {
        if (auto url = std::dynamic_pointer_cast<NSURL>(n.object)) opened.push_back(url->absoluteString());
    });
    auto pays = center->addObserverForName(kAppWXPayNotification, nullptr, nullptr, [&](const NSNotification&) { ++wxPays; });
    EXPECT_EQ(delegate->application_handleOpenURL(app, "wx1234://pay/?returnKey=&ret=0"), true);
    delegate->wxPayNotification();
    EXPECT_EQ(opened, std::vector<std::string>{"wx1234://pay/?returnKey=&ret=0"});
    // Another app's scheme goes to the share SDK too; the client's own does not.
    EXPECT_EQ(ShareSDK::shared()->openedURLs, std::vector<std::string>{"wx1234://pay/?returnKey=&ret=0"});
    delegate->application_handleOpenURL(app, "diziruzeziv://o.c?a=url");
    EXPECT_EQ(ShareSDK::shared()->openedURLs.size(), 1u);
    EXPECT_EQ(wxPays, 1);
    center->removeObserver(urls.get());
    center->removeObserver(pays.get());

    ASSERT_TRUE(delegate->customTabBar);
    // The messages tab must not be selected beforehand, or the check at the end would pass without
    // the notification doing anything.
    EXPECT_NE(delegate->customTabBar->selectedIndex(), 2);
    const Json reminder{{"alertBody", "您有新消息"}, {"userInfo", Json::object()}};
    // Scheduled first so that there is an entry to cancel. Delivering the same dictionary is what
    // lets the handler's cancellation find it.
    app->scheduleLocalNotification(reminder);
    app->receiveLocalNotification(reminder);
    EXPECT_TRUE(app->deliveredLocalNotifications().empty()) << "the notification it handled is cancelled";
    EXPECT_NE(delegate->customTabBar->selectedIndex(), 2);  // on the next turn of the main queue
    runUntilIdle();
    EXPECT_EQ(delegate->customTabBar->selectedIndex(), 2);
}

TEST_F(AppDelegateTest, CustomerServiceWithoutALoginStoresTheAnonymousIdentityOrSaysWhyNot) {
    returningUser(false);
    ASSERT_TRUE(start());
    // A bare screen of the test's own, so that the texts searched for in its view can come from
    // the advisory call and not from a page's content.
    auto screen = make<UIViewController>();
    delegate->mainNavgationController->pushViewController(screen, false);
    runUntilIdle();
    struct Case {
        const char* name;
        const char* reply;
        bool stored;
        const char* toast;
    };
    // The refusal has to come first. Both rows share one launch, and the token stored by the
    // granted row would still be there when the refused row expects none.
    const Case cases[] = {
        {"refused", R"({"code":5,"message":"客服忙，请稍后再试","result":{}})", false, "客服忙，请稍后再试"},
        {"granted", R"({"code":1,"message":"","result":{"im_token":"anon-im","user":{"number":"7001","name":"访客","role":6}}})",
         true, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        server.routeJSON("POST", "/auth/getAnonymousImToken", c.reply);
        int finished = 0;
        // The completion runs in both outcomes, and once. A screen that waits for it would
        // otherwise be left waiting after a refusal.
        delegate->anonymousAdvisoryService(screen, [&] { ++finished; });
        ASSERT_TRUE(runUntil([&] { return finished > 0; }));
        EXPECT_EQ(finished, 1);
        EXPECT_EQ(store()->getAnonymous_im_token(), c.stored ? std::optional<std::string>("anon-im") : std::nullopt);
        if (c.stored) {
            EXPECT_EQ(jsonString(store()->getAnonymousUser(), "number"), "7001");
        }
        if (c.toast) {
            EXPECT_TRUE(findViewByText(c.toast, screen->view()));
        }
        advance(3);  // the toast and the spinner are gone
        EXPECT_FALSE(findViewByText("客服忙，请稍后再试", screen->view()));
    }
}

}  // namespace

namespace {

// The forced logout: one alert however many reports, the login kept while it shows, the
// clearing on either button, and `auth/logout` only from the IM path that made the alert.
TEST_F(AppDelegateTest, ForcedLogoutShowsOneAlertAndClearsOnlyOnAButton) {
    returningUser(true);
    ASSERT_TRUE(start());
    RecordingScreenMaker login(kNewLoginViewController);
    int logouts = 0;
    auto observer = NSNotificationCenter::defaultCenter()->addObserverForName(kAppLoginOutNotification, nullptr, nullptr,
                                                                              [&](const NSNotification&) { ++logouts; });
    // The cached teachers and the badge number are put there so that their removal on the button
    // press can be seen.
    KeyValueCache::sharedCache()->setObject(Json{{"k", 1}}, "MyTeacherCache");
    UIApplication::sharedApplication()->applicationIconBadgeNumber = 7;
    // A running, a waiting and a paused download; an adapter that never answers keeps the
    // running one in its first phase.
    struct ForcedLogoutQuietAdapter : VXPDownloadManagerAdapter {
        void downloadManager_fetchVideoInfoWithDownloadTask(VXPDownloadManager*, const Ref<VXPDownloadTask>&,
                                                            Completion) override {}
    };
    auto downloads = VXPDownloadManager::sharedManager();
    auto quiet = make<ForcedLogoutQuietAdapter>();
    downloads->setAdapter(quiet);
    // The tasks differ in their section alone, which makes them three separate downloads of one
    // course.
    auto lessonTask = [](const std::string& section) {
        auto info = make<VXPDownloadLessonInfo>();
        info->courseNumber = 700;
        info->sectionID = section;
        info->index = "1";
        info->courseType = 3;
        info->definitionType = 1;
        auto task = make<VXPDownloadTask>();
        task->setLessonInfo(info);
        return task;
    };
    auto paused = lessonTask("3");
    downloads->addDownloadTasks({lessonTask("1"), lessonTask("2"), paused});
    // Of three tasks one runs and two would wait. Pausing the third leaves one in each state,
    // which the two assertions below confirm before the logout has to pause them all.
    downloads->pauseDownloadTask(paused);
    ASSERT_EQ(downloads->executingDownloadTasks().size(), 1u);
    ASSERT_EQ(downloads->waitingDownloadTasks().size(), 1u);
    ASSERT_TRUE(IMEnvironment::shareInstance()->isLogin()) << "the launch logged in to IM";

    int replies = 0;
    for (int i = 0; i < 2; ++i)
        NetTool::vxHttpRequestMethod(
            1, server.baseURL() + SandboxAPI::kOfflinePath, Json::object(), [&](auto&&...) { ++replies; },
            [&](auto&&...) { ++replies; });
    ASSERT_TRUE(runUntil([&] { return delegate->logoutAlertView != nullptr; }));
    // Gives the second reply up to 2 s without insisting on it. Were it still on its way, the
    // check for a single alert could come too early.
    runUntil([&] { return replies == 2; }, 2);
    delegate->VXIMhandleOffLineEvent("IM 下线");
    runUntilIdle();
    // Three reports have come in by now, two replies and the IM event, and one alert stands. Its
    // text is not the "IM 下线" of the last report, so a later report does not rewrite it.
    ASSERT_EQ(UIAlertView::visibleAlerts().size(), 1u);
    auto alert = delegate->logoutAlertView;
    EXPECT_EQ(alert->tag, 9999);
    EXPECT_EQ(alert->title, "");
    EXPECT_EQ(alert->message, "您的账号已在其他设备登录");
    EXPECT_EQ(alert->buttonTitleAtIndex(0), "忽略");
    EXPECT_EQ(alert->buttonTitleAtIndex(1), "去登录");
    EXPECT_TRUE(server.requests("/auth/logout").empty()) << "the IM report made no alert of its own";
    // Kept for a comparison after the button press, because by then a visitor's token may have
    // taken its place and a check for no token would fail.
    auto token = store()->getAuth_token();
    EXPECT_TRUE(token.has_value()) << "still logged in while the alert shows";
    EXPECT_EQ(logouts, 0);

    EXPECT_TRUE(pressAlertButton("去登录"));
    // The pointer is emptied as the alert closes. It marks that an alert is showing, so the next
    // forced logout could not show one while it was set.
    EXPECT_EQ(delegate->logoutAlertView, nullptr);
    // The login's token is gone (the home page may since have fetched a visitor's).
    EXPECT_NE(store()->getAuth_token(), token);
    EXPECT_EQ(store()->getUserInfoDic(), nullptr);
    EXPECT_FALSE(KeyValueCache::sharedCache()->containsObjectForKey("MyTeacherCache"));
    EXPECT_EQ(UIApplication::sharedApplication()->applicationIconBadgeNumber, 0);
    EXPECT_EQ(logouts, 1);
    EXPECT_FALSE(IMEnvironment::shareInstance()->isLogin()) << "logged out of IM";
    // All three tasks have to be still in the list. A logout pauses downloads and does not remove
    // them.
    ASSERT_EQ(downloads->downloadTasks().size(), 3u);
    for (const auto& task : downloads->downloadTasks()) EXPECT_TRUE(task->isPaused()) << "every download paused";
    ASSERT_EQ(login.made().size(), 1u);
    // No link was waiting for this login, so there is nothing to run after it. The router's test
    // shows the opposite case, in which the block is set.
    EXPECT_FALSE(login.made()[0]->dismissBlock);
    NSNotificationCenter::defaultCenter()->removeObserver(observer.get());
}

// The IM service refusing a session: a visitor's consulting session ends quietly (no alert, no
// auth/logout for a user who never signed in); a signed-in one gets the forced logout.
TEST_F(AppDelegateTest, AnIMRefusalLogsOutOnlyASignedInUser) {
    returningUser(false);
    ASSERT_TRUE(start());
    delegate->didDisconnectionServer_errMsg(510005, "登录已失效");
    // Waits half a second for a request that should not come and ignores the result. The checks
    // that follow then have something to say, since a logout would have had time to arrive.
    runUntil([&] { return !server.requests("/auth/logout").empty(); }, 0.5);
    EXPECT_EQ(delegate->logoutAlertView, nullptr);
    EXPECT_TRUE(UIAlertView::visibleAlerts().empty());
    EXPECT_TRUE(server.requests("/auth/logout").empty()) << "nobody signed in to log out";

    // Signs the user in without a new launch, so the same delegate gets the same code twice and
    // the login is the one difference between the two calls.
    store()->fillInfoToken("tok", "im-tok", false, Json{{"number", "1001"}, {"name", "小明"}});
    delegate->didDisconnectionServer_errMsg(510005, "登录已失效");
    ASSERT_NE(delegate->logoutAlertView, nullptr);
    EXPECT_TRUE(runUntil([&] { return server.requests("/auth/logout").size() == 1; }));
    EXPECT_TRUE(pressAlertButton("忽略"));
}

// As a user meets it: the alert of a 1003 reply is drawn over the screen, a finger on "去登录"
// ends the login and opens the app's own sign-in page, and the next 1003 shows the alert again.
TEST_F(AppDelegateTest, ForcedLogoutAlertIsDrawnAndAnsweredByTouch) {
    returningUser(true);
    ASSERT_TRUE(start());
    // The handlers are empty on purpose: the alert has to come from the client's common handling
    // of the reply, not from anything the caller does.
    auto offline = [&] {
        NetTool::vxHttpRequestMethod(
            1, server.baseURL() + SandboxAPI::kOfflinePath, Json::object(), [](auto&&...) {}, [](auto&&...) {});
    };
    // Gives null while no alert is shown, so it can serve as the condition of a wait. Index 1 is
    // "去登录", and index 0 is "忽略".
    auto loginButton = [&]() -> Ref<UIView> {
        auto alerts = shownAlerts();
        return alerts.empty() ? nullptr : alertButton(alerts.back(), 1);
    };
    offline();
    ASSERT_TRUE(runUntil([&] { return loginButton() != nullptr; }));
    auto dump = ScreenDump::dumpScreen();
    EXPECT_NE(dump.find("text=\"您的账号已在其他设备登录\""), std::string::npos) << dump;
    // The button's title is drawn in the tint where the button is.
    auto image = ViewRenderer::renderScreen();
    auto button = loginButton();
    // Converting to no view gives window coordinates in points. The loops multiply them by the
    // image's scale to reach the pixels of the rendered screen.
    CGRect frame = button->convertRectToView(button->bounds(), nullptr);
    int tinted = 0;
    auto& bmp = *image->bitmap();
    for (int y = static_cast<int>(frame.origin.y * image->scale()); y < CGRectGetMaxY(frame) * image->scale(); ++y)
        for (int x = static_cast<int>(frame.origin.x * image->scale()); x < CGRectGetMaxX(frame) * image->scale(); ++x) {
            // The pixels lie row after row, so the index is the row times the width plus the
            // column. The widening before the multiplication keeps the product out of int range
            // limits.
            uint32_t v = bmp.pixels[static_cast<size_t>(y) * bmp.width + x];
            // A pixel counts when its lowest byte is above 200 and the byte at bits 16 to 23 is
            // below 120. White, black and greys have equal bytes there and cannot meet both, so
            // the plain background and dark text are left out.
            tinted += (v & 0xFF) > 200 && ((v >> 16) & 0xFF) < 120;
        }
    EXPECT_GT(tinted, 20);

    EXPECT_TRUE(tapText("去登录"));
    EXPECT_EQ(store()->getUserInfoDic(), nullptr);
    EXPECT_TRUE(shownAlerts().empty());
    // No recording maker is set in this test, so the app's own sign-in page is built and found by
    // its class name.
    ASSERT_TRUE(runUntil([&] { return visibleControllerClassName() == BaseViewController::kLoginScreenName; }));

    offline();
    ASSERT_TRUE(runUntil([&] { return loginButton() != nullptr; })) << "the slot was freed";
    EXPECT_TRUE(tapText("忽略"));
    EXPECT_TRUE(shownAlerts().empty());
}

TEST_F(AppDelegateTest, AnIMDisconnectionAloneSendsTheLogoutAndIgnoreStaysPut) {
    returningUser(true);
    ASSERT_TRUE(start());
    RecordingScreenMaker login(kNewLoginViewController);
    delegate->VXIMhandleOffLineEvent("登录已过期");
    ASSERT_TRUE(runUntil([&] { return !server.requests("/auth/logout").empty(); }));
    EXPECT_TRUE(pressAlertButton("忽略"));
    // "忽略" ends the login just as "去登录" does. The difference is that no sign-in screen is made,
    // which the next line checks.
    EXPECT_FALSE(store()->getAuth_token().has_value());
    EXPECT_TRUE(login.made().empty());
    EXPECT_EQ(delegate->logoutAlertView, nullptr);
}

}  // namespace

namespace {

TEST_F(AppDelegateTest, IMEnvironmentsBrokenLoginsAndUnreadValues) {
    // Pairs a test mode with the IM environment it selects. The forum has a table of its own that
    // differs for the modes 3 and 4, where it gives 2 and not 0, so the two mappings cannot be
    // merged.
    struct Mode {
        long test, im;
    };
    for (Mode m : {Mode{0, 2}, Mode{1, 0}, Mode{2, 1}, Mode{3, 0}, Mode{4, 0}})
        EXPECT_EQ(AppDelegate::imEnvironmentForTestMode(m.test), m.im) << m.test;

    // A stored login without an IM token counts as broken: the client starts anonymous.
    returningUser(true);
    // Replaces the login that returningUser stored, and has to come before start, since the
    // missing IM token is noticed during the launch.
    store()->fillInfoToken("tok", std::nullopt, false, Json{{"number", "1001"}});
    ASSERT_TRUE(start());
    EXPECT_TRUE(store()->isAnonymous());
    // The broken login's token is gone (the home page may since have fetched a visitor's).
    EXPECT_NE(store()->getAuth_token(), std::optional<std::string>("tok"));

    store()->fillInfoToken("tok", "im-tok", false, Json{{"number", "1001"}});
    std::vector<Json> published;
    auto observer = NSNotificationCenter::defaultCenter()->addObserverForName(
        kDidUpdateChatUnReadNumberNotification, nullptr, nullptr,
        [&](const NSNotification& n) { published.push_back(n.userInfo); });
    auto app = UIApplication::sharedApplication();
    app->applicationIconBadgeNumber = 4;
    delegate->didUnReadNumChanged_otherUnReadNum(0, 3);  // a dot: the badge keeps its number
    EXPECT_EQ(app->applicationIconBadgeNumber, 4);
    // The icon is capped at 99, while the number published to the observers stays 150, as the list
    // further down shows.
    delegate->didUnReadNumChanged_otherUnReadNum(150, 0);
    EXPECT_EQ(app->applicationIconBadgeNumber, 99);
    // Turns the user into a visitor after the launch, so the following call checks that the count
    // is dropped by the login state at that moment.
    store()->fillInfoToken(std::nullopt, std::nullopt, true, Json());
    delegate->didUnReadNumChanged_otherUnReadNum(5, 0);  // anonymous: always 0
    EXPECT_EQ(app->applicationIconBadgeNumber, 0);
    // One entry per change, in order: -1 for the dot without a number, the uncapped 150, and 0 for
    // the visitor although 5 was reported.
    EXPECT_EQ(published, (std::vector<Json>{Json(-1), Json(150), Json(0)}));
    NSNotificationCenter::defaultCenter()->removeObserver(observer.get());

    // An IM disconnection with a code shows a signed-in user the logout alert; code 0 does nothing.
    store()->fillInfoToken("tok", "im-tok", false, Json{{"number", "1001"}});
    delegate->didDisconnectionServer_errMsg(0, "");
    EXPECT_EQ(delegate->logoutAlertView, nullptr);
    delegate->didDisconnectionServer_errMsg(510005, "账号在其他设备登录");
    ASSERT_NE(delegate->logoutAlertView, nullptr);
    // The alert shows the text that came with the disconnection, where the alert of an API reply
    // shows the text of that reply.
    EXPECT_EQ(delegate->logoutAlertView->message, "账号在其他设备登录");
}

}  // namespace

namespace {

// The intro of a fresh install: its page in a window above the home screen; the enter button
// writes the first-start flag, offers the picker 0.1 s later and fades the intro in 0.3 s.
TEST_F(AppDelegateTest, IntroPageOfAFreshStartEndsInTheFlagThePickerAndAFade) {
    EXPECT_EQ(GuideView::introImageName(), "qi_1_iphone6");
    EXPECT_EQ(GuideView::enterButtonMetrics().width, 60);
    // A plain delegate, because the observed one replaces the intro by a counter. No login or flag
    // has been stored either, which is what makes this a first start.
    auto fresh = make<AppDelegate>();
    ASSERT_TRUE(launch(fresh));
    runUntilIdle();
    RecordingScreenMaker picker(kpersonalCustomizationViewController);
    auto windows = UIApplication::sharedApplication()->windows();
    Ref<UIWindow> intro;
    // The intro is known by its level, two below that of an alert, and by being visible. It thus
    // lies over the home screen while an alert could still cover it.
    for (auto& w : windows)
        if (w->windowLevel == UIWindowLevelAlert - 2 && !w->isHidden()) intro = w;
    ASSERT_TRUE(intro);
    auto guide = findViewOfClass<GuideView>(intro);
    ASSERT_TRUE(guide);
    auto page = guide->viewWithTag(GuideView::kFirstPageTag);
    ASSERT_TRUE(page);
    auto enter = guide->enterButton();
    // 97.5 on the left, 180 of button and 97.5 on the right make 375, so the button is centred on
    // a screen 375 points wide.
    EXPECT_EQ(enter->frame(), (CGRect{97.5, 567, 180, 60}));

    enter->sendActionsForControlEvents(UIControlEventTouchUpInside);
    EXPECT_TRUE(defaults()->boolForKey(kVersionSeenKey)) << "written before the fade";
    EXPECT_TRUE(picker.calls().empty());
    // Just past the 0.1 s after which the picker is offered, and well before the 0.3 s fade is
    // over, so the two can be told apart.
    advance(0.11);
    ASSERT_EQ(picker.calls().size(), 1u);
    EXPECT_EQ(std::get<0>(picker.calls()[0]), 0);
    EXPECT_FALSE(intro->isHidden()) << "still fading";
    // 0.41 s have now passed since the tap, more than the fade takes, so the window has to be
    // hidden and the guide removed from it.
    advance(0.3);
    EXPECT_TRUE(intro->isHidden());
    EXPECT_FALSE(guide->superview());

    // The next start of this version shows no intro.
    terminate();
    // Drops the singletons' state but not the stored flag. The next launch makes no call to
    // returningUser, so it stays without an intro because the enter button's flag is still there.
    Singletons::resetAll();
    delegate = make<ObservedAppDelegate>();
    ASSERT_TRUE(launch(delegate));
    EXPECT_EQ(delegate->introductions, 0);
}

}  // namespace

namespace {

// The device token binds the push channel; the ids are stored, the push info sent only with
// both, and the tags replaced (list, delete, set), an error leaving them.
TEST_F(AppDelegateTest, TokenBindingStoresTheIdsAndReplacesTheTags) {
    returningUser(true);
    ASSERT_TRUE(start());
    auto app = UIApplication::sharedApplication();
    // Four bytes form a group of eight hex digits, and a space goes before the next group. The
    // byte 0x01 is written as "01", so leading zeros are kept.
    EXPECT_EQ(AppDelegate::deviceTokenText({0xde, 0xad, 0xbe, 0xef, 0x01, 0x02}), "deadbeef 0102");
    // Set before the binding, because the city's name becomes the "CT_" tag in the list expected
    // below.
    store()->setCity(CityModel::initWithCity_id(1, "", "北京"));
    auto push = PushSDK::shared();

    delegate->application_didRegisterForRemoteNotificationsWithDeviceToken(app, {0xab, 0xcd, 0xef, 0x01});
    EXPECT_EQ(store()->getDeviceToken(), "abcdef01") << "stored before the binding answers";
    // Forgets what the launch has sent, so that the check for no push info concerns this binding
    // alone.
    server.clearRequests();
    ASSERT_TRUE(push->answerBind(Json{{"channel_id", "c1"}}));
    EXPECT_EQ(store()->baidu_cid(), "c1");
    EXPECT_EQ(store()->baidu_uid(), std::nullopt);
    runUntilIdle();
    EXPECT_TRUE(server.requests("/user/setPushInfo").empty()) << "only with both ids";
    // Answering the list starts the deletion of the tags found there. The new tags wait for the
    // deletion's answer, so old and new ones are not on the service together.
    ASSERT_TRUE(push->answerListTags(
        Json{{"error_code", 0}, {"response_params", {{"tag_num", 2}, {"tags", {{{"name", "CT_上海"}}, {{"name", "V_5.5"}}}}}}}));
    ASSERT_EQ(push->deletedTags.size(), 1u);
    EXPECT_EQ(push->deletedTags[0], (std::vector<std::string>{"CT_上海", "V_5.5"}));
    EXPECT_TRUE(push->setTagLists.empty()) << "set only once the deletion is done";
    push->answerDelTags();
    ASSERT_EQ(push->setTagLists.size(), 1u);
    // The tags are rebuilt from the current city, version and channel. Nothing of the old "CT_上海"
    // and "V_5.5" is carried over.
    EXPECT_EQ(push->setTagLists[0], (std::vector<std::string>{"CT_北京", "V_5.6.0", "CH_AppStore"}));

    // A second registration starts another binding even though the token is the same, which gives
    // the service the chance to return the user id that was missing before.
    delegate->application_didRegisterForRemoteNotificationsWithDeviceToken(app, {0xab, 0xcd, 0xef, 0x01});
    push->answerBind(Json{{"channel_id", "c1"}, {"user_id", "u9"}});
    ASSERT_TRUE(runUntil([&] { return !server.requests("/user/setPushInfo").empty(); }));
    EXPECT_EQ(server.requests("/user/setPushInfo")[0].field("baidu_uid"), "u9");
    push->answerListTags(Json{{"error_code", 30607}});
    // Still the one deletion and the one setting of the first round. After an error the current
    // tags are unknown, so nothing is deleted or set.
    EXPECT_EQ(push->deletedTags.size(), 1u);
    EXPECT_EQ(push->setTagLists.size(), 1u) << "an error leaves the tags";
}

}  // namespace

namespace {

// The forum's host: its environment table differs from the IM one; the profile update checks
// the nickname and the avatar before asking the server; the count follows the last command.
TEST_F(AppDelegateTest, ForumHostAnswersTheForumLibrary) {
    const std::pair<long, long> environments[] = {{0, 2}, {1, 0}, {2, 1}, {3, 2}, {4, 2}};
    for (auto [mode, forum] : environments) EXPECT_EQ(AppDelegate::bbsEnvironmentForTestMode(mode), forum) << mode;

    returningUser(true);
    ASSERT_TRUE(start());
    auto forum = BBSFramework::sharedInstance();
    // The cast moves the pointer to the forum part of the delegate, so that the address can be
    // compared with the one the framework holds.
    EXPECT_EQ(forum->uniqueDelegate().get(), static_cast<BBSUniqueDelegate*>(delegate.get()));
    EXPECT_TRUE(forum->actionsSetUp());
    EXPECT_TRUE(UIViewController_BBS::bbs_logStatEnabled());

    auto user = delegate->bbsGetLoginUser();
    ASSERT_TRUE(user);
    // The stored user has its number as text, and the forum user carries it as an integer.
    EXPECT_EQ(user->ID, 1001);
    EXPECT_EQ(user->userRole, 2);
    EXPECT_EQ(user->nickname, "");
    EXPECT_FALSE(user->hasNicknameAndAvatar);  // no avatar URL

    server.routeJSON(
        "POST", "/student_center/updateInfo",
        R"({"code":1,"message":"","result":{"user":{"number":"1001","nickname":"小明同学","avatar_url":"http://a/1.png"}}})");
    struct Case {
        const char* name;
        std::string nickname, avatarID;
        bool success;
        std::optional<std::string> message;
        bool sent;
    };
    // The limit counts characters and not bytes: eight Chinese characters, 24 bytes in UTF-8, are
    // sent, and nine are refused. The row without an avatar has to stand before the one that is
    // sent, because that reply stores a user with an avatar and an empty avatar id would pass from
    // then on.
    const Case cases[] = {
        {"empty nickname", "", "77", false, "请输入昵称", false},
        {"nine characters", "一二三四五六七八九", "77", false, "昵称过长", false},
        {"no avatar anywhere", "小明", "", false, "请上传头像", false},
        {"eight characters are sent", "一二三四五六七八", "77", true, std::nullopt, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        size_t before = server.requests("/student_center/updateInfo").size();
        int calls = 0;
        bool success = false;
        std::optional<std::string> message;
        delegate->bbsUpdateUserNickname(
            c.nickname, c.avatarID, "http://a/1.png",
            [&](const Ref<BBSUser>&, bool ok, const std::optional<std::string>& m) { ++calls, success = ok, message = m; });
        // Refused input is answered inside the call itself, so the loop is run for the sent row
        // alone. The count of one below then shows that the others were answered at once.
        if (c.sent) {
            ASSERT_TRUE(runUntil([&] { return calls == 1; }));
        }
        EXPECT_EQ(calls, 1);
        EXPECT_EQ(success, c.success);
        EXPECT_EQ(message, c.message);
        auto sent = server.requests("/student_center/updateInfo");
        EXPECT_EQ(sent.size() - before, c.sent ? 1u : 0u);
        if (c.sent) {
            EXPECT_EQ(sent.back().field("nickname"), c.nickname);
            EXPECT_EQ(sent.back().field("avatar_id"), c.avatarID);
        }
    }
    // The stored user came from the reply: now with an avatar, an empty avatar id passes.
    EXPECT_TRUE(delegate->bbsGetLoginUser()->hasNicknameAndAvatar);

    // The count: from the last message only when it is a command with a payload; 0 on logout.
    auto command = [](Json payload) {
        auto m = make<IMMessage>();
        auto body = make<IMCmdMessageBody>();
        body->payload = std::move(payload);
        m->messageBody = body;
        return m;
    };
    delegate->didReceiveCommand({command(Json{{"count", 2}}), command(Json{{"count", 5}})});
    EXPECT_EQ(forum->messageUnreadCount(), 5);
    // The last message decides. It is no command here, so the 9 before it is passed over and the
    // count stays at 5. In the call above, 5 wins over 2 for the same reason.
    delegate->didReceiveCommand({command(Json{{"count", 9}}), make<IMMessage>()});
    EXPECT_EQ(forum->messageUnreadCount(), 5);
    // The count is also written to the user defaults, so it is not held in the framework's memory
    // alone.
    EXPECT_EQ(defaults()->integerForKey("BBSFramework_messageUnreadCount"), 5);
    NSNotificationCenter::defaultCenter()->postNotificationName(kAppLoginOutNotification);
    EXPECT_EQ(forum->messageUnreadCount(), 0);
}

// The forum home opens only from a root screen: the discover tab, then its forum home.
TEST_F(AppDelegateTest, ForumHomeOnlyFromARootScreen) {
    returningUser(true);
    ASSERT_TRUE(start());
    advance(0.5);
    auto home = delegate->bbsNavigateToBBSViewControllerFromViewController(nullptr, false);
    ASSERT_TRUE(std::dynamic_pointer_cast<MyBBSViewController>(home));
    EXPECT_TRUE(home->hidesBottomBarWhenPushed);
    EXPECT_EQ(delegate->mainController->selectedIndex(), 2u);
    // The forum home is now on top: it is returned, nothing more is pushed; and it is no root
    // screen, so a request from a page above it does nothing.
    auto nav = std::dynamic_pointer_cast<UINavigationController>(delegate->mainController->selectedViewController());
    ASSERT_TRUE(nav);
    // The depth is what shows a second forum home. The returned controller alone would not, since
    // the call may give back the existing one or nothing.
    size_t depth = nav->viewControllers().size();
    auto again = delegate->bbsNavigateToBBSViewControllerFromViewController(nullptr, false);
    EXPECT_TRUE(!again || again == home);
    EXPECT_EQ(nav->viewControllers().size(), depth);
}

// The app's own registrations: the discover tab's 社区 row opens the forum home, and a forum link
// opened from the home tab pushes the thread page on the forum home's stack.
TEST_F(AppDelegateTest, TheCommunityRowOpensTheForumHomeAndAForumLinkGoesOnItsStack) {
    returningUser(true);
    ASSERT_TRUE(start());
    advance(0.5);
    ASSERT_TRUE(tapText("发现"));
    advance(0.5);
    // Brings the rows of the newly selected tab into place, so that the text can be found and the
    // tap lands on it.
    layout();
    ASSERT_TRUE(tapText("社区"));
    advance(1);
    auto discover = std::dynamic_pointer_cast<UINavigationController>(delegate->mainController->selectedViewController());
    ASSERT_TRUE(discover);
    ASSERT_TRUE(std::dynamic_pointer_cast<MyBBSViewController>(discover->topViewController()));
    EXPECT_FALSE(std::dynamic_pointer_cast<MyBBSViewController>(discover->topViewController())->showInTabBarController());
    delegate->mainController->setSelectedIndex(0);  // the forum home hides the tab bar
    advance(0.5);
    auto homeStack = std::dynamic_pointer_cast<UINavigationController>(delegate->mainController->selectedViewController());
    ASSERT_TRUE(homeStack);
    // The link is sent from the home tab's stack, yet the page is looked for on the discover tab's
    // stack, which was kept from before the switch. The router has to change the tab and push on
    // top of the forum home.
    VXSURLScheme::sendTotarget_handleWithUrl(homeStack->topViewController(),
                                             "diziruzeziv://o.c?a=sns_toThreadInfo&thread_id=5002");
    advance(1);
    EXPECT_EQ(delegate->mainController->selectedIndex(), 2u);
    auto page = std::dynamic_pointer_cast<BBSArticleDetailsViewController>(discover->topViewController());
    ASSERT_TRUE(page);
    EXPECT_EQ(page->threadId, 5002);
    // The thread page is on screen before its data is. The texts below depend on the loaded
    // thread, so the test waits for the model first.
    ASSERT_TRUE(runUntil([&] { return page->threadModelData != nullptr; }));
    EXPECT_TRUE(findViewByText("鸡兔同笼的三种解法", page->view()));
    // No floors yet: the floors' header and the invitation to the first.
    layout();
    EXPECT_TRUE(findViewByText("全部评论", page->view()));
    EXPECT_TRUE(findViewByText("暂无评论，快来抢沙发", page->view()));
}

}  // namespace
