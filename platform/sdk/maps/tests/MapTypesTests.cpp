#include <gtest/gtest.h>

#include <cmath>

#include "platform/sdk/maps/MapTypes.h"
#include "platform/sdk/maps/tests/MapTestPlaces.h"

namespace {
constexpr double W = kMapWorldSize;

TEST(MapTypesTest, MercatorPointsAgreeWithTheProjectionsFixedValues) {
    // gd(1): the latitude whose Mercator northing is exactly one earth radius.
    const double gd1 = (2 * std::atan(std::exp(1.0)) - M_PI / 2) * 180 / M_PI;
    struct Case {
        CLLocationCoordinate2D c;
        double x, y;
    } cases[] = {
        {{0, 0}, W / 2, W / 2},          {{0, -180}, 0, W / 2},
        {{0, 90}, W * 3 / 4, W / 2},     {{kMapMaxLatitude, 0}, W / 2, 0},
        {{-kMapMaxLatitude, 180}, W, W}, {{gd1, 0}, W / 2, W / 2 - 6378137.0},
        {{89.9, 0}, W / 2, 0},  // beyond the square: held at its edge
    };
    for (const auto& c : cases) {
        MapPoint p = MapPointForCoordinate(c.c);
        EXPECT_NEAR(p.x, c.x, 1e-6) << c.c.latitude << "," << c.c.longitude;
        EXPECT_NEAR(p.y, c.y, 1e-3) << c.c.latitude << "," << c.c.longitude;
    }
    CLLocationCoordinate2D back = CoordinateForMapPoint(MapPointForCoordinate(kBeijing));
    EXPECT_NEAR(back.latitude, kBeijing.latitude, 1e-9);
    EXPECT_NEAR(back.longitude, kBeijing.longitude, 1e-9);
}

TEST(MapTypesTest, DistancesMatchPublishedGreatCircleDistancesWithinHalfAPercent) {
    struct Case {
        CLLocationCoordinate2D a, b;
        double km;
    } cases[] = {
        {kBeijing, kShanghai, 1068},
        {{51.5074, -0.1278}, {48.8566, 2.3522}, 344},  // London, Paris
        {{0, 0}, {0, 1}, 111.2},                       // a degree of the equator
    };
    for (const auto& c : cases) {
        EXPECT_NEAR(MetersBetweenCoordinates(c.a, c.b) / 1000, c.km, c.km * 0.005);
        // On the flat map the distance is still taken on the ground.
        EXPECT_NEAR(MetersBetweenMapPoints(MapPointForCoordinate(c.a), MapPointForCoordinate(c.b)) / 1000, c.km, c.km * 0.005);
    }
}

TEST(MapTypesTest, RectUnionStartsFromTheNullRect) {
    EXPECT_TRUE(MapRectIsNull(MapRectNull));
    MapRect a = MapRectMake(10, 20, 0, 0), b = MapRectMake(-5, 40, 0, 0);
    MapRect u = MapRectUnion(MapRectNull, a);
    EXPECT_FALSE(MapRectIsNull(u));
    EXPECT_EQ(u.origin.x, 10);
    EXPECT_EQ(u.size.width, 0);
    u = MapRectUnion(u, b);
    EXPECT_EQ(u.origin.x, -5);
    EXPECT_EQ(u.origin.y, 20);
    EXPECT_EQ(u.size.width, 15);
    EXPECT_EQ(u.size.height, 20);
    EXPECT_TRUE(MapRectContainsPoint(u, {0, 30}));
    EXPECT_FALSE(MapRectContainsPoint(MapRectNull, {0, 0}));
}

TEST(MapTypesTest, ARegionFromDistancesSpansThoseDistancesOnTheGround) {
    auto region = MapCoordinateRegionMakeWithDistance(kBeijing, 1000, 2000);
    CLLocationCoordinate2D north{kBeijing.latitude + region.span.latitudeDelta / 2, kBeijing.longitude};
    CLLocationCoordinate2D south{kBeijing.latitude - region.span.latitudeDelta / 2, kBeijing.longitude};
    CLLocationCoordinate2D west{kBeijing.latitude, kBeijing.longitude - region.span.longitudeDelta / 2};
    CLLocationCoordinate2D east{kBeijing.latitude, kBeijing.longitude + region.span.longitudeDelta / 2};
    EXPECT_NEAR(MetersBetweenCoordinates(north, south), 1000, 1);
    EXPECT_NEAR(MetersBetweenCoordinates(west, east), 2000, 2);
    // Region and rect turn into each other.
    auto again = MapCoordinateRegionForMapRect(MapRectForCoordinateRegion(region));
    EXPECT_NEAR(again.span.latitudeDelta, region.span.latitudeDelta, 1e-9);
    EXPECT_NEAR(again.span.longitudeDelta, region.span.longitudeDelta, 1e-9);
    EXPECT_NEAR(again.center.latitude, region.center.latitude, 1e-6);
}
}  // namespace
