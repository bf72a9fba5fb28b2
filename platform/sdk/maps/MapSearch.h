#pragma once
// The map SDK's searches: geocoding (city and address to a point), reverse geocoding (a point
// to its address, street and number, province, city and district), suggestions for a keyword
// (three parallel lists: names, cities, districts) and places of interest in a city. Each
// request returns whether it was sent; the answer reaches the search's delegate later on
// the main queue with an error code (0 found, 5 nothing found). A search whose delegate was
// cleared, or that is gone, by then answers nobody. Answers come from the gazetteer; a test
// may script the error code of the next answer.

#include <string>
#include <vector>

#include "platform/foundation/NSObject.h"
#include "platform/location/CLLocation.h"

enum MapSearchErrorCode : long {
    MapSearchErrorNone = 0,
    MapSearchErrorResultNotFound = 5,
};

struct GeoCodeSearchOption {
    std::string city, address;
};
struct ReverseGeoCodeOption {
    CLLocationCoordinate2D reverseGeoPoint;
};
struct SuggestionSearchOption {
    std::string keyword, cityname;
};
struct PoiCitySearchOption {
    std::string city, keyword;
    long pageIndex = 0, pageCapacity = 10;
};

struct AddressComponent {
    std::string province, city, district, streetName, streetNumber;
};

class PoiInfo : public NSObject {
public:
    std::string name, address, city;
    CLLocationCoordinate2D pt;
};

class GeoCodeResult : public NSObject {
public:
    CLLocationCoordinate2D location;
    std::string address;
};

class ReverseGeoCodeResult : public NSObject {
public:
    AddressComponent addressDetail;
    std::string address;
    CLLocationCoordinate2D location;  // of the place found, not of the point asked about
    std::vector<Ref<PoiInfo>> poiList;
};

class SuggestionResult : public NSObject {
public:
    std::vector<std::string> keyList, cityList, districtList;
    std::vector<CLLocationCoordinate2D> ptList;
};

class PoiResult : public NSObject {
public:
    long totalPoiNum = 0, currPoiNum = 0, pageNum = 0, pageIndex = 0;
    std::vector<Ref<PoiInfo>> poiInfoList;
};

class GeoCodeSearch;
class SuggestionSearch;
class PoiSearch;

class GeoCodeSearchDelegate {
public:
    virtual ~GeoCodeSearchDelegate() = default;
    virtual void onGetGeoCodeResult(const Ref<GeoCodeSearch>& searcher, const Ref<GeoCodeResult>& result, long error) {
        (void)searcher, (void)result, (void)error;
    }
    virtual void onGetReverseGeoCodeResult(const Ref<GeoCodeSearch>& searcher, const Ref<ReverseGeoCodeResult>& result,
                                           long error) {
        (void)searcher, (void)result, (void)error;
    }
};
class SuggestionSearchDelegate {
public:
    virtual ~SuggestionSearchDelegate() = default;
    virtual void onGetSuggestionResult(const Ref<SuggestionSearch>& searcher, const Ref<SuggestionResult>& result,
                                       long error) = 0;
};
class PoiSearchDelegate {
public:
    virtual ~PoiSearchDelegate() = default;
    virtual void onGetPoiResult(const Ref<PoiSearch>& searcher, const Ref<PoiResult>& result, long error) = 0;
};

class GeoCodeSearch : public NSObject {
public:
    Weak<GeoCodeSearchDelegate> delegate;
    // False (nothing sent) for an empty address.
    bool geoCode(const GeoCodeSearchOption& option);
    // False for a point that is not a coordinate.
    bool reverseGeoCode(const ReverseGeoCodeOption& option);
};

class SuggestionSearch : public NSObject {
public:
    Weak<SuggestionSearchDelegate> delegate;
    // False for an empty keyword.
    bool suggestionSearch(const SuggestionSearchOption& option);
};

class PoiSearch : public NSObject {
public:
    Weak<PoiSearchDelegate> delegate;
    // False for an empty keyword or a page capacity below 1.
    bool poiSearchInCity(const PoiCitySearchOption& option);
};

// The scripted side of the searches.
class MapSearchService : public NSObject {
public:
    static Ref<MapSearchService> shared();
    // The next answer (of any search) carries this code and no result.
    void scriptNextError(long code) { nextError_ = code; }
    // The code the next answer takes, clearing the script (0 when none).
    long takeScriptedError();

private:
    long nextError_ = MapSearchErrorNone;
};
