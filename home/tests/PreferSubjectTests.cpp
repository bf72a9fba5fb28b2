/*
 * Runs the interest editor against a sandbox server, from loading through ticking to saving or
 * leaving, and checks both what the page holds and what it sends. The page keeps one record per
 * ticked subject; the summary row, the grids, the change check and the save request all have to
 * agree with those records. Tests replace single server routes to provoke refusals and odd
 * replies. The last tests need no server and check only cell layout and height arithmetic.
 */
#include <gtest/gtest.h>

#include "home/HomeViewController.h"
#include "home/PreferSubjectViewController.h"
#include "home/View/home/HomeMetrics.h"
#include "home/tests/HomeSandboxTest.h"
#include "platform/uikit/alerts/UIAlertView.h"
#include "platform/uikit/controllers/UITabBarController.h"
#include "ui/base/screens/BaseNavigationController.h"
#include "ui/base/hud/LoadFailedView.h"

namespace {
// The interest editor on the sandbox's demo interests: three "common" sections (7, 5 and 4
// subjects; 数学, 英语 and 钢琴 ticked) and a "more" section (围棋 ticked, 编程 not).
class PreferSubjectTest : public HomeSandboxTest {
protected:
    // The page is pushed above a plain root controller so that leaving it has somewhere to go. The
    // ASSERT inside ends only this helper, not the calling test. Pass false when the load is meant
    // to fail, as hasLoaded would not become true.
    void show(bool waitForLoad = true) {
        page = make<PreferSubjectViewController>();
        page->setChangePreferSuccessBlock([this] { ++saved; });
        nav = make<BaseNavigationController>(make<BaseViewController>());
        showWindow(nav);
        nav->pushViewController(page, false);
        layout();
        if (waitForLoad) {
            ASSERT_TRUE(runUntil([&] { return page->hasLoaded(); }));
        }
    }
    // Row 0 is the summary, the common sections follow from row 1 and the "more" section comes
    // last. The table is reloaded first, so a cell fetched earlier may be out of date; fetch it
    // again after each change. A row of another cell type gives null.
    Ref<PreferSubjectTableViewCell> gridAtRow(long row) {
        page->tableView->reloadData();
        layout();
        return std::dynamic_pointer_cast<PreferSubjectTableViewCell>(
            page->tableView->cellForRowAtIndexPath(NSIndexPath::indexPathForRow(row, 0)));
    }
    Ref<PreferSelectedSubjectTableViewCell> summary() {
        page->tableView->reloadData();
        layout();
        return std::dynamic_pointer_cast<PreferSelectedSubjectTableViewCell>(
            page->tableView->cellForRowAtIndexPath(NSIndexPath::indexPathForRow(0, 0)));
    }
    // Reads the page's records rather than the pills, so it works without laying out the summary
    // cell.
    std::vector<std::string> summaryNames() const {
        std::vector<std::string> names;
        for (auto& r : page->selectedSubjects) names.push_back(r.subject->name.value_or(""));
        return names;
    }
    // The count is the total number of save requests the server has seen in this test, not the
    // number of new ones. A second save therefore has to wait for 2.
    SandboxRequest saveAndWait(size_t count = 1) {
        page->editBtnItem()->press();
        EXPECT_TRUE(runUntil([&] { return server.requests("/student_center/setPrefer").size() == count; }));
        return server.requests("/student_center/setPrefer").back();
    }
    Ref<PreferSubjectViewController> page;
    // Raised by the page's success block, so a refused save must leave it unchanged.
    int saved = 0;
};

TEST_F(PreferSubjectTest, LoadedTicksShowInTheGridsAndTheSummaryAndASaveSendsThemAndLeaves) {
    show();
    ASSERT_EQ(page->commonSubjects.size(), 3u);
    ASSERT_TRUE(page->moreSubject);
    // One summary row, three common sections and one "more" section.
    EXPECT_EQ(page->tableView_numberOfRowsInSection(page->tableView, 0), 5);
    EXPECT_EQ(summaryNames(), (std::vector<std::string>{"数学", "英语", "钢琴", "围棋"}));
    EXPECT_EQ(page->oriMoreSubjectIds, std::vector<std::string>{"41"});
    auto grid = gridAtRow(1);
    ASSERT_TRUE(grid);
    EXPECT_EQ(grid->titleLabel->text(), "中小学辅导");
    ASSERT_EQ(grid->btns.size(), 7u);
    EXPECT_TRUE(grid->btnAtIndex(0)->isSelected());
    EXPECT_FALSE(grid->btnAtIndex(2)->isSelected());
    // 36 for the title plus two rows of 40.
    EXPECT_EQ(grid->frame().size.height, 116) << "seven subjects are two rows";
    EXPECT_EQ(grid->horLines.size(), 1u);
    // Four subjects fit in a row, so position 5 falls in the second one, 40 points down.
    EXPECT_EQ(grid->btnAtIndex(5)->frame().origin.y, 40);

    // Nothing changed: leaving asks nothing.
    ASSERT_FALSE(page->hasChanges());
    const auto request = saveAndWait();
    // The ids of all common sections are joined in one field: 11 and 12 come from the first
    // section, 21 from the second. The analytics event below carries the same ids with those of
    // the "more" section appended.
    EXPECT_EQ(request.field("common"), "11,12,21");
    EXPECT_EQ(request.field("more"), "41");
    ASSERT_EQ(events("interestClick"), 1u);
    for (const auto& e : AnalyticsSDK::shared()->events())
        if (e.eventId == "interestClick") {
            EXPECT_EQ(e.attributes.value("interest", ""), "11,12,21,41");
        }
    ASSERT_TRUE(runUntil([&] { return saved == 1; }));
    // Gives the page time to leave the stack before the top controller is compared.
    advance(1);
    EXPECT_NE(nav->topViewController(), page);
}

TEST_F(PreferSubjectTest, ASavedChangeMarksTheHomePageOfTheFirstTabForAReload) {
    auto home = make<HomeViewController>();
    auto tabs = make<UITabBarController>();
    nav = make<BaseNavigationController>(make<BaseViewController>());
    tabs->setViewControllers({make<BaseNavigationController>(home), nav});
    // The editor lives in the second tab, so the home page is not the visible one when it gets its
    // mark.
    tabs->setSelectedIndex(1);
    showWindow(tabs);
    page = make<PreferSubjectViewController>();
    nav->pushViewController(page, false);
    layout();
    ASSERT_TRUE(runUntil([&] { return page->hasLoaded(); }));
    // Guards the test itself: if the home page already wanted a refresh, the wait after the save
    // would prove nothing.
    ASSERT_FALSE(home->needRefresh());
    saveAndWait();
    ASSERT_TRUE(runUntil([&] { return home->needRefresh(); }));
}

TEST_F(PreferSubjectTest, TickingAndUntickingKeepsOneRecordPerTickedSubjectAndCountsAsChangeOnlyWhenDifferent) {
    show();
    auto grid = gridAtRow(1);
    tap(grid->btnAtIndex(2));  // 语文 on
    // A newly ticked subject goes to the end of the records, not to its place in the grid.
    EXPECT_EQ(summaryNames(), (std::vector<std::string>{"数学", "英语", "钢琴", "围棋", "语文"}));
    EXPECT_TRUE(page->hasChanges());
    grid = gridAtRow(1);
    tap(grid->btnAtIndex(2));  // and off again
    EXPECT_EQ(summaryNames(), (std::vector<std::string>{"数学", "英语", "钢琴", "围棋"}));
    // The comparison is with the loaded selection. Two taps that cancel out are no change,
    // although the records were edited twice.
    EXPECT_FALSE(page->hasChanges());

    // Removing 英语 in the summary row unticks it in its grid.
    auto cell = summary();
    ASSERT_TRUE(cell);
    ASSERT_EQ(cell->btns.size(), 4u);
    // Pills follow the order of the records, so index 1 is 英语.
    tap(cell->btns[1]);
    EXPECT_EQ(summaryNames(), (std::vector<std::string>{"数学", "钢琴", "围棋"}));
    EXPECT_FALSE(gridAtRow(1)->btnAtIndex(1)->isSelected());
    EXPECT_TRUE(page->hasChanges());

    // Leaving with the change asks; "放弃" leaves without a save.
    page->backAction(nullptr);
    // The page must stay until the question is answered, so exactly one alert is expected here.
    ASSERT_EQ(UIAlertView::visibleAlerts().size(), 1u);
    EXPECT_EQ(UIAlertView::visibleAlerts()[0]->message, "您的学习兴趣已发生变化，是否保存？");
    ASSERT_TRUE(pressAlertButton("放弃"));
    advance(1);
    EXPECT_NE(nav->topViewController(), page);
    EXPECT_TRUE(server.requests("/student_center/setPrefer").empty());
}

TEST_F(PreferSubjectTest, UntickingAMoreSubjectAloneIsAChangeAndItsSaveAnswersTheQuestion) {
    show();
    // Row 4 is the "more" section: it follows the summary at row 0 and the common sections at rows
    // 1 to 3. The common ticks stay untouched, so the change has to be noticed from the "more" ids
    // alone.
    tap(gridAtRow(4)->btnAtIndex(0));  // 围棋 off
    EXPECT_TRUE(page->hasChanges());
    page->backAction(nullptr);
    ASSERT_TRUE(pressAlertButton("保存"));
    ASSERT_TRUE(runUntil([&] { return saved == 1; }));
    auto request = server.requests("/student_center/setPrefer").back();
    // A save sends the complete selection, not the difference: the unchanged common ids go out
    // again beside the emptied "more" field.
    EXPECT_EQ(request.field("common"), "11,12,21");
    EXPECT_EQ(request.field("more"), "");
}

TEST_F(PreferSubjectTest, ARefusedSaveOffersToSaveAgainAndStays) {
    show();
    // The refusal sits in the body, where code 0 means failure; the replies that load successfully
    // in these tests carry code 1.
    server.routeJSON("POST", "/student_center/setPrefer", R"({"code":0,"message":"保存失败","result":{}})");
    saveAndWait();
    ASSERT_TRUE(runUntil([&] { return !UIAlertView::visibleAlerts().empty(); }));
    auto alert = UIAlertView::visibleAlerts()[0];
    EXPECT_EQ(alert->title, "保存失败");
    EXPECT_EQ(alert->message, "是否重新保存?");
    // Saving again meets the same refusing route, so a second request and then a second alert must
    // follow. Cancelling that one keeps the page on top and the success block uncalled.
    ASSERT_TRUE(pressAlertButton("保存"));
    EXPECT_TRUE(runUntil([&] { return server.requests("/student_center/setPrefer").size() == 2; }));
    ASSERT_TRUE(runUntil([&] { return !UIAlertView::visibleAlerts().empty(); }));
    ASSERT_TRUE(pressAlertButton("取消"));
    EXPECT_EQ(saved, 0);
    EXPECT_EQ(nav->topViewController(), page);
}

TEST_F(PreferSubjectTest, NothingCanBeSavedBeforeTheInterestsHaveLoaded) {
    // The refusal also carries an array where a successful reply has an object, so the page gets
    // nothing it could show.
    server.routeJSON("POST", "/student_center/getPrefer", R"({"code":0,"message":"","result":[]})");
    show(false);
    EXPECT_FALSE(page->editBtnItem()->enabled) << "the save item waits for the interests";
    ASSERT_TRUE(runUntil([&] { return !LoadFailedView::allHUDsForView(page->view()).empty(); }));
    EXPECT_FALSE(page->hasLoaded());
    EXPECT_FALSE(page->editBtnItem()->enabled);
    page->editBtnItem()->enabled = true;  // even when pressed, an unloaded page sends nothing
    page->save();
    // The condition is never true, so this just lets the loop run for 0.2 seconds. A request sent
    // by mistake would have time to reach the server before the check that there is none.
    runUntil([] { return false; }, 0.2);
    EXPECT_TRUE(server.requests("/student_center/setPrefer").empty());
    // Leaving asks nothing: nothing was loaded to change.
    EXPECT_FALSE(page->hasChanges());

    // Loads the ordinary routes again in place of the refusing one. Asserting a positive result
    // makes a missing route file fail here and not as a timeout further down.
    ASSERT_GT(server.loadRoutes(Settings::resourcesPath() + "/../sandbox/data/routes/home.json"), 0);
    LoadFailedView::allHUDsForView(page->view())[0]->reloadBlock();
    ASSERT_TRUE(runUntil([&] { return page->hasLoaded(); }));
    EXPECT_TRUE(page->editBtnItem()->enabled);
    EXPECT_TRUE(LoadFailedView::allHUDsForView(page->view()).empty());
}

TEST_F(PreferSubjectTest, SubjectsFromThePickerGoToTheMoreSectionOnceEach) {
    // A reply with one common section, no "more" section and a ticked subject that has no id.
    server.routeJSON("POST", "/student_center/getPrefer", R"({"code":1,"message":"","result":{"common":[
        {"id":"1","name":"中小学辅导","list":[{"id":"11","name":"数学","selected":1},{"name":"无编号","selected":1}]}]}})");
    show();
    EXPECT_FALSE(page->moreSubject);
    EXPECT_EQ(page->tableView_numberOfRowsInSection(page->tableView, 0), 2) << "no \"more\" row";
    EXPECT_EQ(summaryNames(), std::vector<std::string>{"数学"}) << "a subject without an id gets no record";

    auto subject = [](int64_t id, const char* name) {
        auto s = make<SubjectModel>();
        s->subject_id = id;
        s->name = name;
        return s;
    };
    // Id 0 stands for the whole category and not for one subject, so it must not even create the
    // "more" section.
    page->selectedCategory(subject(0, "全部"));
    EXPECT_FALSE(page->moreSubject);
    page->selectedCategory(subject(501, "围棋"));
    page->selectedCategory(subject(502, "编程"));
    // The section does not come from the server here; the first real pick creates it and adds one
    // table row.
    ASSERT_TRUE(page->moreSubject);
    EXPECT_EQ(page->moreSubject->name, "我添加的科目");
    EXPECT_EQ(page->tableView_numberOfRowsInSection(page->tableView, 0), 3);
    // The same subject again: the old entry leaves, the new one is last, one record each.
    page->selectedCategory(subject(501, "围棋"));
    // Picking 501, 502 and 501 again gives 502, 501: the repeated pick is moved to the end, not
    // doubled.
    ASSERT_EQ(page->moreSubject->list.size(), 2u);
    EXPECT_EQ(page->moreSubject->list[0]->ID, "502");
    EXPECT_EQ(page->moreSubject->list[1]->ID, "501");
    EXPECT_EQ(summaryNames(), (std::vector<std::string>{"数学", "编程", "围棋"}));
    // Records find their subject by section and index. Removing the first entry shifts 502 from
    // index 1 to 0, so its record has to be renumbered or a later untick would hit the wrong
    // subject.
    for (auto& r : page->selectedSubjects) EXPECT_EQ(r.section->list[static_cast<size_t>(r.index)], r.subject);
    // The repeated pick is reported too, even though it adds no subject.
    EXPECT_EQ(events("otherInterestClick", "围棋"), 2u);

    const auto request = saveAndWait();
    EXPECT_EQ(request.field("common"), "11") << "the subject without an id is never sent";
    EXPECT_EQ(request.field("more"), "502,501");
}

// The pill flow of the summary row with the fixed-advance measurer: a CJK glyph is its font
// size wide, so a pill of n glyphs is 13n + 34 wide less its padding.
TEST_F(PreferSubjectTest, SummaryPillsFlowOverLinesAndTheHeightCountsThem) {
    // The records carry no section and index 0, because height and pill layout are tested here
    // through the names alone.
    auto records = [](std::initializer_list<const char*> names) {
        std::vector<PreferSelectionRecord> out;
        for (const char* n : names) {
            auto s = make<PreferSubjectModel>();
            s->name = n;
            out.push_back({nullptr, 0, s});
        }
        return out;
    };
    EXPECT_EQ(PreferSelectedSubjectTableViewCell::heightWithSelectedSubject({}), 0);
    EXPECT_EQ(PreferSelectedSubjectTableViewCell::heightWithSelectedSubject(records({"数学"})), 96);

    // The pill at position i starts at 10 + 80i and needs 60 more points before the limit. On a
    // 375-point screen the limit is 345 and (345 − 10 − 60) / 80 is 3.4, cut to 3, so four pills
    // fit. One more than that forces a second line on other widths too.
    const CGFloat limit = HomeMetrics::screenWidth() - 30;
    // Pills of two glyphs are 60 less padding and take 80 of the line each.
    const long perLine = static_cast<long>((limit - 10 - 60) / 80) + 1;
    std::vector<const char*> names(static_cast<size_t>(perLine + 1), "数学");
    std::vector<PreferSelectionRecord> list;
    for (auto* n : names) list.push_back(records({n})[0]);
    // The second line adds 43 to the 96 of a single line: a 30-point pill and a 13-point gap. The
    // same step puts the last pill at y 15 + 43 = 58.
    EXPECT_EQ(PreferSelectedSubjectTableViewCell::heightWithSelectedSubject(list), 139);

    auto cell = make<PreferSelectedSubjectTableViewCell>(UITableViewCellStyleDefault, "PreferSelectTableViewCell");
    cell->setSelectedSubjects(list);
    ASSERT_EQ(cell->btns.size(), list.size());
    EXPECT_EQ(cell->btns[0]->frame(), (CGRect{10, 15, 70, 30}));
    EXPECT_EQ(cell->btns[1]->frame().origin.x, 90);
    EXPECT_EQ(cell->btns.back()->frame(), (CGRect{10, 58, 70, 30}));
    // A new list replaces every pill.
    cell->setSelectedSubjects(records({"英语"}));
    ASSERT_EQ(cell->btns.size(), 1u);
    // Counting the subviews shows that the old pills have left the view and not just the btns
    // list.
    EXPECT_EQ(cell->tagBgView->subviews().size(), 1u);
    EXPECT_EQ(cell->btns[0]->tag, 999);
}

TEST(PreferSubjectCellTest, HeightIsFortyPerStartedRowOfFourPlusTheTitle) {
    struct Case {
        size_t subjects;
        CGFloat height;
    };
    // The rows are the subject count divided by four, rounded up: nine subjects need three, so 36
    // + 3 × 40 = 156. An empty section keeps its title height of 36.
    for (Case c : {Case{0, 36}, Case{1, 76}, Case{4, 76}, Case{5, 116}, Case{9, 156}}) {
        auto section = make<PreferSubjectSectionModel>();
        for (size_t i = 0; i < c.subjects; ++i) section->list.push_back(make<PreferSubjectModel>());
        EXPECT_EQ(PreferSubjectTableViewCell::heightForModel(section), c.height) << c.subjects;
    }
}
}  // namespace
