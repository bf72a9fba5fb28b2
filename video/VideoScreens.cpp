#include "video/VideoScreens.h"

#include "ui/base/ScreenKeys.h"
#include "video/NBDownloadTestViewController.h"
#include "video/cache/CacheSettingViewController.h"
#include "video/course/VideoCourseViewController.h"

void registerVideoScreens() {
    kNBDownloadTestViewController.registerMaker([]() -> Ref<UIViewController> { return make<NBDownloadTestViewController>(); });
    kCacheSettingViewController.registerMaker([]() -> Ref<UIViewController> { return make<CacheSettingViewController>(); });
    kVideoCourseViewController.registerMaker(
        [](const ScreenArgs::Text& number) -> Ref<UIViewController> { return make<VideoCourseViewController>(number.value_or("")); });
}
