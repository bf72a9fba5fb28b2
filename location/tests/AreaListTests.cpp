/*
 * Drives the area list by calling its row selection directly against the test server. Each pick
 * either asks for the next level or, at the maximum level, ends the screen through the callback
 * with the whole path. The table has one section per level reached: a chosen row for each upper
 * level and the open choices in the last section. The tests cover the full path, going back up,
 * and replies that must not advance the list.
 */
#include <gtest/gtest.h>

#include "location/pickers/LocationListController.h"
#include "location/tests/LocationTestSupport.h"
#include "platform/uikit/controllers/UINavigationController.h"

namespace {

class AreaListTest : public LocationTest {
protected:
    void open(long maxLevel) {
        list = make<LocationListController>();
        list->maxLevel = maxLevel;
        // Every callback in these tests must come from a finished pick; one with finished false
        // fails the test at once.
        list->callback = [this](const Json& info, bool finished) {
            EXPECT_TRUE(finished);
            results.push_back(info);
        };
        // The list is presented from a root controller so that its dismissal can be seen
        // afterwards.
        root = make<BaseViewController>();
        showWindow(root);
        auto nav = make<UINavigationController>(list);
        nav->setNavigationBarHidden(true, false);
        root->presentViewController(nav, false);
        runUntilIdle();
    }
    // Level n needs n + 1 loaded lists and at least n + 1 requests, for example two of each for
    // the cities. The request count covers the whole test, so after a second open it is only a
    // lower bound.
    bool levelShown(int index) {
        return runUntil([&] {
            return list->currentLocationListIndex == index && list->hLocationList.size() == static_cast<size_t>(index) + 1 &&
                   server.requests("/area/getList").size() >= static_cast<size_t>(index) + 1;
        });
    }
    std::string rowText(long row, long section) {
        layout();
        auto cell = list->tableView->cellForRowAtIndexPath(NSIndexPath(row, section));
        return cell ? cell->textLabel()->text() : "";
    }
    // Picks in the deepest section, the one with the open choices; going back up needs an explicit
    // section, as the second test does.
    void pick(long row) {
        list->tableView_didSelectRowAtIndexPath(list->tableView, NSIndexPath(row, list->currentLocationListIndex));
    }

    Ref<LocationListController> list;
    std::vector<Json> results;
};

TEST_F(AreaListTest, ProvinceCityAndDistrictEndTheScreenWithTheirPath) {
    open(3);
    EXPECT_EQ(list->tableView->numberOfSections(), 1);
    ASSERT_TRUE(levelShown(0));
    EXPECT_EQ(rowText(0, 0), "北京");
    pick(0);
    ASSERT_TRUE(levelShown(1));
    EXPECT_EQ(list->tableView->numberOfSections(), 2);
    EXPECT_EQ(rowText(0, 0), "北京");
    // Each level is indented by two more spaces: none for a province, two for a city, four for a
    // district.
    EXPECT_EQ(rowText(0, 1), "  北京");
    auto asked = server.requests("/area/getList")[1];
    EXPECT_EQ(asked.field("p_id"), "110000");
    EXPECT_EQ(asked.field("level"), "2");
    pick(0);
    ASSERT_TRUE(levelShown(2));
    EXPECT_EQ(rowText(2, 2), "    朝阳区");
    pick(2);
    ASSERT_EQ(results.size(), 1u);
    EXPECT_EQ(results[0]["name"], "朝阳区");
    EXPECT_EQ(results[0]["id"], 110105);
    EXPECT_EQ(results[0]["level"], 3);
    // The path runs from the province down and includes the picked district itself, hence three
    // entries.
    ASSERT_EQ(results[0]["selectList"].size(), 3u);
    EXPECT_EQ(results[0]["selectList"][0]["id"], 110000);
    advance(1);  // the dismissal's animation
    EXPECT_FALSE(root->presentedViewController());
}

TEST_F(AreaListTest, TheFirstPickEndsItAtLevelOneAndAChosenRowGoesBackUp) {
    open(1);
    ASSERT_TRUE(levelShown(0));
    pick(2);
    ASSERT_EQ(results.size(), 1u);
    EXPECT_EQ(results[0]["name"], "广东省");
    advance(1);  // the dismissal's animation

    results.clear();
    open(3);
    ASSERT_TRUE(levelShown(0));
    pick(2);
    ASSERT_TRUE(levelShown(1));
    pick(1);
    ASSERT_TRUE(levelShown(2));
    // The chosen province row brings back the provinces in one tap.
    list->tableView_didSelectRowAtIndexPath(list->tableView, NSIndexPath(0, 0));
    // Going back drops the choice as well as the lower levels, so section 0 holds all three
    // provinces again instead of the one chosen row.
    EXPECT_EQ(list->currentLocationListIndex, 0);
    EXPECT_TRUE(list->selectedLocationList.empty());
    EXPECT_EQ(list->tableView->numberOfSections(), 1);
    EXPECT_EQ(list->tableView->numberOfRowsInSection(0), 3);
}

TEST_F(AreaListTest, ALevelAndItsChoiceAdvanceOnlyOnAGoodReply) {
    open(3);
    ASSERT_TRUE(levelShown(0));
    // 上海 has a city; the city has no districts here: the city level stays on show.
    pick(1);
    ASSERT_TRUE(levelShown(1));
    pick(0);
    ASSERT_TRUE(waitForRequests("/area/getList", 3));
    // The condition never holds, so this just runs the loop for 0.3 seconds and gives a wrong
    // advance time to show.
    runUntil([] { return false; }, 0.3);
    EXPECT_EQ(list->currentLocationListIndex, 1);
    // Only 上海 is in the path: the city tapped is not added until its districts have arrived.
    EXPECT_EQ(list->selectedLocationList.size(), 1u);
    EXPECT_TRUE(findViewByText(kAreaListEmptyToast));
    EXPECT_EQ(rowText(0, 1), "  上海");

    server.routeJSON("POST", "/area/getList", R"({"code": 0, "message": "地区服务维护中", "result": {}})");
    pick(0);
    ASSERT_TRUE(waitForRequests("/area/getList", 4));
    ASSERT_TRUE(runUntil([&] { return findViewByText("地区服务维护中") != nullptr; }));
    EXPECT_EQ(list->currentLocationListIndex, 1);
    // Taps still act on the rows shown: picking the same city asks again.
    pick(0);
    // The fifth request shows that a failed reply leaves the list open to taps; the four before it
    // were the provinces, the cities and two failed district requests.
    ASSERT_TRUE(waitForRequests("/area/getList", 5));
    EXPECT_TRUE(results.empty());
}

}  // namespace
