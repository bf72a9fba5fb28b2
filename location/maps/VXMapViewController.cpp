/*
 * Shows one destination on a map and offers to open the route in a navigation app. Loading the
 * view builds the map and starts one geocoding request, by coordinate or by address, so the
 * destination fields must be set before that. Both kinds of answer meet in showResult, which
 * stores the destination, builds the app links and places the pin. The action sheet later relies
 * on the order of those links to turn a button index into an app. Delegates and location updates
 * are switched on when the screen appears and off when it disappears.
 */
#include "location/maps/VXMapViewController.h"

#include <fmt/format.h>

#include "app/Base/UserDefaultTool.h"
#include "location/maps/LBSMapSupport.h"
#include "platform/foundation/storage/NSBundle.h"
#include "platform/foundation/text/NSCharacterSet.h"
#include "platform/foundation/text/NSString.h"
#include "platform/sdk/maps/MapItem.h"
#include "platform/uikit/UIApplication.h"

namespace {
// The app's own URL scheme, which navigation apps return to.
constexpr const char* kBackScheme = "diziruzeziv";

// Name the navigation apps are given for this app. A bundle entry that is missing, not a string or
// empty gives the fixed name, so the links always carry a source.
std::string productName() {
    std::string name = NSBundle::mainBundle()->objectForInfoDictionaryKey("CFBundleName").is_string()
                           ? NSBundle::mainBundle()->objectForInfoDictionaryKey("CFBundleName").get<std::string>()
                           : "";
    return name.empty() ? "Quorvel" : name;
}

// A value placed inside a link's query: everything but the unreserved characters is escaped.
std::string queryValue(const std::string& text) {
    // Built once and kept for later calls. Escaping turns "A&B" into "A%26B", so the ampersand
    // cannot end the parameter early; Chinese text becomes the percent codes of its UTF-8 bytes.
    static const NSCharacterSet unreserved =
        NSCharacterSet::characterSetWithCharactersInString("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789-._~");
    return NSString_stringByAddingPercentEncodingWithAllowedCharacters(text, unreserved);
}
}  // namespace

// A request may still be running when the screen goes, so the geocoder loses its delegate. It is
// null if the view was never loaded.
VXMapViewController::~VXMapViewController() {
    if (geocoder) geocoder->delegate.reset();
}

// Asks the system for each app's scheme and adds an entry only when something can open it. iOS
// answers no for schemes not declared in the app's Info.plist, so a new app here needs its scheme
// declared there. The {:f} format writes six decimals: 39.9 becomes 39.900000.
Json VXMapViewController::availableMapsApps(CLLocationCoordinate2D user, CLLocationCoordinate2D dest,
                                            const std::string& destinationName) {
    auto app = UIApplication::sharedApplication();
    Json maps = Json::array();
    std::string product = queryValue(productName()), name = queryValue(destinationName);
    if (app->canOpenURL("iosamap://"))
        maps.push_back({{"name", "高德地图"},
                        {"url", fmt::format("iosamap://navi?sourceApplication={}&backScheme={}&lat={:f}&lon={:f}&dev=1&style=2",
                                            product, kBackScheme, dest.latitude, dest.longitude)}});
    // The only link that contains the user's own position, as its starting point.
    if (app->canOpenURL("baidumap://map/"))
        maps.push_back(
            {{"name", "百度地图"},
             {"url",
              fmt::format(
                  "baidumap://map/direction?origin=latlng:{:f},{:f}|name:{}&destination=latlng:{:f},{:f}|name:{}&mode=transit",
                  user.latitude, user.longitude, queryValue("我的位置"), dest.latitude, dest.longitude, name)}});
    // Passes the destination by name, not by coordinate, and the app's own scheme as the way back.
    if (app->canOpenURL("comgooglemaps-x-callback://"))
        maps.push_back({{"name", "Google地图"},
                        {"url", fmt::format("comgooglemaps-x-callback://?daddr={}&x-success={}://?resume=true&x-source={}", name,
                                            kBackScheme, product)}});
    return maps;
}

void VXMapViewController::viewDidLoad() {
    BaseViewController::viewDidLoad();
    setTitle("位置");
    setUpView();
    // Must follow setUpView, which creates the geocoder and attaches its delegate. The answer
    // arrives later in one of the two onGet callbacks.
    if (searchOption == 2) geocoder->reverseGeoCode(ReverseGeoCodeOption{destCoordinate});
    else geocoder->geoCode(GeoCodeSearchOption{destAddr, destAddr});
}

void VXMapViewController::setUpView() {
    CGRect b = view()->bounds();
    // The top 64 points are left to the navigation bar: a view 667 high gets a map 603 high.
    mapView = make<MapView>(CGRectMake(0, 64, b.size.width, b.size.height - 64));
    mapView->delegate = weakSelf<VXMapViewController>();
    mapView->overlookEnabled = false;
    mapView->rotateEnabled = false;
    mapView->setShowsUserLocation(true);
    auto [lat, lng] = UserDefaultTool::shareInstance()->getLocate();
    mapView->setRegion(mapView->regionThatFits(MapCoordinateRegionMake({lat, lng}, MapCoordinateSpanMake(0.1, 0.1))), true);
    view()->addSubview(mapView);
    locationService = make<MapLocationService>();
    geocoder = make<GeoCodeSearch>();
    setDelegates(true);
}

// Attaches or detaches this screen on all three services at once. Each is checked for null, and
// passing false installs an empty weak reference, so their callbacks no longer reach the screen.
void VXMapViewController::setDelegates(bool set) {
    auto me = weakSelf<VXMapViewController>();
    if (mapView) mapView->delegate = set ? Weak<MapViewDelegate>(me) : Weak<MapViewDelegate>();
    if (locationService)
        locationService->delegate = set ? Weak<MapLocationServiceDelegate>(me) : Weak<MapLocationServiceDelegate>();
    if (geocoder) geocoder->delegate = set ? Weak<GeoCodeSearchDelegate>(me) : Weak<GeoCodeSearchDelegate>();
}

// Delegates are attached before the location service starts, so the first update is not missed.
void VXMapViewController::viewWillAppear(bool animated) {
    BaseViewController::viewWillAppear(animated);
    mapView->viewWillAppear();
    setDelegates(true);
    locationService->startUserLocationService();
}

void VXMapViewController::viewWillDisappear(bool animated) {
    BaseViewController::viewWillDisappear(animated);
    mapView->viewWillDisappear();
    locationService->stopUserLocationService();
    setDelegates(false);
}

// The address the caller gave wins; the geocoder's address serves only when there was none.
std::string VXMapViewController::destinationName() const { return destAddr.empty() ? foundAddress_ : destAddr; }

void VXMapViewController::setNavBtn() {
    // From the teacher's detail screen there is no navigation button, and availableMaps is not
    // filled either.
    if (isFromTeacherDetail) return;
    auto item =
        make<UIBarButtonItem>("导航", UIBarButtonItemStylePlain, self<VXMapViewController>(), &VXMapViewController::gotoNavgate);
    item->tintColor = UIColor::colorWithRed(67 / 255.0, 124 / 255.0, 190 / 255.0, 1);
    addRightBarButtonItem(item);
    // The position is read at this moment and written into the links; they do not follow the user
    // afterwards.
    CLLocationCoordinate2D user = locationService->userLocation()->coordinate();
    availableMaps = availableMapsApps(user, destCoordinate, destinationName());
}

// Coordinate and address are stored first because setNavBtn builds the links from them. The pin is
// created once and moved on later results, and it must be assigned before it is added, since
// mapView_viewForAnnotation recognises it by comparing with this field.
void VXMapViewController::showResult(CLLocationCoordinate2D location, const std::string& address, bool animated) {
    destCoordinate = location;
    foundAddress_ = address;
    setNavBtn();
    if (!pin) pin = make<PointAnnotation>();
    pin->setCoordinate(location);
    pin->setTitle(" " + address + "   ");
    mapView->addAnnotation(pin);
    mapView->selectAnnotation(pin, animated);
    // Coming from the teacher's detail, the map centres on the destination at a fixed zoom;
    // otherwise it fits the annotations on the map.
    if (isFromTeacherDetail) {
        mapView->setCenterCoordinate(location);
        mapView->setZoomLevel(13);
    } else {
        updateMapviewVisibleRegion();
    }
}

void VXMapViewController::onGetReverseGeoCodeResult(const Ref<GeoCodeSearch>&, const Ref<ReverseGeoCodeResult>& result,
                                                    long error) {
    // A failed lookup changes nothing: no pin and no navigation button are added.
    if (error != 0 || !result) return;
    showResult(result->location, result->address, false);
}

void VXMapViewController::onGetGeoCodeResult(const Ref<GeoCodeSearch>&, const Ref<GeoCodeResult>& result, long error) {
    if (error != 0 || !result) return;
    showResult(result->location, result->address, true);
}

void VXMapViewController::updateMapviewVisibleRegion() { LBSMapSupport::fitToAnnotations(mapView); }

Ref<AnnotationView> VXMapViewController::mapView_viewForAnnotation(const Ref<MapView>&, const Ref<MapAnnotation>& annotation) {
    // Compares identity, not type, so other annotations keep the map's default view.
    if (annotation != pin) return nullptr;
    return LBSMapSupport::redPinView(annotation);
}

void VXMapViewController::didUpdateUserLocation(const Ref<MapUserLocation>& userLocation) {
    LBSMapSupport::showUserLocation(mapView, userLocation);
}

void VXMapViewController::didUpdateUserHeading(const Ref<MapUserLocation>& userLocation) {
    mapView->updateLocationData(userLocation);
}

void VXMapViewController::didStopLocatingUser() { mapView->setShowsUserLocation(false); }

// Apple Maps is always button 0, followed by availableMaps in order and then cancel. With two apps
// found, they are buttons 1 and 2 and cancel is 3.
void VXMapViewController::gotoNavgate() {
    auto sheet = make<UIActionSheet>("", self<VXMapViewController>(), std::nullopt, std::nullopt);
    sheet->addButtonWithTitle("使用苹果地图导航");
    for (const auto& entry : availableMaps) sheet->addButtonWithTitle("使用" + jsonString(entry, "name") + "导航");
    sheet->cancelButtonIndex = sheet->addButtonWithTitle("取消");
    sheet->showInView(view());
}

void VXMapViewController::actionSheet_clickedButtonAtIndex(const Ref<UIActionSheet>& sheet, long index) {
    if (index == sheet->cancelButtonIndex) return;
    if (index == 0) {
        // Apple Maps is opened with map items instead of a link: from the current location to the
        // destination, in driving mode with traffic shown.
        auto destination = make<MKMapItem>(make<MKPlacemark>(destCoordinate));
        destination->name = destinationName();
        MKMapItem::openMapsWithItems(
            {MKMapItem::mapItemForCurrentLocation(), destination},
            {{MKLaunchOptionsDirectionsModeKey, MKLaunchOptionsDirectionsModeDriving}, {MKLaunchOptionsShowsTrafficKey, "1"}});
        return;
    }
    // Undoes the shift caused by the Apple Maps button: index 2 is entry 1. A negative index
    // becomes a huge unsigned number, which the next check rejects as well.
    auto entry = static_cast<size_t>(index - 1);
    if (entry >= availableMaps.size()) return;
    // The link's values are escaped already, when it was built.
    UIApplication::sharedApplication()->openURL(jsonString(availableMaps[entry], "url"));
}
