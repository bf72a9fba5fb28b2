// Login events, the server's forced logout and its points pop-up.
#include "app/AppDelegate/AppDelegate.h"
#include "app/Base/UserDefaultTool.h"
#include "foundation/statistics/VXLogStat.h"
#include "platform/foundation/NSNotificationCenter.h"
#include "platform/uikit/UIAlertView.h"
#include "platform/uikit/UIApplication.h"
#include "platform/uikit/UIWindow.h"
#include "ui/widgets/VXCreditAndCouponAnimationView.h"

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

void AppDelegate::showCreditPopup(const std::string& prompt, const std::string& tips) {
    VXCreditAndCouponAnimationView::showAnimationViewToView(UIApplication::sharedApplication()->keyWindow(), prompt, tips);
}
