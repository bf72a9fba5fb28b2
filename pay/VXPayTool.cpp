#include "pay/VXPayTool.h"

#include <algorithm>

#include "app/Base/UserDefaultTool.h"
#include "network/core/AppConfig.h"
#include "pay/sdk/account/VOVevUze.h"
#include "pay/sdk/cashier/VXPOrderViewController.h"
#include "platform/uikit/UINavigationController.h"
#include "platform/foundation/Settings.h"

Ref<VXPayTool> VXPayTool::shareInstance() { return Singletons::shared<VXPayTool>(); }

namespace {
// The pay library's environment for the app's test mode: beta is its 3, custom and dev its test.
long payDeployForTestMode(long testMode) {
    switch (testMode) {
    case 1: case 3: case 4: return 1;
    case 2: return 3;
    default: return 0;
    }
}
}  // namespace

void VXPayTool::configEnvironment() {
    auto config = UIApplication_AppConfig::appConfig();
    auto settings = Settings::shared();
    auto store = UserDefaultTool::shareInstance();
    Json c = Json::object();
    c["deployment"] = payDeployForTestMode(config->testMode());
    c["appType"] = 2;
    c["advertisingId"] = settings->string("device.advertisingIdentifier");
    VOVevUze::setPayDeploy(c["deployment"].get<long>());
    // The app key and the token go to the library only, never into this record.
    VOVevUze::registerAppType(2, settings->string("pay.appKey"), c["advertisingId"].get<std::string>(), "");
    if (auto user = store->getUserInfoDic(); user && user->number && !user->number->empty()) {
        c["user"] = Json{{"number", *user->number}, {"role", 2}};
        VOVevUze::registerUserId(*user->number, 2, store->getAuth_token().value_or(""));
    }
    c["wxAppId"] = config->wxAppId();
    c["alipayScheme"] = settings->string("pay.alipayScheme");
    c["unionPayMode"] = config->unionPayMode();
    c["sandbox"] = config->testMode() != 0;
    VOVevUze::registerWeixinAppId(c["wxAppId"].get<std::string>(), "");
    VOVevUze::registerAlipayScheme(c["alipayScheme"].get<std::string>());
    VOVevUze::registerUPPayMode(c["unionPayMode"].get<std::string>());
    VOVevUze::registerSandBox(c["sandbox"].get<bool>());
    configuration = c;
}

void VXPayTool::createPayControllerWithOrderid(const std::string& orderid, const Ref<UIViewController>& target) {
    auto navigation = target ? target->navigationController() : nullptr;
    if (!navigation) return;
    // Every pay page opens with the current user, token and environment.
    configEnvironment();
    // The app shows its own result, so the library's success page is skipped; whatever the
    // payment's end, the pay page goes and the screen that opened it is back on top.
    // The opener may be a child screen (a list inside a paged screen): the one on the stack is
    // its nearest ancestor there.
    Ref<UIViewController> opener = target;
    auto onStack = [&](const Ref<UIViewController>& c) {
        const auto& stack = navigation->viewControllers();
        return std::find(stack.begin(), stack.end(), c) != stack.end();
    };
    while (opener && !onStack(opener)) opener = opener->parentViewController();
    Weak<UIViewController> weakOpener = opener;
    Weak<UINavigationController> weakNavigation = navigation;
    auto page = VOVevUze::payViewControllerWithOrderId(
        orderid, true, true, [weakOpener, weakNavigation](long, const Ref<VXPError>&, const std::optional<std::string>&) {
            auto back = weakOpener.lock();
            auto n = weakNavigation.lock();
            if (back && n) n->popToViewController(back, true);
        });
    if (!page) return;
    page->hidesBottomBarWhenPushed = true;
    navigation->pushViewController(page, true);
}

void VXPayTool::payWithOrderId(const Json& orderId, const Json& money, long payAction, bool notShowResultSuc,
                               std::function<void(long, long)> callback) {
    configEnvironment();
    auto text = [](const Json& v) { return jsonAsText(v).value_or(""); };
    VOVevUze::payWithOrderId(text(orderId), text(money), payAction, notShowResultSuc, nullptr,
                             [callback](long type, const Ref<VXPError>& error, const std::optional<std::string>&) {
                                 if (callback) callback(type, error ? long(error->code) : 0);
                             });
}
