/*
 * Exercises the screen that pins one destination on a map and passes it on to a navigation app.
 * The fixture registers URL schemes to decide which apps are on offer, pushes the screen into a
 * navigation controller and pumps the run loop until the search has produced a pin. Destination
 * fields are set before the push, because open() already runs the loop. From there the tests
 * follow the pin, the bar button and the action sheet to the URL or map item that is finally
 * opened.
 */
#include <gtest/gtest.h>

#include "location/maps/VXMapViewController.h"
#include "location/tests/LocationTestSupport.h"
#include "platform/sdk/maps/MapItem.h"
#include "platform/uikit/alerts/UIActionSheet.h"
#include "platform/uikit/controllers/UINavigationController.h"

namespace {

class DestinationMapTest : public LocationTest {
protected:
    // Registering a scheme is what makes an app appear in availableMapsApps(). The handler accepts
    // any URL, so an opening succeeds without a real app.
    void install(std::initializer_list<const char*> schemes) {
        for (const char* scheme : schemes)
            UIApplication::sharedApplication()->registerURLScheme(scheme, [](const std::string&) { return true; });
    }
    void open(const Ref<VXMapViewController>& screen) {
        map = screen;
        nav = make<UINavigationController>(make<BaseViewController>());
        showWindow(nav);
        nav->pushViewController(map, false);
        runUntilIdle();
    }
    // Gives false when the wait ends with no pin. Callers assert on it, since the lines after it
    // may dereference the pin.
    bool resolved() {
        return runUntil([&] { return map->pin != nullptr; });
    }
    Ref<VXMapViewController> map;
};

TEST_F(DestinationMapTest, TheNavigationAppsAreOfferedInOrderWithEscapedQueryValues) {
    CLLocationCoordinate2D user{39.9042, 116.4074}, dest{39.9087, 116.4605};
    // With no scheme registered the list is empty. Apple's map is not part of this list; the
    // action sheet adds it by itself.
    EXPECT_TRUE(VXMapViewController::availableMapsApps(user, dest, "国贸").empty());

    install({"iosamap", "baidumap", "comgooglemaps-x-callback"});
    Json maps = VXMapViewController::availableMapsApps(user, dest, "建国路88号 A&B座");
    ASSERT_EQ(maps.size(), 3u);
    EXPECT_EQ(jsonString(maps[0], "name"), "高德地图");
    EXPECT_EQ(jsonString(maps[1], "name"), "百度地图");
    EXPECT_EQ(jsonString(maps[2], "name"), "Google地图");
    // This link carries the destination coordinate with six decimals, so 39.9087 becomes
    // 39.908700. Neither the user's position nor the place name goes into it.
    EXPECT_EQ(jsonString(maps[0], "url"),
              "iosamap://navi?sourceApplication=Quorvel&backScheme=diziruzeziv&lat=39.908700&lon=116.460500&dev=1&style=2");
    // The name's "&" and space cannot end the query value or start another field.
    std::string encoded = "%E5%BB%BA%E5%9B%BD%E8%B7%AF88%E5%8F%B7%20A%26B%E5%BA%A7";
    EXPECT_EQ(jsonString(maps[1], "url"),
              "baidumap://map/direction?origin=latlng:39.904200,116.407400|name:%E6%88%91%E7%9A%84%E4%BD%8D%E7%BD%AE"
              "&destination=latlng:39.908700,116.460500|name:" +
                  encoded + "&mode=transit");
    // Here the destination is the escaped name alone, without coordinates, and x-success names the
    // scheme that leads back.
    EXPECT_EQ(jsonString(maps[2], "url"),
              "comgooglemaps-x-callback://?daddr=" + encoded + "&x-success=diziruzeziv://?resume=true&x-source=Quorvel");
}

TEST_F(DestinationMapTest, AnAddressIsFoundPinnedAndHandedToTheChosenApp) {
    install({"baidumap"});
    auto screen = make<VXMapViewController>();
    screen->searchOption = 1;
    screen->destAddr = "北京市朝阳区";
    open(screen);
    ASSERT_TRUE(resolved());
    // The title is padded with a leading space and three trailing ones, so comparing it with the
    // bare address would fail.
    EXPECT_EQ(map->pin->title().front(), ' ');
    EXPECT_EQ(map->pin->title().substr(map->pin->title().size() - 3), "   ");
    ASSERT_EQ(map->getRightBarButtonItems().size(), 1u);
    EXPECT_EQ(map->getRightBarButtonItems()[0]->title, "导航");
    ASSERT_EQ(map->availableMaps.size(), 1u);

    map->gotoNavgate();
    auto sheets = shownActionSheets();
    ASSERT_EQ(sheets.size(), 1u);
    // One available app gives three buttons: Apple's map at 0, the app at 1 and cancel at 2.
    // Button i therefore belongs to availableMaps[i - 1], which is why button 1 must open entry 0.
    ASSERT_EQ(sheets[0]->numberOfButtons(), 3);
    EXPECT_EQ(sheets[0]->buttonTitleAtIndex(0), "使用苹果地图导航");
    EXPECT_EQ(sheets[0]->buttonTitleAtIndex(1), "使用百度地图导航");
    EXPECT_EQ(sheets[0]->cancelButtonIndex, 2);
    pressActionSheetButton(1);
    ASSERT_FALSE(UIApplication::sharedApplication()->openedURLs().empty());
    EXPECT_EQ(UIApplication::sharedApplication()->openedURLs().back(), jsonString(map->availableMaps[0], "url"));

    map->gotoNavgate();
    pressActionSheetButton(0);
    auto openings = MKMapItem::openings();
    ASSERT_EQ(openings.size(), 1u);
    // Apple's map takes two map items instead of a URL: the current location as the start, then
    // the destination named after destAddr.
    EXPECT_TRUE(openings[0].items[0]->isCurrentLocation);
    EXPECT_EQ(openings[0].items[1]->name, "北京市朝阳区");
    EXPECT_EQ(openings[0].options.at(MKLaunchOptionsDirectionsModeKey), MKLaunchOptionsDirectionsModeDriving);
}

TEST_F(DestinationMapTest, FromTheTeacherPageThereIsNoNavigationAndThePinIsCentredAtZoomThirteen) {
    auto screen = make<VXMapViewController>();
    screen->destCoordinate = {39.9087, 116.4605};
    screen->isFromTeacherDetail = true;
    open(screen);
    ASSERT_TRUE(resolved());
    EXPECT_TRUE(map->getRightBarButtonItems().empty());
    EXPECT_FLOAT_EQ(map->mapView->zoomLevel(), 13);
    EXPECT_NEAR(map->mapView->centerCoordinate().latitude, map->destCoordinate.latitude, 1e-6);
}

TEST_F(DestinationMapTest, ASearchThatFindsNothingLeavesTheMapAlone) {
    // The error applies to the next search, so it has to be scripted before open() sets that
    // search going.
    MapSearchService::shared()->scriptNextError(MapSearchErrorResultNotFound);
    auto screen = make<VXMapViewController>();
    screen->destCoordinate = {39.9087, 116.4605};
    open(screen);
    // The predicate is never true, so this waits out 0.3 s. A search without a result gives no
    // event to wait for.
    runUntil([] { return false; }, 0.3);
    EXPECT_FALSE(map->pin);
    EXPECT_TRUE(map->getRightBarButtonItems().empty());
    EXPECT_TRUE(map->mapView->annotations().empty());
}

}  // namespace
