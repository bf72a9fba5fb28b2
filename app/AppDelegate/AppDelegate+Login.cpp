// Login events and the server's forced logout.
#include "app/AppDelegate/AppDelegate.h"
#include "app/Base/UserDefaultTool.h"
#include "foundation/statistics/VXLogStat.h"
#include "app/TabBar/MainTabBarViewController.h"
#include "platform/foundation/Dispatch.h"
#include "platform/foundation/NSNotificationCenter.h"
#include "platform/net/KeyValueCache.h"
#include "platform/uikit/UIAlertView.h"
#include "ui/base/BaseViewController.h"
#include "ui/base/ScreenRegistry.h"

void AppDelegate::handleLoginInEvent(const NSNotification&) {
    auto user = UserDefaultTool::shareInstance()->getUserInfoDic();
    VXLogStat::setUserID(user ? user->number : std::nullopt);
}

void AppDelegate::handleLoginOutEvent(const NSNotification&) { VXLogStat::setUserID(std::nullopt); }

void AppDelegate::VXServerHandleOffLineEvent(const std::string& message) {
    // One alert at a time, however many replies report the logout.
    if (logoutAlertView) return;
    auto store = UserDefaultTool::shareInstance();
    store->fillInfoToken(std::nullopt, std::nullopt, true, Json());
    store->clearAskUserData();
    NSNotificationCenter::defaultCenter()->postNotificationName(kAppLoginOutNotification);
    logoutAlertView = make<UIAlertView>("", message, std::static_pointer_cast<UIAlertViewDelegate>(self<AppDelegate>()),
                                        std::string("确定"));
    logoutAlertView->show();
}

void AppDelegate::alertView_didDismissWithButtonIndex(const Ref<UIAlertView>& alert, long) {
    if (alert == logoutAlertView) logoutAlertView = nullptr;
}

void AppDelegate::gotoLoginView(std::function<void()> block) {
    auto login = ScreenRegistry::makeScreenAs<BaseViewController>(BaseViewController::kLoginScreenName);
    if (!login || !mainController) return;
    login->dismissBlock = std::move(block);
    auto nav = make<BaseNavigationController>(std::static_pointer_cast<UIViewController>(login));
    nav->setNavigationBarHidden(true, false);
    mainController->presentViewController(nav, true, [] {});
}

void AppDelegate::cleanUserCacheData() {
    auto store = UserDefaultTool::shareInstance();
    store->fillInfoToken(std::nullopt, std::nullopt, true, Json());
    KeyValueCache::sharedCache()->removeAllObjects();  // the cached replies
    store->clearAskUserData();
    dispatch_async(dispatch_get_main_queue(), [] { UIApplication::sharedApplication()->applicationIconBadgeNumber = 0; });
}
