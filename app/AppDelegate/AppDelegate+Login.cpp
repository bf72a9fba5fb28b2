// The login presentation, login events, the server's forced logout and its points pop-up.
#include "app/AppDelegate/AppDelegate.h"
#include "app/Base/UserDefaultTool.h"
#include "app/TabBar/MainTabBarViewController.h"
#include "ui/base/hud/AppWindowHUDs.h"
#include "network/cache/CacheManagerTool.h"
#include "network/api/APIClient+Account.h"
#include "im/core/Service/VXIMManager.h"
#include "platform/foundation/threads/Dispatch.h"
#include "ui/base/hud/HUDView.h"
#include "video/download/VXPDownloadManager.h"
#include "foundation/statistics/VXLogStat.h"
#include "platform/foundation/NSNotificationCenter.h"
#include "platform/uikit/alerts/UIAlertView.h"
#include "platform/uikit/UIApplication.h"
#include "platform/uikit/UIWindow.h"
#include "routing/NSURLRequest+utils.h"
#include "ui/base/screens/BaseViewController.h"
#include "ui/base/ScreenKeys.h"
#include "ui/widgets/indicators/VXCreditAndCouponAnimationView.h"
#include "wallet/VXCouponAnimationView.h"

// With no stored user, or one without a number, the statistics get no user ID at all, which also
// removes an earlier one.
void AppDelegate::handleLoginInEvent(const NSNotification&) {
    auto user = UserDefaultTool::shareInstance()->getUserInfoDic();
    VXLogStat::setUserID(user ? user->number : std::nullopt);
}

// A signed-out user's token must not stay readable by pages.
void AppDelegate::handleLoginOutEvent(const NSNotification&) {
    VXLogStat::setUserID(std::nullopt);
    NSURLRequest_utils::removeCookieForCookieName("AUTH_TOKEN");
}

namespace {
// Shows the logout alert unless one is up; true when this call made it.
bool showLogoutAlert(AppDelegate& delegate, const std::string& message) {
    // While an alert is up, further offline events are dropped, so alerts don't pile up and the IM
    // path doesn't send a second logout request.
    if (delegate.logoutAlertView) return false;
    auto alert = make<UIAlertView>("", message, std::static_pointer_cast<UIAlertViewDelegate>(delegate.self<AppDelegate>()),
                                   std::string("忽略"), std::vector<std::string>{"去登录"});
    // alertView_clickedButtonAtIndex recognises the logout alert by this tag, since the delegate
    // object may answer for other alerts too.
    alert->tag = AppDelegate::kLogoutAlertTag;
    // The alert is kept before it is shown, so the check at the top already holds for an event
    // that comes in while it appears.
    delegate.logoutAlertView = alert;
    alert->show();
    return true;
}
}  // namespace

// Shows the alert only, where the IM variant also asks the server for a logout.
void AppDelegate::VXServerHandleOffLineEvent(const std::string& message) { showLogoutAlert(*this, message); }

void AppDelegate::VXIMhandleOffLineEvent(const std::string& message) {
    // The logout request goes out only if this call made the alert, so repeated disconnections
    // lead to one request per alert.
    if (showLogoutAlert(*this, message)) APIClient::networkAuthLogoutSuccess(nullptr, nullptr);
}

void AppDelegate::alertView_clickedButtonAtIndex(const Ref<UIAlertView>& alert, long index) {
    if (alert && alert->tag == kLogoutAlertTag) {
        // Either button signs the user out; index 1 also opens the login page. The sign-out comes
        // first, so its cleaning can't wipe a login made on that page.
        handleOffLineEvent(false);
        if (index == 1) gotoLoginView(nullptr);
    }
    // Once this is empty, showLogoutAlert can show an alert for the next offline event.
    logoutAlertView = nullptr;
}

// The stored data is cleaned before the notification is posted, so its observers,
// handleLoginOutEvent among them, run when the login is already gone. IM and the downloads have
// been told by then too.
void AppDelegate::handleOffLineEvent(bool) {
    cleanUserCacheData();
    VXIMManager::shareInstance()->logout();
    VXPDownloadManager::sharedManager()->pauseAllDownloadTasks();
    NSNotificationCenter::defaultCenter()->postNotificationName(kAppLoginOutNotification);
}

void AppDelegate::cleanUserCacheData() {
    auto store = UserDefaultTool::shareInstance();
    store->fillInfoToken(std::nullopt, std::nullopt, true, Json());
    CacheManagerTool::clearUrlCache();
    store->clearAskUserData();
    Weak<AppDelegate> weak = self<AppDelegate>();
    // The icon badge belongs to UIKit and is therefore changed on the main queue, whichever thread
    // the cleaning runs on.
    dispatch_async(dispatch_get_main_queue(), [weak] {
        if (auto me = weak.lock()) me->setApplicationBadgeNumber(0);
    });
}

void AppDelegate::hideAllHUDsOnKeyWindow() { AppWindowHUDs::hideAll(); }

void AppDelegate::showMessage(const std::string& text) {
    HUDView::showMessage(text, UIApplication::sharedApplication()->keyWindow());
}

void AppDelegate::showCreditPopup(const std::string& prompt, const std::string& tips) {
    VXCreditAndCouponAnimationView::showAnimationViewToView(UIApplication::sharedApplication()->keyWindow(), prompt, tips);
}

void AppDelegate::showCouponPopup(const std::string& title, const std::string& prompt, const std::string& detailUrl) {
    // The target is the selected tab's controller, and null as long as there is no tab controller.
    Ref<UIViewController> target = mainController ? mainController->selectedViewController() : nullptr;
    // A record without a title keeps the pop-up's own.
    std::optional<std::string> shownTitle;
    if (!title.empty()) shownTitle = title;
    VXCouponAnimationView::showAnimationViewToTarget(target, UIApplication::sharedApplication()->keyWindow(), shownTitle, prompt,
                                                     detailUrl);
}

// Without the tab controller or a login screen nothing is presented, and the block is dropped
// without being called.
void AppDelegate::gotoLoginView(std::function<void()> block) {
    if (!mainController) return;
    auto login = kNewLoginViewController.makeAs<BaseViewController>();
    if (!login) return;
    // The block travels with the login screen as its dismissBlock; it isn't called here.
    login->dismissBlock = std::move(block);
    // The login screen gets a navigation controller of its own, so further pages can be pushed
    // inside the presented screen.
    auto navigation = make<BaseNavigationController>(std::static_pointer_cast<UIViewController>(login));
    navigation->setNavigationBarHidden(true, false);
    mainController->presentViewController(navigation, true, nullptr);
}
