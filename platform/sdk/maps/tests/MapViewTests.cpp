#include <gtest/gtest.h>

#include <cmath>
#include <fstream>

#include "platform/render/ViewRenderer.h"
#include "platform/sdk/maps/MapView.h"
#include "platform/sdk/maps/StreetMap.h"
#include "platform/sdk/maps/tests/MapTestPlaces.h"
#include "platform/sdk/journal/SDKJournal.h"
#include "platform/uikit/controllers/UIViewController.h"
#include "platform/uikit/testing/UIKitTest.h"

namespace {
struct Delegate : MapViewDelegate {
    int willChange = 0, didChange = 0, loaded = 0;
    std::vector<Ref<AnnotationView>> selected, deselected;
    std::vector<CLLocationCoordinate2D> longClicks;
    // Views with a solid image under one identifier, reused when the map has one.
    Ref<UIImage> image = UIImage::imageWithSize({10, 10}, 1, 0xFFFF0000);
    int made = 0;
    Ref<AnnotationView> mapView_viewForAnnotation(const Ref<MapView>& map, const Ref<MapAnnotation>& a) override {
        auto view = map->dequeueReusableAnnotationViewWithIdentifier("AnnotationView");
        if (view) {
            view->setAnnotation(a);
            return view;
        }
        ++made;
        view = make<AnnotationView>(a, "AnnotationView");
        view->setImage(image);
        view->setCenterOffset({0, -view->bounds().size.height / 2});
        return view;
    }
    void mapView_regionWillChangeAnimated(const Ref<MapView>&, bool) override { ++willChange; }
    void mapView_regionDidChangeAnimated(const Ref<MapView>&, bool) override { ++didChange; }
    void mapViewDidFinishLoading(const Ref<MapView>&) override { ++loaded; }
    void mapView_didSelectAnnotationView(const Ref<MapView>& map, const Ref<AnnotationView>& v) override {
        selected.push_back(v);
        map->deselectAnnotation(v->annotation(), false);  // as the map pages do: every tap reports
    }
    void mapView_didDeselectAnnotationView(const Ref<MapView>&, const Ref<AnnotationView>& v) override {
        deselected.push_back(v);
    }
    void mapview_onLongClick(const Ref<MapView>&, CLLocationCoordinate2D c) override { longClicks.push_back(c); }
};

Ref<PointAnnotation> pin(CLLocationCoordinate2D c) {
    auto a = make<PointAnnotation>();
    a->setCoordinate(c);
    return a;
}

class MapViewTest : public UIKitTest {
protected:
    Ref<MapView> map;
    Ref<Delegate> delegate = std::make_shared<Delegate>();
    void SetUp() override {
        UIKitTest::SetUp();
        showMap(CGRectMake(0, 64, 375, 500));
    }
    void showMap(CGRect frame) {
        auto root = make<UIViewController>();
        showWindow(root);
        map = make<MapView>(frame);
        map->delegate = delegate;
        root->view()->addSubview(map);
        layout();
    }
    // Where a coordinate stands in the map view.
    CGPoint at(CLLocationCoordinate2D c) { return map->convertCoordinate_toPointToView(c, map); }
};

TEST_F(MapViewTest, ViewPointsAndCoordinatesRoundTripAtEveryZoom) {
    map->setCenterCoordinate(kBeijing);
    for (float zoom : {3.0f, 10.5f, 14.0f, 19.0f}) {
        map->setZoomLevel(zoom);
        EXPECT_NEAR(map->visibleMapRect().size.width, kMapWorldSize * 375 / (256 * std::exp2(double(zoom))), 1e-6);
        for (CGPoint p : {CGPoint{0, 0}, CGPoint{187.5, 250}, CGPoint{375, 500}, CGPoint{12.25, 431}}) {
            CLLocationCoordinate2D c = map->convertPoint_toCoordinateFromView(p, map);
            CGPoint back = at(c);
            EXPECT_NEAR(back.x, p.x, 1e-6);
            EXPECT_NEAR(back.y, p.y, 1e-6);
        }
        CLLocationCoordinate2D middle = map->convertPoint_toCoordinateFromView({187.5, 250}, map);
        EXPECT_NEAR(middle.latitude, kBeijing.latitude, 1e-9);
        // Window points go through the view's own position.
        CLLocationCoordinate2D viaWindow = map->convertPoint_toCoordinateFromView({187.5, 314}, nullptr);
        EXPECT_NEAR(viaWindow.longitude, kBeijing.longitude, 1e-9);
    }
    map->setZoomLevel(40);
    EXPECT_EQ(map->zoomLevel(), map->maxZoomLevel);
}

TEST_F(MapViewTest, TwoPinsFitWithSidePaddingAndAZeroRectOnlyCentres) {
    struct Case {
        CGRect frame;
    } cases[] = {{CGRectMake(0, 64, 375, 500)}, {CGRectMake(0, 0, 500, 300)}};
    for (const auto& c : cases) {
        showMap(c.frame);
        MapRect rect = MapRectNull;
        for (auto p : {kBeijing, kShanghai}) rect = MapRectUnion(rect, {MapPointForCoordinate(p), {0, 0}});
        CGFloat w = c.frame.size.width, h = c.frame.size.height, side = (w - h) / 2;
        MapRect fitted = map->mapRectThatFits(rect, {0, side, 0, side});
        map->setVisibleMapRect(fitted, true);
        // The padding leaves an h × h square in the middle; the pins fill it on one axis.
        CGPoint a = at(kBeijing), b = at(kShanghai);
        EXPECT_NEAR((a.x + b.x) / 2, w / 2, 1e-6);
        EXPECT_NEAR((a.y + b.y) / 2, h / 2, 1e-6);
        EXPECT_NEAR(std::max(std::fabs(a.x - b.x), std::fabs(a.y - b.y)), h, 1e-6);
        EXPECT_NEAR(fitted.size.width / fitted.size.height, w / h, 1e-9);
    }
    float zoom = map->zoomLevel();
    map->setVisibleMapRect({MapPointForCoordinate(kShanghai), {0, 0}}, true);
    EXPECT_EQ(map->zoomLevel(), zoom);
    EXPECT_NEAR(map->centerCoordinate().latitude, kShanghai.latitude, 1e-9);
    map->setVisibleMapRect(MapRectNull, true);
    EXPECT_NEAR(map->centerCoordinate().latitude, kShanghai.latitude, 1e-9);
}

TEST_F(MapViewTest, RegionThatFitsWidensOneAxisToTheViewsShape) {
    auto asked = MapCoordinateRegionMakeWithDistance(kBeijing, 1000, 1000);
    auto fitted = map->regionThatFits(asked);
    EXPECT_NEAR(fitted.span.longitudeDelta, asked.span.longitudeDelta, 1e-9);  // the narrow side holds
    EXPECT_GT(fitted.span.latitudeDelta, asked.span.latitudeDelta * 1.3);      // 500 / 375 taller
    map->setRegion(fitted, true);
    auto shown = map->region();
    EXPECT_NEAR(shown.center.latitude, kBeijing.latitude, 1e-9);
    EXPECT_NEAR(shown.span.latitudeDelta, fitted.span.latitudeDelta, 1e-9);
    EXPECT_NEAR(MetersBetweenCoordinates(map->convertPoint_toCoordinateFromView({0, 250}, map),
                                         map->convertPoint_toCoordinateFromView({375, 250}, map)),
                1000, 1);
}

TEST_F(MapViewTest, RegionChangesAndLoadingAreReportedToTheDelegate) {
    runUntilIdle();
    EXPECT_EQ(delegate->loaded, 1);
    delegate->willChange = delegate->didChange = 0;
    map->setCenterCoordinate(kBeijing);
    map->setZoomLevel(14);
    EXPECT_EQ(delegate->willChange, 2);
    EXPECT_EQ(delegate->didChange, 0);  // the end comes later
    runUntilIdle();
    EXPECT_EQ(delegate->didChange, 1);
    // Back in a window after leaving one: loaded once only.
    map->removeFromSuperview();
    keyWindow()->addSubview(map);
    runUntilIdle();
    EXPECT_EQ(delegate->loaded, 1);

    longPress(map);
    ASSERT_EQ(delegate->longClicks.size(), 1u);
    EXPECT_NEAR(delegate->longClicks[0].latitude, map->centerCoordinate().latitude, 1e-6);
}

TEST_F(MapViewTest, AnnotationViewsAreMadeReusedPlacedAndSelectedByATap) {
    map->setCenterCoordinate(kBeijing);
    map->setZoomLevel(12);
    auto first = pin(kBeijing), second = pin({39.95, 116.45}), plain = pin({39.88, 116.36});
    map->addAnnotations({first, second});
    layout();
    ASSERT_EQ(delegate->made, 2);
    auto view = map->viewForAnnotation(first);
    ASSERT_NE(view, nullptr);
    // The image's bottom middle stands on the coordinate.
    EXPECT_NEAR(view->center().x, at(kBeijing).x, 1e-6);
    EXPECT_NEAR(CGRectGetMaxY(view->frame()), at(kBeijing).y, 1e-6);

    tap(view);
    ASSERT_EQ(delegate->selected.size(), 1u);
    EXPECT_EQ(delegate->selected[0], view);
    EXPECT_FALSE(view->isSelected());
    tap(view);  // deselected at once, so a second tap reports again
    EXPECT_EQ(delegate->selected.size(), 2u);
    EXPECT_EQ(delegate->deselected.size(), 2u);

    // A removed view serves the next annotation under its identifier.
    map->removeAnnotations(map->annotations());
    EXPECT_TRUE(map->annotations().empty());
    EXPECT_EQ(view->superview(), nullptr);
    auto third = pin({39.91, 116.40});
    map->addAnnotation(third);
    layout();
    EXPECT_EQ(delegate->made, 2);
    EXPECT_EQ(map->viewForAnnotation(third)->annotation(), third);

    // Without a view of the delegate's the map shows its red pin; selected, its callout
    // shows the title above it until it is deselected.
    map->delegate.reset();
    plain->setTitle(" 北京西站   ");
    map->addAnnotation(plain);
    layout();
    auto pinView = std::dynamic_pointer_cast<PinAnnotationView>(map->viewForAnnotation(plain));
    ASSERT_NE(pinView, nullptr);
    EXPECT_EQ(pinView->pinColor, PinAnnotationColorRed);
    map->selectAnnotation(plain, false);
    auto callout = findViewByText(" 北京西站   ");
    ASSERT_NE(callout, nullptr);
    EXPECT_LT(CGRectGetMaxY(callout->convertRectToView(callout->bounds(), map)), CGRectGetMinY(pinView->frame()));
    map->deselectAnnotation(plain, false);
    EXPECT_EQ(findViewByText(" 北京西站   "), nullptr);
}

TEST_F(MapViewTest, TheUserLocationShowsOnceAFixArrivesAndIsNotAnAnnotation) {
    map->setCenterCoordinate(kBeijing);
    map->setShowsUserLocation(true);
    layout();
    EXPECT_EQ(map->viewForAnnotation(map->userLocation()), nullptr);
    auto fix = make<MapUserLocation>();
    fix->location = make<CLLocation>(39.91, 116.41);
    map->updateLocationData(fix);
    layout();
    auto dot = map->viewForAnnotation(map->userLocation());
    ASSERT_NE(dot, nullptr);
    EXPECT_NEAR(dot->center().y, at({39.91, 116.41}).y, 1e-6);
    EXPECT_TRUE(map->annotations().empty());
    tap(dot);
    ASSERT_EQ(delegate->selected.size(), 1u);
    EXPECT_EQ(delegate->selected[0]->annotation(), map->userLocation());
    map->setShowsUserLocation(false);
    layout();
    EXPECT_EQ(dot->superview(), nullptr);
}

// The colour of a picture's pixel where a coordinate stands, 0xRRGGBB.
unsigned colourAt(const Ref<UIImage>& picture, CGPoint p) { return picture->pixelAt(int(p.x), int(p.y)) & 0xFFFFFF; }

int countColour(const Ref<UIImage>& picture, unsigned rgb) {
    int n = 0;
    for (int y = 0; y < 500; ++y)
        for (int x = 0; x < 375; ++x) n += (picture->pixelAt(x, y) & 0xFFFFFF) == rgb;
    return n;
}

TEST_F(MapViewTest, ARenderedMapShowsTheCitysStreetsAndEachPinWhereItStands) {
    // Near the centre of the shipped city: its east-west avenue, the lake north of it.
    map->setCenterCoordinate({39.918, 116.395});
    map->setZoomLevel(14);
    std::vector<CLLocationCoordinate2D> places{{39.9250, 116.4050}, {39.9100, 116.3850}, {39.9300, 116.4000}};
    for (auto c : places) map->addAnnotation(pin(c));
    layout();
    auto picture = ViewRenderer::renderView(map, 1);
    ASSERT_NE(picture, nullptr);
    for (auto c : places) {
        CGPoint p = at(c);
        // Just above the tip the pin's image is drawn.
        EXPECT_EQ(picture->pixelAt(int(p.x), int(p.y) - 3) & 0xFFFFFF, 0xFF0000u) << p.x << "," << p.y;
    }
    // Along the avenue (two of its points and one between them) its fill; in the lake, water.
    for (CLLocationCoordinate2D c : {CLLocationCoordinate2D{39.90713, 116.38615}, CLLocationCoordinate2D{39.90706, 116.39308},
                                     CLLocationCoordinate2D{39.90699, 116.4000}}) {
        ASSERT_TRUE(CGRectContainsPoint(map->bounds(), at(c))) << c.longitude;
        EXPECT_EQ(colourAt(picture, at(c)), StreetMap::kMajorColor) << c.longitude;
    }
    EXPECT_EQ(colourAt(picture, at({39.9300, 116.3845})), StreetMap::kWaterColor);
    // Minor streets in their blocks, parks, and still land between them.
    EXPECT_GT(countColour(picture, StreetMap::kMinorColor), 1000);
    EXPECT_GT(countColour(picture, StreetMap::kParkColor), 1000);
    EXPECT_GT(countColour(picture, StreetMap::kLandColor), 20000);
    // Zoomed out, the minor streets are left out and the avenues remain.
    map->setZoomLevel(12);
    layout();
    picture = ViewRenderer::renderView(map, 1);
    EXPECT_EQ(countColour(picture, StreetMap::kMinorColor), 0);
    EXPECT_GT(countColour(picture, StreetMap::kMajorColor), 500);
    auto journal = SDKJournal::shared();
    map->viewWillAppear();
    EXPECT_GE(journal->indexOf("maps.viewWillAppear"), 0);
}

class StreetMapFileTest : public MapViewTest {
protected:
    std::string write(const std::string& name, const std::string& text) {
        std::string path = home() + "/" + name;
        std::ofstream(path, std::ios::binary) << text;
        return path;
    }
    Ref<UIImage> render(double zoom) {
        map->setCenterCoordinate(kBeijing);
        map->setZoomLevel(float(zoom));
        layout();
        return ViewRenderer::renderView(map, 1);
    }
};

TEST_F(StreetMapFileTest, AMissingBrokenOrOversizedFileDrawsThePlainBackground) {
    std::string padded = R"({"roads":[{"class":"major","points":[[39.9042,116.30],[39.9042,116.50]]}]})";
    padded += std::string(StreetMap::kMaxFileBytes, ' ');
    struct Case {
        const char* what;
        std::string path;
    } cases[] = {
        {"missing", home() + "/none.json"},
        {"truncated", write("truncated.json", R"({"roads":[{"class":"major","points":[[39.9042,116.30],[39.9)")},
        {"not an object", write("array.json", R"([{"class":"major","points":[[39.9042,116.30],[39.9042,116.50]]}])")},
        {"oversized", write("big.json", padded)},
    };
    auto streets = StreetMap::shared();
    map->addAnnotation(pin(kBeijing));
    for (const auto& c : cases) {
        EXPECT_FALSE(streets->loadFile(c.path)) << c.what;
        EXPECT_TRUE(streets->roads().empty()) << c.what;
        auto picture = render(14);
        CGPoint tip = at(kBeijing);
        EXPECT_EQ(picture->pixelAt(int(tip.x), int(tip.y) - 3) & 0xFFFFFF, 0xFF0000u) << c.what;
        // All land but the pin's 10 × 10 points and their edges.
        EXPECT_GE(countColour(picture, StreetMap::kLandColor), 375 * 500 - 200) << c.what;
    }
}

TEST_F(StreetMapFileTest, ABadFeatureIsLeftOutAloneAndDetailWaitsForTheZoom) {
    // An avenue east-west through the centre, a minor street north-south east of it, a lane, a
    // label for close views, and features with a bad point, too few points or an unknown class.
    auto streets = StreetMap::shared();
    ASSERT_TRUE(streets->loadFile(write("city.json", R"({
        "roads": [{"class": "major", "points": [[39.9042, 116.30], [39.9042, 116.50]]},
                  {"class": "minor", "points": [[39.95, 116.4100], [39.85, 116.4100]]},
                  {"class": "lane", "points": [[39.9050, 116.4050], [39.9080, 116.4050]]},
                  {"class": "major", "points": [[39.91, 116.30], ["39.91", 116.50]]},
                  {"class": "major", "points": [[39.92, 116.30]]},
                  {"class": "canal", "points": [[39.93, 116.30], [39.93, 116.50]]},
                  {"class": "major", "points": [[95, 116.30], [39.93, 116.50]]}],
        "water": [{"points": [[39.90, 116.400], [39.90, 116.402], [39.899, 116.401]]}, {"points": "none"}],
        "labels": [{"text": "小街", "at": [39.9020, 116.4060], "minZoom": 15}, {"text": "", "at": [39.9, 116.4]}]
    })")));
    EXPECT_EQ(streets->roads().size(), 3u);
    EXPECT_EQ(streets->water().size(), 1u);
    EXPECT_EQ(streets->labels().size(), 1u);
    auto dark = [](const Ref<UIImage>& picture) {
        int n = 0;
        for (int y = 0; y < 500; ++y)
            for (int x = 0; x < 375; ++x) n += ((picture->pixelAt(x, y) >> 8) & 0xFF) < 140;
        return n;
    };
    auto far = render(13);
    CGPoint avenue = at({39.9042, 116.3950}), street = at({39.9200, 116.4100});
    EXPECT_EQ(colourAt(far, avenue), StreetMap::kMajorColor);
    EXPECT_EQ(colourAt(far, street), StreetMap::kLandColor);
    EXPECT_EQ(dark(far), 0);
    auto close = render(15);
    avenue = at({39.9042, 116.4050}), street = at({39.9080, 116.4100});
    EXPECT_EQ(colourAt(close, avenue), StreetMap::kMajorColor);
    EXPECT_EQ(colourAt(close, street), StreetMap::kMinorColor);
    EXPECT_EQ(colourAt(close, at({39.9065, 116.4050})), StreetMap::kLandColor);
    EXPECT_GT(dark(close), 20);
    auto closest = render(16);
    EXPECT_EQ(colourAt(closest, at({39.9065, 116.4050})), StreetMap::kMinorColor);
}
}  // namespace
