#pragma once
// The application delegate: builds the window and the root controllers, wipes the login when
// the server environment changed, starts the outside SDKs and the client's services in one
// fixed order, runs the first-start flow and answers the application's life-cycle events.
// It is the app-wide access point to the window and the root controllers.
//
// Its parts live in: AppDelegate.cpp (launch, start-up, life cycle, online parameters, share
// accounts), AppDelegate+Push.cpp (push and URL opens), AppDelegate+Login.cpp (login
// presentation and forced logout), AppDelegate+IM.cpp (IM and forum hook-up), and with the tab
// bar in app/TabBar/ (setupViewControllers and the red dots).

#include <functional>
#include <optional>
#include <string>

#include "network/api/APIClient.h"
#include "network/core/NetToolHost.h"
#include "network/lib/VXCNNetworkUtil.h"
#include "platform/foundation/coding/Json.h"
#include "platform/sdk/maps/MapManager.h"
#include "platform/uikit/alerts/UIAlertView.h"
#include "platform/uikit/UIApplication.h"
#include "platform/uikit/events/UIResponder.h"
#include "im/core/Service/IMDelegates.h"
#include "forum/core/BBSUniqueDelegate.h"
#include "app/Intro/GuideView.h"
#include "routing/VXSURLSchemeHost.h"
#include "app/Base/AppNotifications.h"
#include "ui/base/screens/BaseNavigationController.h"

class MainTabBarViewController;
class RQCustomTabBar;
class UIWindow;
class VXLiveCourseFloatView;
struct NSNotification;

class AppDelegate : public UIResponder,
                    public UIApplicationDelegate,
                    public VXCNNetworkUtilProtocol,
                    public NetToolHost,
                    public MapGeneralDelegate,
                    public UIAlertViewDelegate,
                    public VXSURLSchemeHost,
                    public IMConversationChangedDelegate,
                    public IMReceiveNewMessageDelegate,
                    public IMUnReadNumChangedDelegate,
                    public IMDisconnectionDelegate,
                    public IMLoginLogoutDelegate,
                    public IMCmdMessageDelegate,
                    public BBSUniqueDelegate,
                    public GuideViewDelegate {
public:
    static Ref<AppDelegate> sharedAppDelegate();

    // --- properties
    Ref<UIWindow> window() const override { return window_; }
    void setWindow(const Ref<UIWindow>& window) { window_ = window; }
    Ref<MainTabBarViewController> mainController;
    Ref<BaseNavigationController> mainNavgationController;
    Ref<RQCustomTabBar> customTabBar;
    Ref<UIAlertView> logoutAlertView;
    Ref<VXLiveCourseFloatView> vxLiveCourseFloatView;
    Ref<MapManager> mapManager;

    // --- launch
    bool application_didFinishLaunchingWithOptions(const Ref<UIApplication>& app, const Json& options) override;
    void clearLoginInfo();
    void initThirdLibs(const Json& launchOptions);
    void initBpush(const Json& launchOptions);
    void handleLoginFinished(const std::function<void(bool)>& block);
    virtual void showHomeADViewHandleNotification(const std::function<void()>& completion);
    void presentPreferViewController();
    void getOnlineParam();
    void beginUse();

    // --- first-start pages
    // The intro page of this version in its own window above the home screen.
    virtual void enterIntroductionVC();
    // Its enter button: the flag written, the picker offered, the intro faded out in 0.3 s.
    void EntroHomeViewWith(const Ref<GuideView>& guide) override;
    // Writes "springFirstLoginStr<version>"; offers the interest picker 0.1 s later when it was
    // never shown and the network is reachable.
    void IntroPageFinish();
    static std::string firstStartFlagKey();

    // --- tab bar (defined with the tab bar)
    void setupViewControllers();
    void discoverAddbadge(const NSNotification& notification);
    void discoverDissmissbadge(const NSNotification& notification);
    void isShowbadge(const Json& dictionary);

    // --- push and URL opens
    void application_didRegisterUserNotificationSettings(const Ref<UIApplication>& app);
    void application_didRegisterForRemoteNotificationsWithDeviceToken(const Ref<UIApplication>& app,
                                                                      const Bytes& deviceToken) override;
    bool application_didReceiveRemoteNotification(const Ref<UIApplication>& app, const Json& userInfo) override;
    // Lower-case hex in groups of four bytes, one space between groups.
    static std::string deviceTokenText(const Bytes& deviceToken);
    // "CT_<city>", "V_<version>", "CH_<channel>", each only from a value that is there.
    static std::vector<std::string> pushTags();
    // Lists the channel's tags, deletes them, then sets the new list; any error leaves them.
    void setBPushTags();
    std::optional<bool> application_openURL_sourceApplication_annotation(const Ref<UIApplication>& app, const std::string& url,
                                                                         const std::string& sourceApplication,
                                                                         const Json& annotation) override;
    // Routes a push payload; `analysis` also reports the open.
    virtual void VXApplication_didReceiveRemoteNotification_launchingWithOptions_analysis(const Ref<UIApplication>& app,
                                                                                          const Json& userInfo,
                                                                                          const Json& launchOptions,
                                                                                          bool analysis);
    // The older URL entry: the same as the one with the source application.
    std::optional<bool> application_handleOpenURL(const Ref<UIApplication>& app, const std::string& url) override;
    void application_didReceiveLocalNotification(const Ref<UIApplication>& app, const Json& notification) override;
    void handleLocalMessageNotification(const Json& userInfo);
    // On the next turn of the main queue the drawn tab bar shows the messages tab (index 2).
    void navigateToMessage();
    // The icon badge, where the system lets badges show: below system 8 always, else when the
    // notification settings allow badges.
    void setApplicationBadgeNumber(long number);
    // Whether the notification settings allow any of the types (badge 1, sound 2, alert 4).
    bool checkNotificationType(long types);
    void wxPayNotification();

    // --- login presentation and forced logout
    // The login screen in a navigation controller with a hidden bar, presented over the tab
    // bar controller; `block` runs once the login screen is gone after a successful sign-in.
    void gotoLoginView(std::function<void()> block) override;
    // Drops the login: anonymous state, cached replies, the ask-question choices, then the
    // icon badge on the next turn of the main queue.
    void cleanUserCacheData();
    void handleLoginOutEvent(const NSNotification& notification);
    void handleLoginInEvent(const NSNotification& notification);
    // The server ended the login (codes 1003 / 1004): the one logout alert. The login stays
    // until a button of the alert is pressed.
    void VXServerHandleOffLineEvent(const std::string& message) override;
    // The IM service ended the login: the same alert, and `auth/logout` only when this call
    // made the alert.
    void VXIMhandleOffLineEvent(const std::string& message);
    // Either button drops the login ("去登录" then opens the login screen).
    void alertView_clickedButtonAtIndex(const Ref<UIAlertView>& alert, long index) override;
    // The logout work, also of the settings page: login dropped, IM logged out, downloads
    // paused, the logout announced.
    void handleOffLineEvent(bool flag) override;
    static constexpr long kLogoutAlertTag = 9999;
    // A reply's points pop-up: the reward animation over the key window.
    void showCreditPopup(const std::string& prompt, const std::string& tips) override;
    // A reply's coupon pop-up over the key window, for the screen of the selected tab.
    void showCouponPopup(const std::string& title, const std::string& prompt, const std::string& detailUrl) override;
    void hideAllHUDsOnKeyWindow() override;
    void showMessage(const std::string& text) override;

    // --- what the router reaches of the shell
    Ref<UINavigationController> rootNavigationController() override { return mainNavgationController; }
    Ref<UITabBarController> rootTabBarController() override;
    void selectTabBarIndex(long index) override;

    // --- IM and forum hook-up
    void setUpIM();
    void setUpIMConfiger();
    static long imEnvironmentForTestMode(long testMode);
    // Anonymous: 0. A value of 0 or more sets the icon badge (at most 99); −1 (a dot) keeps it.
    void updateBadgeNumber(long count);
    void setSystemSecretary();
    void setCustomWaiter();
    void didUnReadNumChanged_otherUnReadNum(long count, long others) override;
    void didIMManagerLoginFinish() override;
    void didIMManagerLogoutFinish() override;
    void didConversationDidChanged() override;
    void didDisconnectionServer_errMsg(long code, const std::string& message) override;
    // Customer service without a login: a spinner on the screen, an anonymous IM identity from
    // the server, stored, then the chat with customer service pushed from the screen; the
    // server's message or the error's text as a toast otherwise. `finished` runs in every case.
    APIOperation anonymousAdvisoryService(const Ref<UIViewController>& controller, std::function<void()> finished);
    void gotoAnonymousAdvisoryService(const std::optional<std::string>& imToken, const Json& user,
                                      const Ref<UIViewController>& controller);
    void setupBBSFramework();

    // --- forum host (AppDelegate+BBS.cpp)
    // Forum environments: 0 development (test mode 1), 1 beta (2), 2 production (any other).
    static long bbsEnvironmentForTestMode(long testMode);
    void didReceiveCommand(const std::vector<Ref<IMMessage>>& messages) override;
    void bbsAppDidLoginOutWithNotification(const NSNotification& notification);
    long bbsEnvironmentType() override;
    std::string bbsBaseURLString() override;
    Json bbsGlobalParametersWithURLString(const std::string& url) override;
    Ref<BBSUser> bbsGetLoginUser() override;
    void bbsRequireUserLoginWithCallback(UserCallback callback, const Ref<UIViewController>& controller) override;
    // Empty nickname, 9 characters or more, no avatar at all: refused with the message; else
    // `student_center/updateInfo` with the nickname and the avatar id.
    void bbsUpdateUserNickname(const std::string& nickname, const std::string& avatarID, const std::string& avatarURL,
                               UserCallback callback) override;
    void bbsShareWithDictionary(const Json& content, const Ref<UIViewController>& controller) override;
    void bbsOpenURLString(const std::string& url, const Ref<UIViewController>& controller) override;
    // Only from a root screen: the discover tab, its forum home or a new one pushed on it.
    Ref<UIViewController> bbsNavigateToBBSViewControllerFromViewController(const Ref<UIViewController>& from,
                                                                           bool animated) override;
    Ref<UIViewController> bbsNavigateToUserHomePageWithUserID(const std::string& userID, long userRole,
                                                              const std::string& homePageURL,
                                                              const Ref<UIViewController>& controller) override;
    void beginLogPageView(const std::string& page) override;
    void beginLogPageView(const std::string& page, const std::optional<std::string>& sku) override;
    void endLogPageView(const std::string& page, long navigateType) override;

    // --- life cycle
    void applicationWillResignActive(const Ref<UIApplication>& app) override;
    void applicationDidEnterBackground(const Ref<UIApplication>& app) override;
    void applicationWillEnterForeground(const Ref<UIApplication>& app) override;
    void applicationDidBecomeActive(const Ref<UIApplication>& app) override;
    void applicationWillTerminate(const Ref<UIApplication>& app) override;
    UIInterfaceOrientationMask application_supportedInterfaceOrientationsForWindow(const Ref<UIApplication>& app,
                                                                                   const Ref<UIWindow>& window) override;

    // --- share accounts
    void userInfoUpdateHandler(const NSNotification& notification);
    // "<tmp>/authListCache.plist"
    static std::string authListCachePath();

    // --- network library's delegate
    std::optional<std::string> userId() override;
    long userRole() override { return 2; }
    std::string appType() override { return "student"; }

private:
    Ref<UIWindow> window_;
    Ref<GuideView> guideView_;
    Json launchOptions_;
};
