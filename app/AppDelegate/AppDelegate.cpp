/*
 * Starts the client and handles its life cycle. The launch builds the window and the tab
 * controller, drops a login made for another host, sets up the libraries, then IM and downloads,
 * and only then shows the window. Intro pages, interest picker, ad and the push that started the
 * client follow in that order, each step able to hold back later ones. UserDefaultTool holds the
 * login and online parameters that many of these steps read, so clearLoginInfo has to run before
 * them. Later life cycle events refresh the parameters and pass the state on to IM, maps and
 * location.
 */
#include "app/AppDelegate/AppDelegate.h"

#include <fmt/format.h>

#include "account/share/ShareTool.h"
#include "app/AppDelegate/AppScreens.h"
#include "app/LaunchAd/HomeAdView.h"
#include "app/Base/Model/OnLineParam.h"
#include "app/TabBar/MainTabBarViewController.h"
#include "app/Base/UUIDHelper.h"
#include "app/Base/UserDefaultTool.h"
#include "foundation/analytics/AnalyticsTool.h"
#include "foundation/analytics/VXAnalysisTool.h"
#include "foundation/statistics/VXLogStat.h"
#include "home/HomeViewController.h"
#include "im/core/Service/VXIMManager.h"
#include "live/VXLiveCourseFloatView.h"
#include "location/service/BaiduMapTool.h"
#include "location/service/LocationServer.h"
#include "network/api/APIClient+Account.h"
#include "network/api/APIClient+Statistics.h"
#include "network/core/AppConfig.h"
#include "network/core/NetTool.h"
#include "network/download/NBNetworkFilter.h"
#include "network/download/QFNetworkConfig.h"
#include "network/lib/VXCNOptimizeManager.h"
#include "wallet/VXPayTool.h"
#include "platform/foundation/threads/Dispatch.h"
#include "platform/foundation/storage/NSBundle.h"
#include "platform/foundation/NSLog.h"
#include "platform/foundation/NSNotificationCenter.h"
#include "platform/foundation/storage/NSPathUtilities.h"
#include "platform/foundation/coding/NSPropertyListSerialization.h"
#include "platform/foundation/storage/NSUserDefaults.h"
#include "platform/foundation/storage/Settings.h"
#include "platform/sdk/alertview/AlertViewAppearance.h"
#include "platform/sdk/crash/CrashReportSDK.h"
#include "platform/sdk/objectstore/ObjectStore.h"
#include "platform/sdk/push/PushSDK.h"
#include "platform/sdk/rating/RatingPrompt.h"
#include "platform/sdk/share/ShareSDK.h"
#include "platform/uikit/drawing/UIColor.h"
#include "platform/uikit/UIScreen.h"
#include "platform/uikit/UIWindow.h"
#include "routing/BaseWebViewController.h"
#include "routing/NSURLRequest+utils.h"
#include "platform/webkit/UIWebView.h"
#include "routing/VXSURLScheme.h"
#include "ui/base/ScreenKeys.h"
#include "ui/widgets/categories/UIColor+VXCommon.h"
#include "video/download/VXPDownloadManager.h"
#include "video/VideoPlayHistoryManager.h"

namespace {

// badge, sound, alert
constexpr long kNotificationTypes = 7;

// A missing version, or one that isn't text, gives an empty string, so the launch flag built from
// it still has a valid key.
std::string shortVersion() {
    Json v = NSBundle::mainBundle()->objectForInfoDictionaryKey("CFBundleShortVersionString");
    return v.is_string() ? v.get<std::string>() : std::string();
}

std::optional<std::string> storedUserNumber() {
    auto user = UserDefaultTool::shareInstance()->getUserInfoDic();
    return user ? user->number : std::nullopt;
}

std::optional<std::string> appChannel() { return jsonAsText(jsonValue(UserDefaultTool::shareInstance()->appInfo(), "channel")); }

// The app ships no strings table yet: every key reads as the empty default.
std::string localizedString(const std::string& key) {
    (void)key;
    return "";
}

// Compares as a number and not as text, so "10.3" counts as newer than 8. An unset version reads
// as 9.0 and passes.
bool systemAtLeast8() {
    std::string version = Settings::shared()->string("device.systemVersion", "9.0");
    return std::atof(version.c_str()) >= 8.0;
}

}  // namespace

Ref<AppDelegate> AppDelegate::sharedAppDelegate() {
    // The cast gives null when there is no delegate or it is of another type, so callers must
    // check the result.
    return std::dynamic_pointer_cast<AppDelegate>(UIApplication::sharedApplication()->currentDelegate());
}

// --- launch ------------------------------------------------------------------------------

bool AppDelegate::application_didFinishLaunchingWithOptions(const Ref<UIApplication>& app, const Json& options) {
    // Screens that libraries open through their keys, and the services pages call.
    registerAllScreens();
    connectPageServices();
    app->setStatusBarOrientation(UIInterfaceOrientationPortrait);
    window_ = make<UIWindow>(UIScreen::mainScreen()->bounds());
    window_->setBackgroundColor(UIColor::whiteColor());

    mainController = make<MainTabBarViewController>();
    // The tab controller sits inside this navigation controller, so a page pushed here covers the
    // tab bar as well. The ad's web page makes use of that.
    mainNavgationController = make<BaseNavigationController>(mainController);
    mainNavgationController->setNavigationBarHidden(true);
    setupViewControllers();

    app->setStatusBarStyle(UIStatusBarStyleDefault, false);
    // Must run before initThirdLibs, which hands the stored user number to the crash reports and
    // statistics: a login dropped for a changed host must not reach them.
    clearLoginInfo();
    initThirdLibs(options);

    if (systemAtLeast8()) {
        // From system 8 on the kinds of notification are asked for separately from the
        // registration for remote pushes; older systems know only the latter.
        app->registerUserNotificationSettings(Json{{"types", kNotificationTypes}, {"categories", Json()}});
        app->registerForRemoteNotifications();
    } else {
        app->registerForRemoteNotifications();
    }

    // Follows initThirdLibs, when the network layer has its host, and uses the login that
    // clearLoginInfo has left in the store.
    setUpIM();
    setupBBSFramework();

    auto config = UIApplication_AppConfig::appConfig();
    QFNetworkConfig::sharedInstance()->baseUrl = config->baseUrl().value_or("");
    QFNetworkConfig::sharedInstance()->networkFilter = std::make_shared<NBNetworkFilter>();

    auto downloads = VXPDownloadManager::sharedManager();
    // The manager needs its adapter before the setup, which may already work with it.
    downloads->setAdapter(make<VXPDownloadManagerAdapter>());
    downloads->setupDownloadManager();
    VXDownLoadNetworkChangedObserver::sharedManager()->addNetworkingReachabilityDidChangeNSNotification();

    // The window is shown only now, with the libraries, IM and downloads set up, so the first
    // visible screen can rely on them.
    window_->setRootViewController(mainNavgationController);
    window_->makeKeyAndVisible();

    launchOptions_ = options;
    Weak<AppDelegate> weak = self<AppDelegate>();
    Weak<UIApplication> weakApp = app;
    Json launchOptions = options;
    // handleLoginFinished calls the block straight away, so this part still runs inside the
    // launch. The weak references matter to the callbacks nested in it, which run later.
    handleLoginFinished([weak, weakApp, launchOptions](bool loggedIn) {
        auto me = weak.lock();
        if (!me) return;
        me->vxLiveCourseFloatView = VXLiveCourseFloatView::shareInstance();

        auto defaults = NSUserDefaults::standardUserDefaults();
        // The version is part of the key, so the intro pages come back after each update: a flag
        // stored under "springFirstLoginStr3.2" says nothing about 3.3.
        if (!defaults->boolForKey(fmt::format("springFirstLoginStr{}", shortVersion()))) {
            // The intro pages offer the interest picker after their last page.
            me->enterIntroductionVC();
            // Leaving here keeps the picker, the home intro and the ad from appearing on top of
            // the intro pages.
            return;
        }
        // The picker is offered only if it hasn't been shown and the network is usable. The delay
        // of 0.1 seconds lets the launch return before anything is presented.
        if (!defaults->boolForKey("HasShowPreferIntroduction") && NetTool::netWorkIsUseful()) {
            me->performSelector("presentPreferViewController", 0.1, [weak] {
                if (auto d = weak.lock()) d->presentPreferViewController();
            });
        }
        if (me->mainController && !me->mainController->viewControllers().empty()) {
            // The first tab is expected to be a navigation controller with the home page on top;
            // if either cast fails, the intro view is left out.
            auto first = std::dynamic_pointer_cast<UINavigationController>(me->mainController->viewControllers().front());
            if (auto home = std::dynamic_pointer_cast<HomeViewController>(first ? first->topViewController() : nullptr))
                home->addIntroView();
        }
        // Opened by a URL: the URL itself arrives through the open-URL handler.
        if (launchOptions.is_object() && launchOptions.contains(UIApplicationLaunchOptionsURLKey)) return;

        // The push that started the client is routed when the ad is done, so its page doesn't open
        // underneath the ad.
        me->showHomeADViewHandleNotification([weak, weakApp, launchOptions, loggedIn] {
            auto d = weak.lock();
            // A push is routed only for a logged-in user and only if the launch had options.
            if (!d || !loggedIn || !launchOptions.is_object() || launchOptions.empty()) return;
            // The last argument is true because a push that launches the client was opened by the
            // user. If the options hold no push, the payload is null and the handler returns at
            // once.
            d->VXApplication_didReceiveRemoteNotification_launchingWithOptions_analysis(
                weakApp.lock(), jsonValue(launchOptions, UIApplicationLaunchOptionsRemoteNotificationKey), launchOptions, true);
        });
    });
    // The first page a user opens finds the web engine ready, readied when the launch is over.
    UIWebView::prepareEngineWhenIdle();
    return true;
}

// Ties the stored login to the host it was made for. The same host keeps everything; another host,
// or none configured, clears the store and records the current one. A first start has no stored
// host and also takes that path.
void AppDelegate::clearLoginInfo() {
    auto store = UserDefaultTool::shareInstance();
    auto current = UIApplication_AppConfig::appConfig()->baseUrl();
    if (current && store->getHost() == current) return;
    store->clear();
    // Written after the clear, so the clear can't take the new host with it.
    store->setHost(current);
}

// Sets up the libraries in a fixed order. Crash reporting leads, so that it covers the steps after
// it. The channel, user number and device UUID are read once at the top and shared by the steps
// that need them.
void AppDelegate::initThirdLibs(const Json& launchOptions) {
    auto settings = Settings::shared();
    auto store = UserDefaultTool::shareInstance();
    auto center = NSNotificationCenter::defaultCenter();
    auto me = self<AppDelegate>();
    auto channel = appChannel();
    auto userNumber = storedUserNumber();
    std::string uuid = UUIDHelper::getUUIDFromKeyChain();

    // 1. crash reports
    auto crash = CrashReportSDK::shared();
    crash->setLogEnabled(true);
    crash->installWithAppId(settings->string("crash.appId"));
    crash->setBlockMonitorEnabled(true);
    crash->setChannel(channel);
    crash->setUserId(userNumber);

    // 2. login events
    center->addObserver(me, &AppDelegate::handleLoginOutEvent, kAppLoginOutNotification);
    center->addObserver(me, &AppDelegate::handleLoginInEvent, kAppLoginInNotification);

    // 3. statistics
    VXLogStat::setUUID(uuid);
    VXLogStat::setChannel(channel);
    VXLogStat::setAppType(0);
    VXLogStat::setUserID(userNumber);
    auto city = store->getCity();
    // Without a chosen city the ID is left out, instead of being sent as 0 or empty text.
    VXLogStat::setCityID(city ? std::optional<std::string>(fmt::format("{}", city->city_id)) : std::nullopt);
    auto [lat, lng] = store->getLocate();
    VXLogStat::setLocation(lat, lng);
    // Any testMode other than 0 counts as development, so 1 and 2 both give 1.
    VXLogStat::setDevMode(UIApplication_AppConfig::appConfig()->testMode() != 0 ? 1 : 0);
    // Started after all the fields are set, so the first records already carry them.
    VXLogStat::startNotifier();

    // 4. network
    NetTool::initAFNetframework();
    // NetTool and the network utility call back through interfaces the delegate implements, so
    // neither has to know this class.
    NetTool::setHost(std::static_pointer_cast<NetToolHost>(me));
    VXCNNetworkUtil::sharedInstance()->delegate = std::static_pointer_cast<VXCNNetworkUtilProtocol>(me);

    // 5. acceleration
    VXCNOptimizeManager::sharedInstance()->enableOptimizeWithConfiguration(make<VXCNOptimizeConfiguration>(uuid));

    // 6. object store
    ObjectStore::shared()->setupAutoMigratingStackWithSQLiteStoreNamed("ContactModel.sqlite");

    // 7. push
    initBpush(launchOptions);

    // 8. rating prompt
    auto rating = RatingPrompt::shared();
    rating->setAppId(settings->string("appstore.identifier"));
    rating->setDaysUntilPrompt(1);
    rating->setUsesUntilPrompt(5);
    // The prompt is a shared object that can outlive the delegate, so its callback holds a weak
    // reference.
    Weak<AppDelegate> weak = me;
    rating->didOptToRemindLater = [weak] {
        auto d = weak.lock();
        if (!d || !d->mainController) return;
        // The feedback page is pushed in the selected tab, and only if that tab is a navigation
        // controller.
        if (auto nav = std::dynamic_pointer_cast<UINavigationController>(d->mainController->selectedViewController()))
            if (auto feedback = kFeedBackViewController.make()) nav->pushViewController(feedback, true);
    };

    // 9. web requests
    NSURLRequest_utils::setVXHttpUser_Agent();
    NSURLRequest_utils::setVXHttpCookie();
    // The hook lets the store have the web cookies written again without knowing the web code
    // itself.
    store->refreshWebCookiesHook = [] { NSURLRequest_utils::setVXHttpCookie(); };

    // 10. analytics
    AnalyticsTool::shareInstance()->setUpAppKey();
    AnalyticsTool::shareInstance()->autoCheckUpdate();

    // 11. share
    ShareTool::setUpAppKey();
    ShareTool::setUpShareComponent();
    center->addObserver(me, &AppDelegate::userInfoUpdateHandler, ShareSDKUserInfoUpdateNotification);

    // 12. maps
    mapManager = make<MapManager>();
    // The manager is a member so that it outlives this method. The location service gets it only
    // if it started; a failure is logged and the launch goes on.
    if (mapManager->start(BaiduMapTool::getBaiduMapAppKey(), std::static_pointer_cast<MapGeneralDelegate>(me)))
        LocationServer::shareInstance()->setBmkMapManager(mapManager);
    else NSLog("manager start failed!");

    // 13. push-open analysis
    VXAnalysisTool::shareInstance()->pushOpenReporter = [](const std::string& type, const std::string& cc) {
        APIClient::networkApiPush_callbackWithType(type, cc, nullptr, nullptr);
    };
    VXAnalysisTool::startWithAppkey(settings->string("appstore.identifier"), 0);

    // 14. alert styling
    AlertViewAppearance::appearance()->setButtonTitleColor(UIColor_VXCommon::rgbValue(UIColor_VXCommon::vx_orange()), 2);

    // 15. URL router
    VXSURLScheme::shareInstance();
    VXSURLScheme::setHost(std::static_pointer_cast<VXSURLSchemeHost>(me));

    // 16. pay
    VXPayTool::shareInstance()->configEnvironment();

    // 17. play history
    VideoPlayHistoryManager::shareInstance();
}

void AppDelegate::initBpush(const Json& launchOptions) {
    PushSDK::shared()->registerWithOptions(launchOptions, Settings::shared()->string("push.apiKey"), 1, Json(), "", false);
}

// Calls the block at once, on the caller's thread, and exactly once. The flag is true when the
// store has user info or an auth token; either one is enough. An empty block is ignored.
void AppDelegate::handleLoginFinished(const std::function<void(bool)>& block) {
    if (!block) return;
    auto store = UserDefaultTool::shareInstance();
    block(store->getUserInfoDic() != nullptr || store->getAuth_token().has_value());
}

void AppDelegate::showHomeADViewHandleNotification(const std::function<void()>& completion) {
    Weak<AppDelegate> weak = self<AppDelegate>();
    // The pages come from the parameters stored by an earlier getOnlineParam, so the ad doesn't
    // wait for a request.
    Json pages = jsonValue(UserDefaultTool::shareInstance()->getOnLineParam(), "start_page_list");
    auto ad = HomeAdView::showInView(nullptr, pages, [weak, completion](bool shown, bool tapped, const Json& item) {
        if (shown && tapped) {
            auto param = UserDefaultTool::shareInstance()->onlineParamObj();
            // Missing parameters count as enabled: only an explicit setting turns the ad's link
            // off.
            bool balanceOn = !param || param->balanceEnabled();
            if (balanceOn) {
                std::string url = jsonAsText(jsonValue(item, "url")).value_or("");
                auto title = jsonAsText(jsonValue(item, "title"));
                // A tenth of a second, 100,000,000 nanoseconds, passes before the page is pushed.
                // Link and title are copied, as the ad's item may be gone by then.
                dispatch_after(dispatch_time(DISPATCH_TIME_NOW, NSEC_PER_SEC / 10), dispatch_get_main_queue(),
                               [weak, url, title] {
                                   auto d = weak.lock();
                                   if (!d || !d->mainNavgationController) return;
                                   auto page = make<BaseWebViewController>();
                                   page->setUrl(url);
                                   page->setName(title);
                                   d->mainNavgationController->pushViewController(page, false);
                               });
            }
        }
        // Runs whether or not the ad was shown or tapped, and doesn't wait for the delayed web
        // page, which follows later.
        if (completion) completion();
    });
    // No view may come back, for instance when there is nothing to show, so it is checked before
    // use.
    if (ad) ad->setBackgroundImageView(UIImage::imageNamed("bg_bot"));
}

void AppDelegate::presentPreferViewController() {
    if (!mainController) return;
    if (auto picker = kpersonalCustomizationViewController.make(0)) mainController->presentViewController(picker, true, nullptr);
}

// Fetches the online parameters again each time the client becomes active. The stamp is read now
// and sent after a tenth of a second.
void AppDelegate::getOnlineParam() {
    Json stamp = NSUserDefaults::standardUserDefaults()->objectForKey("discoverNewsClassDate");
    dispatch_after(dispatch_time(DISPATCH_TIME_NOW, NSEC_PER_SEC / 10), dispatch_get_main_queue(), [stamp] {
        APIClient::netWorkgetStudent_centerSyncConfigWithArticle_tips_md5(
            stamp,
            [](const Ref<Response>& reply, const Json&, const Ref<VXCNRequestParams>&) {
                // A failed reply, or one whose result isn't an object, leaves the stored
                // parameters as they were, so the last good ones stay in use.
                if (!reply || reply->code != ResponseCodeSuccess || !reply->result.is_object()) return;
                UserDefaultTool::shareInstance()->setOnLineParam(reply->result);
                // The ad images are cached ahead, so that a later start can show them without
                // loading them first.
                HomeAdView::cacheImages(jsonValue(reply->result, "start_page_list"));
            },
            nullptr);
    });
}

// Makes the main navigation controller the window's root again, replacing whatever stands there.
// The login state is ignored, and as handleLoginFinished calls back at once, the change is
// immediate.
void AppDelegate::beginUse() {
    Weak<AppDelegate> weak = self<AppDelegate>();
    handleLoginFinished([weak](bool) {
        auto d = weak.lock();
        if (!d || !d->window_) return;
        d->window_->setRootViewController(d->mainNavgationController);
        d->window_->makeKeyAndVisible();
    });
}

std::optional<std::string> AppDelegate::userId() { return storedUserNumber(); }

// --- life cycle --------------------------------------------------------------------------

void AppDelegate::applicationWillResignActive(const Ref<UIApplication>&) { MapManager::willBackGround(); }

void AppDelegate::applicationDidEnterBackground(const Ref<UIApplication>&) {
    NSNotificationCenter::defaultCenter()->postNotificationName(kAppEnterBackgroundNotification);
    VXIMManager::shareInstance()->applicationDidEnterBackgroud();
}

void AppDelegate::applicationWillEnterForeground(const Ref<UIApplication>&) {
    auto grade = jsonAsDouble(jsonValue(UserDefaultTool::shareInstance()->getOnLineParam(), "show_app_grade"));
    // A missing value and 0 both mean no prompt, so the server has to switch it on.
    if (grade && *grade != 0) RatingPrompt::shared()->showPromptIfNecessary();
    LocationServer::shareInstance()->enterForegroundLocation();
}

void AppDelegate::applicationDidBecomeActive(const Ref<UIApplication>&) {
    VXIMManager::shareInstance()->applicationDidBecomeActive();
    MapManager::didForeGround();
    // UIKit also calls this method after the launch, so the first start fetches the parameters
    // here too.
    getOnlineParam();
    if (!mainController) return;
    auto selected = mainController->selectedViewController();
    auto nav = std::dynamic_pointer_cast<UINavigationController>(selected);
    // The visible controller can be one presented over the navigation stack; a tab that isn't a
    // navigation controller stands for itself.
    auto visible = nav ? nav->visibleViewController() : selected;
    // A web page in front is told on every return to the client, whatever the user did outside it.
    if (auto web = std::dynamic_pointer_cast<BaseWebViewController>(visible)) web->sendPayComplete();
}

void AppDelegate::applicationWillTerminate(const Ref<UIApplication>&) { ObjectStore::shared()->cleanUp(); }

// --- share accounts ----------------------------------------------------------------------

std::string AppDelegate::authListCachePath() {
    std::string tmp = NSTemporaryDirectory();
    // NSTemporaryDirectory usually ends in a slash; without this "/tmp/" would give
    // "/tmp//authListCache.plist".
    if (!tmp.empty() && tmp.back() == '/') tmp.pop_back();
    return fmt::format("{}/authListCache.plist", tmp);
}

// Keeps the list of share accounts in a file: it reads the list, renames the entry of the same
// type or adds one, and writes the whole list back. A notification without a type is filed under
// 0.
void AppDelegate::userInfoUpdateHandler(const NSNotification& notification) {
    long type = static_cast<long>(jsonAsDouble(jsonValue(notification.userInfo, "type")).value_or(0));
    auto nickname = jsonAsText(jsonValue(jsonValue(notification.userInfo, "user"), "nickname"));

    std::string path = authListCachePath();
    auto loaded = NSPropertyListSerialization::propertyListWithContentsOfFile(path);
    // A missing file, or one that holds no array, starts an empty list, which the write below then
    // replaces.
    Json list = loaded && loaded->is_array() ? *loaded : Json::array();

    static const std::map<long, std::string> localizedKeys = {
        {1, "TEXT_SINA_WEIBO"}, {2, "TEXT_TENCENT_WEIBO"}, {5, "TEXT_DOUBAN"},      {6, "TEXT_QZONE"},
        {7, "TEXT_RENREN"},     {8, "TEXT_KAIXIN"},        {27, "TEXT_YOUDAO_NOTE"}};
    static const std::map<long, std::string> plainTitles = {{10, "Facebook"},  {11, "Twitter"},  {14, "Google+"},
                                                            {16, "LinkedIn"},  {22, "微信好友"}, {23, "微信朋友圈"},
                                                            {25, "Instapaper"}};
    std::string title;
    // Titles that need no translation are looked up first: type 10 gives "Facebook", while type 1
    // goes through its key "TEXT_SINA_WEIBO". A type in neither table uses the key "TEXT_UNKNOWN".
    if (auto it = plainTitles.find(type); it != plainTitles.end()) title = it->second;
    else {
        auto key = localizedKeys.count(type) ? localizedKeys.at(type) : std::string("TEXT_UNKNOWN");
        title = localizedString(key);
    }

    bool updated = false;
    for (Json& entry : list) {
        // Entries that aren't objects are skipped but stay in the list, so they are written back
        // unchanged.
        if (!entry.is_object()) continue;
        auto entryType = jsonAsDouble(jsonValue(entry, "type"));
        // The file may give the number back as a double, so both sides are compared as whole
        // numbers; an entry without a type never matches.
        if (!entryType || static_cast<long>(*entryType) != type) continue;
        if (!nickname) break;
        // The loop holds a reference, so this changes the list itself; the entry keeps its place
        // and its title.
        entry["username"] = *nickname;
        updated = true;
        break;
    }
    if (!updated) {
        Json entry{{"title", title}, {"type", type}};
        // Without a nickname the new entry has no username at all, rather than an empty one.
        if (nickname) entry["username"] = *nickname;
        list.push_back(entry);
    }
    // A failed write is only logged: the next update starts again from whatever the file then
    // holds.
    if (!NSPropertyListSerialization::writePropertyList(list, path, true)) NSLog("history accounts not saved to {}", path);
}
