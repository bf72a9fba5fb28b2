#include "routing/RoutingScreens.h"

#include "routing/BaseWebViewController.h"
#include "routing/actions/RouterTargets.h"

void registerRoutingScreens() {
    RouterTargets::BaseWebViewController.registerMaker(
        [](const RouterTargets::Text& url, const RouterTargets::Text& name, bool) -> Ref<UIViewController> {
            auto page = make<BaseWebViewController>();
            page->setUrl(url);
            if (name) page->setName(name);
            return page;
        });
}
