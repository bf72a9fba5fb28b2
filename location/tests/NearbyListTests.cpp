/*
 * Exercises the nearby-teachers screen: its list, its flip to the map, and the filter bar whose
 * panel narrows the search. The fixture fills a NearTeacherViewController with centre, radius and
 * subject and makes the screen from it. Taps and direct calls then lead to requests on one route,
 * which by default answers with whatever reply holds at that moment. Since the request log only
 * grows, tests note its size before an action and wait for it to pass that size.
 */
#include <gtest/gtest.h>

#include "location/nearby/filters/FilterSTableViewCell.h"
#include "location/nearby/filters/FilterTTableViewCell.h"
#include "location/service/LBSScreenClass.h"
#include "location/nearby/filters/TeacherTeachMethodViewController.h"
#include "location/nearby/LbsViewController.h"
#include "location/LocationScreens.h"
#include "location/tests/LocationTestSupport.h"
#include "platform/foundation/coding/Json.h"
#include "platform/uikit/controllers/UINavigationController.h"
#include "teacher/cells/TeacherTableViewCell.h"
#include "ui/base/hud/LoadFailedView.h"
#include "ui/base/hud/NoRecordView.h"
#include "ui/base/testing/RecordingScreenMaker.h"
#include "ui/base/ScreenKeys.h"

namespace {

// Builds a successful page whose teachers are numbered from T100, so teachers(3) holds T100 to
// T102. The page claims that more follow and gives 2 as the next cursor, whatever the count.
std::string teachers(int count, const std::string& detailUrl = "") {
    Json list = Json::array();
    for (int i = 0; i < count; ++i)
        list.push_back(
            {{"number", "T" + std::to_string(100 + i)}, {"name", "李老师"}, {"show_subject", "数学"}, {"detail_url", detailUrl}});
    return Json{{"code", 1}, {"message", ""}, {"result", {{"teacher_list", list}, {"has_more", true}, {"next_cursor", 2}}}}
        .dump();
}

class NearbyListTest : public LocationTest {
protected:
    void SetUp() override {
        LocationTest::SetUp();
        registerLocationScreens();
        // The handler reads reply anew for each request, so a test changes the next answer by
        // assigning the member, with no new route.
        server.route("POST", "/lbs/aroundTeacher", [this](const SandboxRequest&) { return SandboxReply::json(reply); });
    }
    void open(int64_t subjectId = 101) {
        entry = make<NearTeacherViewController>();
        entry->coordinate = {39.9087, 116.4605};
        entry->radius = 3;
        // Centre, radius and subject are set before the screen is made, since it is given nothing
        // but this entry and a number. The first request shows the last two again as radius 3 and
        // course 101.
        entry->subject = SubjectModel::initWithDic(Json{{"id", subjectId}, {"name", "数学"}});
        nav = make<UINavigationController>(entry);
        showWindow(nav);
        runUntilIdle();
        screen = cast<LbsViewController>(kLbsViewController.make(Weak<NearTeacherViewController>(entry), 0L));
        ASSERT_TRUE(screen);
        screen->view();
        // Loaded, not yet shown: a flip now is ignored.
        screen->flipButtonPressed();
        // Category 0 is the list and 1 the map. The outcome is kept in a flag because the screen
        // is pushed before a test can look.
        ignoredBeforeShown = screen->viewCategory() == 0;
        nav->pushViewController(screen, false);
    }
    bool ignoredBeforeShown = false;
    Ref<UITableViewCell> panelRow(long row) {
        layout();
        return screen->filterView->tableView->cellForRowAtIndexPath(NSIndexPath::indexPathForRow(row, 0));
    }
    // A finger on a panel row: on the card of a tick row, which flips it as it lands.
    void tapPanelRow(long row) {
        auto cell = panelRow(row);
        if (auto tick = cast<FilterTTableViewCell>(cell)) tap(tick->backGroundImageView);
        else tap(cell);
    }
    // The list requests seen so far.
    std::vector<SandboxRequest> listRequests() {
        std::vector<SandboxRequest> out;
        // List and map ask on the same path and is_map tells them apart; map requests must not
        // count when a test waits for the list after a flip.
        for (auto& r : server.requests("/lbs/aroundTeacher"))
            if (r.field("is_map") == "0") out.push_back(r);
        return out;
    }
    // The array and the table must agree, so the wait does not end between storing a page and
    // showing it. A wait for 0 proves something only after rows have been there.
    bool listed(size_t rows) {
        return runUntil([&] {
            return screen->listVC->listArray.size() == rows &&
                   screen->listVC->tableView->numberOfRowsInSection(0) == static_cast<long>(rows);
        });
    }

    std::string reply = teachers(3);
    Ref<NearTeacherViewController> entry;
    Ref<LbsViewController> screen;
};

TEST(NearbyListRows, RowHeightFollowsTheScreenClass) {
    struct Case {
        CGFloat scale, height, expected;
    };
    // At scale 3 the height is 155 for both screen heights; at scale 2 it is 140 for 667 and 125
    // for 568.
    for (auto c : {Case{2, 667, 140}, Case{2, 568, 125}, Case{3, 736, 155}, Case{3, 667, 155}, Case{1, 480, 125}})
        EXPECT_EQ(LBSScreenClass::teacherRowHeight(LBSScreenClass::kindFor(c.scale, c.height)), c.expected)
            << c.scale << " " << c.height;
}

TEST(NearbyFilterPanel, ListHeightFitsWholeRowsAndStopsAtSixRowsWithHeaderAndFooter) {
    EXPECT_EQ(LbsFilterView::panelHeight(667, 111), 336);  // room for more than six rows
    // 300 - 111 leaves 189; without the fixed 28 that is 161, room for 3 whole rows of 44, so 160
    // in all. On the tall screen above, the height ends at 336, six rows plus 72, so more than the
    // 28 is added there.
    EXPECT_EQ(LbsFilterView::panelHeight(300, 111), 3 * 44 + 28);
    EXPECT_EQ(LbsFilterView::panelHeight(111 + 28 + 43, 111), 28);  // no whole row
}

TEST_F(NearbyListTest, FirstPageCarriesTheSearchStateAndNoFilterField) {
    open();
    ASSERT_TRUE(listed(3));
    auto sent = listRequests();
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].field("next_cursor"), "1");
    EXPECT_EQ(sent[0].field("course"), "101");
    EXPECT_EQ(sent[0].field("radius"), "3");
    // The starting entries are empty, and "dsex" is not a field the list sends.
    for (const char* absent : {"sex", "dsex", "date", "approach", "video", "has_class", "teacher_type"})
        EXPECT_TRUE(sent[0].field(absent).empty()) << absent;
    EXPECT_EQ(screen->titleLabel->text(), "数学");
    // The button names the side a flip leads to, so it reads 地图 while the list is showing.
    EXPECT_EQ(screen->flipButton->title, "地图");
    EXPECT_EQ(screen->filterView->subjectButton()->secondLabel->text(), "数学");
    EXPECT_EQ(screen->listVC->cursor(), 2);
    EXPECT_TRUE(screen->listVC->tableView->canEnableLoadMore());
}

TEST_F(NearbyListTest, ASubjectOfIdZeroSendsNoCourse) {
    open(0);
    ASSERT_TRUE(listed(3));
    EXPECT_TRUE(listRequests().at(0).field("course").empty());
}

TEST_F(NearbyListTest, FlipIsIgnoredBeforeAppearingDuringAFlipAndWithThePanelOpen) {
    open();
    EXPECT_TRUE(ignoredBeforeShown);
    ASSERT_TRUE(listed(3));
    ASSERT_FALSE(screen->transiting);

    screen->flipButtonPressed();
    // The category and the button's title change at the press, but transiting stays set until the
    // animation ends. Without that guard the second press would turn the category back to 0
    // halfway.
    EXPECT_TRUE(screen->transiting);
    EXPECT_EQ(screen->viewCategory(), 1u);
    EXPECT_EQ(screen->flipButton->title, "列表");
    screen->flipButtonPressed();  // during the flip
    EXPECT_EQ(screen->viewCategory(), 1u);
    // The clock has to pass the flip's full duration, and the pending work has to run, before
    // transiting clears and the map counts as the current controller.
    advance(LbsViewController::kFlipDuration);
    runUntilIdle();
    EXPECT_FALSE(screen->transiting);
    EXPECT_EQ(screen->currentViewController(), screen->mapVC);

    screen->filterView->showFilterList();
    screen->flipButtonPressed();  // the panel is open
    EXPECT_EQ(screen->viewCategory(), 1u);
    // The panel must be closed first, or the flip back would be ignored as well.
    screen->filterView->hideFilterList(true);

    const size_t before = listRequests().size();
    screen->flipButtonPressed();
    advance(LbsViewController::kFlipDuration);
    runUntilIdle();
    EXPECT_EQ(screen->currentViewController(), screen->listVC);
    EXPECT_EQ(screen->flipButton->title, "地图");
    // Back on the list: the first page again.
    ASSERT_TRUE(runUntil([&] { return listRequests().size() > before; }));
    EXPECT_EQ(listRequests().back().field("next_cursor"), "1");
}

TEST_F(NearbyListTest, ConfirmedFiltersReachTheRequestAndTheCaption) {
    open();
    ASSERT_TRUE(listed(3));
    auto bar = screen->filterView;
    EXPECT_EQ(bar->filterButton()->secondLabel->text(), "不限");
    bar->showFilterList();
    EXPECT_TRUE(bar->isShow);
    tapPanelRow(LbsFilters::kVideo);
    // The caption follows the tick at once, before anything is confirmed; the request that carries
    // video comes after sureBtnAction.
    EXPECT_EQ(bar->filterButton()->secondLabel->text(), "条件");
    const size_t before = listRequests().size();
    bar->sureBtnAction(nullptr);
    EXPECT_FALSE(bar->isShow);
    ASSERT_TRUE(runUntil([&] { return listRequests().size() > before; }));
    EXPECT_EQ(listRequests().back().field("video"), "1");
    EXPECT_EQ(listRequests().back().field("next_cursor"), "1");

    // A new subject empties the filters and resets the bar.
    screen->didSelectSubject(SubjectModel::initWithDic(Json{{"id", 205}, {"name", "英语"}}));
    // Waiting for course 205 rather than for a higher count makes sure the checks below read the
    // new subject's request.
    ASSERT_TRUE(runUntil([&] { return listRequests().back().field("course") == "205"; }));
    EXPECT_TRUE(listRequests().back().field("video").empty());
    EXPECT_EQ(screen->titleLabel->text(), "英语");
    EXPECT_EQ(bar->subjectButton()->secondLabel->text(), "英语");
    EXPECT_EQ(bar->filterButton()->secondLabel->text(), "不限");
}

TEST_F(NearbyListTest, AnErrorReplyEmptiesTheListShowsTheMessageAndLocksScrolling) {
    open();
    ASSERT_TRUE(listed(3));
    reply = R"({"code":2001,"message":"无数据","result":{}})";
    screen->listVC->reloadData();
    ASSERT_TRUE(listed(0));
    auto records = NoRecordView::allHUDsForView(screen->listVC->tableView);
    ASSERT_EQ(records.size(), 1u);
    EXPECT_NE(findViewByText(LbsListViewController::kNoTeacherMessage, records[0]), nullptr);
    EXPECT_FALSE(screen->listVC->tableView->scrollEnabled);
}

TEST_F(NearbyListTest, ANetworkFailureKeepsTheRowsAndOffersAReload) {
    open();
    ASSERT_TRUE(listed(3));
    // This route takes the place of the fixture's, so reply has no effect from here on. Unlike an
    // error code in a proper reply, a failed exchange leaves the three rows in place.
    server.route("POST", "/lbs/aroundTeacher", [](const SandboxRequest&) { return SandboxReply::json("oops", 500); });
    screen->listVC->requestServer();
    ASSERT_TRUE(runUntil([&] { return !LoadFailedView::allHUDsForView(screen->listVC->view()).empty(); }));
    EXPECT_EQ(screen->listVC->listArray.size(), 3u);
}

TEST_F(NearbyListTest, ARowOpensTheTeacherPageByNumber) {
    RecordingScreenMaker page(kTeacherDetailsAViewController);
    open();
    ASSERT_TRUE(listed(3));
    layout();
    auto table = screen->listVC->tableView;
    screen->listVC->tableView_didSelectRowAtIndexPath(table, NSIndexPath::indexPathForRow(1, 0));
    ASSERT_EQ(page.calls().size(), 1u);
    // Row 1 is the second teacher, and teachers() numbers from T100.
    EXPECT_EQ(std::get<0>(page.calls()[0]), "T101");
}

TEST_F(NearbyListTest, ThePanelsRowsTickResetAndOpenTheFilterScreensAndConfirmSendsTheirChoices) {
    open();
    ASSERT_TRUE(listed(3));
    auto bar = screen->filterView;
    tap(bar->filterButton());
    ASSERT_TRUE(bar->isShow);
    EXPECT_EQ(bar->tableView->superview(), bar->filtContentView);
    EXPECT_EQ(bar->tableView->frame().size.height,
              LbsFilterView::panelHeight(screen->view()->bounds().size.height, CGRectGetMaxY(bar->frame())));
    // The panel opens with no row selected. The no-limit row becomes selected only after a short
    // delay, so the clock is moved by 0.1 before looking again.
    EXPECT_FALSE(bar->tableView->indexPathForSelectedRow());
    advance(0.1);
    runUntilIdle();
    EXPECT_EQ(bar->tableView->indexPathForSelectedRow(), NSIndexPath::indexPathForRow(LbsFilters::kNoLimit, 0));

    // A tick row flips its item as the finger lands and is then the selected row.
    tapPanelRow(LbsFilters::kVideo);
    auto video = cast<FilterTTableViewCell>(panelRow(LbsFilters::kVideo));
    EXPECT_EQ(bar->filters->filterItems[LbsFilters::kVideo]->value().text(), "1");
    EXPECT_EQ(video->tickImageView->image()->name(), "btn_checkbox_select");
    EXPECT_EQ(bar->tableView->indexPathForSelectedRow(), NSIndexPath::indexPathForRow(LbsFilters::kVideo, 0));
    EXPECT_EQ(bar->filterButton()->secondLabel->text(), "条件");
    tapPanelRow(LbsFilters::kNoLimit);
    EXPECT_TRUE(bar->filters->isDefaultValue());
    EXPECT_EQ(cast<FilterTTableViewCell>(panelRow(LbsFilters::kVideo))->tickImageView->image()->name(), "btn_checkbox_unchecked");
    EXPECT_EQ(bar->filterButton()->secondLabel->text(), "不限");

    // The lesson-way row opens its screen over the open panel; its choice shows on the way back.
    tapPanelRow(LbsFilters::kApproach);
    advance(1);
    runUntilIdle();
    auto ways = cast<TeacherTeachMethodViewController>(nav->topViewController());
    ASSERT_TRUE(ways);
    // The screen works on the very item the panel holds, so a choice made there needs no copying
    // back.
    EXPECT_EQ(ways->filterItem, bar->filters->filterItems[LbsFilters::kApproach]);
    advance(0.1);
    layout();
    ASSERT_TRUE(tapText("老师上门"));
    ASSERT_TRUE(tapText("在线授课"));
    ASSERT_TRUE(tapText("确定"));
    advance(1);
    runUntilIdle();
    ASSERT_EQ(nav->topViewController(), screen);
    EXPECT_TRUE(bar->isShow);
    // The panel shows the choices by name, joined with a slash; the request further down carries
    // them as codes joined with a comma, 8,2.
    EXPECT_EQ(cast<FilterSTableViewCell>(panelRow(LbsFilters::kApproach))->titleLabel->text(), "上课方式:老师上门/在线授课");

    const size_t before = listRequests().size();
    bar->sureBtnAction(nullptr);
    // An earlier page may still arrive on a busy machine: wait for the one the choice sends.
    ASSERT_TRUE(runUntil([&] {
        auto sent = listRequests();
        return sent.size() > before && sent.back().field("approach") == "8,2";
    }));
    // The fade-out takes the panel away once it has run.
    EXPECT_NE(bar->filtContentView->superview(), nullptr);
    advance(1);
    runUntilIdle();
    EXPECT_EQ(bar->filtContentView->superview(), nullptr);

    // The backdrop closes the panel without telling the host; the choice stays for the next 确定.
    tap(bar->filterButton());
    ASSERT_TRUE(bar->isShow);
    const size_t sent = listRequests().size();
    // The point lies 20 below the list's lower edge, so it hits the backdrop and neither the bar
    // nor a row.
    tapAt(CGPointMake(160, CGRectGetMaxY(bar->frame()) + bar->tableView->frame().size.height + 20));
    EXPECT_FALSE(bar->isShow);
    EXPECT_FALSE(bar->filterButton()->isSelected());
    // Pending work is run first, so that a request sent by mistake could reach the log before the
    // sizes are compared.
    runUntilIdle();
    EXPECT_EQ(listRequests().size(), sent);
    EXPECT_EQ(bar->filterButton()->secondLabel->text(), "条件");

    bar->reset();
    // reset() also puts 全部 in the subject button, so code that changes the subject must write the
    // new name after it.
    EXPECT_EQ(bar->subjectButton()->secondLabel->text(), "全部");
    EXPECT_EQ(bar->filterButton()->secondLabel->text(), "不限");
    EXPECT_TRUE(bar->actionDic.empty());
}

}  // namespace
