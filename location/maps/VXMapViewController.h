#pragma once
// The destination map ("位置"): one destination, found by its coordinate or its address, with
// the user's position, and the hand-over of the route to a navigation app.

#include <string>

#include "platform/foundation/coding/Json.h"
#include "platform/sdk/maps/MapLocationService.h"
#include "platform/sdk/maps/MapSearch.h"
#include "platform/sdk/maps/MapView.h"
#include "platform/uikit/alerts/UIActionSheet.h"
#include "ui/base/screens/BaseViewController.h"

class VXMapViewController : public BaseViewController,
                            public MapViewDelegate,
                            public MapLocationServiceDelegate,
                            public GeoCodeSearchDelegate,
                            public UIActionSheetDelegate {
public:
    ~VXMapViewController() override;

    CLLocationCoordinate2D destCoordinate;
    std::string destAddr;
    int searchOption = 2;  // 2: find the address of destCoordinate; else the place of destAddr
    bool isFromTeacherDetail = false;
    Json availableMaps = Json::array();

    Ref<MapView> mapView;
    Ref<MapLocationService> locationService;
    Ref<GeoCodeSearch> geocoder;
    Ref<PointAnnotation> pin;

    // The installed navigation apps, in offer order, each {"name", "url"}; every value placed
    // in a link's query is percent-encoded first.
    static Json availableMapsApps(CLLocationCoordinate2D user, CLLocationCoordinate2D destination,
                                  const std::string& destinationName);

    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;
    void viewWillDisappear(bool animated) override;
    void setUpView() override;
    void setNavBtn();
    void gotoNavgate();
    void updateMapviewVisibleRegion();

    Ref<AnnotationView> mapView_viewForAnnotation(const Ref<MapView>& mapView, const Ref<MapAnnotation>& annotation) override;
    void didUpdateUserLocation(const Ref<MapUserLocation>& userLocation) override;
    void didUpdateUserHeading(const Ref<MapUserLocation>& userLocation) override;
    void didStopLocatingUser() override;
    void onGetGeoCodeResult(const Ref<GeoCodeSearch>& searcher, const Ref<GeoCodeResult>& result, long error) override;
    void onGetReverseGeoCodeResult(const Ref<GeoCodeSearch>& searcher, const Ref<ReverseGeoCodeResult>& result,
                                   long error) override;
    void actionSheet_clickedButtonAtIndex(const Ref<UIActionSheet>& sheet, long index) override;

private:
    void showResult(CLLocationCoordinate2D location, const std::string& address, bool animated);
    void setDelegates(bool set);
    std::string destinationName() const;

    std::string foundAddress_;
};
