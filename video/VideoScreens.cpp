#include "video/VideoScreens.h"

#include "ui/base/ScreenKeys.h"
#include "video/NBDownloadTestViewController.h"
#include "video/cache/CacheSettingViewController.h"
#include "video/cache/VXMyVideoClassViewController.h"
#include "video/course/VideoCourseViewController.h"

void registerVideoScreens() {
    kNBDownloadTestViewController.registerMaker([]() -> Ref<UIViewController> { return make<NBDownloadTestViewController>(); });
    // The offline cache opens as the student's videos page on its cache tab.
    kVXCacheVideoViewController.registerMaker([]() -> Ref<UIViewController> {
        auto page = make<VXMyVideoClassViewController>();
        page->setSelectIndex(VXMyVideoClassViewController::kCacheTab);
        return page;
    });
    kCacheSettingViewController.registerMaker([]() -> Ref<UIViewController> { return make<CacheSettingViewController>(); });
    kVideoCourseViewController.registerMaker(
        [](const ScreenArgs::Text& number) -> Ref<UIViewController> { return make<VideoCourseViewController>(number.value_or("")); });
}
