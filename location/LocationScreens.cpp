#include "location/LocationScreens.h"

#include "location/pickers/LbsSelectAddressViewController.h"
#include "location/nearby/LbsViewController.h"
#include "location/nearby/NearTeacherViewController.h"
#include "location/pickers/SelectLocationCoordinateViewController.h"
#include "location/pickers/SelectCityViewController.h"
#include "location/nearby/filters/TeacherCrowdFilterViewController.h"
#include "location/nearby/filters/TeacherSexFilterViewController.h"
#include "location/nearby/filters/TeacherTeachMethodViewController.h"
#include "location/nearby/filters/TeacherTeachRangeViewController.h"
#include "location/nearby/filters/TeacherTeachTimesViewController.h"
#include "location/maps/VXMapViewController.h"
#include "ui/base/ScreenKeys.h"

namespace {
template <class Screen> void registerFilterScreen(const ScreenKey<Ref<FilterItem>>& key) {
    key.registerMaker([](Ref<FilterItem> item) {
        auto screen = make<Screen>();
        screen->setFilterItem(item);
        return std::static_pointer_cast<UIViewController>(screen);
    });
}
}  // namespace

void registerLocationScreens() {
    SelectLocationCoordinateViewController::registerScreen();
    // The home page opens the picker with itself as the parent it refreshes after a pick.
    kSelectCityViewController.registerMaker([](Weak<UIViewController> parent) -> Ref<UIViewController> {
        auto picker = make<SelectCityViewController>();
        picker->parent = std::move(parent);
        return picker;
    });
    // The router opens the entry with the place bar shown (false); a subject picker hides it.
    kNearTeacherViewController.registerMaker([](bool hideLocate) {
        auto entry = make<NearTeacherViewController>();
        entry->isHideLocate = hideLocate;
        entry->hidesBottomBarWhenPushed = true;
        return std::static_pointer_cast<UIViewController>(entry);
    });
    // The destination map: by its coordinate when both parts are above 0, else by the address.
    kVXMapViewController.registerMaker([](CLLocationCoordinate2D coordinate, std::string address, bool fromTeacherDetail) {
        auto map = make<VXMapViewController>();
        bool byCoordinate = !fromTeacherDetail && coordinate.latitude > 0 && coordinate.longitude > 0;
        map->searchOption = byCoordinate ? 2 : 1;
        map->destCoordinate = coordinate;
        map->destAddr = address;
        map->isFromTeacherDetail = fromTeacherDetail;
        map->hidesBottomBarWhenPushed = true;
        return std::static_pointer_cast<UIViewController>(map);
    });
    kLbsSelectAddressViewController.registerMaker(
        [](long radius, CLLocationCoordinate2D centre, Weak<LbsSelectAddressSaveDelegate> delegate) {
            auto picker = make<LbsSelectAddressViewController>(radius, centre);
            picker->delegate = delegate;
            return std::static_pointer_cast<UIViewController>(picker);
        });
    kLbsViewController.registerMaker([](Weak<NearTeacherViewController> entry, long category) {
        auto screen = make<LbsViewController>();
        screen->parentVC = entry;
        screen->setViewCategory(static_cast<unsigned long>(category));
        screen->hidesBottomBarWhenPushed = true;
        return std::static_pointer_cast<UIViewController>(screen);
    });
    // The teacher filter screens, each given the element (or the dictionary) it writes.
    registerFilterScreen<TeacherCrowdFilterViewController>(kTeacherCrowdFilterViewController);
    registerFilterScreen<TeacherTeachMethodViewController>(kTeacherTeachMethodViewController);
    registerFilterScreen<TeacherTeachTimesViewController>(kTeacherTeachTimesViewController);
    registerFilterScreen<TeacherTeachRangeViewController>(kTeacherTeachRangeViewController);
    kTeacherSexFilterViewController.registerMaker([](Ref<Json> dic) {
        auto screen = make<TeacherSexFilterViewController>();
        screen->setFilterDic(dic);
        return std::static_pointer_cast<UIViewController>(screen);
    });
}
