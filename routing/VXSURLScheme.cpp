#include "routing/VXSURLScheme.h"

#include "foundation/common/VXAction.h"
#include "platform/foundation/NSURL.h"
#include "platform/uikit/UINavigationController.h"
#include "routing/BaseWebViewController.h"

Ref<VXSURLScheme> VXSURLScheme::shareInstance() { return Singletons::shared<VXSURLScheme>(); }

// In-app links: "diziruzeziv://o.c?a=<action>&<parameters>". The actions themselves are
// registered with the screens they open.
void VXSURLScheme::didInit() {
    auto action = VXAction::shareInstance();
    action->scheme = "diziruzeziv";
    action->host = "o.c";
    action->actionKey = "a";
}

Ref<BaseWebViewController> VXSURLScheme::sendTotarget_handleWithUrl(const Ref<NSObject>& target,
                                                                   const std::string& url) {
    shareInstance();
    if (auto nsurl = NSURL::URLWithString(url); nsurl && VXAction::shareInstance()->sendTotarget(target, nsurl))
        return nullptr;
    if (url.empty()) return nullptr;
    Ref<UINavigationController> navigation = std::dynamic_pointer_cast<UINavigationController>(target);
    if (!navigation)
        if (auto controller = std::dynamic_pointer_cast<UIViewController>(target))
            navigation = controller->navigationController();
    if (!navigation) return nullptr;
    auto page = make<BaseWebViewController>();
    page->setUrl(url);
    page->hidesBottomBarWhenPushed = true;
    navigation->pushViewController(page, true);
    return page;
}
