/*
 * Registers one maker closure per screen key; a screen is built when its closure runs, and the
 * first closure passes teacher, source and twoType on to the constructor unchanged.
 */
#include "video/lists/VideoListScreens.h"

#include "ui/base/ScreenKeys.h"
#include "video/lists/AllVideoCourseViewController.h"
#include "video/lists/VideoCourseBViewController.h"

void registerVideoListScreens() {
    kAllVideoCourseViewController.registerMaker(
        [](const std::string& teacher, const std::string& source, bool twoType) -> Ref<UIViewController> {
            return make<AllVideoCourseViewController>(teacher, source, twoType);
        });
    kVideoCourseBViewController.registerMaker([]() -> Ref<UIViewController> { return make<VideoCourseBViewController>(); });
}
