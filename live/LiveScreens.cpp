/*
 * Installs the live bridge, then registers a maker that builds a new OnlineWebViewController and
 * gives it the url passed in.
 */
#include "live/LiveScreens.h"

#include "live/bridge/OnlineLiveBridge.h"
#include "live/classroom/OnlineWebViewController.h"
#include "ui/base/ScreenKeys.h"

void registerLiveScreens() {
    OnlineLiveBridge::install();
    kOnlineWebViewController.registerMaker([](const ScreenArgs::Text& url) -> Ref<UIViewController> {
        auto page = make<OnlineWebViewController>();
        page->setUrl(url);
        return page;
    });
}
