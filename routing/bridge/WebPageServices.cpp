/*
 * Hands out the shared services object and forwards a consultation to its registered entry; a null
 * screen returns silently, before an unset entry could be logged.
 */
#include "routing/bridge/WebPageServices.h"

#include "platform/foundation/NSLog.h"

Ref<WebPageServices> WebPageServices::shareInstance() { return Singletons::shared<WebPageServices>(); }

void WebPageServices::consultAnonymously(const Ref<UIViewController>& screen) {
    if (!screen) return;
    if (!anonymousAdvisoryService) return NSLog("consultation: no anonymous customer service");
    anonymousAdvisoryService(screen, [] {});
}
