// The IM service and the forum library, as far as the launch reaches them, and customer
// service without a login.
#include "app/AppDelegate/AppDelegate.h"
#include "im/core/Service/VXIMManager.h"
#include "network/core/AppConfig.h"
#include "app/Base/UserDefaultTool.h"
#include "im/core/Models/User.h"
#include "network/api/APIClient+Account.h"
#include "network/core/Response.h"
#include "routing/actions/RouterTargets.h"
#include "ui/base/hud/HUDView.h"

void AppDelegate::setUpIM() {
    // IM environments: 0 test, 1 beta, 2 production.
    long mode = 0;
    switch (UIApplication_AppConfig::appConfig()->testMode()) {
        case 0: mode = 2; break;
        case 2: mode = 1; break;
        default: mode = 0; break;
    }
    VXIMManager::shareInstance()->setDebugMode(mode);
}

// The forum library has not landed; its host role starts with it.
void AppDelegate::setupBBSFramework() {}

APIOperation AppDelegate::anonymousAdvisoryService(const Ref<UIViewController>& controller,
                                                   std::function<void()> finished) {
    Ref<UIView> host = controller ? controller->view() : nullptr;
    auto hud = HUDView::showMessag("", host);
    Weak<UIViewController> weakController = controller;
    Weak<AppDelegate> weakMe = self<AppDelegate>();
    auto done = std::make_shared<std::function<void()>>(std::move(finished));
    return APIClient::networkAuthGetAnonymousImTokenWithSuccess(
        [weakController, weakMe, hud, done](const Ref<Response>& reply, const Json&, const Ref<VXCNRequestParams>&) {
            if (hud) hud->hide(true);
            auto controller = weakController.lock();
            if (reply && reply->code == ResponseCodeSuccess) {
                auto imToken = jsonAsText(jsonValue(reply->result, "im_token"));
                Json user = jsonValue(reply->result, "user");
                auto store = UserDefaultTool::shareInstance();
                store->setAnonymous_im_token(imToken);
                store->setAnonymousUser(user);
                if (auto me = weakMe.lock()) me->gotoAnonymousAdvisoryService(imToken, user, controller);
            } else if (controller) {
                HUDView::showMessage(reply ? reply->message : std::string(), controller->view());
            }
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
    im->loginWithOauthToken(imToken, jsonAsLong(jsonValue(user, "number")).value_or(0),
                            jsonString(user, "name"), jsonString(user, "avatar_url"),
                            jsonAsLong(jsonValue(user, "role")).value_or(0));
    auto waiter = im->getCustomWaiter();
    auto navigation = controller ? controller->navigationController() : nullptr;
    if (!waiter || !navigation) return;
    if (auto chat = RouterTargets::ChatViewController.make(waiter->userId, waiter->userRole, 0)) {
        chat->hidesBottomBarWhenPushed = true;
        navigation->pushViewController(chat, true);
    }
}
