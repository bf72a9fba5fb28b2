/*
 * Gives the key kBaseWebViewController its maker, so that code such as VXSURLScheme can open a web
 * page through the key without building the controller itself.
 */
#include "routing/RoutingScreens.h"

#include "platform/foundation/coding/Json.h"
#include "routing/BaseWebViewController.h"
#include "ui/base/ScreenKeys.h"

void registerRoutingScreens() {
    kBaseWebViewController.registerMaker(
        [](const ScreenArgs::Text& url, const ScreenArgs::Text& name, bool hideBackgroundTitle) -> Ref<UIViewController> {
            auto page = make<BaseWebViewController>();
            page->setUrl(url);
            if (name) page->setName(name);
            page->setHideBackgroundTitle(hideBackgroundTitle);
            return page;
        });
}
