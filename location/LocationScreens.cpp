#include "location/LocationScreens.h"

#include "location/LbsSelectAddressViewController.h"
#include "location/LbsViewController.h"
#include "location/NearTeacherViewController.h"
#include "location/SelectLocationCoordinateViewController.h"
#include "location/SelectCityViewController.h"
#include "location/TeacherCrowdFilterViewController.h"
#include "location/TeacherSexFilterViewController.h"
#include "location/TeacherTeachMethodViewController.h"
#include "location/TeacherTeachRangeViewController.h"
#include "location/TeacherTeachTimesViewController.h"
#include "location/VXMapViewController.h"
#include "ui/base/ScreenRegistry.h"

namespace {
template <class Screen> void registerFilterScreen(const char* name) {
    ScreenRegistry::registerMaker<Ref<FilterItem>>(name, [](Ref<FilterItem> item) {
        auto screen = make<Screen>();
        screen->setFilterItem(item);
        return std::static_pointer_cast<UIViewController>(screen);
    });
}
}  // namespace

void registerLocationScreens() {
    SelectLocationCoordinateViewController::registerScreen();
    ScreenRegistry::registerMaker<>("SelectCityViewController",
                                    [] { return std::static_pointer_cast<UIViewController>(make<SelectCityViewController>()); });
    // The router opens the entry with the place bar shown (false); a subject picker hides it.
    ScreenRegistry::registerMaker<bool>("NearTeacherViewController", [](bool hideLocate) {
        auto entry = make<NearTeacherViewController>();
        entry->isHideLocate = hideLocate;
        entry->hidesBottomBarWhenPushed = true;
        return std::static_pointer_cast<UIViewController>(entry);
    });
    // The destination map: by its coordinate when both parts are above 0, else by the address.
    ScreenRegistry::registerMaker<CLLocationCoordinate2D, std::string, bool>(
        "VXMapViewController", [](CLLocationCoordinate2D coordinate, std::string address, bool fromTeacherDetail) {
            auto map = make<VXMapViewController>();
            bool byCoordinate = !fromTeacherDetail && coordinate.latitude > 0 && coordinate.longitude > 0;
            map->searchOption = byCoordinate ? 2 : 1;
            map->destCoordinate = coordinate;
            map->destAddr = address;
            map->isFromTeacherDetail = fromTeacherDetail;
            map->hidesBottomBarWhenPushed = true;
            return std::static_pointer_cast<UIViewController>(map);
        });
    ScreenRegistry::registerMaker<long, CLLocationCoordinate2D, Weak<LbsSelectAddressSaveDelegate>>(
        kLbsSelectAddressScreen, [](long radius, CLLocationCoordinate2D centre, Weak<LbsSelectAddressSaveDelegate> delegate) {
            auto picker = make<LbsSelectAddressViewController>(radius, centre);
            picker->delegate = delegate;
            return std::static_pointer_cast<UIViewController>(picker);
        });
    ScreenRegistry::registerMaker<Weak<NearTeacherViewController>, long>(
        kLbsScreen, [](Weak<NearTeacherViewController> entry, long category) {
            auto screen = make<LbsViewController>();
            screen->parentVC = entry;
            screen->setViewCategory(static_cast<unsigned long>(category));
            screen->hidesBottomBarWhenPushed = true;
            return std::static_pointer_cast<UIViewController>(screen);
        });
    // The teacher filter screens, each given the element (or the dictionary) it writes.
    registerFilterScreen<TeacherCrowdFilterViewController>("TeacherCrowdFilterViewController");
    registerFilterScreen<TeacherTeachMethodViewController>("TeacherTeachMethodViewController");
    registerFilterScreen<TeacherTeachTimesViewController>("TeacherTeachTimesViewController");
    registerFilterScreen<TeacherTeachRangeViewController>("TeacherTeachRangeViewController");
    ScreenRegistry::registerMaker<Ref<Json>>("TeacherSexFilterViewController", [](Ref<Json> dic) {
        auto screen = make<TeacherSexFilterViewController>();
        screen->setFilterDic(dic);
        return std::static_pointer_cast<UIViewController>(screen);
    });
}
