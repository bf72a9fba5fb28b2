/*
 * Runs the nearby-teacher map against a sandbox server and checks what it asks for, which pins it
 * leaves and what its search button says. The main fixture answers /lbs/aroundTeacher with a reply
 * worked out from the coordinates in the request, so the latitudes of the pins show which request
 * they came from. Its open() sets up the entry controller, which carries centre, radius and
 * subject for the map, and puts the map on screen, which sends the first request. Tests then call
 * the map's handlers directly, let the run loop turn until requests or pins arrive, and read the
 * results from the server's log and the map's fields. The small fixture at the end adds no route
 * and checks the sandbox's own teachers.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "location/nearby/LbsMapViewController.h"
#include "location/maps/TeacherAnnotation.h"
#include "location/maps/TeacherAnnotationView.h"
#include "location/maps/TeacherGroupAnnotation.h"
#include "location/maps/TeacherGroupAnnotationView.h"
#include "location/tests/LocationTestSupport.h"
#include "platform/foundation/coding/Json.h"
#include "platform/uikit/controllers/UINavigationController.h"
#include "platform/uikit/events/UIPanGestureRecognizer.h"
#include "ui/base/hud/HUDView.h"

namespace {

// Teachers around the asked centre, so each reply can be told by its pins.
std::string teachersAround(double lat, double lng, int teachers, int groups) {
    // Teachers stand north of the centre in steps of 0.001 degrees and groups south of it in steps
    // of 0.002, on one longitude. Around 39.80, three teachers and two groups cover the latitudes
    // 39.796 to 39.803.
    Json list = Json::array(), clusters = Json::array();
    for (int i = 0; i < teachers; ++i)
        list.push_back({{"number", std::to_string(9000 + i)},
                        {"name", "王老师"},
                        {"show_subject", "数学"},
                        {"latitude", std::to_string(lat + 0.001 * (i + 1))},
                        {"longitude", std::to_string(lng)}});
    for (int i = 0; i < groups; ++i)
        clusters.push_back({{"count", "5"}, {"lat", std::to_string(lat - 0.002 * (i + 1))}, {"lng", std::to_string(lng)}});
    // The totals are fixed and do not follow the list sizes, so the button text can be told apart
    // from a count of the pins.
    return Json{
        {"code", 1},
        {"message", ""},
        {"result", {{"total_number", 40}, {"map_total_number", 25}, {"teacher_list", list}, {"group_teacher_list", clusters}}}}
        .dump();
}

class NearbyMapTest : public LocationTest {
protected:
    void SetUp() override {
        LocationTest::SetUp();
        // Each request gets three teachers and two groups around its own centre. A request without
        // a numeric lat or lng would make std::stod throw. Tests that need another answer route
        // the same path again.
        server.route("POST", "/lbs/aroundTeacher", [](const SandboxRequest& r) {
            double lat = std::stod(r.field("lat")), lng = std::stod(r.field("lng"));
            return SandboxReply::json(teachersAround(lat, lng, 3, 2));
        });
    }
    // The entry's values are set before the window shows the map, because the first request
    // already carries them. Pins may still be on their way when this returns, so tests go on with
    // pinned().
    void open(double radius = 3.7) {
        entry = make<NearTeacherViewController>();
        entry->coordinate = {39.9087, 116.4605};
        entry->radius = radius;
        entry->subject = SubjectModel::initWithDic(Json{{"id", 101}, {"name", "数学"}});
        map = make<LbsMapViewController>();
        map->parentVC = entry;
        nav = make<UINavigationController>(map);
        showWindow(nav);
        runUntilIdle();
    }
    // Counts by type, so the centre pin stays out of both the teacher and the group figures.
    template <class T> size_t pinsOf() const {
        size_t n = 0;
        for (auto& a : map->mapView->annotations()) n += isKindOf<T>(a) ? 1 : 0;
        return n;
    }
    // Pins left from an earlier reply satisfy this at once, so it proves a new answer only after
    // the map has been seen empty.
    bool pinned() {
        return runUntil([&] { return pinsOf<TeacherAnnotation>() > 0; });
    }

    // The map writes the searched centre and radius back into the entry, and tests read them here.
    Ref<NearTeacherViewController> entry;
    Ref<LbsMapViewController> map;
};

TEST_F(NearbyMapTest, TheFirstShowAsksInMapModeWithTheSearchStateAndPinsTeachersFirst) {
    open();
    ASSERT_TRUE(pinned());
    auto sent = server.requests("/lbs/aroundTeacher");
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].field("is_map"), "1");
    // The radius is sent with its fraction, while the button text further down cuts the same 3.7
    // to 3 kilometres.
    EXPECT_EQ(sent[0].field("radius"), "3.7");
    EXPECT_EQ(sent[0].field("course"), "101");
    // Only the leading characters are compared, so the number of decimals sent is left open.
    EXPECT_EQ(sent[0].field("lat").substr(0, 7), "39.9087");
    for (const char* absent : {"next_cursor", "sex", "date", "approach", "video", "has_class", "teacher_type"})
        EXPECT_TRUE(sent[0].field(absent).empty()) << absent;

    EXPECT_EQ(pinsOf<TeacherAnnotation>(), 3u);
    EXPECT_EQ(pinsOf<TeacherGroupAnnotation>(), 2u);
    EXPECT_EQ(map->mapView->annotations().size(), 6u);  // with the centre pin
    // The order is part of the check: centre pin at 0, teachers at 1 to 3, groups at 4 and 5. The
    // indexes used for the views below depend on it.
    EXPECT_EQ(map->mapView->annotations()[0], map->centerAnnotation);
    EXPECT_TRUE(isKindOf<TeacherAnnotation>(map->mapView->annotations()[1]));
    EXPECT_TRUE(isKindOf<TeacherGroupAnnotation>(map->mapView->annotations()[5]));
    // 40 and 25 are the totals from the reply, although only three teachers were listed.
    EXPECT_EQ(map->searchBtn->titleLabel()->text(), "3公里内,共40位老师,展示前25位老师");
    EXPECT_EQ(map->searchBtn->frame().size.width, 225);

    layout();
    auto teacherView = cast<TeacherAnnotationView>(map->mapView->viewForAnnotation(map->mapView->annotations()[1]));
    ASSERT_TRUE(teacherView);
    EXPECT_EQ(teacherView->categroyLabel->text(), "数学");
    // Moving the view up by half its height puts its bottom edge, not its middle, on the
    // coordinate.
    EXPECT_EQ(teacherView->centerOffset().y, -teacherView->frame().size.height / 2);
    auto groupView = cast<TeacherGroupAnnotationView>(map->mapView->viewForAnnotation(map->mapView->annotations()[4]));
    ASSERT_TRUE(groupView);
    EXPECT_EQ(groupView->countLabel->text(), "5");
    EXPECT_EQ(groupView->simpleTextLabel->text(), "位老师");
}

// Emptiness is judged on the text: "0" is a real choice and goes out, "" does not. The key dsex
// stays out although it has a value.
TEST_F(NearbyMapTest, FiltersGoOutOnlyWhenNotEmpty) {
    open();
    ASSERT_TRUE(pinned());
    *map->filtDic = Json{{"sex", "0"}, {"date", ""}, {"approach", "8,2"}, {"dsex", "1"}};
    // A subject id of 0 means no subject, so course stays empty although the subject object is
    // still there.
    entry->subject->subject_id = 0;
    map->reloadData();
    ASSERT_TRUE(waitForRequests("/lbs/aroundTeacher", 2));
    // Index 0 is the request from open(), index 1 the reload.
    auto sent = server.requests("/lbs/aroundTeacher")[1];
    EXPECT_EQ(sent.field("sex"), "0");
    EXPECT_EQ(sent.field("approach"), "8,2");
    EXPECT_TRUE(sent.field("date").empty());
    EXPECT_TRUE(sent.field("dsex").empty());
    EXPECT_TRUE(sent.field("course").empty());
}

TEST_F(NearbyMapTest, TwoQuickRequestsLeaveOnlyTheLatestRepliesPins) {
    open();
    ASSERT_TRUE(pinned());
    // The first of two requests is answered last.
    SandboxFault slow;
    slow.delaySeconds = 0.4;
    // The fault is used up by one request, so the 39.95 search waits 0.4 s and the 39.80 search is
    // not held up.
    slow.times = 1;
    server.setFault("POST", "/lbs/aroundTeacher", slow);
    map->mapview_onLongClick(map->mapView, {39.95, 116.30});
    map->mapview_onLongClick(map->mapView, {39.80, 116.50});
    // One of the three requests is the one open() caused.
    ASSERT_TRUE(waitForRequests("/lbs/aroundTeacher", 3));
    ASSERT_TRUE(runUntil([&] { return server.requests("/lbs/aroundTeacher").size() == 3 && pinsOf<TeacherAnnotation>() == 3; }));
    // The condition is never true, so this just runs the loop for 0.8 s, twice the delay.
    runUntil([] { return false; }, 0.8);  // the slow answer arrives meanwhile
    EXPECT_EQ(pinsOf<TeacherAnnotation>(), 3u);
    EXPECT_EQ(pinsOf<TeacherGroupAnnotation>(), 2u);
    EXPECT_EQ(map->teacherArray.size(), 3u);
    // 39.9 lies between the two replies: nothing around 39.80 goes above 39.803 and nothing around
    // 39.95 goes below 39.946. The centre pin is checked too, so it must have followed the second
    // click.
    for (auto& a : map->mapView->annotations()) EXPECT_LT(a->coordinate().latitude, 39.9) << "a pin of the older reply";
    EXPECT_DOUBLE_EQ(entry->coordinate.latitude, 39.80);
}

TEST_F(NearbyMapTest, AnErrorReplyKeepsTheCentreAndOnlyItsPin) {
    open();
    ASSERT_TRUE(pinned());
    // Takes the place of the fixture's route. The code is 0 here, where the successful replies
    // carry 1.
    server.routeJSON("POST", "/lbs/aroundTeacher", R"({"code": 0, "message": "服务繁忙", "result": {}})");
    std::string before = map->searchBtn->titleLabel()->text();
    map->mapview_onLongClick(map->mapView, {39.95, 116.30});
    ASSERT_TRUE(waitForRequests("/lbs/aroundTeacher", 2));
    // A failed search gives no new pins to wait for, so a fixed time is allowed for the answer to
    // be handled.
    runUntil([] { return false; }, 0.3);
    EXPECT_DOUBLE_EQ(entry->coordinate.latitude, 39.95);
    // The pins of the first search must be gone as well. The assertion stops the test here if the
    // list is empty, before element 0 is read.
    ASSERT_EQ(map->mapView->annotations().size(), 1u);
    EXPECT_DOUBLE_EQ(map->mapView->annotations()[0]->coordinate().latitude, 39.95);
    EXPECT_TRUE(map->teacherArray.empty());
    EXPECT_EQ(map->searchBtn->titleLabel()->text(), before);
}

TEST_F(NearbyMapTest, TheSearchAreaRadiusIsHalfTheGroundHeightOfTheVisibleMap) {
    open();
    ASSERT_TRUE(pinned());
    map->mapView->setZoomLevel(14);
    MapRect visible = map->mapView->visibleMapRect();
    // Both points lie on the middle column of the map, so the distance between them is its height
    // on the ground.
    CLLocationCoordinate2D top = CoordinateForMapPoint({MapRectGetMidX(visible), visible.origin.y});
    CLLocationCoordinate2D bottom = CoordinateForMapPoint({MapRectGetMidX(visible), visible.origin.y + visible.size.height});
    // Half the height in metres, then turned into kilometres, the unit of the entry's radius.
    double expected = CLLocationDistanceBetween(top, bottom) / 2 / 1000;
    map->searchAreaAction();
    // One percent allows for small differences in measuring. A radius taken from flat-map units
    // would be about 30 percent too large and fail.
    EXPECT_NEAR(entry->radius, expected, expected * 0.01);
    // At this latitude flat-map units are about 1.3 times metres.
    EXPECT_LT(entry->radius, visible.size.height / 2 / 1000 * 0.8);
    ASSERT_TRUE(waitForRequests("/lbs/aroundTeacher", 2));
}

TEST_F(NearbyMapTest, TheSearchButtonTextsAndItsHidingFollowTheRules) {
    // The arguments are kilometres, the total and the number shown. The closing part about the
    // teachers shown appears only when the total is larger than that number.
    EXPECT_EQ(LbsMapViewController::searchInfoTitle(3.7, 40, 25), "3公里内,共40位老师,展示前25位老师");
    // Below one kilometre the text changes to metres.
    EXPECT_EQ(LbsMapViewController::searchInfoTitle(0.5, 12, 12), "500米内,共12位老师");
    // A total smaller than the number shown is raised to it: 5 against 8 reads as 8.
    EXPECT_EQ(LbsMapViewController::searchInfoTitle(1, 5, 8), "1公里内,共8位老师");
    // 999.9 metres is cut to 999, not rounded up to 1000.
    EXPECT_EQ(LbsMapViewController::searchInfoTitle(0.9999, 0, 0), "999米内,共0位老师");

    open();
    ASSERT_TRUE(pinned());
    // The button is hidden at zoom 12 and back at 13. At both levels the result text gives way to
    // the search-area title, and the width drops from 225 to 147.
    for (auto [zoom, hidden] : {std::pair{12.0f, true}, std::pair{13.0f, false}}) {
        map->mapView->setZoomLevel(zoom);
        map->mapView_regionWillChangeAnimated(map->mapView, false);
        EXPECT_EQ(map->searchBtn->isHidden(), hidden) << zoom;
        EXPECT_EQ(map->searchBtn->titleLabel()->text(), kLbsSearchAreaTitle);
        EXPECT_EQ(map->searchBtn->frame().size.width, 147);
    }
    EXPECT_EQ(server.requests("/lbs/aroundTeacher").size(), 1u);  // moving sends nothing
}

// One zoom level on each side of the limit is tried, 14 and 18. The exact limit is not probed
// here.
TEST_F(NearbyMapTest, PinsAreFittedOnlyFromZoomFifteenAndAHalf) {
    open();
    ASSERT_TRUE(pinned());
    map->mapView->setZoomLevel(14);
    auto before = map->mapView->centerCoordinate();
    map->handleDataToUpdateView();
    runUntilIdle();
    EXPECT_DOUBLE_EQ(map->mapView->centerCoordinate().latitude, before.latitude);
    // At 18 the map shows too little ground for all the pins, so fitting them has to zoom out.
    map->mapView->setZoomLevel(18);
    map->updateMapviewVisibleRegion();
    runUntilIdle();
    EXPECT_LT(map->mapView->zoomLevel(), 18);  // widened to take in every pin
}

TEST_F(NearbyMapTest, TheLocateButtonWithoutPermissionShowsTheAlert) {
    open();
    ASSERT_TRUE(pinned());
    permission()->status = PlatformAuthorizationDenied;
    Settings::shared()->set("device.systemVersion", "9.0");
    map->locateAction();
    auto alerts = UIAlertView::visibleAlerts();
    ASSERT_EQ(alerts.size(), 1u);
    EXPECT_EQ(alerts[0]->buttonTitleAtIndex(1), "去设置");
    pressAlertButton(1);
    EXPECT_EQ(UIApplication::sharedApplication()->openedURLs().back(), "app-settings:");
    // The one request is still that of open(): asking for permission starts no search.
    EXPECT_EQ(server.requests("/lbs/aroundTeacher").size(), 1u);
}

// The latest request's spinner stays until its own answer: an older request answered in
// between leaves it. The page keeps the swipe-back gesture off while it is on screen.
TEST_F(NearbyMapTest, OnlyTheLatestAnswerEndsTheSpinnerAndTheMapHoldsSwipeBack) {
    open();
    ASSERT_TRUE(pinned());
    // Counts the spinners lying directly in the key window. One that has faded to alpha 0 counts
    // as gone even if it is still attached.
    auto spinners = [&] {
        size_t n = 0;
        for (auto& view : keyWindow()->subviews())
            if (auto hud = cast<HUDView>(view); hud && hud->isShown() && hud->alpha() > 0) ++n;
        return n;
    };
    // The pins can be there before the first spinner has gone, and a leftover would spoil the
    // count of two below.
    ASSERT_TRUE(runUntil([&] { return spinners() == 0; }));
    EXPECT_FALSE(nav->interactivePopGestureRecognizer()->enabled);

    // The later request (south) is answered 0.5 s after the earlier one.
    server.route("POST", "/lbs/aroundTeacher", [](const SandboxRequest& r) {
        double lat = std::stod(r.field("lat")), lng = std::stod(r.field("lng"));
        // 39.85 lies between the two centres, so only the southern request sleeps.
        if (lat < 39.85) std::this_thread::sleep_for(std::chrono::milliseconds(500));
        return SandboxReply::json(teachersAround(lat, lng, 3, 2));
    });
    map->mapview_onLongClick(map->mapView, {39.95, 116.30});
    map->mapview_onLongClick(map->mapView, {39.80, 116.50});
    ASSERT_TRUE(waitForRequests("/lbs/aroundTeacher", 3));
    runUntil([] { return false; }, 0.25);  // the earlier answer is in
    EXPECT_EQ(spinners(), 2u);             // each request put up its own; none has gone
    // The pins of open() have been cleared and the earlier answer has added none, so the wait that
    // follows can only end with the later answer.
    EXPECT_EQ(pinsOf<TeacherAnnotation>(), 0u);
    ASSERT_TRUE(pinned());
    EXPECT_EQ(spinners(), 0u);

    // Pushed over, the map lets swipe-back work again.
    nav->pushViewController(make<UIViewController>(), false);
    runUntilIdle();
    EXPECT_TRUE(nav->interactivePopGestureRecognizer()->enabled);
}

}  // namespace

namespace {
// Installs no route, so the replies are the sandbox's own.
class SandboxNearbyTest : public LocationTest {};

TEST_F(SandboxNearbyTest, TheDemoTeachersStandAroundTheAskedCentreWithTheirFilters) {
    auto entry = make<NearTeacherViewController>();
    entry->coordinate = {31.2304, 121.4737};
    entry->radius = 3;
    auto map = make<LbsMapViewController>();
    map->parentVC = entry;
    *map->filtDic = Json{{"sex", "0"}};
    showWindow(make<UINavigationController>(map));
    ASSERT_TRUE(runUntil([&] { return !map->teacherArray.empty(); }));
    for (const auto& teacher : map->teacherArray) {
        // A missing latitude becomes 0 and fails the range check instead of throwing.
        double lat = std::stod(teacher->latitude.value_or("0"));
        EXPECT_NEAR(lat, 31.2304, 0.03);
        EXPECT_NE(teacher->avatar_url.value_or("").find("/pictures/avatar/"), std::string::npos);
    }
    std::vector<std::string> names;
    for (const auto& teacher : map->teacherArray) names.push_back(teacher->name.value_or(""));
    // Names and order are both fixed, so a change to the sandbox's teachers or to its handling of
    // sex "0" shows up here.
    EXPECT_EQ(names, (std::vector<std::string>{"王雅琴", "刘晓燕", "赵可欣", "周婉婷"}));
    EXPECT_EQ(map->groupArray.size(), 2u);
}
}  // namespace
