/*
 * Tests the result pages for teachers and organizations through whole searches against the sandbox
 * server: paging, folding, option lists, failures, click logging and the empty state. A test shows
 * a page, searches for a keyword and waits until the expected number of items has gathered, then
 * taps or asks for more. Request counts add up through a test, so the expected numbers grow from
 * step to step.
 */
#include <gtest/gtest.h>

#include "platform/uikit/controllers/UINavigationController.h"
#include "search/results/SearchOrganizationViewController.h"
#include "search/results/SearchTeacherViewController.h"
#include "search/tests/SearchTestSupport.h"
#include "ui/base/hud/LoadFailedView.h"
#include "ui/base/hud/NoRecordView.h"
#include "ui/base/refresh/UIScrollView+VXRefresh.h"

namespace {

// Shows a page and waits for its items; the server and the request helpers come from the base
// fixture.
class ResultPageTest : public SearchScreenTest {
protected:
    template <class Page> Ref<Page> show() {
        auto page = make<Page>();
        nav = make<UINavigationController>(page);
        showWindow(nav);
        runUntilIdle();
        return page;
    }
    // Checks only how many items have gathered over all pages so far. Other requests, such as
    // those for option lists, may still be running when it returns true.
    bool loaded(const Ref<SearchResultViewController>& page, size_t count) {
        return runUntil([&] {
            runUntilIdle();
            return page->resultItems.size() == count;
        });
    }
};

TEST_F(ResultPageTest, PagesToTheEndAndRanksRepeatEveryFifteen) {
    auto page = show<SearchTeacherViewController>();
    page->setSource(std::string("hot"));
    page->searchForKeyword("数学");
    ASSERT_TRUE(loaded(page, 10));
    EXPECT_EQ(last("/search/teacher2").field("source"), "hot");
    EXPECT_FALSE(UIScrollView_VXRefresh::isFooterHidden(page->tableView));
    // Asks for the next page, whose items are added to those already there: 10, then 20, then 30.
    page->requestServer();
    ASSERT_TRUE(loaded(page, 20));
    page->requestServer();
    ASSERT_TRUE(loaded(page, 30));
    auto cursors = server.requests("/search/teacher2");
    ASSERT_EQ(cursors.size(), 3u);
    EXPECT_EQ(cursors[1].field("next_cursor"), "2");
    EXPECT_EQ(cursors[2].field("next_cursor"), "3");
    // The third page is the last one, so the footer that loads more is hidden.
    EXPECT_TRUE(UIScrollView_VXRefresh::isFooterHidden(page->tableView));
    EXPECT_EQ(page->tableView->numberOfSections(), 30);

    // The rank is the index modulo 15, plus 1: index 14 gives 15, index 15 starts again at 1, and
    // index 29 gives 15 once more.
    struct Rank {
        size_t index;
        const char* rank;
    } ranks[] = {{0, "1"}, {14, "15"}, {15, "1"}, {29, "15"}};
    for (const auto& r : ranks) EXPECT_EQ(SearchResultViewController::rankOf(r.index), r.rank);

    // The 16th teacher's header opens the teacher and logs the click with the teacher's fields.
    page->teacherTapped(15, "teacher");
    ASSERT_TRUE(waitForRequests("/w.gif"));
    auto click = last("/w.gif");
    const Json& teacher = page->resultItems[15];
    EXPECT_EQ(click.field("q"), "数学");
    EXPECT_EQ(click.field("rank"), "1");
    EXPECT_EQ(click.field("stype"), "teacher");
    EXPECT_EQ(click.field("location"), "teacher");
    EXPECT_EQ(click.field("tid"), jsonText(teacher, "number"));
    EXPECT_EQ(click.field("item_id"), jsonText(teacher, "number"));
}

TEST_F(ResultPageTest, ATeacherWithManyCoursesFoldsFromTheThirdAndExpands) {
    // Builds n courses numbered from c0, each with a detail link of its own so that a tap can open
    // it.
    auto courses = [](int n) {
        Json list = Json::array();
        for (int i = 0; i < n; ++i)
            list.push_back({{"number", "c" + std::to_string(i)},
                            {"name", "数学课" + std::to_string(i)},
                            {"detail_url", "quorvel://course_detail?number=c" + std::to_string(i)}});
        return list;
    };
    // The first teacher has five courses and is local, the second has three and is from another
    // city, so one reply covers both sides of the folding rule and of the notice.
    Json reply = {
        {"code", 1},
        {"result",
         {{"teacher_list", Json::array({{{"number", "T1"},
                                         {"name", "王老师"},
                                         {"is_local", "1"},
                                         {"has_more", "0"},
                                         {"qid", "q1"},
                                         {"courses", courses(5)}},
                                        {{"number", "T2"}, {"name", "李老师"}, {"is_local", "0"}, {"courses", courses(3)}}})},
          {"has_more", false},
          {"next_cursor", 2}}}};
    // The handler keeps its own copy of the reply, as it runs later, each time the server is
    // asked.
    server.route("POST", "/search/teacher2", [reply](const SandboxRequest&) { return SandboxReply::json(reply.dump()); });
    auto page = show<SearchTeacherViewController>();
    page->searchForKeyword("数学");
    ASSERT_TRUE(loaded(page, 2));
    auto table = page->tableView;
    EXPECT_EQ(*page->tableView_heightForRowAtIndexPath(table, NSIndexPath::indexPathForRow(1, 0)), 55);
    EXPECT_EQ(*page->tableView_heightForRowAtIndexPath(table, NSIndexPath::indexPathForRow(2, 0)), 0);
    // Row 2 is the third course in both sections, but a teacher with just three courses isn't
    // folded, so here it keeps its full height.
    EXPECT_EQ(*page->tableView_heightForRowAtIndexPath(table, NSIndexPath::indexPathForRow(2, 1)), 55);
    EXPECT_EQ(*page->tableView_heightForHeaderInSection(table, 0), 110);
    // The notice adds 50 to the plain header of 110.
    EXPECT_EQ(*page->tableView_heightForHeaderInSection(table, 1), 160);  // the other-city notice
    EXPECT_DOUBLE_EQ(*page->tableView_heightForFooterInSection(table, 1), 0.1);
    auto state = SearchTeacherViewController::footerState(page->resultItems[0]);
    ASSERT_TRUE(state);
    // Two of the five courses show, so the footer offers the other 5 - 2 = 3.
    EXPECT_EQ(state->first, "查看其它3门课程");

    page->footerTapped(0);
    ASSERT_TRUE(waitForRequests("/w.gif"));
    auto expand = last("/w.gif");
    EXPECT_EQ(expand.field("location"), "show_course");
    EXPECT_EQ(expand.field("rank"), "");
    EXPECT_EQ(*page->tableView_heightForRowAtIndexPath(table, NSIndexPath::indexPathForRow(3, 0)), 55);
    EXPECT_FALSE(SearchTeacherViewController::footerState(page->resultItems[0]));  // has_more is not "1"

    // Indexes start at 0 and logged ranks at 1, so course 3 has c_rank 4. It was among the folded
    // courses and logs as "course_other", while the third course of the teacher who never folded
    // logs as "course".
    page->courseTapped(0, 3);
    ASSERT_TRUE(waitForRequests("/w.gif", 2));
    auto course = last("/w.gif");
    EXPECT_EQ(course.field("c_rank"), "4");
    EXPECT_EQ(course.field("location"), "course_other");
    EXPECT_EQ(course.field("item_id"), "c3");
    page->courseTapped(1, 2);
    ASSERT_TRUE(waitForRequests("/w.gif", 3));
    EXPECT_EQ(last("/w.gif").field("location"), "course");
    EXPECT_EQ(last("/w.gif").field("rank"), "2");
}

TEST_F(ResultPageTest, OptionListsAreAskedAgainOnlyForANewKeyword) {
    auto page = show<SearchTeacherViewController>();
    page->searchForKeyword("数学");
    // Waits for all three lists to become arrays, so that the counts below aren't taken while a
    // first request is still on its way.
    ASSERT_TRUE(runUntil([&] {
        runUntilIdle();
        return page->nearbyOptions.is_array() && page->subjectOptions.is_array() && page->sortOptions.is_array();
    }));
    EXPECT_EQ(last("/search/teacherSubjects").field("q"), "数学");
    EXPECT_EQ(last("/search/teacherNearby").field("city_id"), "110");
    // The same keyword runs the search again but keeps the option lists, so their request counts
    // must stay at 1.
    page->searchForKeyword("数学");
    ASSERT_TRUE(waitForRequests("/search/teacher2", 2));
    EXPECT_EQ(server.requests("/search/teacherSubjects").size(), 1u);
    EXPECT_EQ(server.requests("/search/teacherNearby").size(), 1u);
    page->searchForKeyword("英语");
    ASSERT_TRUE(waitForRequests("/search/teacherSubjects", 2));
    ASSERT_TRUE(waitForRequests("/search/teacherNearby", 2));
    // reset forgets the lists: the same keyword asks again.
    page->reset();
    EXPECT_TRUE(page->subjectOptions.is_null());
    page->searchForKeyword("英语");
    ASSERT_TRUE(waitForRequests("/search/teacherSubjects", 3));
}

TEST_F(ResultPageTest, AFailedFirstPageShowsTheFailedViewALaterOneRetriesQuietly) {
    auto page = show<SearchTeacherViewController>();
    SandboxFault down;
    down.status = 500;
    // The fault applies to one request only, so the retry after it gets a normal reply.
    down.times = 1;
    server.setFault("POST", "/search/teacher2", down);
    page->searchForKeyword("英语");
    ASSERT_TRUE(runUntil([&] {
        runUntilIdle();
        return !LoadFailedView::allHUDsForView(page->listContainerView).empty();
    }));
    EXPECT_TRUE(page->resultDic.is_null());
    // Calls the block behind the reload button, which asks for the first page again.
    LoadFailedView::allHUDsForView(page->listContainerView)[0]->reloadBlock();
    ASSERT_TRUE(loaded(page, 10));
    EXPECT_TRUE(LoadFailedView::allHUDsForView(page->listContainerView).empty());

    server.setFault("POST", "/search/teacher2", down);
    page->requestServer();
    // Three requests so far: the failed first page, its retry and the failed second page.
    ASSERT_TRUE(waitForRequests("/search/teacher2", 3));
    // The condition is never true, so this simply lets 0.2 seconds pass for the failure to reach
    // the page.
    runUntil([] { return false; }, 0.2);
    runUntilIdle();
    EXPECT_TRUE(LoadFailedView::allHUDsForView(page->listContainerView).empty());
    EXPECT_EQ(page->resultItems.size(), 10u);
    EXPECT_EQ(page->cursor(), 2);  // the same page is asked again from the footer
    // The cursor didn't move, so the footer's next request asks for page 2 again and brings the
    // total to 20.
    page->requestServer();
    ASSERT_TRUE(loaded(page, 20));
    EXPECT_EQ(last("/search/teacher2").field("next_cursor"), "2");
}

TEST_F(ResultPageTest, OnlyWebTrackingLinksOfPromotedResultsAreFetchedAndTheOtherCityIsMarked) {
    auto page = show<SearchOrganizationViewController>();
    page->searchForKeyword("教育");
    ASSERT_TRUE(loaded(page, 10));
    size_t marked = 0;
    for (size_t i = 0; i < page->resultItems.size(); ++i)
        if (jsonBool(page->resultItems[i], "isFirstLocal")) {
            ++marked;
            EXPECT_EQ(i, 7u);
        }
    // Exactly one result carries the mark, at index 7, so the notice about the other city appears
    // once in the list.
    EXPECT_EQ(marked, 1u);

    struct Case {
        std::string url;
        bool fetched;
    } cases[] = {{"javascript:alert(1)", false}, {"file:///etc/passwd", false}, {server.baseURL() + "/track", true}};
    for (const auto& c : cases) {
        // A copy, so the changed fields don't touch the page's own results or the next case.
        Json item = page->resultItems[0];
        item["artificial_rank"] = "1";
        item["artificial_url"] = c.url;
        // Both counts are taken before the result opens, because earlier cases have already added
        // requests.
        const size_t before = server.requests("/track").size();
        const size_t clicks = server.requests("/w.gif").size();
        page->openResult(item, "800", std::string("1"), std::nullopt);
        ASSERT_TRUE(waitForRequests("/w.gif", clicks + 1));
        // Waits up to half a second without asserting, because for the two links that aren't web
        // addresses the condition is meant to stay false.
        runUntil([&] { return server.requests("/track").size() > before; }, 0.5);
        EXPECT_EQ(server.requests("/track").size() > before, c.fetched) << c.url;
        EXPECT_EQ(last("/w.gif").field("stype"), "org");
    }
    // Without a detail_url nothing opens, counts or logs.
    const size_t clicks = server.requests("/w.gif").size();
    page->openResult(Json{{"number", "1"}}, "1", std::string("1"), std::nullopt);
    runUntil([] { return false; }, 0.2);
    EXPECT_EQ(server.requests("/w.gif").size(), clicks);
}

TEST_F(ResultPageTest, AnEmptyFirstPageShowsTheEmptyStateAndCannotScroll) {
    server.route("POST", "/search/teacher2", [](const SandboxRequest&) {
        return SandboxReply::json(R"({"code":1,"result":{"teacher_list":[],"has_more":false,"next_cursor":2}})");
    });
    auto page = show<SearchTeacherViewController>();
    page->searchForKeyword("无此老师");
    // Waits for the reply itself: the number of items is 0 before the search too, so a count would
    // be met at once.
    ASSERT_TRUE(runUntil([&] {
        runUntilIdle();
        return page->resultDic.is_object();
    }));
    // Scrolling is off while the empty view fills the list, and the view shows the page's own
    // message.
    EXPECT_FALSE(page->tableView->scrollEnabled);
    EXPECT_NE(findViewOfClass<NoRecordView>(page->tableView), nullptr);
    EXPECT_NE(findViewByText(SearchResultViewController::kEmptyMessage), nullptr);
}

}  // namespace
