/*
 * Drives the location service, the place searches and the opening of the maps app, with delegates
 * that record what comes back. A search tells by its return value whether it was accepted, and its
 * answer arrives only when the run loop runs. Bad requests are refused at once with false, while a
 * search that finds nothing is accepted and reports an error later. The tests set the device's
 * position, the permission and the next search error themselves.
 */
#include <gtest/gtest.h>

#include "platform/location/LocationDevice.h"
#include "platform/permissions/PermissionProvider.h"
#include "platform/sdk/journal/SDKJournal.h"
#include "platform/sdk/maps/MapItem.h"
#include "platform/sdk/maps/MapLocationService.h"
#include "platform/sdk/maps/MapSearch.h"
#include "platform/testing/PlatformTest.h"

namespace {
// Keeps the reports in order, so a test can check that there were none or exactly one. A fix must
// carry a location, since it is read without a check.
struct LocationRecorder : MapLocationServiceDelegate {
    std::vector<CLLocationCoordinate2D> fixes;
    std::vector<long> errors;
    int stops = 0, headings = 0;
    void didUpdateUserLocation(const Ref<MapUserLocation>& u) override { fixes.push_back(u->location->coordinate); }
    void didUpdateUserHeading(const Ref<MapUserLocation>&) override { ++headings; }
    void didFailToLocateUserWithError(const Ref<NSError>& e) override { errors.push_back(e->code); }
    void didStopLocatingUser() override { ++stops; }
};

// Each answer replaces the kept result, null included, so an old result cannot pass for a new one.
// All the callbacks share errors, which grows by one per answer.
struct SearchRecorder : GeoCodeSearchDelegate, SuggestionSearchDelegate, PoiSearchDelegate {
    Ref<GeoCodeResult> geo;
    Ref<ReverseGeoCodeResult> reverse;
    Ref<SuggestionResult> suggestion;
    Ref<PoiResult> poi;
    std::vector<long> errors;
    void onGetGeoCodeResult(const Ref<GeoCodeSearch>&, const Ref<GeoCodeResult>& r, long e) override {
        geo = r, errors.push_back(e);
    }
    void onGetReverseGeoCodeResult(const Ref<GeoCodeSearch>&, const Ref<ReverseGeoCodeResult>& r, long e) override {
        reverse = r, errors.push_back(e);
    }
    void onGetSuggestionResult(const Ref<SuggestionSearch>&, const Ref<SuggestionResult>& r, long e) override {
        suggestion = r, errors.push_back(e);
    }
    void onGetPoiResult(const Ref<PoiSearch>&, const Ref<PoiResult>& r, long e) override { poi = r, errors.push_back(e); }
};

class MapServicesTest : public PlatformTest {
protected:
    Ref<SearchRecorder> recorder = std::make_shared<SearchRecorder>();
};

TEST_F(MapServicesTest, TheLocationServiceAsksPermissionFirstAndKeepsTheUserLocation) {
    auto permission = PermissionProvider::forKind(PermissionKindLocation);
    LocationDevice::shared()->moveTo({39.9042, 116.4074});
    auto service = make<MapLocationService>();
    auto listener = std::make_shared<LocationRecorder>();
    service->delegate = listener;
    // The user location object is there before any fix; only its location is null.
    EXPECT_EQ(service->userLocation()->location, nullptr);

    permission->grants = false;
    service->startUserLocationService();
    ASSERT_TRUE(runUntil([&] { return !listener->errors.empty(); }));
    EXPECT_EQ(listener->errors, std::vector<long>{kCLErrorDenied});
    EXPECT_TRUE(listener->fixes.empty());
    service->stopUserLocationService();
    // Stopping after a refused start still reports a stop, which is why the last count below is 2
    // and not 1.
    EXPECT_EQ(listener->stops, 1);

    // Sets the status directly, so the second start goes ahead although grants is still false.
    permission->status = PlatformAuthorizationAuthorizedWhenInUse;
    LocationDevice::shared()->turnTo(45);
    service->startUserLocationService();
    runUntilIdle();
    ASSERT_EQ(listener->fixes.size(), 1u);
    EXPECT_EQ(listener->headings, 1);
    EXPECT_DOUBLE_EQ(service->userLocation()->location->coordinate.latitude, 39.9042);
    EXPECT_DOUBLE_EQ(service->userLocation()->heading->trueHeading, 45);
    service->stopUserLocationService();
    service->stopUserLocationService();  // stopped already: no second report
    EXPECT_EQ(listener->stops, 2);
    auto journal = SDKJournal::shared();
    EXPECT_LT(journal->indexOf("maps.startUserLocationService"), journal->indexOf("maps.stopUserLocationService"));
}

TEST_F(MapServicesTest, ReverseGeocodingOfAGazetteerPointAnswersLaterWithItsAddress) {
    auto search = make<GeoCodeSearch>();
    search->delegate = recorder;
    // The point lies 0.0003 degrees of latitude, some 33 metres, south of the place that answers.
    ASSERT_TRUE(search->reverseGeoCode({{23.1062, 113.3247}}));
    EXPECT_EQ(recorder->reverse, nullptr);  // not inside the call
    runUntilIdle();
    ASSERT_NE(recorder->reverse, nullptr);
    EXPECT_EQ(recorder->errors, std::vector<long>{MapSearchErrorNone});
    // Refers into the kept result, so it must not be read after the next search has replaced that.
    const auto& d = recorder->reverse->addressDetail;
    EXPECT_EQ(d.province, "广东省");
    EXPECT_EQ(d.city, "广州市");
    EXPECT_EQ(d.district, "海珠区");
    EXPECT_EQ(d.streetName, "阅江西路");
    EXPECT_EQ(d.streetNumber, "222号");
    EXPECT_EQ(recorder->reverse->address, "广东省广州市海珠区阅江西路222号");
    EXPECT_DOUBLE_EQ(recorder->reverse->location.latitude, 23.1065);  // the place's, not the point's
    ASSERT_FALSE(recorder->reverse->poiList.empty());

    // Out at sea nothing is found.
    ASSERT_TRUE(search->reverseGeoCode({{30.0, 125.0}}));
    runUntilIdle();
    EXPECT_EQ(recorder->errors.back(), MapSearchErrorResultNotFound);
    EXPECT_EQ(recorder->reverse, nullptr);
    // A latitude of 120 is out of range, so the return value already refuses the request.
    EXPECT_FALSE(search->reverseGeoCode({{120, 0}}));
}

TEST_F(MapServicesTest, ADetachedOrDroppedSearchAnswersNobody) {
    auto search = make<GeoCodeSearch>();
    search->delegate = recorder;
    search->reverseGeoCode({{39.9055, 116.3976}});
    // Detached after the request but before its answer, which is due once the run loop runs.
    search->delegate.reset();
    auto dropped = make<GeoCodeSearch>();
    dropped->delegate = recorder;
    dropped->geoCode({"北京市", "朝阳区"});
    // Drops the test's only reference while the request is pending. The next test gets an answer
    // for the same city and district, so the silence here does not come from a failed search.
    dropped.reset();
    runUntilIdle();
    EXPECT_TRUE(recorder->errors.empty());
}

TEST_F(MapServicesTest, GeocodingFindsTheAreaOfTheNamedCity) {
    auto search = make<GeoCodeSearch>();
    search->delegate = recorder;
    // Beijing has a 朝阳区 as well, so the answer shows that the city decides which one is meant.
    ASSERT_TRUE(search->geoCode({"长春市", "朝阳区"}));
    runUntilIdle();
    ASSERT_NE(recorder->geo, nullptr);
    EXPECT_NEAR(recorder->geo->location.latitude, 43.834, 1e-6);
    EXPECT_EQ(recorder->geo->address, "吉林省长春市朝阳区");
    EXPECT_FALSE(search->geoCode({"北京市", ""}));

    // The scripted error hits one search only: of the next two the first gets 8 and the second
    // succeeds. With the 0 from the first search the list reads 0, 8, 0; the refused empty address
    // adds nothing.
    MapSearchService::shared()->scriptNextError(8);
    search->geoCode({"北京市", "朝阳区"});
    search->geoCode({"北京市", "朝阳区"});
    runUntilIdle();
    EXPECT_EQ(recorder->errors, (std::vector<long>{0, 8, 0}));
}

TEST_F(MapServicesTest, SuggestionsComeAsThreeParallelListsWithTheCitysFirst) {
    auto search = make<SuggestionSearch>();
    search->delegate = recorder;
    ASSERT_TRUE(search->suggestionSearch({"五一", "长沙市"}));
    runUntilIdle();
    ASSERT_NE(recorder->suggestion, nullptr);
    const auto& s = *recorder->suggestion;
    // One name in two cities, told apart by reading the same index across the lists: index 0 is
    // 长沙市 with 芙蓉区, index 1 is 太原市 with 迎泽区.
    EXPECT_EQ(s.keyList, (std::vector<std::string>{"五一广场", "五一广场"}));
    EXPECT_EQ(s.cityList, (std::vector<std::string>{"长沙市", "太原市"}));
    EXPECT_EQ(s.districtList, (std::vector<std::string>{"芙蓉区", "迎泽区"}));
    EXPECT_EQ(s.ptList.size(), 2u);

    search->suggestionSearch({"无此地名", "北京市"});
    runUntilIdle();
    EXPECT_EQ(recorder->errors.back(), MapSearchErrorResultNotFound);
    EXPECT_EQ(recorder->suggestion, nullptr);
    EXPECT_FALSE(search->suggestionSearch({"", "北京市"}));
}

TEST_F(MapServicesTest, PlacesOfInterestComeInPagesOfTheCity) {
    auto search = make<PoiSearch>();
    search->delegate = recorder;
    ASSERT_TRUE(search->poiSearchInCity({"北京", "大街", 0, 1}));
    runUntilIdle();
    ASSERT_NE(recorder->poi, nullptr);
    EXPECT_EQ(recorder->poi->totalPoiNum, 5);  // the Beijing places on a 大街
    // pageNum is the number of pages, not the page asked for: 5 places at 1 per page make 5.
    EXPECT_EQ(recorder->poi->pageNum, 5);
    ASSERT_EQ(recorder->poi->poiInfoList.size(), 1u);
    EXPECT_EQ(recorder->poi->poiInfoList[0]->city, "北京市");
    // Pages count from 0 to 4, so index 5 is the first past the end and is reported as not found.
    search->poiSearchInCity({"北京", "大街", 5, 1});
    runUntilIdle();
    EXPECT_EQ(recorder->errors.back(), MapSearchErrorResultNotFound);
    EXPECT_FALSE(search->poiSearchInCity({"北京", "大街", 0, 0}));
}
}  // namespace

namespace {
class MapItemTest : public PlatformTest {};

TEST_F(MapItemTest, OpeningTheMapsAppKeepsTheItemsInOrderWithTheOptions) {
    auto start = MKMapItem::mapItemForCurrentLocation();
    auto end = make<MKMapItem>(make<MKPlacemark>(CLLocationCoordinate2D{39.9, 116.4}));
    end->name = "国贸";
    EXPECT_TRUE(MKMapItem::openMapsWithItems({start, end}, {{MKLaunchOptionsShowsTrafficKey, "1"}}));
    EXPECT_FALSE(MKMapItem::openMapsWithItems({}, {}));
    auto openings = MKMapItem::openings();
    // The call with no items returned false yet is kept as an opening too, which makes two. An
    // assertion that ends the test is needed, as the lines below index into the list.
    ASSERT_EQ(openings.size(), 2u);
    ASSERT_EQ(openings[0].items.size(), 2u);
    EXPECT_TRUE(openings[0].items[0]->isCurrentLocation);
    EXPECT_EQ(openings[0].items[1]->name, "国贸");
    EXPECT_DOUBLE_EQ(openings[0].items[1]->placemark->coordinate.latitude, 39.9);
    EXPECT_EQ(openings[0].options.at(MKLaunchOptionsShowsTrafficKey), "1");
    EXPECT_GE(SDKJournal::shared()->indexOf("mapkit.openMapsWithItems"), 0);
}
}  // namespace
