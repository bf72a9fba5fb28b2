#include "me/NewMyprofileViewController.h"

#include "account/NonLoginView.h"
#include "app/Base/UserDefaultTool.h"
#include "foundation/statistics/VXLogStat.h"
#include "me/MeNotifications.h"
#include "platform/foundation/NSNotificationCenter.h"
#include "platform/sdk/analytics/AnalyticsSDK.h"
#include "platform/uikit/UINavigationController.h"
#include "ui/base/ScreenKeys.h"

NewMyprofileViewController::~NewMyprofileViewController() { NSNotificationCenter::defaultCenter()->removeObserver(this); }

void NewMyprofileViewController::viewDidLoad() {
    BaseViewController::viewDidLoad();
    setTitle("我的");
    Weak<NewMyprofileViewController> weak = self<NewMyprofileViewController>();
    NSNotificationCenter::defaultCenter()->addObserver(self<NewMyprofileViewController>(), [weak](const NSNotification&) {
        if (auto me = weak.lock()) me->gotoMyClassInfo();
    }, kDidNewMyProfileGotoMyScheduleVCNotification);
}

void NewMyprofileViewController::gotoMyClassInfo() {
    if (UserDefaultTool::shareInstance()->accountType() == 1) {
        Weak<NewMyprofileViewController> weak = self<NewMyprofileViewController>();
        loginAction([weak] {
            if (auto me = weak.lock()) me->gotoMyClassInfo();
        });
        return;
    }
    AnalyticsSDK::shared()->event("PageMineMyLesson");
    VXLogStat::event("PageMineMyLesson", std::nullopt);
    auto schedule = kMyScheduleViewController.make(std::nullopt);
    if (!schedule || !navigationController()) return;
    schedule->hidesBottomBarWhenPushed = true;
    navigationController()->pushViewController(schedule, true);
}

void NewMyprofileViewController::viewWillAppear(bool animated) {
    BaseViewController::viewWillAppear(animated);
    // Until the personal centre's own header lands, an anonymous user gets the sign-in and
    // registration entries of the not-logged-in placeholder here.
    if (UserDefaultTool::shareInstance()->isAnonymous())
        NonLoginView::showWithContent_inView("登录后，就可以查看我的信息啦~", view(), self<UIViewController>());
    else
        NonLoginView::dismissIn(view());
}
