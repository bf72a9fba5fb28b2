// The login presentation, login events, the server's forced logout and its points pop-up.
#include "app/AppDelegate/AppDelegate.h"
#include "app/Base/UserDefaultTool.h"
#include "foundation/statistics/VXLogStat.h"
#include "platform/foundation/NSNotificationCenter.h"
#include "platform/uikit/UIAlertView.h"
#include "platform/uikit/UIApplication.h"
#include "platform/uikit/UIWindow.h"
#include "app/TabBar/MainTabBarViewController.h"
#include "routing/NSURLRequest+utils.h"
#include "ui/base/BaseViewController.h"
#include "ui/base/ScreenRegistry.h"
#include "ui/widgets/VXCreditAndCouponAnimationView.h"

void AppDelegate::handleLoginInEvent(const NSNotification&) {
    auto user = UserDefaultTool::shareInstance()->getUserInfoDic();
    VXLogStat::setUserID(user ? user->number : std::nullopt);
}

// A signed-out user's token must not stay readable by pages.
void AppDelegate::handleLoginOutEvent(const NSNotification&) {
    VXLogStat::setUserID(std::nullopt);
    NSURLRequest_utils::removeCookieForCookieName("AUTH_TOKEN");
}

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

void AppDelegate::showCreditPopup(const std::string& prompt, const std::string& tips) {
    VXCreditAndCouponAnimationView::showAnimationViewToView(UIApplication::sharedApplication()->keyWindow(), prompt, tips);
}

void AppDelegate::gotoLoginView(std::function<void()> block) {
    if (!mainController) return;
    auto login = ScreenRegistry::makeScreenAs<BaseViewController>(BaseViewController::kLoginScreenName);
    if (!login) return;
    login->dismissBlock = std::move(block);
    auto navigation = make<BaseNavigationController>(std::static_pointer_cast<UIViewController>(login));
    navigation->setNavigationBarHidden(true, false);
    mainController->presentViewController(navigation, true, nullptr);
}
