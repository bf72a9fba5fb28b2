// The map mode of the search results: fitting a page of pins, tapped pins, the stored position
// while the map lives, and the paging bar.
#include <gtest/gtest.h>

#include "location/maps/SearchAnnotationView.h"
#include "location/maps/SearchMapToolBar.h"
#include "location/maps/SearchMapView.h"
#include "location/tests/LocationTestSupport.h"
#include "platform/foundation/storage/NSUserDefaults.h"
#include "platform/uikit/controllers/UIViewController.h"

namespace {

// One object serves as delegate for both the map and the paging bar. Calls are kept in order, so
// tests can check how often something was reported as well as what.
class Recorder : public NSObject, public SearchMapViewDelegate, public SearchMapToolBarDelegate {
public:
    std::vector<Ref<SearchAnnotation>> tapped;
    std::vector<std::string> pages;
    void searchMapView_didSelectAnnotation(const Ref<SearchMapView>&, const Ref<SearchAnnotation>& pin) override {
        tapped.push_back(pin);
    }
    void searchMapToolBarDidClickPreBtn(const Ref<SearchMapToolBar>&) override { pages.push_back("pre"); }
    void searchMapToolBarDidClickNextBtn(const Ref<SearchMapToolBar>&) override { pages.push_back("next"); }
};

class SearchMapTest : public LocationTest {
protected:
    void SetUp() override {
        LocationTest::SetUp();
        // Written before the map is made. It is the place the map has to show when a page has no
        // pins.
        NSUserDefaults::standardUserDefaults()->setString("39.904200,116.407400", "locate");
        recorder = make<Recorder>();
        auto page = make<UIViewController>();
        // Wider than high: the fit pads the sides inwards (a taller map pads them outwards,
        // past its own edges).
        map = make<SearchMapView>(CGRectMake(0, 0, 360, 300));
        map->delegate = recorder;
        page->view()->addSubview(map);
        showWindow(page);
        layout();
    }
    // The title ends up on the pin's label; a pin without one gets a single space. Separate images
    // are set for the normal and the selected state.
    static Ref<SearchAnnotation> pin(double lat, double lng, const std::string& title = " ") {
        auto a = make<SearchAnnotation>();
        a->setCoordinate({lat, lng});
        a->setTitle(title);
        a->image = UIImage::imageNamed("ic_locate_teacher_small.png");
        a->selectedImage = UIImage::imageNamed("ic_locate_groups_small.png");
        return a;
    }
    // Works in map points, the flat units of the map, so the middle of the rectangle is the middle
    // of the view.
    MapPoint visibleCentre() const {
        MapRect r = map->mapView->visibleMapRect();
        return {MapRectGetMidX(r), MapRectGetMidY(r)};
    }
    // One map point of slack on each axis absorbs rounding when the map is moved.
    static void expectNear(MapPoint a, MapPoint b) {
        EXPECT_NEAR(a.x, b.x, 1);
        EXPECT_NEAR(a.y, b.y, 1);
    }
    Ref<Recorder> recorder;
    Ref<SearchMapView> map;
};

TEST_F(SearchMapTest, EachPageReplacesThePinsAndTheMapShowsThemOrTheStoredLocation) {
    auto one = pin(39.95, 116.30);
    map->setAnnotations({one});
    runUntilIdle();
    EXPECT_EQ(map->mapView->annotations().size(), 1u);
    // A single pin has no extent to fit, so it is simply expected in the middle.
    expectNear(visibleCentre(), MapPointForCoordinate(one->coordinate()));

    std::vector<Ref<SearchAnnotation>> page = {pin(39.90, 116.35), pin(39.98, 116.45), pin(39.93, 116.50, "3")};
    map->setAnnotations(page);
    runUntilIdle();
    // Three and not four: the pin of the page before must have been removed.
    EXPECT_EQ(map->mapView->annotations().size(), 3u);
    MapRect shown = map->mapView->visibleMapRect();
    for (const auto& p : page) EXPECT_TRUE(MapRectContainsPoint(shown, MapPointForCoordinate(p->coordinate())));

    map->setAnnotations({});
    runUntilIdle();
    EXPECT_TRUE(map->mapView->annotations().empty());
    // With nothing to fit, the map goes to the position stored by SetUp, read as latitude, then
    // longitude.
    expectNear(visibleCentre(), MapPointForCoordinate({39.9042, 116.4074}));
}

TEST_F(SearchMapTest, ATappedPinIsReportedAfterTheMapCentresOnItAndNeverStaysSelected) {
    // The far pin is the southern one: a pin view stands above its point, so the
    // northernmost one sticks out over the map's top edge.
    auto near = pin(39.99, 116.41), far = pin(39.91, 116.49, "5");
    map->setAnnotations({near, far});
    runUntilIdle();
    layout();
    auto view = cast<SearchAnnotationView>(map->mapView->viewForAnnotation(far));
    ASSERT_TRUE(view);
    EXPECT_EQ(view->titleLabel->text(), "5");
    EXPECT_FALSE(view->canShowCallout);
    // Raised by half its height, the view stands with its bottom edge on the coordinate.
    EXPECT_EQ(view->centerOffset().y, -view->frame().size.height / 2);

    tap(view);
    // The second tap must be reported like the first, which shows that the pin was not left
    // selected in between.
    tap(view);
    ASSERT_EQ(recorder->tapped.size(), 2u);
    EXPECT_EQ(recorder->tapped[0], far);
    EXPECT_TRUE(map->mapView->selectedAnnotations().empty());
    EXPECT_FALSE(view->isSelected());
    // The far pin starts away from the middle of the fitted map, so being there now shows that the
    // tap moved the map.
    expectNear(visibleCentre(), MapPointForCoordinate(far->coordinate()));
}

TEST_F(SearchMapTest, EveryFixWhileTheMapLivesIsStored) {
    // The new place is far from the stored one, so the expected text can only come from a fix
    // after the move.
    LocationDevice::shared()->moveTo({31.2304, 121.4737});
    ASSERT_TRUE(runUntil([] {
        // Latitude comes first, both with six decimals and a comma between them, the same form
        // that SetUp stores.
        return NSUserDefaults::standardUserDefaults()->stringForKey("locate") ==
               std::optional<std::string>("31.230400,121.473700");
    }));
    EXPECT_TRUE(map->locService->isRunning());
    // This extra reference keeps the service alive after the view has gone. It must therefore have
    // been stopped by the view's end, not by its own destruction.
    auto service = map->locService;
    map->removeFromSuperview();
    // The view leaves its parent first and then the fixture's reference is dropped, so nothing in
    // the test holds it any longer.
    map = nullptr;
    EXPECT_FALSE(service->isRunning());  // released with the view
}

TEST_F(SearchMapTest, ThePagingBarStartsDisabledReportsEnabledTapsAndKeepsItsTopLine) {
    auto bar = make<SearchMapToolBar>(CGRectMake(0, 0, 320, 46));
    bar->delegate = recorder;
    map->addSubview(bar);
    layout();
    EXPECT_FALSE(bar->preBtn->isEnabled());
    EXPECT_FALSE(bar->nextBtn->isEnabled());
    // A tap on the disabled button must report nothing; the same tap is repeated below once the
    // button is enabled.
    tap(bar->nextBtn);
    EXPECT_TRUE(recorder->pages.empty());
    bar->nextBtn->setEnabled(true);
    tap(bar->nextBtn);
    EXPECT_EQ(recorder->pages, std::vector<std::string>{"next"});

    bar->setTitle("第1页,共3页");
    EXPECT_EQ(bar->titleView->text(), "第1页,共3页");
    bar->setFrame(CGRectMake(0, 0, 400, 46));
    layout();
    // After widening from 320 to 400, the next button ends at the new right edge: 300 + 100 = 400.
    // The top line does not follow and keeps the 320 it was made with.
    EXPECT_EQ(bar->nextBtn->frame(), CGRectMake(300, 0, 100, 46));
    EXPECT_EQ(bar->leftLine->frame().origin.x, 100);
    EXPECT_EQ(bar->rightLine->frame().origin.y, 9);
    EXPECT_EQ(bar->topLine->frame().size.width, 320);
}

}  // namespace
