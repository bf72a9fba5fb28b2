/*
 * Refreshes the pay library's registration through configEnvironment before each flow: an order's
 * pay page, the set-password page, a study-coin recharge or a direct payment. The result blocks
 * hold their screens weakly, so a report that comes after a screen has gone moves no stack. A
 * successful order takes the longest path: its detail is fetched, the stack returns to the opener,
 * and a result page follows a moment later. The sandbox flag, the last configuration and the two
 * kept pages are state shared through the single instance.
 */
#include "wallet/VXPayTool.h"

#include <algorithm>

#include "app/Base/AppNotifications.h"
#include "app/Base/UserDefaultTool.h"
#include "foundation/base/NSString+VXCFVersion.h"
#include "network/api/APIClient+Contacts.h"
#include "network/api/APIClient+Pay.h"
#include "network/core/AppConfig.h"
#include "pay/sdk/account/VXPAccountManager.h"
#include "pay/sdk/account/VXPCustomData.h"
#include "pay/sdk/flow/VXPViewControllerManager.h"
#include "platform/foundation/NSNotificationCenter.h"
#include "platform/foundation/storage/NSBundle.h"
#include "platform/foundation/threads/Dispatch.h"
#include "platform/foundation/storage/Settings.h"
#include "platform/uikit/UIApplication.h"
#include "platform/uikit/controllers/UINavigationController.h"
#include "platform/uikit/UIWindow.h"
#include "ui/base/ScreenKeys.h"
#include "ui/base/hud/HUDView.h"
#include "wallet/NewPayResultViewController.h"

Ref<VXPayTool> VXPayTool::shareInstance() { return Singletons::shared<VXPayTool>(); }

bool VXPayTool::version_lessthan(const std::string& version, const std::string& other) {
    return NSString_VXCFVersion::VXCF_isOlderThanVersion(version, other);
}

// Beta is the library's 3; custom and dev use its test environment, never its dev one.
long VXPayTool::payDeployForTestMode(long testMode) {
    switch (testMode) {
        case 1:
        case 3:
        case 4: return 1;
        case 2: return 3;
        // Any mode not listed above, 0 and negative values included, ends up as 0.
        default: return 0;
    }
}

// Lowers isSandBox when this build is older than the version under review. With own "2.9" and
// review "2.10" the flag turns false; with own "2.10" and review "2.9" it stays true. A failed
// request or another response code leaves it alone, so the next configEnvironment asks again.
void VXPayTool::askReviewVersion() {
    Weak<VXPayTool> weak = weakSelf<VXPayTool>();
    APIClient::networkGetNewestVerisonWithSuccess(
        [weak](const Ref<Response>& response, const Json&, const Ref<VXCNRequestParams>&) {
            // The reply can come much later, so the tool is held weakly and a reply without it is
            // dropped.
            auto me = weak.lock();
            if (!me || response->code != ResponseCodeSuccess) return;
            const std::string review = jsonText(response->result, "ios_review_version");
            const std::string own =
                jsonAsText(NSBundle::mainBundle()->objectForInfoDictionaryKey("CFBundleShortVersionString")).value_or("");
            // Only ever from YES to NO: a build below the reviewed one is a store build for good.
            if (me->isSandBox) me->isSandBox = !version_lessthan(own, review);
        },
        [](const Ref<NSError>&, const Ref<VXCNRequestParams>&) {});
}

void VXPayTool::didInit() {
    NSObject::didInit();
    // Sign-outs are heard only from here on, so the instance must exist before one happens.
    NSNotificationCenter::defaultCenter()->addObserver(self<VXPayTool>(), &VXPayTool::signedOut, kAppLoginOutNotification);
}

void VXPayTool::signedOut(const NSNotification&) { forgetUser(); }

void VXPayTool::forgetUser() {
    auto data = VXPCustomData::shareInstance();
    // An empty id counts as nobody registered, so a repeated call ends here.
    if (data->userId.empty()) return;
    // The pay login and the holder's name and ID number leave the keychain with the user.
    VXPAccountManager::shareInstance()->clearLogin();
    data->userId.clear();
    data->appAuthToken.clear();
}

// Runs again for each flow, so a changed test mode, student or token reaches the library without a
// restart. The environment is set first, then the app, the student, the payment channels and the
// sandbox flag.
void VXPayTool::configEnvironment() {
    // The answer comes later; this registration goes on with the flag as it stands.
    if (isSandBox) askReviewVersion();
    auto config = UIApplication_AppConfig::appConfig();
    auto settings = Settings::shared();
    auto store = UserDefaultTool::shareInstance();
    // The deployment, advertising id and channel values are written here and read back for the
    // library calls, so the record matches what was handed over.
    Json c = Json::object();
    c["deployment"] = payDeployForTestMode(config->testMode());
    c["appType"] = 2;
    c["advertisingId"] = settings->string("device.advertisingIdentifier");
    VOVevUze::setPayDeploy(c["deployment"].get<long>());
    // The app key and the token go to the library only, never into this record.
    VOVevUze::registerAppType(2, settings->string("pay.appKey"), c["advertisingId"].get<std::string>(), "");
    // A missing record, a missing number and an empty number all count as signed out.
    if (auto user = store->getUserInfoDic(); user && user->number && !user->number->empty()) {
        c["user"] = Json{{"number", *user->number}, {"role", 2}};
        VOVevUze::registerUserId(*user->number, 2, store->getAuth_token().value_or(""));
    } else {
        // No student signed in: the library forgets the one registered before, so no pay page
        // runs on a login that has ended.
        forgetUser();
    }
    c["wxAppId"] = config->wxAppId();
    c["alipayScheme"] = settings->string("pay.alipayScheme");
    c["unionPayMode"] = config->unionPayMode();
    c["sandbox"] = isSandBox;
    VOVevUze::registerWeixinAppId(c["wxAppId"].get<std::string>(), "");
    VOVevUze::registerAlipayScheme(c["alipayScheme"].get<std::string>());
    VOVevUze::registerUPPayMode(c["unionPayMode"].get<std::string>());
    // A review answer that arrives after this line reaches the library at the next
    // configEnvironment.
    VOVevUze::registerSandBox(isSandBox);
    // Replaced in one step at the end, so no half-filled record is left in the field.
    configuration = c;
}

// Wraps callBack so that "toResultSuc" first waits for the order's detail, while another action,
// or none, is passed on at once with nullopt. A detail request that fails or answers with another
// code still reports, also with nullopt, so the caller is not left waiting on an error.
Ref<UIViewController> VXPayTool::getPayControllerWithOrderid(const std::string& orderid, PayCallBack callBack) {
    configEnvironment();
    auto page = kVXPOrderViewController.make(
        orderid, true, true,
        [orderid, callBack](long type, const Ref<VXPError>& error, const std::optional<std::string>& action) {
            // Without a receiver the detail is not requested either.
            if (!callBack) return;
            if (action != std::optional<std::string>("toResultSuc")) return callBack(type, error, action, std::nullopt);
            APIClient::networkPayCourseResultWithPurchase_id(
                orderid,
                [=](const Ref<Response>& response, const Json&, const Ref<VXCNRequestParams>&) {
                    callBack(type, error, action,
                             response->code == ResponseCodeSuccess ? std::optional<Json>(response->result) : std::nullopt);
                },
                [=](const Ref<NSError>&, const Ref<VXCNRequestParams>&) { callBack(type, error, action, std::nullopt); });
        });
    // A refused page is null and still replaces the earlier payVC; passwordVC, in contrast, keeps
    // its old page.
    payVC = page;
    return page;
}

void VXPayTool::createPayControllerWithOrderid(const std::string& orderid, const Ref<UIViewController>& target) {
    auto navigation = target ? target->navigationController() : nullptr;
    // Checked first, so a target without a stack causes no registration and builds no page.
    if (!navigation) return;
    // The opener may be a child screen (a list inside a paged screen): the one on the stack is
    // its nearest ancestor there.
    Ref<UIViewController> opener = target;
    // popToViewController needs a controller that is itself on the stack. For a list inside a
    // paged screen, the list is not found, its parent is, and the parent becomes the opener.
    auto onStack = [&](const Ref<UIViewController>& c) {
        const auto& stack = navigation->viewControllers();
        return std::find(stack.begin(), stack.end(), c) != stack.end();
    };
    while (opener && !onStack(opener)) opener = opener->parentViewController();
    // The pay page keeps the block below, and a strong reference there would keep the opener alive
    // with it.
    Weak<UIViewController> weakOpener = opener;
    auto page = getPayControllerWithOrderid(
        orderid, [weakOpener, orderid](long, const Ref<VXPError>&, const std::optional<std::string>& action,
                                       const std::optional<Json>& result) {
            auto opener = weakOpener.lock();
            auto n = opener ? opener->navigationController() : nullptr;
            if (!n) return;
            if (action != std::optional<std::string>("toResultSuc")) {
                n->popToViewController(opener, true);
                return;
            }
            // Popped without animation, because the result page is pushed right afterwards and two
            // transitions would overlap.
            n->popToViewController(opener, false);
            if (auto key = UIApplication::sharedApplication()->keyWindow())
                for (const auto& v : key->subviews())
                    if (auto hud = std::dynamic_pointer_cast<HUDView>(v)) hud->hide(true);
            // Paid or not follows the server's detail: a vendor's return the server has not
            // confirmed never shows as paid. Without a detail the library's word stands.
            const bool paid = !result || !jsonHas(*result, "success") || jsonBool(*result, "success");
            dispatch_after(dispatch_time(DISPATCH_TIME_NOW, static_cast<int64_t>(0.1 * NSEC_PER_SEC)), dispatch_get_main_queue(),
                           [weakOpener, orderid, result, paid] {
                               // Looked up again after the 0.1 second delay, since the opener may
                               // have left its stack meanwhile; then no result page appears.
                               auto opener = weakOpener.lock();
                               auto n = opener ? opener->navigationController() : nullptr;
                               if (!n) return;
                               auto page = make<NewPayResultViewController>();
                               page->data = result;
                               page->purchaseId = orderid;
                               // A detail with "success" false gives 1; one with "success" true,
                               // one lacking the field, or no detail at all gives 0.
                               page->payStatus = paid ? 0 : 1;
                               n->pushViewController(page, true);
                           });
        });
    if (!page) return;
    page->hidesBottomBarWhenPushed = true;
    navigation->pushViewController(page, true);
}

Ref<UIViewController> VXPayTool::getSetPwdControllerWithCallBack(VOVevUzeResultBlock callBack) {
    configEnvironment();
    auto page = kVXPPwdSettingViewController.make(std::move(callBack));
    if (page) passwordVC = page;
    return page;
}

void VXPayTool::createSetPwdControllerWithTarget(const Ref<UIViewController>& target, PayCallBack callBack) {
    Weak<UIViewController> weakTarget = target;
    auto page = getSetPwdControllerWithCallBack(
        [weakTarget, callBack](long type, const Ref<VXPError>& error, const std::optional<std::string>& action) {
            auto t = weakTarget.lock();
            if (auto n = t ? t->navigationController() : nullptr) n->popToViewController(t, true);
            // The caller hears the result even when the target has gone. No order is involved, so
            // the detail is nullopt.
            if (callBack) callBack(type, error, action, std::nullopt);
        });
    // Tested after the page is built, so the registration and passwordVC are renewed even when
    // nothing can be pushed.
    auto navigation = target ? target->navigationController() : nullptr;
    if (!page || !navigation) return;
    page->hidesBottomBarWhenPushed = true;
    navigation->pushViewController(page, true);
}

void VXPayTool::rechargeStudyCoinWithTarget(const Ref<UIViewController>& target, VOVevUzeResultBlock callBack) {
    auto navigation = target ? target->navigationController() : nullptr;
    if (!navigation) return;
    configEnvironment();
    // Asked after configEnvironment, so the check sees the registration just made.
    if (!VXPCustomData::shareInstance()->checkCustomInfoComplete()) {
        // Type 1 also reports a purchase further down; the error, null in that case, tells the two
        // apart.
        if (callBack) callBack(1, VOVevUze::customInfoNoCompleteError(), std::nullopt);
        return;
    }
    Weak<UIViewController> weakTarget = target;
    VXPViewControllerManager::toStudyCoinRechargeViewWithNavi(navigation, [weakTarget, callBack](bool bought) {
        auto t = weakTarget.lock();
        if (auto n = t ? t->navigationController() : nullptr) n->popToViewController(t, true);
        if (callBack) callBack(bought ? 1 : 0, nullptr, std::nullopt);
    });
}

void VXPayTool::payWithOrderId(const Json& orderId, const Json& money, long payAction, bool notShowResultSuc,
                               std::function<void(long, long)> callback) {
    configEnvironment();
    auto text = [](const Json& v) { return jsonAsText(v).value_or(""); };
    // The ids and amounts arrive as Json, and a value without a text form is passed on as an empty
    // string. The type goes back unchanged, and a null error becomes code 0.
    VOVevUze::payWithOrderId(text(orderId), text(money), payAction, notShowResultSuc, nullptr,
                             [callback](long type, const Ref<VXPError>& error, const std::optional<std::string>&) {
                                 if (callback) callback(type, error ? long(error->code) : 0);
                             });
}
