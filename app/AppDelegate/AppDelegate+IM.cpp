// The IM service and the forum library, as far as the launch reaches them.
#include "app/AppDelegate/AppDelegate.h"
#include "im/core/Service/VXIMManager.h"
#include "network/core/AppConfig.h"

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
