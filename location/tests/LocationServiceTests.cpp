/*
 * Covers two ways of asking for a position. The location server stores a fix as text in the user
 * defaults and announces the outcome through notifications; the helper answers one caller's
 * closure with a coordinate, an address or the server's place information. Both work
 * asynchronously, so tests start a request and pump the run loop until an event or answer arrives.
 * The simulated device, permission, search service and sandbox server supply the outcomes, and
 * have to be set up before the request they should affect.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "app/Base/UserDefaultTool.h"
#include "location/service/BaiduLocationHelper.h"
#include "location/service/BaiduMapTool.h"
#include "location/service/LocationServer.h"
#include "location/tests/LocationTestSupport.h"
#include "platform/foundation/coding/Json.h"
#include "platform/foundation/NSNotificationCenter.h"
#include "platform/sdk/maps/MapSearch.h"
#include "platform/uikit/alerts/UIAlertView.h"

namespace {

// Records the three location notifications by name. Tests can then compare the complete sequence,
// which also shows that nothing else was posted.
class LocationServiceTest : public LocationTest {
protected:
    void SetUp() override {
        LocationTest::SetUp();
        // The closures capture this fixture and each name, and their tokens are kept so that
        // TearDown can remove them.
        for (const char* name : {kAppLocateSuccessNotification, kAppLocationClosedNotification, kAppLocateFailNotification})
            tokens.push_back(NSNotificationCenter::defaultCenter()->addObserverForName(
                name, nullptr, nullptr, [this, name](const NSNotification&) { events.push_back(name); }));
    }
    void TearDown() override {
        // Observers go first, because a notification posted later would reach into a fixture that
        // is being destroyed.
        for (auto& t : tokens) NSNotificationCenter::defaultCenter()->removeObserver(t.get());
        LocationTest::TearDown();
    }
    // An optional keeps a removed key apart from one that holds an empty text.
    static std::optional<std::string> storedLocate() { return NSUserDefaults::standardUserDefaults()->stringForKey("locate"); }
    std::vector<std::string> events;
    std::vector<Ref<NSObject>> tokens;
};

TEST_F(LocationServiceTest, AFixIsStoredAsLatitudeFirstTextThenTheServiceStopsAndSuccessIsPosted) {
    auto server = make<LocationServer>();
    server->startLocation();
    EXPECT_EQ(server->locate().latitude, 0);  // a new instance starts from (0, 0)
    ASSERT_TRUE(runUntil([&] { return !events.empty(); }));
    EXPECT_EQ(events, std::vector<std::string>{kAppLocateSuccessNotification});
    // Latitude comes first and both parts have six decimals: 39.9042 and 116.4074 give
    // "39.904200,116.407400". Code that splits this text relies on that order.
    EXPECT_EQ(storedLocate(), "39.904200,116.407400");
    EXPECT_DOUBLE_EQ(server->locate().longitude, 116.4074);
    // One fix is enough: the service is already stopped when success has been posted, and another
    // fix needs another startLocation().
    EXPECT_FALSE(server->locationManager->isRunning());

    // A second start reuses the service and keeps the previous fix until the next update.
    auto service = server->locationManager;
    // Moving the device first makes the old and the new fix distinguishable in the checks below.
    LocationDevice::shared()->moveTo({31.2304, 121.4737});
    server->startLocation();
    EXPECT_EQ(server->locationManager, service);
    EXPECT_DOUBLE_EQ(server->locate().latitude, 39.9042);
    ASSERT_TRUE(runUntil([&] { return events.size() == 2; }));
    EXPECT_EQ(storedLocate(), "31.230400,121.473700");
}

TEST_F(LocationServiceTest, TheSamePositionIsNotRewrittenAndAZeroPartRemovesTheKey) {
    auto server = make<LocationServer>();
    server->startLocation();
    ASSERT_TRUE(runUntil([&] { return events.size() == 1; }));
    // Lets pending writes of the defaults reach the disk, so that a late one cannot recreate the
    // file after its removal.
    runUntilIdle();
    auto file = NSUserDefaults::standardUserDefaults()->filePath();
    ASSERT_TRUE(std::filesystem::exists(file));
    // The missing file serves as a probe: if it exists again after the second fix, something was
    // written. The stored text can still be read, because the defaults also hold it in memory.
    std::filesystem::remove(file);

    server->startLocation();
    ASSERT_TRUE(runUntil([&] { return events.size() == 2; }));
    runUntilIdle();
    EXPECT_FALSE(std::filesystem::exists(file)) << "an equal fix wrote the defaults again";
    EXPECT_EQ(storedLocate(), "39.904200,116.407400");

    // A zero in either part is enough to make the position count as unknown, so both halves are
    // tried.
    for (CLLocationCoordinate2D zero : {CLLocationCoordinate2D{0, 116.4}, CLLocationCoordinate2D{39.9, 0}}) {
        // Puts the key back on each pass; otherwise the second pass would find it already removed
        // and prove nothing.
        NSUserDefaults::standardUserDefaults()->setString("39.904200,116.407400", "locate");
        LocationDevice::shared()->moveTo(zero);
        size_t before = events.size();
        server->startLocation();
        ASSERT_TRUE(runUntil([&] { return events.size() == before + 1; }));
        EXPECT_EQ(events.back(), kAppLocateSuccessNotification);  // still a success
        EXPECT_FALSE(storedLocate().has_value());
        // The in-memory coordinate does take the new fix, zero included. Only the stored text is
        // withheld.
        EXPECT_DOUBLE_EQ(server->locate().latitude, zero.latitude);
    }
}

TEST_F(LocationServiceTest, ADenialPostsClosedRunsTheFailBlockThenPostsFailAndOtherErrorsOnlyFail) {
    auto server = make<LocationServer>();
    server->setLocateFailBlock([&](const Json& result, const Ref<NSError>& error) {
        EXPECT_TRUE(result.is_null());
        ASSERT_TRUE(error);
        // The block writes into the same list as the notifications, which makes its place between
        // them visible.
        events.push_back("block " + std::to_string(error->code));
    });
    // A stored position from earlier must survive the denial, so one is planted here.
    NSUserDefaults::standardUserDefaults()->setString("1.000000,2.000000", "locate");
    permission()->status = PlatformAuthorizationDenied;
    server->startLocation();
    ASSERT_TRUE(runUntil([&] { return events.size() >= 3; }));
    // The order is fixed: closed is posted first, then the fail block runs with code 1, the
    // denial, and fail comes last.
    EXPECT_EQ(events, (std::vector<std::string>{kAppLocationClosedNotification, "block 1", kAppLocateFailNotification}));
    EXPECT_EQ(storedLocate(), "1.000000,2.000000");

    // Any other failure, as the SDK reports it: only the fail notification.
    events.clear();
    // The delegate method is called directly, so the result is there without pumping the loop. The
    // fail block is still set, yet it adds no entry for this kind of error.
    server->didFailToLocateUserWithError(LocationDevice::locationError(kCLErrorLocationUnknown));
    EXPECT_EQ(events, std::vector<std::string>{kAppLocateFailNotification});
}

TEST_F(LocationServiceTest, AuthorisationFollowsTheStatusAndTheSystemVersion) {
    // Full authorisation counts on any version listed, when-in-use authorisation from 8.0 on. The
    // pair 7.1 and 8.0 with the same status shows the boundary.
    struct Case {
        PlatformAuthorizationStatus status;
        const char* version;
        bool authorised;
    } cases[] = {
        {PlatformAuthorizationAuthorized, "7.1", true},
        {PlatformAuthorizationAuthorized, "9.0", true},
        {PlatformAuthorizationAuthorizedWhenInUse, "7.1", false},
        {PlatformAuthorizationAuthorizedWhenInUse, "8.0", true},
        {PlatformAuthorizationDenied, "9.0", false},
        {PlatformAuthorizationNotDetermined, "9.0", false},
        {PlatformAuthorizationRestricted, "9.0", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.version) + " " + std::to_string(c.status));
        Settings::shared()->set("device.systemVersion", c.version);
        permission()->status = c.status;
        EXPECT_EQ(LocationServer::shareInstance()->authStatusLocationManager(), c.authorised);
    }
}

TEST_F(LocationServiceTest, TheSettingsPromptHasTwoButtonsFromSystemEightAndOneBefore) {
    Settings::shared()->set("device.systemVersion", "9.0");
    LocationServer::shareInstance()->locationServerEnableWarn();
    auto alerts = UIAlertView::visibleAlerts();
    ASSERT_EQ(alerts.size(), 1u);
    EXPECT_EQ(alerts[0]->title, "定位服务未开启");
    EXPECT_EQ(alerts[0]->numberOfButtons(), 2);
    EXPECT_EQ(alerts[0]->buttonTitleAtIndex(1), "去设置");
    pressAlertButton(1);
    // Button 1 opens the app's settings page, an address that exists from system 8 on, which is
    // why older systems get no such button.
    EXPECT_EQ(UIApplication::sharedApplication()->openedURLs(), std::vector<std::string>{"app-settings:"});

    Settings::shared()->set("device.systemVersion", "7.1");
    LocationServer::shareInstance()->locationServerEnableWarn();
    alerts = UIAlertView::visibleAlerts();
    // Pressing a button has dismissed the first alert, so a count of one means just the new
    // prompt.
    ASSERT_EQ(alerts.size(), 1u);
    EXPECT_EQ(alerts[0]->numberOfButtons(), 1);
    EXPECT_EQ(alerts[0]->buttonTitleAtIndex(0), "知道了");
    pressAlertButton(0);
    // The count stays at one from the first prompt: acknowledging the older style opens nothing.
    EXPECT_EQ(UIApplication::sharedApplication()->openedURLs().size(), 1u);
}

TEST_F(LocationServiceTest, SearchLocateIsRefreshedFromAnAddressFixAndRemovedWithoutAuthorisation) {
    bool ran = false;
    LocationServer::shareInstance()->searchLocateCurrentLocationComplection([&](const Ref<NSError>& e) {
        EXPECT_FALSE(e);
        ran = true;
    });
    ASSERT_TRUE(runUntil([&] { return ran; }));
    // This key is separate from "locate" but uses the same text format, latitude first.
    EXPECT_EQ(NSUserDefaults::standardUserDefaults()->stringForKey("searchLocate"), "39.904200,116.407400");

    permission()->status = PlatformAuthorizationDenied;
    ran = false;
    LocationServer::shareInstance()->searchLocateCurrentLocationComplection([&](const Ref<NSError>&) { ran = true; });
    runUntilIdle();
    // Without authorisation the completion is not called at all, not even with an error. A caller
    // must not wait for it; the sign is that the stored key has been removed.
    EXPECT_FALSE(ran);
    EXPECT_FALSE(NSUserDefaults::standardUserDefaults()->stringForKey("searchLocate").has_value());
}

TEST_F(LocationServiceTest, TheMapKeyFollowsTheBundleIdentifier) {
    auto settings = Settings::shared();
    // The identifier only has to begin with the configured prefix: adding ".student" still selects
    // the maker's key, and an unrelated identifier gets the other one.
    settings->set("bundle.identifier", settings->string("map.makerBundlePrefix") + ".student");
    EXPECT_EQ(BaiduMapTool::getBaiduMapAppKey(), settings->string("map.makerKey"));
    settings->set("bundle.identifier", "org.example.other");
    EXPECT_EQ(BaiduMapTool::getBaiduMapAppKey(), settings->string("map.otherKey"));
}

// --- one caller at a time

struct Answer {
    Json result;
    Ref<NSError> error;
};

TEST_F(LocationServiceTest, AFixHandsBackTheCoordinateOrTheAddressWithTheFixsOwnCoordinate) {
    auto helper = BaiduLocationHelper::shareInstance();
    std::vector<Answer> answers;
    helper->getNowLocationCooWithCallback([&](const Json& r, const Ref<NSError>& e) { answers.push_back({r, e}); });
    ASSERT_TRUE(runUntil([&] { return !answers.empty(); }));
    EXPECT_DOUBLE_EQ(jsonDouble(answers[0].result, "lat"), 39.9042);
    EXPECT_DOUBLE_EQ(jsonDouble(answers[0].result, "lng"), 116.4074);
    // The service object remains after a fix, merely stopped; a failure, checked at the end of
    // this test, discards it.
    EXPECT_FALSE(helper->service->isRunning());

    answers.clear();
    helper->getNowLocationWithCallback([&](const Json& r, const Ref<NSError>& e) { answers.push_back({r, e}); });
    // The type is set as soon as the request is made, before any fix has arrived.
    EXPECT_EQ(helper->type, 2);
    ASSERT_TRUE(runUntil([&] { return !answers.empty(); }));
    ASSERT_FALSE(answers[0].error);
    // The address answer carries the coordinate of the fix as well, so a caller needs no second
    // request for it.
    EXPECT_DOUBLE_EQ(jsonDouble(answers[0].result, "lat"), 39.9042);
    EXPECT_FALSE(jsonString(answers[0].result, "city").empty());
    EXPECT_FALSE(jsonString(answers[0].result, "title").empty());

    // A failed reverse geocode names itself.
    answers.clear();
    // Only the reverse geocode is made to fail. The fix before it still succeeds, so the error has
    // to come from the second step.
    MapSearchService::shared()->scriptNextError(MapSearchErrorResultNotFound);
    helper->getNowLocationWithCallback([&](const Json& r, const Ref<NSError>& e) { answers.push_back({r, e}); });
    ASSERT_TRUE(runUntil([&] { return !answers.empty(); }));
    ASSERT_TRUE(answers[0].error);
    // The readable message travels in the error's domain, while the code is the search service's
    // own.
    EXPECT_EQ(answers[0].error->domain, "无法反查地址");
    EXPECT_EQ(answers[0].error->code, MapSearchErrorResultNotFound);

    // A location failure drops the service; the next request makes a new one.
    answers.clear();
    permission()->status = PlatformAuthorizationDenied;
    helper->getNowLocationCooWithCallback([&](const Json& r, const Ref<NSError>& e) { answers.push_back({r, e}); });
    ASSERT_TRUE(runUntil([&] { return !answers.empty(); }));
    ASSERT_TRUE(answers[0].error);
    EXPECT_EQ(answers[0].error->code, kCLErrorDenied);
    EXPECT_FALSE(helper->service);
}

TEST_F(LocationServiceTest, AnOlderAnswerNeverReachesANewerCaller) {
    auto helper = BaiduLocationHelper::shareInstance();
    // A pending reverse geocode is dropped by a newer fix request.
    std::vector<std::string> first, second, place;
    // Two requests follow each other without running the loop, so the first is still pending when
    // the second replaces it.
    helper->getNowLocationWithCallback([&](const Json& r, const Ref<NSError>&) { first.push_back(r.dump()); });
    helper->getNowLocationCooWithCallback([&](const Json& r, const Ref<NSError>&) { second.push_back(r.dump()); });
    ASSERT_TRUE(runUntil([&] { return !second.empty(); }));
    // Gives a late answer to the replaced request the chance to arrive before the lists are
    // checked.
    runUntilIdle();
    EXPECT_TRUE(first.empty());
    ASSERT_EQ(second.size(), 1u);
    // An address would contain a title. Its absence shows that the second caller received the
    // plain coordinate it asked for.
    EXPECT_FALSE(Json::parse(second[0]).contains("title"));

    // The server's place information goes to the closure of its own request only.
    second.clear();
    SandboxFault slow;
    // Holding the reply back for 0.2 s keeps the place request pending while the fix request
    // starts.
    slow.delaySeconds = 0.2;
    server.setFault("POST", "/lbs/geoInfo", slow);
    helper->getLocationCityWithLocation(kBeijing, [&](const Json& r, const Ref<NSError>&) { place.push_back(r.dump()); });
    helper->getNowLocationCooWithCallback([&](const Json& r, const Ref<NSError>&) { second.push_back(r.dump()); });
    // Unlike a pending reverse geocode, a place request is not dropped by a newer fix request.
    // Both closures must be called, each with its own kind of result.
    ASSERT_TRUE(runUntil([&] { return !place.empty() && !second.empty(); }));
    runUntilIdle();
    ASSERT_EQ(place.size(), 1u);
    EXPECT_EQ(jsonString(jsonObject(jsonObject(Json::parse(place[0]), "area"), "city"), "name"), "北京");
    ASSERT_EQ(second.size(), 1u);
    EXPECT_TRUE(Json::parse(second[0]).contains("lat"));
    auto asked = server.requests("/lbs/geoInfo");
    ASSERT_EQ(asked.size(), 1u);
    // Just the first seven characters are compared, so the number of further decimals sent does
    // not matter.
    EXPECT_EQ(asked[0].field("lat").substr(0, 7), "39.9042");

    // A cancel reaches every pending request.
    place.clear();
    helper->getLocationCityWithLocation(kBeijing, [&](const Json& r, const Ref<NSError>&) { place.push_back(r.dump()); });
    helper->closeNowLocation();
    // Cancelling does not keep the request from being sent: the server sees a second one. What is
    // dropped is the answer on its way back.
    ASSERT_TRUE(waitForRequests("/lbs/geoInfo", 2));
    // Waits the full 0.5 s, longer than the 0.2 s delay set above, so a reply that was still going
    // to be delivered would have shown up.
    runUntil([] { return false; }, 0.5);
    EXPECT_TRUE(place.empty());
}

TEST_F(LocationServiceTest, APlaceInformationReplyWithAnotherCodeCarriesTheServersMessage) {
    server.routeJSON("POST", "/lbs/geoInfo", R"({"code": 3001, "message": "位置超出服务范围", "result": {}})");
    std::vector<Answer> answers;
    BaiduLocationHelper::shareInstance()->getLocationCityWithLocation(kBeijing, [&](const Json& r, const Ref<NSError>& e) {
        answers.push_back({r, e});
    });
    ASSERT_TRUE(runUntil([&] { return !answers.empty(); }));
    ASSERT_TRUE(answers[0].error);
    // The server's message becomes the error's domain and its code, 3001, the error's code, so
    // both can be shown or tested by the caller.
    EXPECT_EQ(answers[0].error->domain, "位置超出服务范围");
    EXPECT_EQ(answers[0].error->code, 3001);

    server.routeJSON("POST", "/lbs/geoInfo", R"({"code": 3001, "message": "", "result": {}})");
    answers.clear();
    BaiduLocationHelper::shareInstance()->getLocationCityWithLocation(kBeijing, [&](const Json& r, const Ref<NSError>& e) {
        answers.push_back({r, e});
    });
    ASSERT_TRUE(runUntil([&] { return !answers.empty(); }));
    // With an empty message no error is made, even though the code is again 3001. The closure
    // still runs, with null for both arguments, so a caller has to check the result before using
    // it.
    EXPECT_FALSE(answers[0].error);
    EXPECT_TRUE(answers[0].result.is_null());
}

}  // namespace
