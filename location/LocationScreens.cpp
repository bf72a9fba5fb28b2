#include "location/LocationScreens.h"

#include "location/NearTeacherViewController.h"
#include "location/SelectCityViewController.h"
#include "ui/base/ScreenRegistry.h"

void registerLocationScreens() {
    ScreenRegistry::registerMaker<>("SelectCityViewController",
                                    [] { return std::static_pointer_cast<UIViewController>(make<SelectCityViewController>()); });
    ScreenRegistry::registerMaker<>("NearTeacherViewController", [] {
        auto entry = make<NearTeacherViewController>();
        entry->hidesBottomBarWhenPushed = true;
        return std::static_pointer_cast<UIViewController>(entry);
    });
}
