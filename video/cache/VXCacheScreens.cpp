/*
 * Builds the two pages behind plain view controller references; the lessons page has its course
 * set before it is returned.
 */
#include "video/cache/VXCacheScreens.h"

#include "video/cache/VXCacheFinishViewController.h"
#include "video/cache/VXCachingViewController.h"

Ref<UIViewController> makeCachingPage() { return make<VXCachingViewController>(); }

Ref<UIViewController> makeFinishedLessonsPage(const Ref<VXPDownloadCourseItem>& item) {
    auto page = make<VXCacheFinishViewController>();
    page->setItem(item);
    return page;
}
