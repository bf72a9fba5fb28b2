// The nearby filters' screens and cells, driven by taps: crowd, lesson way, teaching times,
// sex and teaching range (against the sandbox's districts and subway lines).
#include <gtest/gtest.h>

#include "app/Base/UserDefaultTool.h"
#include "location/nearby/filters/FilterCrowdTableViewCell.h"
#include "location/nearby/filters/FilterMethodTimerTableViewCell.h"
#include "location/nearby/filters/FilterRangeTableViewCell.h"
#include "location/nearby/filters/FilterSTableViewCell.h"
#include "location/nearby/filters/FilterSexTableViewCell.h"
#include "location/nearby/filters/LbsFilters.h"
#include "location/nearby/filters/TeacherCrowdFilterViewController.h"
#include "location/nearby/filters/TeacherSexFilterViewController.h"
#include "location/nearby/filters/TeacherTeachMethodViewController.h"
#include "location/nearby/filters/TeacherTeachRangeViewController.h"
#include "location/nearby/filters/TeacherTeachTimesViewController.h"
#include "location/tests/LocationTestSupport.h"
#include "ui/base/hud/CustomProgressHUD.h"
#include "platform/foundation/coding/Json.h"
#include "platform/uikit/controllers/UINavigationController.h"
#include "ui/base/screens/BaseViewController.h"

namespace {

// Hosts one filter screen at a time above a plain root. The filters object plays the part of the
// caller's model: tests preset its elements, hand one to the screen, then read back what
// confirming wrote.
class LbsFilterScreensTest : public LocationTest {
protected:
    // Pushes the screen over a plain root and lets its 0.1 s set-up run.
    template <class Screen> Ref<Screen> push(const Ref<Screen>& screen) {
        // The root is kept in a field because popped() recognises a closed screen by the root
        // being on top again.
        root = make<BaseViewController>();
        nav = make<UINavigationController>(root);
        showWindow(nav);
        runUntilIdle();
        nav->pushViewController(screen, false);
        runUntilIdle();
        advance(0.1);
        runUntilIdle();
        // Rows are fetched as cells right after the push, and a table has cells only for rows it
        // has laid out.
        layout();
        return screen;
    }
    // Selected rows come back in an order that may depend on the taps, so they are sorted by
    // section and then row. Expected lists must be written in that order too.
    static std::vector<std::pair<long, long>> ticked(const Ref<UITableView>& table) {
        std::vector<std::pair<long, long>> out;
        for (auto& p : table->indexPathsForSelectedRows()) out.emplace_back(p.section, p.row);
        std::sort(out.begin(), out.end());
        return out;
    }
    // The row has to be on screen, since the tap goes to its cell. After rows are inserted or
    // removed, call layout() first.
    void tapRow(const Ref<UITableView>& table, long row, long section = 0) {
        tap(table->cellForRowAtIndexPath(NSIndexPath::indexPathForRow(row, section)));
    }
    bool popped() {
        // Leaves a full second for the pop and its animation before looking at the stack.
        advance(1);
        runUntilIdle();
        return nav->topViewController() == root;
    }
    Ref<FilterItem> element(size_t index) { return filters->filterItems.at(index); }
    // The teacher element is a group, not a plain item. Member 0 holds the sex and member 1 the
    // teacher type; at() throws on any other index that is out of range.
    Ref<FilterItem> crowdMember(size_t index) {
        return cast<FilterItemGroup>(filters->filterItems[LbsFilters::kTeacher])->items.at(index);
    }

    Ref<LbsFilters> filters = make<LbsFilters>();
};

TEST(FilterCrowdDisplay, TheGroupsTextCombinesSexAndIdentity) {
    // An empty text means no limit, sex "1" is male and "0" female. The identity wording depends
    // on the sex: type "3" alone gives the long text with examples, while "1" with "3" gives the
    // short 其他男老师.
    struct Case {
        const char *sex, *type, *text;
    } cases[] = {
        {"", "", "不限"},          {"1", "", "男老师"},      {"0", "", "女老师"},
        {"", "2", "在校学生"},     {"0", "2", "在校女学生"}, {"1", "3", "其他男老师"},
        {"0", "99", "机构女老师"}, {"1", "1", "独立男老师"}, {"", "3", "其他(白领、技能达人等)"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(TeacherCrowdFilterViewController::displayNameFor(c.sex, c.type), c.text) << c.sex << "/" << c.type;
}

TEST_F(LbsFilterScreensTest, CrowdShowsTheCurrentChoiceKeepsOnePerSectionAndWritesTheGroup) {
    // Rows are not numbered like the values. Sex "1" sits in row 2 and type "99" in row 2 of
    // section 1, while sex "0" is row 1 and type "2" is row 3.
    crowdMember(0)->setValue("1");
    crowdMember(1)->setValue("99");
    auto screen = make<TeacherCrowdFilterViewController>();
    screen->setFilterItem(element(LbsFilters::kTeacher));
    push(screen);
    EXPECT_EQ(screen->titleLabel->text(), "老师人群");
    EXPECT_EQ(ticked(screen->tableView), (std::vector<std::pair<long, long>>{{0, 2}, {1, 2}}));

    tapRow(screen->tableView, 2, 0);  // the chosen row takes no touch
    EXPECT_EQ(ticked(screen->tableView), (std::vector<std::pair<long, long>>{{0, 2}, {1, 2}}));
    tapRow(screen->tableView, 1, 0);  // 女老师
    tapRow(screen->tableView, 3, 1);  // 在校学生
    // A tap replaces the tick in its own section and leaves the other section as it was.
    EXPECT_EQ(ticked(screen->tableView), (std::vector<std::pair<long, long>>{{0, 1}, {1, 3}}));
    auto chosen = cast<FilterCrowdTableViewCell>(screen->tableView->cellForRowAtIndexPath(NSIndexPath::indexPathForRow(1, 0)));
    // Switching touches off on the chosen row is what keeps a section from losing its tick, as a
    // second tap cannot deselect it.
    EXPECT_FALSE(chosen->userInteractionEnabled);
    EXPECT_EQ(chosen->tickImageView->image()->name(), "btn_deepblue_fine_tick");

    screen->sureBtnAction(nullptr);
    EXPECT_TRUE(popped());
    // The group's members are written as two flat fields; the group's own key does not appear. The
    // display text belongs to the group and combines both choices.
    EXPECT_EQ(filters->toDictinary(), (Json{{"sex", "0"}, {"teacher_type", "2"}}));
    EXPECT_EQ(element(LbsFilters::kTeacher)->displayValue, "在校女学生");
}

TEST_F(LbsFilterScreensTest, CrowdWithNothingSetTicksNoLimitTwiceAndConfirmsNoLimit) {
    auto screen = make<TeacherCrowdFilterViewController>();
    screen->setFilterItem(element(LbsFilters::kTeacher));
    push(screen);
    // Two empty members select row 0 in both sections, so the screen never opens without a tick.
    EXPECT_EQ(ticked(screen->tableView), (std::vector<std::pair<long, long>>{{0, 0}, {1, 0}}));
    ASSERT_TRUE(tapText("确定"));
    EXPECT_TRUE(popped());
    // Confirming the two no-limit rows must leave the filters at their default, although the group
    // does receive a display text.
    EXPECT_TRUE(filters->isDefaultValue());
    EXPECT_EQ(element(LbsFilters::kTeacher)->displayValue, "不限");
}

TEST_F(LbsFilterScreensTest, LessonWaysAndDaysTickTheirValueAndWriteKeysAndNames) {
    // Row 0 is 全部 and excludes the other rows. For the ways, keys differ from row numbers: "8,2"
    // ticks rows 1 and 3, and "4" ticks row 2. For the days, key and row agree, so "1,3" ticks
    // rows 1 and 3.
    struct Case {
        const char* name;
        size_t index;
        const char* start;
        // Rows tapped in this order before confirming; an empty list confirms the preset choice as
        // it is.
        std::vector<long> taps;
        std::vector<std::pair<long, long>> tickedBefore, tickedAfter;
        // No value means that the element ends up unset. Three routes lead there: ticking all four
        // ways, choosing 全部, and unticking the last day. The first keeps its four ticks on screen
        // even so.
        std::optional<std::string> value, display;
    } cases[] = {
        {"ways confirmed untouched",
         LbsFilters::kApproach,
         "8,2",
         {},
         {{0, 1}, {0, 3}},
         {{0, 1}, {0, 3}},
         "8,2",
         "老师上门/在线授课"},
        {"all four ways are no limit",
         LbsFilters::kApproach,
         "",
         {1, 2, 3, 4},
         {{0, 0}},
         {{0, 1}, {0, 2}, {0, 3}, {0, 4}},
         std::nullopt,
         std::nullopt},
        {"全部 clears the ways", LbsFilters::kApproach, "4", {0}, {{0, 2}}, {{0, 0}}, std::nullopt, std::nullopt},
        {"days confirmed untouched", LbsFilters::kDate, "1,3", {}, {{0, 1}, {0, 3}}, {{0, 1}, {0, 3}}, "1,3", "周一/周三"},
        {"the only day unticked", LbsFilters::kDate, "2", {2}, {{0, 2}}, {}, std::nullopt, std::nullopt},
        {"a day added", LbsFilters::kDate, "", {6}, {{0, 0}}, {{0, 6}}, "6", "周六"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // A new model for each case keeps an earlier choice from showing up as a tick in the next
        // one.
        filters = make<LbsFilters>();
        element(c.index)->setValue(c.start);
        Ref<TeacherMultiChoiceFilterViewController> screen;
        // Both screens share a base class, so the steps below serve ways and days alike.
        if (c.index == LbsFilters::kApproach) screen = make<TeacherTeachMethodViewController>();
        else screen = make<TeacherTeachTimesViewController>();
        screen->setFilterItem(element(c.index));
        push(screen);
        EXPECT_EQ(ticked(screen->tableView), c.tickedBefore);
        for (long row : c.taps) tapRow(screen->tableView, row);
        EXPECT_EQ(ticked(screen->tableView), c.tickedAfter);
        ASSERT_TRUE(tapText("确定"));
        EXPECT_TRUE(popped());
        // text() is optional, so this comparison tells an unset element from one holding an empty
        // text.
        EXPECT_EQ(element(c.index)->value().text(), c.value);
        EXPECT_EQ(element(c.index)->displayValue, c.display);
    }
}

TEST_F(LbsFilterScreensTest, SexShowsTheDictionarysValueAndWritesTheChoiceAtOnce) {
    // The dictionary is shared with the screen, which writes into this same object. The test can
    // therefore read the result through its own pointer after the screen has gone.
    auto dic = std::make_shared<Json>(Json{{"sex", "0"}});
    auto screen = make<TeacherSexFilterViewController>();
    screen->setFilterDic(dic);
    push(screen);
    EXPECT_EQ(ticked(screen->tableView), (std::vector<std::pair<long, long>>{{0, 1}}));
    auto chosen = cast<FilterSexTableViewCell>(screen->tableView->cellForRowAtIndexPath(NSIndexPath::indexPathForRow(1, 0)));
    EXPECT_TRUE(chosen->userInteractionEnabled);  // a chosen sex row still takes touches
    tapRow(screen->tableView, 0);
    // There is no confirm step here: the tap both writes the choice and closes the screen.
    EXPECT_TRUE(popped());
    // Choosing no limit stores an empty text under the key and does not remove the key.
    EXPECT_EQ(*dic, (Json{{"sex", ""}}));
}

TEST_F(LbsFilterScreensTest, RangeListsDistrictsFoldsSubwayLinesAndWritesTheAreaId) {
    // The stored city's id becomes p_id in the area request, so it must be in place before the
    // push loads the screen.
    UserDefaultTool::shareInstance()->setCity(CityModel::initWithDic(Json{{"id", 110100}, {"name", "北京"}}));
    auto item = FilterItem::itemWithName("授课范围", "area", std::nullopt);
    auto screen = make<TeacherTeachRangeViewController>();
    screen->setFilterItem(item);
    push(screen);
    ASSERT_TRUE(waitForRequests("/area/getList"));
    EXPECT_EQ(server.requests("/area/getList")[0].field("p_id"), "110100");
    EXPECT_EQ(server.requests("/area/getList")[0].field("level"), "3");
    ASSERT_TRUE(runUntil([&] { return screen->tableView->numberOfRowsInSection(0) == 8; }));  // 全部, 地铁沿线, 6 districts
    layout();
    // Looks the cell up anew on each call, because folding and unfolding move the districts to
    // other rows.
    auto row = [&](long r) {
        return cast<FilterRangeTableViewCell>(screen->tableView->cellForRowAtIndexPath(NSIndexPath::indexPathForRow(r, 0)));
    };
    EXPECT_EQ(row(1)->titleLabel->text(), "地铁沿线");
    // The subway row is a heading that folds, so it shows an arrow where a selectable row would
    // have its tick.
    EXPECT_FALSE(row(1)->arrawImageView->isHidden());
    EXPECT_TRUE(row(1)->tickImageView->isHidden());

    tapRow(screen->tableView, 1);
    // Four lines are inserted below the heading, making 8 rows into 12. They take rows 2 to 5 and
    // push the first district from row 2 to row 6.
    EXPECT_EQ(screen->tableView->numberOfRowsInSection(0), 12);
    layout();
    EXPECT_EQ(row(2)->titleLabel->text(), "地铁1号线");
    // Lines are indented to 30 and districts start at 10, which marks the lines as children of the
    // heading.
    EXPECT_EQ(row(2)->titleLabel->frame().origin.x, 30);
    EXPECT_EQ(row(6)->titleLabel->text(), "东城区");
    EXPECT_EQ(row(6)->titleLabel->frame().origin.x, 10);
    tapRow(screen->tableView, 1);
    EXPECT_EQ(screen->tableView->numberOfRowsInSection(0), 8);
    // Tapping the heading twice has only unfolded and folded the list; it is not a choice and must
    // not close the screen.
    EXPECT_EQ(nav->topViewController(), screen);

    layout();
    // Row 4 is this district only while the lines are folded. Unfolded, the same row would be the
    // third subway line.
    tapRow(screen->tableView, 4);  // 朝阳区
    EXPECT_TRUE(popped());
    // The element stores the area's id as text for the request and keeps the district's name for
    // display.
    EXPECT_EQ(item->value().text(), "110105");
    EXPECT_EQ(item->displayValue, "朝阳区");
}

TEST_F(LbsFilterScreensTest, RangeOfACityWithoutSubwayAndAFailedReply) {
    // A null reply keeps the sandbox's own data. Without subway lines the heading is left out, so
    // districts begin at row 1; after a failed reply 全部 is the one row left.
    struct Case {
        const char* name;
        int64_t city;
        const char* reply;
        long rows;
    } cases[] = {
        {"no subway lines", 440300, nullptr, 3},  // 全部, 南山区, 福田区
        {"code other than 1", 110100, R"({"code": 0, "message": "维护中", "result": {}})", 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        if (c.reply) server.routeJSON("POST", "/area/getList", c.reply);
        UserDefaultTool::shareInstance()->setCity(CityModel::initWithDic(Json{{"id", c.city}, {"name", "城市"}}));
        auto screen = make<TeacherTeachRangeViewController>();
        screen->setFilterItem(FilterItem::itemWithName("授课范围", "area", std::nullopt));
        // The request log carries over from the previous case, so the wait below is for one more
        // request than before the push.
        const size_t before = server.requests("/area/getList").size();
        push(screen);
        ASSERT_TRUE(waitForRequests("/area/getList", before + 1));
        // The progress display disappearing shows that the reply has been handled. Row count
        // cannot show it, since a count of 1 could also be the state before the reply.
        ASSERT_TRUE(runUntil([&] { return CustomProgressHUD::allHUDsForView(screen->view()).empty(); }));
        runUntilIdle();
        EXPECT_EQ(screen->tableView->numberOfRowsInSection(0), c.rows);
        layout();
        auto second = screen->tableView->cellForRowAtIndexPath(NSIndexPath::indexPathForRow(1, 0));
        // In the failed case there is no row 1 and no cell to check. The caption check is for the
        // city without subway lines.
        if (second) {
            EXPECT_EQ(cast<FilterRangeTableViewCell>(second)->titleLabel->text(), "南山区");
        }
    }
}

TEST_F(LbsFilterScreensTest, CellsCardStylesCaptionsAndAccessories) {
    auto s = make<FilterSTableViewCell>(UITableViewCellStyleDefault, std::string("FilterSTableViewCell"));
    auto way = FilterItem::itemWithName("上课方式", "approach", std::string("全部"));
    s->setFilterItem(way);
    // The caption is the name, a colon and the chosen text. Until a display value is set, the
    // default text takes its place.
    EXPECT_EQ(s->titleLabel->text(), "上课方式:全部");
    way->displayValue = "老师上门/在线授课";
    s->setFilterItem(way);
    EXPECT_EQ(s->titleLabel->text(), "上课方式:老师上门/在线授课");

    const CGFloat w = FilterOptionCell::screenWidth();
    s->setCellStyle(2);
    // Style 2 draws a card 52 high with its separator line visible; style 3 is 4 shorter and hides
    // the line. Both start 4 above the cell and leave 10 at either side.
    EXPECT_EQ(s->backGroundImageView->frame(), CGRectMake(10, -4, w - 20, 52));
    EXPECT_FALSE(s->lineImageView->isHidden());
    s->setCellStyle(3);
    EXPECT_EQ(s->backGroundImageView->frame(), CGRectMake(10, -4, w - 20, 48));
    EXPECT_TRUE(s->lineImageView->isHidden());
    s->setCellStyle(4);  // unknown: the card stays
    EXPECT_EQ(s->backGroundImageView->frame(), CGRectMake(10, -4, w - 20, 48));

    auto crowd = make<FilterCrowdTableViewCell>(UITableViewCellStyleDefault, std::string("FilterSexTableViewCell"));
    crowd->setData(Json{{"name", "女老师"}, {"key", "0"}});
    crowd->setData(Json());
    EXPECT_EQ(crowd->titleLabel->text(), "女老师");  // null keeps the caption
    crowd->setCellStyle(3);
    EXPECT_TRUE(crowd->lineImageView->isHidden());

    auto way2 = make<FilterMethodTimerTableViewCell>(UITableViewCellStyleDefault, std::string("FilterMethodTimerTableViewCell"));
    // With type 2 the selected image is a checkbox, unlike the plain tick of the crowd cell.
    way2->type = 2;
    way2->setData(Json{{"name", "全部"}, {"key", ""}});
    EXPECT_TRUE(way2->tickImageView->isHidden());
    way2->setSelected(true, false);
    EXPECT_TRUE(way2->titleLabel->textColor->isEqual(FilterOptionCell::selectedCaptionColor()));
    EXPECT_EQ(way2->tickImageView->image()->name(), "btn_checkbox_select");
}

}  // namespace
