/*
 * Checks the picker for a search centre and radius: the limits of the radius, the circle drawn
 * over the map, and what is handed over on saving. The fixture pushes the picker onto a navigation
 * stack with a recording delegate. Tests then press its buttons or zoom its map, and compare the
 * label, the circle's frame and the recorded result.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "location/pickers/LbsSelectAddressViewController.h"
#include "location/tests/LocationTestSupport.h"
#include "platform/uikit/controllers/UINavigationController.h"

namespace {

// Keeps each call in a list, so a second report would be noticed as well as a wrong one.
struct Saved : LbsSelectAddressSaveDelegate {
    std::vector<std::pair<CLLocationCoordinate2D, long>> results;
    void didSelectAddress_radius(CLLocationCoordinate2D c, long r) override { results.emplace_back(c, r); }
};

class RadiusPickerTest : public LocationTest {
protected:
    // The picker is pushed over a plain page, so that saving has something to go back to. Each
    // call builds a new picker and stack, which lets one test run many starting values.
    void open(long km) {
        picker = make<LbsSelectAddressViewController>(km, CLLocationCoordinate2D{39.9087, 116.4605});
        picker->delegate = saved;
        nav = make<UINavigationController>(make<BaseViewController>());
        showWindow(nav);
        nav->pushViewController(picker, false);
        runUntilIdle();
    }
    Ref<LbsSelectAddressViewController> picker;
    std::shared_ptr<Saved> saved = std::make_shared<Saved>();
};

TEST_F(RadiusPickerTest, TheRadiusIsKeptWithinOneAndFifteenKilometres) {
    // The start value is limited first, then plus and minus follow in turn. 20 starts as 15, stays
    // at 15 after plus and goes to 14 after minus; 0 starts as 1, goes to 2 and back to 1.
    struct Case {
        long km;
        const char* shown;
        const char* afterPlus;
        const char* afterMinus;
    } cases[] = {{0, "1km", "2km", "1km"},     {-3, "1km", "2km", "1km"},    {2, "2km", "3km", "2km"},
                 {20, "15km", "15km", "14km"}, {15, "15km", "15km", "14km"}, {1, "1km", "2km", "1km"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.km);
        open(c.km);
        EXPECT_EQ(picker->kmNumberLabel->text(), c.shown);
        picker->plusButtonAction();
        EXPECT_EQ(picker->kmNumberLabel->text(), c.afterPlus);
        picker->minusButtonAction();
        EXPECT_EQ(picker->kmNumberLabel->text(), c.afterMinus);
        // The circle's radius is in metres, while the label counts kilometres.
        EXPECT_GE(picker->currentCircleRadius, 1000);
        EXPECT_LE(picker->currentCircleRadius, 15000);
    }
}

TEST_F(RadiusPickerTest, TheCircleGrowsWithZoomAndDoneHandsTheCentreAndWholeKilometres) {
    open(7);
    ASSERT_TRUE(waitForRequests("/lbs/geoInfo"));
    ASSERT_TRUE(runUntil([&] { return picker->cityLabel->text() == "北京 > 北京 > 朝阳区"; }));
    auto geoInfo = server.requests("/lbs/geoInfo");
    EXPECT_TRUE(std::any_of(geoInfo.begin(), geoInfo.end(), [](const SandboxRequest& sent) {
        return sent.field("lat").substr(0, 7) == "39.9087" && sent.field("lng").substr(0, 8) == "116.4605";
    }));
    // With location allowed the address picker it builds on centres the map on the device.
    advance(0.1);
    ASSERT_TRUE(runUntil([&] {
        auto c = picker->mapView->centerCoordinate();
        return std::fabs(c.latitude - kBeijing.latitude) < 1e-6 && std::fabs(c.longitude - kBeijing.longitude) < 1e-6;
    }));
    runUntilIdle();

    // The zoom is changed only after the map has settled on the device, so that the widths are
    // measured on a map at rest.
    picker->mapView->setZoomLevel(13);
    runUntilIdle();
    CGFloat at13 = picker->circleOverlayView->frame().size.width;
    picker->mapView->setZoomLevel(14);
    runUntilIdle();
    CGFloat at14 = picker->circleOverlayView->frame().size.width;
    // One zoom level doubles the scale, so the circle should be twice as wide; 1.9 leaves some
    // slack.
    EXPECT_GT(at14, at13 * 1.9);
    EXPECT_NEAR(at14, 2 * picker->calculateCircleRadius(), 1e-6);
    // A corner radius of half the width is what makes the square view round.
    EXPECT_NEAR(picker->circleOverlayView->layer()->cornerRadius, at14 / 2, 1e-6);
    EXPECT_EQ(picker->kmNumberLabel->text(), "7km");

    picker->saveAddress();
    ASSERT_EQ(saved->results.size(), 1u);
    // The delegate gets 7, in kilometres, not the 7000 metres of the circle.
    EXPECT_EQ(saved->results[0].second, 7);
    // The centre handed over is where the map stands now, not the coordinate the picker was made
    // with.
    EXPECT_NEAR(saved->results[0].first.latitude, picker->mapView->centerCoordinate().latitude, 1e-9);
    runUntil([&] { return nav->topViewController() != picker; }, 2);
    EXPECT_NE(nav->topViewController(), picker);
}

}  // namespace
