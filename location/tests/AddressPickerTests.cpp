#include <gtest/gtest.h>

#include <cmath>

#include "location/pickers/LocationListController.h"
#include "location/LocationScreens.h"
#include "location/service/LocationServer.h"
#include "location/pickers/SelectLocationCoordinateViewController.h"
#include "location/tests/LocationTestSupport.h"
#include "platform/uikit/alerts/UIAlertView.h"
#include "platform/uikit/editing/UIKeyboard.h"
#include "platform/uikit/controllers/UINavigationController.h"
#include "platform/uikit/scrolling/UITableViewCell.h"
#include "platform/uikit/testing/TextTyping.h"
#include "ui/base/ScreenKeys.h"

namespace {

using Picker = SelectLocationCoordinateViewController;

class AddressPickerTest : public LocationTest {
protected:
    void SetUp() override {
        LocationTest::SetUp();
        Settings::shared()->set("network.mainSiteUrl", server.baseURL());
    }
    // Opens the picker the way its openers do, through the screen registry.
    void open(std::optional<std::string> editTitle, Json addressData) {
        registerLocationScreens();
        picker = kSelectLocationCoordinateViewController.makeAs<Picker>(
            std::move(editTitle), std::move(addressData),
            std::function<void(const Json&)>([this](const Json& result) { results.push_back(result); }));
        ASSERT_TRUE(picker);
        nav = make<UINavigationController>(make<BaseViewController>());
        showWindow(nav);
        nav->pushViewController(picker, false);
        runUntilIdle();
        advance(0.1);  // the map has loaded: the picker places it a moment later
    }
    bool regionShown(const std::string& text) {
        return runUntil([&] { return picker->cityLabel->text() == text; });
    }
    // The map has settled on the point, with its region refreshed.
    bool centredNear(CLLocationCoordinate2D point, double within = 1e-4) {
        return runUntil([&] {
            auto c = picker->mapView->centerCoordinate();
            return std::fabs(c.latitude - point.latitude) < within && std::fabs(c.longitude - point.longitude) < within &&
                   !picker->isAddressSearch;
        });
    }
    void edit(const std::string& text) {
        picker->searchBar->textField->setText("");
        picker->searchBar->textField->becomeFirstResponder();
        TextTyping::type(*picker->searchBar->textField, text);
    }
    std::vector<std::string> suggestionRows() {
        layout();
        std::vector<std::string> rows;
        for (long r = 0; r < picker->suggestionView->numberOfRowsInSection(0); ++r) {
            auto cell = picker->suggestionView->cellForRowAtIndexPath(NSIndexPath(r, 0));
            rows.push_back(cell ? cell->textLabel()->text() + "|" + cell->detailTextLabel()->text() : "");
        }
        return rows;
    }
    bool popped() {
        return runUntil([&] { return nav->topViewController() != picker; }, 2);
    }

    Ref<Picker> picker;
    std::vector<Json> results;
};

TEST_F(AddressPickerTest, TypingShowsSuggestionsOfTheCityAndAPickMovesTheMapThere) {
    open(std::nullopt, Json());
    // Nothing given: the picker locates the device and names its region.
    ASSERT_TRUE(centredNear(kBeijing));
    ASSERT_TRUE(regionShown("北京 > 北京 > 朝阳区"));

    edit("三里");
    EXPECT_TRUE(picker->searchBar->showsCancelButton);
    ASSERT_TRUE(runUntil([&] { return !picker->suggestionView->isHidden() && picker->suggestionCount > 0; }));
    EXPECT_EQ(suggestionRows(), std::vector<std::string>{"三里屯|北京市朝阳区"});
    EXPECT_EQ(picker->tableView_heightForRowAtIndexPath(picker->suggestionView, NSIndexPath(0, 0)).value_or(0), 50);
    // The list stops above the keyboard while it is up.
    EXPECT_NEAR(picker->suggestionView->frame().size.height, picker->mapViewContanier->frame().size.height - UIKeyboard::kHeight,
                1e-6);

    tap(picker->suggestionView->cellForRowAtIndexPath(NSIndexPath(0, 0)));
    EXPECT_EQ(picker->searchBar->textField->text(), "三里屯");
    EXPECT_TRUE(picker->suggestionView->isHidden());
    EXPECT_FALSE(picker->searchBar->textField->isEditing());
    EXPECT_FALSE(picker->searchBar->showsCancelButton);
    ASSERT_TRUE(waitForRequests("/lbs/geocoder"));
    // The row's city goes before its district and name.
    EXPECT_EQ(server.requests("/lbs/geocoder")[0].field("address"), "北京市朝阳区三里屯");
    ASSERT_TRUE(centredNear({39.9336, 116.454}));
    EXPECT_NEAR(picker->mapView->region().span.latitudeDelta, picker->currentSpan.latitudeDelta, 1e-9);
    // The move was an address search: the text is not replaced by the street of the centre.
    EXPECT_EQ(picker->searchBar->textField->text(), "三里屯");
    EXPECT_NEAR(picker->suggestionView->frame().size.height, picker->mapViewContanier->frame().size.height, 1e-6);
}

TEST_F(AddressPickerTest, OnlySuggestionsWithACityWhileEditingAreShown) {
    open(std::nullopt, Json());
    ASSERT_TRUE(centredNear(kBeijing));
    edit("国");
    auto result = make<SuggestionResult>();
    result->keyList = {"国贸", "国家大剧院", "国子监"};
    result->cityList = {"北京市", "", "北京市"};
    result->districtList = {"朝阳区", "西城区", "东城区"};
    picker->onGetSuggestionResult(picker->suggestSearch(), result, 0);
    EXPECT_EQ(picker->suggestionCount, 2);
    EXPECT_EQ(suggestionRows(), (std::vector<std::string>{"国贸|北京市朝阳区", "国子监|北京市东城区"}));

    // A failed search empties the list while the user is still typing.
    picker->onGetSuggestionResult(picker->suggestSearch(), nullptr, 5);
    EXPECT_TRUE(suggestionRows().empty());

    // An answer that arrives after editing has ended is not shown.
    picker->onGetSuggestionResult(picker->suggestSearch(), result, 0);
    EXPECT_EQ(suggestionRows().size(), 2u);
    picker->searchBarCancelButtonClicked(picker->searchBar);
    EXPECT_TRUE(picker->suggestionView->isHidden());
    picker->onGetSuggestionResult(picker->suggestSearch(), result, 0);
    EXPECT_TRUE(suggestionRows().empty());
    EXPECT_TRUE(picker->suggestionView->isHidden());
}

TEST_F(AddressPickerTest, TheRegionRowOpensTheAreaListAndThePickedDistrictIsShownOnTheMap) {
    // Every region refresh of this test names Haidian.
    server.routeJSON("POST", "/lbs/geoInfo", R"({"code": 1, "message": "", "result": {"area": {
        "p": {"id": 110000, "name": "北京", "level": 1}, "c": {"id": 110100, "name": "北京", "level": 2},
        "d": {"id": 110108, "name": "海淀区", "level": 3}}}})");
    open(std::nullopt, Json());
    ASSERT_TRUE(centredNear(kBeijing));
    ASSERT_TRUE(regionShown("北京 > 北京 > 海淀区"));
    picker->searchBar->textField->setText("国贸");

    tap(picker->cityButton);
    runUntilIdle();
    auto shown = presentedControllers();
    ASSERT_FALSE(shown.empty());
    auto listNav = std::dynamic_pointer_cast<UINavigationController>(shown.back());
    ASSERT_TRUE(listNav);
    EXPECT_TRUE(listNav->isNavigationBarHidden());
    auto list = std::dynamic_pointer_cast<LocationListController>(listNav->topViewController());
    ASSERT_TRUE(list);
    EXPECT_EQ(list->maxLevel, 3);

    // The list's path, in any order, becomes the region; the SDK finds the district.
    float zoom = picker->mapView->zoomLevel();
    list->callback(Json{{"selectList", Json::array({Json{{"id", 110102}, {"name", "西城区"}, {"level", 3}},
                                                    Json{{"id", 110000}, {"name", "北京"}, {"level", 1}},
                                                    Json{{"id", 110100}, {"name", "北京"}, {"level", 2}}})}},
                   true);
    EXPECT_EQ(picker->cityLabel->text(), "北京 > 北京 > 西城区");
    EXPECT_EQ(picker->areaId, "110102");
    EXPECT_EQ(picker->searchBar->textField->text(), "");
    EXPECT_EQ(picker->geoOption.city, "北京");
    EXPECT_EQ(picker->geoOption.address, "西城区");
    // The map goes to the district's centre keeping its zoom level.
    ASSERT_TRUE(centredNear({39.9123, 116.366}));
    EXPECT_FLOAT_EQ(picker->mapView->zoomLevel(), zoom);

    // A district the SDK cannot find leaves the map where it is; an unfinished pick changes nothing.
    runUntilIdle();
    CLLocationCoordinate2D before = picker->mapView->centerCoordinate();
    MapSearchService::shared()->scriptNextError(MapSearchErrorResultNotFound);
    list->callback(Json{{"selectList", Json::array({Json{{"id", 110000}, {"name", "北京"}, {"level", 1}},
                                                    Json{{"id", 110100}, {"name", "北京"}, {"level", 2}},
                                                    Json{{"id", 1}, {"name", "无名区"}, {"level", 3}}})}},
                   true);
    ASSERT_TRUE(runUntil([&] { return findViewByText(kAddressNotFoundText) != nullptr; }));
    list->callback(Json{{"selectList", Json::array({Json{{"id", 310000}, {"name", "上海"}, {"level", 1}}})}}, false);
    EXPECT_EQ(picker->provinceStr(), "北京");
    runUntilIdle();
    EXPECT_DOUBLE_EQ(picker->mapView->centerCoordinate().latitude, before.latitude);
    EXPECT_DOUBLE_EQ(picker->mapView->centerCoordinate().longitude, before.longitude);
}

TEST_F(AddressPickerTest, SavingChecksTheTextAgainstThePoint) {
    // A point far from every known place (nothing reverse-geocodes it) and exactly representable,
    // so that 1.0 degree is exactly 1.0 away.
    const Json start{{"lat", "45"}, {"lng", 100}};
    struct Case {
        double dLat, dLng;
        bool withLocation;
        long confidence;
        const char* outcome;  // "result", "mismatch", "ask"
    } cases[] = {{1.0, 0, true, 80, "result"},    {0, -1.0, true, 80, "result"}, {1.5, 0, true, 80, "mismatch"},
                 {0, 1.25, true, 80, "mismatch"}, {0.2, 0.2, true, 0, "ask"},    {0, 0, false, 80, "mismatch"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.outcome + std::string(" ") + std::to_string(c.dLat) + "," + std::to_string(c.dLng));
        results.clear();
        open("国贸", start);
        ASSERT_TRUE(runUntil([&] { return picker->location.latitude == 45; }));
        ASSERT_TRUE(regionShown("北京 > 北京 > 朝阳区"));
        runUntilIdle();
        Json reply{{"code", 1}, {"message", ""}, {"result", {{"confidence", c.confidence}}}};
        // A result without a location counts as the point (0, 0).
        if (c.withLocation) reply["result"]["location"] = {{"lat", 45 + c.dLat}, {"lng", 100 + c.dLng}};
        server.routeJSON("POST", "/lbs/geocoder", reply.dump());
        picker->searchBar->textField->setText("建国门外大街1号");
        size_t asked = server.requests("/lbs/geocoder").size();
        picker->saveAddress();
        ASSERT_TRUE(waitForRequests("/lbs/geocoder", asked + 1));
        ASSERT_TRUE(runUntil([&] { return !results.empty() || !shownAlerts().empty(); }));
        std::string outcome = !results.empty()                                                      ? "result"
                              : shownAlerts()[0]->message == "地理位置和文字描述不匹配，请重新选择" ? "mismatch"
                                                                                                    : "ask";
        EXPECT_EQ(outcome, c.outcome);
        if (outcome == "ask") {
            EXPECT_EQ(shownAlerts()[0]->message, "地理位置和地址精准度不高是否保存？");
            pressAlertButton("保存");
            ASSERT_EQ(results.size(), 1u);
        }
        if (outcome == "mismatch") {
            pressAlertButton("确定");
            EXPECT_EQ(nav->topViewController(), picker);
        } else {
            // The centre at the time of saving, the region before the detail text.
            const Json& r = results[0];
            EXPECT_DOUBLE_EQ(jsonDouble(r, "lat"), picker->mapView->centerCoordinate().latitude);
            EXPECT_DOUBLE_EQ(jsonDouble(r, "lng"), picker->mapView->centerCoordinate().longitude);
            EXPECT_EQ(jsonString(r, "location_addr"), "北京朝阳区建国门外大街1号");
            EXPECT_EQ(jsonString(r, "area_id"), "110105");
            EXPECT_TRUE(popped());
        }
    }
}

TEST_F(AddressPickerTest, ASaveNeedsATextAndAPointAndTheStartingTextReturnsNothing) {
    // Start-up geocodes the starting text through the server; the field shows it.
    open("北京朝阳区国贸", Json());
    ASSERT_TRUE(waitForRequests("/lbs/geocoder"));
    EXPECT_EQ(server.requests("/lbs/geocoder")[0].field("address"), "北京朝阳区国贸");
    ASSERT_TRUE(centredNear({39.9087, 116.4605}));
    ASSERT_TRUE(regionShown("北京 > 北京 > 朝阳区"));
    EXPECT_EQ(picker->searchBar->textField->text(), "北京朝阳区国贸");

    for (const char* blank : {"", "   ", " \n "}) {
        picker->searchBar->textField->setText(blank);
        picker->saveAddress();
        EXPECT_TRUE(findViewByText("详细地址不能为空")) << '"' << blank << '"';
        advance(3);
    }
    EXPECT_EQ(server.requests("/lbs/geocoder").size(), 1u);

    // The same address as the starting text (its region written once) pops without a result.
    picker->searchBar->textField->setText("北京朝阳区国贸");
    picker->saveAddress();
    ASSERT_TRUE(popped());
    EXPECT_TRUE(results.empty());

    // After a search by the return key every save returns its address.
    open("北京朝阳区国贸", Json());
    ASSERT_TRUE(regionShown("北京 > 北京 > 朝阳区"));
    runUntilIdle();
    picker->searchBar->textField->becomeFirstResponder();
    picker->searchBar->textField->setText("国贸");
    size_t asked = server.requests("/lbs/geocoder").size();
    EXPECT_TRUE(picker->textFieldShouldReturn(picker->searchBar->textField));
    EXPECT_FALSE(picker->editTitle);
    EXPECT_FALSE(picker->searchBar->textField->isEditing());
    ASSERT_TRUE(waitForRequests("/lbs/geocoder", asked + 1));
    ASSERT_TRUE(centredNear({39.9087, 116.4605}));
    picker->searchBar->textField->setText("北京朝阳区国贸");
    picker->saveAddress();
    ASSERT_TRUE(popped());
    ASSERT_EQ(results.size(), 1u);
    EXPECT_EQ(jsonString(results[0], "location_addr"), "北京朝阳区国贸");
}

TEST_F(AddressPickerTest, WithoutAPointOrLocationTheUserIsToldWhatIsMissing) {
    // Location off: the prompt shows and the centre (the open sea) is handled as after a move.
    permission()->status = PlatformAuthorizationDenied;
    open(std::nullopt, Json());
    ASSERT_TRUE(runUntil([&] { return !shownAlerts().empty(); }));
    EXPECT_EQ(shownAlerts()[0]->title, kLocationClosedAlertTitle);
    pressAlertButton(0);
    ASSERT_TRUE(waitForRequests("/lbs/geoInfo"));
    runUntilIdle();
    EXPECT_EQ(picker->location.latitude, 0);
    picker->searchBar->textField->setText("三里屯路19号");
    picker->saveAddress();
    EXPECT_TRUE(findViewByText("请先选择地址再保存"));
    EXPECT_TRUE(server.requests("/lbs/geocoder").empty());
    advance(3);

    // Location allowed again: the button shows the search and centres the map on the device.
    permission()->status = PlatformAuthorizationAuthorizedWhenInUse;
    float zoom = picker->mapView->zoomLevel();
    picker->resetCurrentUserLocation();
    EXPECT_EQ(picker->cityLabel->text(), "定位中...");
    EXPECT_EQ(picker->searchBar->textField->text(), "");
    ASSERT_TRUE(centredNear(kBeijing));
    EXPECT_FLOAT_EQ(picker->mapView->zoomLevel(), zoom);
    CLLocationCoordinate2D before = picker->mapView->centerCoordinate();

    // A geocoder that cannot be reached says why and moves nothing.
    SandboxFault down;
    down.status = 500;
    down.times = 1;
    server.setFault("POST", "/lbs/geocoder", down);
    picker->_getCoordinate(false, false, "国贸", "北京", nullptr);
    ASSERT_TRUE(waitForRequests("/lbs/geocoder"));
    EXPECT_EQ(server.requests("/lbs/geocoder")[0].field("address"), "北京国贸");
    runUntilIdle();
    EXPECT_DOUBLE_EQ(picker->mapView->centerCoordinate().latitude, before.latitude);

    // An address the geocoder does not know: the picker's message on the HUD, a null result, no move.
    server.routeJSON("POST", "/lbs/geocoder", R"({"code": 0, "message": "地址解析失败", "result": {}})");
    std::optional<Json> answered;
    picker->_getCoordinate(false, false, "火星基地", "", [&](const Json& result) { answered = result; });
    ASSERT_TRUE(runUntil([&] { return answered.has_value(); }));
    EXPECT_TRUE(answered->is_null());
    EXPECT_TRUE(findViewByText(kAddressNotFoundText));
    runUntilIdle();
    EXPECT_DOUBLE_EQ(picker->mapView->centerCoordinate().latitude, before.latitude);
}

}  // namespace
