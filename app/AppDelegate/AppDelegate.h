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
#include "platform/foundation/Json.h"
#include "platform/sdk/maps/MapManager.h"
#include "platform/uikit/UIAlertView.h"
#include "platform/uikit/UIApplication.h"
#include "platform/uikit/UIResponder.h"
#include "routing/VXSURLSchemeHost.h"
#include "ui/base/BaseNavigationController.h"  // kAppLoginOutNotification

class MainTabBarViewController;
class RQCustomTabBar;
class UIWindow;
class VXLiveCourseFloatView;
struct NSNotification;

inline constexpr const char* kAppEnterBackgroundNotification = "kAppEnterBackgroundNotification";
inline constexpr const char* kAppRemoteNotification = "kAppRemoteNotification";
inline constexpr const char* kAppOpenByUrlNotification = "AppOpenByUrl";
inline constexpr const char* kAppLoginInNotification = "kAppLoginInNotification";
inline constexpr const char* kDidUpdateChatUnReadNumberNotification = "kDidUpdateChatUnReadNumberNotification";
inline constexpr const char* kAppWXPayNotification = "kAppWXPayNotification";

class AppDelegate : public UIResponder,
                    public UIApplicationDelegate,
                    public VXCNNetworkUtilProtocol,
                    public NetToolHost,
                    public MapGeneralDelegate,
                    public UIAlertViewDelegate,
                    public VXSURLSchemeHost {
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

    // --- first-start pages (the intro pages fill this in)
    virtual void enterIntroductionVC();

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
    std::optional<bool> application_openURL_sourceApplication_annotation(const Ref<UIApplication>& app,
                                                                         const std::string& url,
                                                                         const std::string& sourceApplication,
                                                                         const Json& annotation) override;
    // Routes a push payload; `analysis` also reports the open.
    virtual void VXApplication_didReceiveRemoteNotification_launchingWithOptions_analysis(
        const Ref<UIApplication>& app, const Json& userInfo, const Json& launchOptions, bool analysis);

    // --- login presentation and forced logout
    // The login screen in a navigation controller with a hidden bar, presented over the tab
    // bar controller; `block` runs once the login screen is gone after a successful sign-in.
    void gotoLoginView(std::function<void()> block) override;
    void handleLoginOutEvent(const NSNotification& notification);
    void handleLoginInEvent(const NSNotification& notification);
    void VXServerHandleOffLineEvent(const std::string& message) override;
    // A reply's points pop-up: the reward animation over the key window.
    void showCreditPopup(const std::string& prompt, const std::string& tips) override;
    void alertView_didDismissWithButtonIndex(const Ref<UIAlertView>& alert, long index) override;

    // --- what the router reaches of the shell
    Ref<UINavigationController> rootNavigationController() override { return mainNavgationController; }
    Ref<UITabBarController> rootTabBarController() override;
    void selectTabBarIndex(long index) override;

    // --- IM and forum hook-up
    void setUpIM();
    // Customer service without a login: a spinner on the screen, an anonymous IM identity from
    // the server, stored, then the chat with customer service pushed from the screen; the
    // server's message or the error's text as a toast otherwise. `finished` runs in every case.
    APIOperation anonymousAdvisoryService(const Ref<UIViewController>& controller, std::function<void()> finished);
    void gotoAnonymousAdvisoryService(const std::optional<std::string>& imToken, const Json& user,
                                      const Ref<UIViewController>& controller);
    void setupBBSFramework();

    // --- life cycle
    void applicationWillResignActive(const Ref<UIApplication>& app) override;
    void applicationDidEnterBackground(const Ref<UIApplication>& app) override;
    void applicationWillEnterForeground(const Ref<UIApplication>& app) override;
    void applicationDidBecomeActive(const Ref<UIApplication>& app) override;
    void applicationWillTerminate(const Ref<UIApplication>& app) override;
    UIInterfaceOrientationMask application_supportedInterfaceOrientationsForWindow(
        const Ref<UIApplication>& app, const Ref<UIWindow>& window) override;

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
    Json launchOptions_;
};
