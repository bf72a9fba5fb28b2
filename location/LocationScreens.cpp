#include "location/LocationScreens.h"

#include "location/SelectCityViewController.h"
#include "ui/base/ScreenRegistry.h"

void registerLocationScreens() {
    ScreenRegistry::registerMaker<>("SelectCityViewController",
                                    [] { return std::static_pointer_cast<UIViewController>(make<SelectCityViewController>()); });
}
