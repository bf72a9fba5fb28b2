#include "pay/VXPayTool.h"

#include "app/Base/UserDefaultTool.h"
#include "network/core/AppConfig.h"
#include "pay/PayPlaceholderViewController.h"
#include "platform/uikit/UINavigationController.h"
#include "platform/foundation/Settings.h"

Ref<VXPayTool> VXPayTool::shareInstance() { return Singletons::shared<VXPayTool>(); }

void VXPayTool::configEnvironment() {
    auto config = UIApplication_AppConfig::appConfig();
    auto settings = Settings::shared();
    auto store = UserDefaultTool::shareInstance();
    Json c = Json::object();
    c["deployment"] = config->testMode();
    c["appType"] = 2;
    c["appKey"] = settings->string("pay.appKey");
    c["advertisingId"] = settings->string("device.advertisingIdentifier");
    if (auto user = store->getUserInfoDic()) {
        // The token is handed to the library, never written into this record.
        c["user"] = Json{{"number", user->number.value_or("")}, {"role", 2}};
    }
    c["wxAppId"] = config->wxAppId();
    c["alipayScheme"] = settings->string("pay.alipayScheme");
    c["unionPayMode"] = config->unionPayMode();
    c["sandbox"] = config->testMode() != 0;
    configuration = c;
}

void VXPayTool::createPayControllerWithOrderid(const std::string& orderid, const Ref<UIViewController>& target) {
    auto navigation = target ? target->navigationController() : nullptr;
    if (!navigation) return;
    auto page = make<PayPlaceholderViewController>(orderid);
    page->hidesBottomBarWhenPushed = true;
    navigation->pushViewController(page, true);
}
