#pragma once
// A fix for one caller: the bare coordinate, or the map SDK's address of it; or the server's
// place information of a coordinate ("lbs/geoInfo"). Every request keeps its own closure: a
// newer fix request replaces the pending fix (whose late answers then reach nobody), and a
// place-information answer goes to the closure of the request it answers.

#include <cstdint>
#include <map>

#include "location/service/LocationServer.h"
#include "platform/sdk/maps/MapSearch.h"

// Display texts of the errors handed to callers (carried as the error domain).
inline constexpr const char* kLocationErrorNoAddress = "获取地址失败";
inline constexpr const char* kLocationErrorNoReverse = "无法反查地址";

class BaiduLocationHelper : public NSObject, public MapLocationServiceDelegate, public GeoCodeSearchDelegate {
public:
    static Ref<BaiduLocationHelper> shareInstance();

    // {"lat", "lng"} of a new fix.
    void getNowLocationCooWithCallback(LocationResultBlock callback);
    // {"lng", "lat", "title", "city", "province", "district"} of a new fix, by the SDK's
    // reverse geocode.
    void getNowLocationWithCallback(LocationResultBlock callback);
    // The "result" of "lbs/geoInfo" for the coordinate, without a fix.
    void getLocationCityWithLocation(CLLocationCoordinate2D coordinate, LocationResultBlock callback);
    // Cancels every pending request: no closure runs for them afterwards.
    void closeNowLocation();

    Ref<MapLocationService> service;
    Ref<GeoCodeSearch> search;
    LocationResultBlock callback;  // of the pending fix request
    CLLocationCoordinate2D coordinate;
    int32_t type = 1;  // 1: bare coordinate, 2: reverse geocode

    void didUpdateUserLocation(const Ref<MapUserLocation>& userLocation) override;
    void didFailToLocateUserWithError(const Ref<NSError>& error) override;
    void onGetReverseGeoCodeResult(const Ref<GeoCodeSearch>& searcher, const Ref<ReverseGeoCodeResult>& result,
                                   long error) override;

private:
    void startFix(LocationResultBlock callback, int32_t type);
    // Drops the pending fix: its closure, the running service and the geocode search.
    void closeFix();
    void geoInfo(CLLocationCoordinate2D coordinate, LocationResultBlock callback);

    long geoInfoRequests_ = 0;
    std::map<long, LocationResultBlock> pendingGeoInfo_;
};
