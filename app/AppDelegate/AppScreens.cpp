/*
 * Ties the libraries below the app shell to code they do not include themselves. One function has
 * each screen owner register its screens; the other fills the callback slots of the shared page
 * services and the static hooks of the home page. Apart from the registrations, the work happens
 * later, when a page or the home screen runs a stored callback. Those callbacks fetch the delegate
 * or the shared pay and IM objects at that moment, so no such object is held here.
 */
#include "app/AppDelegate/AppScreens.h"

#include "account/AccountScreens.h"
#include "app/AppDelegate/AppDelegate.h"
#include "app/LaunchAd/HomeAdView.h"
#include "app/Prefer/PreferScreens.h"
#include "chat/ChatScreens.h"
#include "contacts/ContactsScreens.h"
#include "course/CourseScreens.h"
#include "evaluation/EvaluationScreens.h"
#include "findteacher/FindTeacherScreens.h"
#include "forum/ForumScreens.h"
#include "home/HomeScreens.h"
#include "home/HomeViewController.h"
#include "im/core/Service/VXIMManager.h"
#include "live/LiveScreens.h"
#include "live/screens/LiveListScreens.h"
#include "location/LocationScreens.h"
#include "me/MeScreens.h"
#include "media/MediaScreens.h"
#include "order/OrderScreens.h"
#include "pay/sdk/PayScreens.h"
#include "qa/QaScreens.h"
#include "routing/RoutingScreens.h"
#include "routing/VXSaveCallNumberHelper.h"
#include "routing/bridge/WebPageServices.h"
#include "schedule/ScheduleScreens.h"
#include "search/SearchScreens.h"
#include "teacher/TeacherScreens.h"
#include "teacher/View/head/TeacherDetailsConsultationView.h"
#include "video/VideoScreens.h"
#include "video/lists/VideoListScreens.h"
#include "wallet/NewPayResultViewController.h"
#include "wallet/VXPayTool.h"
#include "wallet/WalletScreens.h"

void registerAllScreens() {
    registerHomeScreens();
    registerPreferScreens();
    registerCourseScreens();
    registerOrderScreens();
    registerPayScreens();
    // The account screens get the cache clean-up as a callback, so they can trigger it without
    // knowing the delegate. With no delegate alive the call does nothing.
    registerAccountScreens([] {
        if (auto me = AppDelegate::sharedAppDelegate()) me->cleanUserCacheData();
    });
    registerMeScreens();
    registerRoutingScreens();
    // Passed as a function and not called here: the media screens decide when images are cached.
    registerMediaScreens(HomeAdView::cacheImages);
    registerTeacherScreens();
    registerLocationScreens();
    registerSearchScreens();
    registerFindTeacherScreens();
    registerEvaluationScreens();
    registerVideoScreens();
    registerVideoListScreens();
    registerChatScreens();
    registerContactsScreens();
    registerScheduleScreens();
    registerQaScreens();
    registerForumScreens();
    registerLiveScreens();
    registerLiveListScreens();
    registerWalletScreens();
}

// The slots are assigned, not added to, so a second call replaces the earlier callbacks and starts
// again without a consultation prompt.
void connectPageServices() {
    auto services = WebPageServices::shareInstance();
    // `finished` is handed on to the delegate, which runs it. With no delegate the request is
    // dropped and `finished` does not run from here.
    services->anonymousAdvisoryService = [](const Ref<UIViewController>& screen, std::function<void()> finished) {
        if (auto me = AppDelegate::sharedAppDelegate()) me->anonymousAdvisoryService(screen, std::move(finished));
    };
    services->createPayController = [](const std::string& orderId, const Ref<UIViewController>& target) {
        VXPayTool::shareInstance()->createPayControllerWithOrderid(orderId, target);
    };
    services->payWithOrderId = [](const Json& orderId, const Json& money, long payAction, bool notShowResultSuc,
                                  std::function<void(long, long)> callback) {
        VXPayTool::shareInstance()->payWithOrderId(orderId, money, payAction, notShowResultSuc, std::move(callback));
    };
    services->toPayResult = [](const std::string& purchaseId, const Ref<UIViewController>& target, bool haveHud, bool isSuccess) {
        NewPayResultViewController::toPayResultWithPurchaseId(purchaseId, target, haveHud, isSuccess);
    };
    // Narrows the pay tool's four-argument callback to the plain one a page supplies. The code,
    // error and other values are discarded, so `callBack` cannot tell success from failure. It is
    // tested first because calling an empty std::function throws.
    services->createSetPwdController = [](const Ref<UIViewController>& target, std::function<void()> callBack) {
        VXPayTool::shareInstance()->createSetPwdControllerWithTarget(
            target, [callBack](long, const Ref<VXPError>&, const std::optional<std::string>&, const std::optional<Json>&) {
                if (callBack) callBack();
            });
    };
    services->saveCallNumber = [] { VXSaveCallNumberHelper::saveCallNumber(); };
    // A page's anonymous chat asks first: log in, or consult customer service as a visitor. The
    // prompt is made on its first showing and kept.
    services->showConsultation = [prompt = Ref<TeacherDetailsConsultationView>()](const Ref<UIViewController>&,
                                                                                  std::function<void()> login,
                                                                                  std::function<void()> anonymous) mutable {
        // The prompt lives in the lambda's own capture, which is why the lambda is mutable. Both
        // blocks are handed over at every showing, not just the first, so the kept view receives
        // those of the page asking now.
        if (!prompt) prompt = make<TeacherDetailsConsultationView>();
        prompt->showViewWithGotoLoginBlock(std::move(login), std::move(anonymous));
    };

    // The home page's hooks are its own statics: they outlive a launch, so they find the
    // delegate when they run rather than holding one.
    HomeViewController::setBPushTagsHook() = [] {
        if (auto me = AppDelegate::sharedAppDelegate()) me->setBPushTags();
    };
    HomeViewController::anonymousAdvisoryServiceHook() = [](const Ref<UIViewController>& screen, std::function<void()> finished) {
        if (auto me = AppDelegate::sharedAppDelegate()) me->anonymousAdvisoryService(screen, std::move(finished));
    };
    HomeViewController::customWaiterHook() = []() -> std::optional<HomeViewController::Contact> {
        auto waiter = VXIMManager::shareInstance()->getCustomWaiter();
        // No contact is a normal answer here, and the home page has to handle nullopt. The waiter
        // is read anew on each call, so one set after launch is still found.
        if (!waiter) return std::nullopt;
        return HomeViewController::Contact{waiter->userId, waiter->userRole};
    };
}
