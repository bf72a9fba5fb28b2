#include "live/screens/LiveListScreens.h"

#include "live/screens/hall/VXLiveHallViewController.h"
#include "live/screens/lessons/BellVideoCoursesViewController.h"
#include "live/screens/today/QVLTodayLiveViewController.h"
#include "ui/base/ScreenKeys.h"

void registerLiveListScreens() {
    kBellVideoCoursesViewController.registerMaker([](const ScreenArgs::Text& name) -> Ref<UIViewController> {
        auto page = make<BellVideoCoursesViewController>();
        page->setName(name);
        return page;
    });
    kQVLTodayLiveViewController.registerMaker(
        [](unsigned long priceType) -> Ref<UIViewController> { return make<QVLTodayLiveViewController>(priceType); });
    kVXLiveHallViewController.registerMaker([]() -> Ref<UIViewController> { return make<VXLiveHallViewController>(); });
}
