#include "video/cache/VXCacheScreens.h"

Ref<UIViewController> makeCachingPage() { return nullptr; }
Ref<UIViewController> makeFinishedLessonsPage(const Ref<VXPDownloadCourseItem>&) { return nullptr; }
