/*
 * Ties each live-list screen key to a function that builds its page, so code that opens a screen
 * needs the key and its arguments but not the page's class. Every call of a maker creates a new
 * page.
 */
#include "live/screens/LiveListScreens.h"

#include "live/screens/channel/LiveCourseViewController.h"
#include "live/screens/hall/VXLiveHallViewController.h"
#include "live/screens/lessons/BellVideoCoursesViewController.h"
#include "live/screens/replay/LivePlayBackViewController.h"
#include "live/screens/today/QVLTodayLiveViewController.h"
#include "ui/base/ScreenKeys.h"

void registerLiveListScreens() {
    kBellVideoCoursesViewController.registerMaker([](const ScreenArgs::Text& name) -> Ref<UIViewController> {
        auto page = make<BellVideoCoursesViewController>();
        // The name is set after construction and is passed on even when absent, unlike the course
        // number of the replay page below.
        page->setName(name);
        return page;
    });
    kQVLTodayLiveViewController.registerMaker(
        [](unsigned long priceType) -> Ref<UIViewController> { return make<QVLTodayLiveViewController>(priceType); });
    kVXLiveHallViewController.registerMaker([]() -> Ref<UIViewController> { return make<VXLiveHallViewController>(); });
    kLiveCourseViewController.registerMaker([]() -> Ref<UIViewController> { return make<LiveCourseViewController>(); });
    kLivePlayBackViewController.registerMaker([](const ScreenArgs::Text& courseNumber) -> Ref<UIViewController> {
        // An absent course number reaches the page as an empty text.
        return make<LivePlayBackViewController>(courseNumber.value_or(""));
    });
}
