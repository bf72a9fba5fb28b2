#include "video/VideoScreens.h"

#include "ui/base/ScreenKeys.h"
#include "video/NBDownloadTestViewController.h"
#include "video/cache/CacheSettingViewController.h"

void registerVideoScreens() {
    kNBDownloadTestViewController.registerMaker([]() -> Ref<UIViewController> { return make<NBDownloadTestViewController>(); });
    kCacheSettingViewController.registerMaker([]() -> Ref<UIViewController> { return make<CacheSettingViewController>(); });
}
