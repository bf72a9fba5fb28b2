/*
 * Runs the city picker as the home page opens it, against a test server and a simulated device
 * location. Opening it starts two independent pieces of work, the city list and the located city,
 * so the tests wait for each separately. The table begins with the located, stored and hot
 * sections, followed by one section per letter. Picking a city stores it in UserDefaultTool, marks
 * the home page for a reload and pops the picker. Shared settings, permission and server replies
 * are changed before the step that reads them.
 */
#include <gtest/gtest.h>

#include "app/Base/UserDefaultTool.h"
#include "location/pickers/CityTableViewCell.h"
#include "location/pickers/HotCityTableViewCell.h"
#include "location/pickers/SelectCityViewController.h"
#include "location/tests/LocationTestSupport.h"
#include "platform/foundation/coding/Json.h"
#include "platform/render/ViewRenderer.h"
#include "platform/uikit/alerts/UIAlertView.h"
#include "platform/uikit/controllers/UINavigationController.h"
#include "platform/uikit/UIScreen.h"
#include "ui/base/hud/HUDView.h"
#include "ui/base/hud/LoadFailedView.h"

namespace {

// The page that opens the picker (the home page in the app), as far as the picker sees it.
class RecordingHome : public UIViewController, public CityPickerParent {
public:
    int reloads = 0;
    // Adds one for true and nothing for false, so the count holds only real requests for a reload.
    void setNeedRefresh(bool needRefresh) override { reloads += needRefresh; }
};

class CityPickerTest : public LocationTest {
protected:
    // The home screen pushes the picker, as its locate button does.
    void open() {
        home = make<RecordingHome>();
        nav = make<UINavigationController>(home);
        showWindow(nav);
        picker = make<SelectCityViewController>();
        picker->setParent(home);
        nav->pushViewController(picker, false);
        runUntilIdle();
    }
    // The table may not exist yet when the wait starts, so the pointer is checked before its
    // hidden state.
    bool listShown() {
        return runUntil([&] { return picker->tableView && !picker->tableView->isHidden(); });
    }
    // True as soon as the locating text is gone, which includes a failure; a caller that needs a
    // city must check the text too.
    bool located() {
        return runUntil([&] { return picker->currentCity != kCityLocatingText; });
    }
    // Lays out first, because the table has a cell to return only for rows it has laid out.
    Ref<CurrentCityTableViewCell> locatedCell() {
        layout();
        return cast<CurrentCityTableViewCell>(picker->tableView->cellForRowAtIndexPath(NSIndexPath(0, 0)));
    }

    Ref<RecordingHome> home;
    Ref<SelectCityViewController> picker;
};

// The second case is the one that tells the orders apart: plain byte order would give B, C, b,
// while ignoring case puts both forms of B before C.
TEST_F(CityPickerTest, LettersAreSortedWithoutRegardToCaseAfterTheHotSection) {
    struct Case {
        const char* cityList;
        std::vector<std::string> sections;
    } cases[] = {
        {R"({"s": [], "B": [], "c": [], "A": []})", {"热门", "A", "B", "c", "s"}},
        {R"({"b": [], "C": [], "B": []})", {"热门", "b", "B", "C"}},
        {R"({})", {"热门"}},
        {R"(null)", {"热门"}},
    };
    for (const auto& c : cases) {
        auto sections = SelectCityViewController::sectionsOfCityList(Json::parse(c.cityList));
        // "b" and "B" sort together; their order between themselves is not fixed.
        ASSERT_EQ(sections.size(), c.sections.size()) << c.cityList;
        for (size_t i = 0; i < sections.size(); ++i) {
            std::string a = sections[i], b = c.sections[i];
            // Both names are folded to upper case so that either order of "b" and "B" passes. The
            // cast to unsigned char is needed because the bytes of "热门" may be negative as char,
            // which toupper does not accept.
            for (auto* s : {&a, &b})
                for (auto& ch : *s) ch = static_cast<char>(std::toupper(static_cast<unsigned char>(ch)));
            EXPECT_EQ(a, b) << c.cityList << " at " << i;
        }
    }
}

TEST_F(CityPickerTest, TheTableShowsLocatedStoredHotAndLetterSections) {
    open();
    ASSERT_TRUE(listShown());
    auto table = picker->tableView;
    EXPECT_EQ(picker->sectionArray, (std::vector<std::string>{"热门", "B", "C", "G", "H", "N", "s", "W", "X"}));
    // The located and stored sections come before the nine entries of sectionArray, so table
    // section n shows entry n - 2: section 4 is "C" and section 3 is "B".
    EXPECT_EQ(table->numberOfSections(), 11);
    EXPECT_EQ(table->numberOfRowsInSection(0), 1);
    EXPECT_EQ(table->numberOfRowsInSection(1), 0);  // nothing stored yet
    EXPECT_EQ(picker->tableView_heightForHeaderInSection(table, 1), 0);
    EXPECT_FALSE(picker->tableView_viewForHeaderInSection(table, 1));
    EXPECT_EQ(table->numberOfRowsInSection(2), 1);
    EXPECT_EQ(table->numberOfRowsInSection(4), 2);  // C: 成都, 重庆
    // One grid line, and two for six hot cities, on the 4.7-inch screen (f = 375 / 320).
    EXPECT_DOUBLE_EQ(*picker->tableView_heightForRowAtIndexPath(table, NSIndexPath(0, 0)), 51 * 375.0 / 320);
    // The heights fit (8 + 43 × lines) × f. Six cities at three per line make two lines, so 8 + 86
    // = 94, or about 110.16 points on this screen.
    EXPECT_DOUBLE_EQ(*picker->tableView_heightForRowAtIndexPath(table, NSIndexPath(0, 2)), 94 * 375.0 / 320);
    EXPECT_EQ(picker->tableView_heightForRowAtIndexPath(table, NSIndexPath(0, 3)), 44);
    auto header = picker->tableView_viewForHeaderInSection(table, 3);
    ASSERT_TRUE(header);
    EXPECT_TRUE(findViewByText(" B", header));
    // The index lists only the hot section and the letters, not the located and stored sections.
    ASSERT_EQ(picker->indexView->items().size(), 9u);

    // With a stored city its row and header appear.
    UserDefaultTool::shareInstance()->setCity(CityModel::initWithCity_id(310100, "2", "上海"));
    // The table asks for its row counts again only on a reload, so the newly stored city needs one
    // to appear.
    table->reloadData();
    EXPECT_EQ(table->numberOfRowsInSection(1), 1);
    EXPECT_EQ(picker->tableView_heightForHeaderInSection(table, 1), 30);
}

TEST_F(CityPickerTest, ASingleHotCityGetsItsRowAndNoneGivesNoRow) {
    for (auto [list, rows] : {std::pair{R"([{"id": 1, "name": "北京", "level": 2}])", 1L}, std::pair{"[]", 0L}}) {
        // The reply is routed before opening because the picker asks for its list when it opens.
        // Each pass opens a new picker, so nothing carries over from the one before.
        server.routeJSON(
            "POST", "/area/getCityListV2",
            std::string(R"({"code": 1, "message": "", "result": {"hotCityList": )") + list + R"(, "cityList": {}}})");
        open();
        ASSERT_TRUE(listShown());
        // With no letters the located, stored and hot sections remain. An empty hot list removes
        // the row but not its section or its index entry.
        EXPECT_EQ(picker->tableView->numberOfSections(), 3);
        EXPECT_EQ(picker->tableView->numberOfRowsInSection(2), rows) << list;
        EXPECT_EQ(picker->indexView->items().size(), 1u);
    }
}

// Buttons scale with the screen width except on the 375x812 screen, which keeps 85 by 35 although
// it is as wide as 375x667. The gap is a quarter of the width left by three buttons, less 9: (320
// - 255) / 4 - 9 = 7.25, and on 375x812 (375 - 255) / 4 - 9 = 21.
TEST_F(CityPickerTest, TheGridFollowsTheScreenClass) {
    struct Case {
        const char* screen;
        CGFloat width, height, gap, oneLine;
    } cases[] = {
        {"320x568@2", 85, 35, 7.25, 51},
        {"375x667@2", 85 * 375.0 / 320, 35 * 375.0 / 320, (375 - 3 * 85 * 375.0 / 320) / 4 - 9, 51 * 375.0 / 320},
        {"414x736@3", 85 * 414.0 / 320, 35 * 414.0 / 320, (414 - 3 * 85 * 414.0 / 320) / 4 - 9, 51 * 414.0 / 320},
        {"375x812@2", 85, 35, (375 - 3 * 85) / 4.0 - 9, 51},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.screen);
        Settings::shared()->set("device.screen", c.screen);
        // The screen object takes up the new setting only through this call, so it must come
        // before the bounds are read.
        UIScreen::mainScreen()->reloadProfile();
        CGFloat screenWidth = UIScreen::mainScreen()->bounds().size.width;
        // Index 4 is the middle button of the second line, so both its x and y contain one button
        // and one gap. On the 320-point screen that is 15 + 85 + 7.25 = 107.25 and 8 + 35 + 7.25 =
        // 50.25.
        CGRect fifth = HotCityTableViewCell::buttonFrame(4, screenWidth);
        EXPECT_NEAR(fifth.size.width, c.width, 1e-9);
        EXPECT_NEAR(fifth.size.height, c.height, 1e-9);
        EXPECT_NEAR(fifth.origin.x, 15 + c.width + c.gap, 1e-9);
        EXPECT_NEAR(fifth.origin.y, 8 + c.height + c.gap, 1e-9);
        EXPECT_NEAR(HotCityTableViewCell::cellHeight(1), c.oneLine, 1e-9);
        // No lines leave only the 8-point part, scaled: oneLine / 51 is the scale factor, so
        // 375x667 gives 9.375.
        EXPECT_NEAR(HotCityTableViewCell::cellHeight(0), 8 * c.oneLine / 51, 1e-9);
    }
}

TEST_F(CityPickerTest, TheLocatedCityIsAskedWithTheStoredFixAndPickingItStoresTogglesAndReturns) {
    open();
    ASSERT_TRUE(listShown());
    ASSERT_TRUE(located());
    EXPECT_EQ(picker->currentCity, "北京");
    // The type records how locating ended: 0 for a city here, and in the tests below 1 for a reply
    // without a city, 2 for a failed request and 3 for a denied permission.
    EXPECT_EQ(picker->cityType, 0);
    auto asked = server.requests("/area/getCurrentCity");
    ASSERT_EQ(asked.size(), 1u);
    // The coordinate is sent as text with six decimals, so 39.9042 becomes "39.904200".
    EXPECT_EQ(asked[0].field("lat"), "39.904200");
    EXPECT_EQ(asked[0].field("lng"), "116.407400");

    auto cell = locatedCell();
    ASSERT_TRUE(cell);
    EXPECT_TRUE(cell->button->isEnabled());
    tap(cell->button);
    auto stored = UserDefaultTool::shareInstance()->getCity();
    ASSERT_TRUE(stored);
    EXPECT_EQ(stored->city_id, 110100);
    // The message is looked for in the home page's view, where it stays on show after the picker
    // has gone.
    EXPECT_TRUE(findViewByText("切换中...", home->view()));
    // The result of the wait is not used; the check after it reports a picker that has not left
    // within two seconds.
    runUntil([&] { return nav->topViewController() == home; }, 2);
    EXPECT_EQ(nav->topViewController(), home);
    EXPECT_EQ(home->reloads, 1);  // marked for a reload at its next appearance
}

TEST_F(CityPickerTest, ARowOfALetterPicksItsCity) {
    open();
    ASSERT_TRUE(listShown());
    // Row 1 of section 4 is the second city under "C", after 成都.
    picker->tableView_didSelectRowAtIndexPath(picker->tableView, NSIndexPath(1, 4));
    auto stored = UserDefaultTool::shareInstance()->getCity();
    ASSERT_TRUE(stored);
    EXPECT_EQ(stored->name, "重庆");
    // Rows of the first three sections do nothing.
    UserDefaultTool::shareInstance()->setCity(nullptr);
    picker->tableView_didSelectRowAtIndexPath(picker->tableView, NSIndexPath(0, 2));
    EXPECT_FALSE(UserDefaultTool::shareInstance()->getCity());
}

TEST_F(CityPickerTest, ALocatedCityReplyWithoutCityOrAFailureOffersARetry) {
    server.routeJSON("POST", "/area/getCurrentCity", R"({"code": 0, "message": "", "result": {}})");
    open();
    ASSERT_TRUE(listShown());
    ASSERT_TRUE(located());
    EXPECT_EQ(picker->currentCity, kCityLocateFailedText);
    EXPECT_EQ(picker->cityType, 1);

    SandboxFault down;
    down.status = 500;
    server.setFault("POST", "/area/getCurrentCity", down);
    // After a failure the located cell's button asks again instead of picking a city.
    tap(locatedCell()->button);
    ASSERT_TRUE(waitForRequests("/area/getCurrentCity", 2));
    // Both failures end with the same text, so the wait is for the type, which tells the failed
    // request from the reply without a city.
    ASSERT_TRUE(runUntil([&] { return picker->cityType == 2; }));
    EXPECT_EQ(locatedCell()->data(), kCityLocateFailedText);
}

TEST_F(CityPickerTest, ADenialEndsClosedAndFailedAndARetryStartsTheOwnFixWhichShowsTheAlert) {
    permission()->status = PlatformAuthorizationDenied;
    // The settings prompt has a second button from system 8, and the press of index 1 below needs
    // it.
    Settings::shared()->set("device.systemVersion", "9.0");
    open();
    ASSERT_TRUE(listShown());
    ASSERT_TRUE(runUntil([&] { return picker->cityType == 3; }));
    // On a denial LocationServer posts the closed and then the failed notification in one call, so
    // this is the state left after both.
    EXPECT_EQ(picker->closedLocation, 2);
    EXPECT_EQ(picker->currentCity, kCityLocateFailedText);
    EXPECT_TRUE(UIAlertView::visibleAlerts().empty());  // the shared service shows no prompt

    tap(locatedCell()->button);
    ASSERT_TRUE(runUntil([] { return !UIAlertView::visibleAlerts().empty(); }));
    auto alert = UIAlertView::visibleAlerts().back();
    EXPECT_EQ(alert->title, "定位服务未开启");
    pressAlertButton(1);
    EXPECT_EQ(UIApplication::sharedApplication()->openedURLs().back(), "app-settings:");
    // Without a fix there is no coordinate to send, so neither the first attempt nor the retry
    // reaches the server.
    EXPECT_TRUE(server.requests("/area/getCurrentCity").empty());
}

TEST_F(CityPickerTest, AFailedListShowsTheReloadPanelWhichAsksAgain) {
    SandboxFault down;
    down.status = 500;
    // Only the first request fails, so the reload gets the normal list.
    down.times = 1;
    server.setFault("POST", "/area/getCityListV2", down);
    open();
    ASSERT_TRUE(runUntil([&] { return findViewOfClass<LoadFailedView>(picker->view()) != nullptr; }));
    EXPECT_TRUE(picker->tableView->isHidden());
    EXPECT_FALSE(picker->tableView->scrollEnabled);
    tap(findViewOfClass<LoadFailedView>(picker->view())->reloadButton());
    ASSERT_TRUE(listShown());
    EXPECT_FALSE(findViewOfClass<LoadFailedView>(picker->view()));
}

TEST_F(CityPickerTest, ThePickerIsDrawnWithWhiteCityButtonsOnItsGreyRows) {
    open();
    ASSERT_TRUE(listShown());
    ASSERT_TRUE(located());
    layout();
    // At scale 1 one point is one pixel, which lets the lambda below use window coordinates
    // directly as row and column of the bitmap.
    auto image = ViewRenderer::renderScreen(1);
    ASSERT_TRUE(image && image->bitmap());
    auto hot = cast<HotCityTableViewCell>(picker->tableView->cellForRowAtIndexPath(NSIndexPath(0, 2)));
    ASSERT_TRUE(hot);
    ASSERT_EQ(hot->buttons().size(), 6u);
    auto pixel = [&](const Ref<UIView>& v, CGPoint p) {
        CGPoint w = v->convertPointToView(p, nullptr);
        const auto& bitmap = *image->bitmap();
        return bitmap.pixels[static_cast<size_t>(w.y) * static_cast<size_t>(bitmap.width) + static_cast<size_t>(w.x)];
    };
    auto button = hot->buttons()[0];
    // The mask drops the top byte and compares the colour alone. The point lies near the corner,
    // away from the centred title.
    EXPECT_EQ(pixel(button, CGPointMake(3, 3)) & 0xFFFFFF, 0xFFFFFFu);
    // Between two buttons the cell's grey 0.93 shows.
    uint32_t gap = pixel(hot, CGPointMake(button->frame().origin.x + button->frame().size.width + 3, 20)) & 0xFF;
    // 0.93 × 255 is about 237. One channel is enough for a grey, and the tolerance of 2 allows for
    // rounding.
    EXPECT_NEAR(static_cast<int>(gap), 237, 2);
    EXPECT_TRUE(findViewByText("北京", hot));
    EXPECT_TRUE(findViewByText("热门城市"));
}

}  // namespace
