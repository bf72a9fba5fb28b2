#include "video/cache/VXCacheScreens.h"

#include "video/cache/VXCacheFinishViewController.h"

Ref<UIViewController> makeCachingPage() { return nullptr; }

Ref<UIViewController> makeFinishedLessonsPage(const Ref<VXPDownloadCourseItem>& item) {
    auto page = make<VXCacheFinishViewController>();
    page->setItem(item);
    return page;
}
