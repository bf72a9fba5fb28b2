// The IM service and the forum library, as far as the launch reaches them, and customer
// service without a login.
#include "app/AppDelegate/AppDelegate.h"
#include "im/core/Service/VXIMManager.h"

#include <algorithm>
#include <cstdlib>

#include "platform/foundation/storage/NSBundle.h"
#include "platform/foundation/NSNotificationCenter.h"
#include "network/core/AppConfig.h"
#include "app/Base/UserDefaultTool.h"
#include "im/core/Models/User.h"
#include "network/api/APIClient+Account.h"
#include "network/core/Response.h"
#include "platform/foundation/coding/Json.h"
#include "ui/base/ScreenKeys.h"
#include "ui/base/hud/HUDView.h"

// Any value not listed, 1 among them, falls to 0, so an unexpected setting lands on the test hosts
// and not in production. A testMode of 0 gives 2, and 2 gives 1.
long AppDelegate::imEnvironmentForTestMode(long testMode) {
    // IM environments: 0 test hosts, 1 beta, 2 production; the forum's table differs.
    switch (testMode) {
        case 0: return 2;
        case 2: return 1;
        default: return 0;
    }
}

// setUpIMConfiger comes first because it sets the environment and may start the sign-in. The one
// delegate object is then registered again under each further interface.
void AppDelegate::setUpIM() {
    setUpIMConfiger();
    auto im = VXIMManager::shareInstance();
    auto me = self<AppDelegate>();
    im->addConversationChangedDelegate(std::static_pointer_cast<IMConversationChangedDelegate>(me));
    im->addReceiveNewMessageDelegate(std::static_pointer_cast<IMReceiveNewMessageDelegate>(me));
    im->addUnReadNumChangedDelegate(std::static_pointer_cast<IMUnReadNumChangedDelegate>(me));
}

void AppDelegate::setUpIMConfiger() {
    auto store = UserDefaultTool::shareInstance();
    // A login without an IM token is broken: the client starts anonymous instead.
    if (!store->isAnonymous() && !store->getIm_token()) store->clear();
    auto im = VXIMManager::shareInstance();
    // The environment is set before any sign-in below, so the sign-in goes to the matching hosts.
    im->setDebugMode(imEnvironmentForTestMode(UIApplication_AppConfig::appConfig()->testMode()));
    auto me = self<AppDelegate>();
    // Both delegates are registered before loginWithOauthToken, so this object can hear of the
    // result of the sign-in it starts.
    im->addDisconnectionDelegate(std::static_pointer_cast<IMDisconnectionDelegate>(me));
    im->addLoginLogoutDelegate(std::static_pointer_cast<IMLoginLogoutDelegate>(me));
    // Asked again after the possible clear above: a login dropped there stops here, with the
    // delegates registered but no sign-in started.
    if (store->isAnonymous()) return;
    auto user = store->getUserInfoDic();
    // A missing user or number gives 0, and so does text that doesn't begin with digits, since
    // atol then returns 0.
    long number = user && user->number ? std::atol(user->number->c_str()) : 0;
    im->loginWithOauthToken(store->getIm_token(), number, user && user->name ? *user->name : "",
                            user && user->avatar_url ? *user->avatar_url : "", 2);
}

// Sets the icon badge and tells the chat buttons. A count of 150 puts 99 on the icon but publishes
// 150. A count of -1 leaves the icon alone and publishes -1. For an anonymous user both get 0,
// whatever the count.
void AppDelegate::updateBadgeNumber(long count) {
    long value = UserDefaultTool::shareInstance()->isAnonymous() ? 0 : count;
    if (value >= 0) setApplicationBadgeNumber(std::min(value, 99L));
    // The value travels as the notification's number (its userInfo), as the chat buttons read it.
    NSNotificationCenter::defaultCenter()->postNotificationName(kDidUpdateChatUnReadNumberNotification, nullptr, Json(value));
}

// Reduces two totals to the single number updateBadgeNumber takes. A count of 3 with 7 others
// gives 3; a count of 0 with 7 others gives -1, which stands for unread messages without a number;
// 0 and 0 gives 0.
void AppDelegate::didUnReadNumChanged_otherUnReadNum(long count, long others) {
    updateBadgeNumber(count > 0 ? count : (others > 0 ? -1 : 0));
}

void AppDelegate::didIMManagerLoginFinish() {
    setSystemSecretary();
    setCustomWaiter();
    // A total of 0 publishes 0: nothing to show.
    long total = VXIMManager::shareInstance()->getAllConversationUnreadNum();
    // A total below 0 must not get through, as updateBadgeNumber reads a negative number as "leave
    // the icon alone".
    updateBadgeNumber(total > 0 ? total : 0);
}

void AppDelegate::didIMManagerLogoutFinish() { updateBadgeNumber(0); }

// Renaming skips an account the library doesn't have yet, so it is tried again whenever the
// conversations change, not just after the sign-in.
void AppDelegate::didConversationDidChanged() {
    setSystemSecretary();
    setCustomWaiter();
}

// A code of 0 is ignored. With any other code a signed-in user gets the logout alert with this
// message, and the local data stays until the alert is answered.
void AppDelegate::didDisconnectionServer_errMsg(long code, const std::string& message) {
    // A visitor's consulting session has no sign-in to end: its refusal logs nobody out.
    if (code != 0 && !UserDefaultTool::shareInstance()->isAnonymous()) VXIMhandleOffLineEvent(message);
}

namespace {
// Renames a service account only when the IM library has it with a name of its own.
void renameServiceAccount(const Ref<User>& account, const char* name, const char* image) {
    if (!account || account->name.empty()) return;
    account->name = name;
    // An image missing from the bundle gives an empty avatar path; the rename still goes ahead.
    account->avatar = NSBundle::mainBundle()->pathForResource(image, "png").value_or("");
    // The account was changed through its shared reference; setUser then hands the changed record
    // back to the IM library.
    VXIMManager::shareInstance()->setUser(account);
}
}  // namespace

void AppDelegate::setSystemSecretary() {
    renameServiceAccount(VXIMManager::shareInstance()->getSystemSecretary(), "系统通知", "ic_secretary_big_n@2x");
}

void AppDelegate::setCustomWaiter() {
    renameServiceAccount(VXIMManager::shareInstance()->getCustomWaiter(), "Quorvel小秘书", "ic_cservice_big_n@2x");
}

// The forum library has not landed; its host role starts with it.
APIOperation AppDelegate::anonymousAdvisoryService(const Ref<UIViewController>& controller, std::function<void()> finished) {
    // The controller may be null: the request still runs, but no message or chat is shown.
    Ref<UIView> host = controller ? controller->view() : nullptr;
    auto hud = HUDView::showMessag("", host);
    // Weak references keep a pending request from holding a closed screen or the delegate alive.
    Weak<UIViewController> weakController = controller;
    Weak<AppDelegate> weakMe = self<AppDelegate>();
    // Success and failure each need the completion, so both callbacks share one copy of it.
    auto done = std::make_shared<std::function<void()>>(std::move(finished));
    return APIClient::networkAuthGetAnonymousImTokenWithSuccess(
        [weakController, weakMe, hud, done](const Ref<Response>& reply, const Json&, const Ref<VXCNRequestParams>&) {
            if (hud) hud->hide(true);
            auto controller = weakController.lock();
            if (reply && reply->code == ResponseCodeSuccess) {
                auto imToken = jsonAsText(jsonValue(reply->result, "im_token"));
                Json user = jsonValue(reply->result, "user");
                auto store = UserDefaultTool::shareInstance();
                // Token and user are stored before the chat is opened, so they are kept even when
                // no chat can be shown.
                store->setAnonymous_im_token(imToken);
                store->setAnonymousUser(user);
                if (auto me = weakMe.lock()) me->gotoAnonymousAdvisoryService(imToken, user, controller);
            } else if (controller) {
                HUDView::showMessage(reply ? reply->message : std::string(), controller->view());
            }
            // Runs after success and after a refusal, even if the controller is gone by then. An
            // empty function is allowed and skipped.
            if (*done) (*done)();
        },
        [weakController, hud, done](const Ref<NSError>& error, const Ref<VXCNRequestParams>&) {
            if (hud) hud->hide(true);
            if (auto controller = weakController.lock())
                HUDView::showMessage(error ? error->localizedDescription : std::string(), controller->view());
            if (*done) (*done)();
        });
}

void AppDelegate::gotoAnonymousAdvisoryService(const std::optional<std::string>& imToken, const Json& user,
                                               const Ref<UIViewController>& controller) {
    auto im = VXIMManager::shareInstance();
    // A missing number or role is sent as 0. The sign-in is started before the chat screen is
    // made.
    im->loginWithOauthToken(imToken, jsonAsLong(jsonValue(user, "number")).value_or(0), jsonString(user, "name"),
                            jsonString(user, "avatar_url"), jsonAsLong(jsonValue(user, "role")).value_or(0));
    auto waiter = im->getCustomWaiter();
    auto navigation = controller ? controller->navigationController() : nullptr;
    // Without a waiter account or a navigation controller there is nothing to open or nowhere to
    // push it, and the sign-in started above stays in force.
    if (!waiter || !navigation) return;
    if (auto chat = kChatViewController.make(waiter->userId, waiter->userRole, 0)) {
        // Has to be set before the push, because UIKit reads it while pushing.
        chat->hidesBottomBarWhenPushed = true;
        navigation->pushViewController(chat, true);
    }
}
