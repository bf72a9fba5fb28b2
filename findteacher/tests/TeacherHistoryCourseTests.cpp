// The history courses page against the sandbox: paging by `next_cursor`, the page invariant
// under overlapping requests and failures, and the empty, failed and bad-reply states.
#include <algorithm>
#include <set>

#include "findteacher/FindTeacherScreens.h"
#include "findteacher/Teacher/TeacherHistoryCourseViewController.h"
#include "findteacher/tests/FindTeacherTestSupport.h"
#include "platform/uikit/controllers/UINavigationController.h"
#include "platform/uikit/scrolling/UITableView.h"
#include "ui/base/ScreenKeys.h"
#include "ui/base/hud/LoadFailedView.h"
#include "ui/base/hud/NoRecordView.h"
#include "ui/base/refresh/UIScrollView+VXRefresh.h"

namespace {

using Page = TeacherHistoryCourseViewController;

// Runs the history courses page inside a navigation controller against a sandbox route that serves
// twelve courses in pages of five. A test may replace the route or set a fault, and where that
// concerns the first load it must do so before open(), because opening the page starts that load.
// open() waits for the load to end in some visible state, and loadMore() then drives the list
// footer for later pages. What the page asked for is read back from the server's request log
// through cursors(), and what it kept through courseNumbers() and pagesTaken().
class TeacherHistoryCourseTest : public FindTeacherTest {
protected:
    void SetUp() override {
        FindTeacherTest::SetUp();
        // Done before any open(), which makes the page through its screen key and not by its
        // constructor.
        registerFindTeacherScreens();
        // Twelve past courses, five a page.
        server.route("POST", kPath, [](const SandboxRequest& r) {
            // An empty cursor counts as page 1, and so does anything below 1. The cursor has to be
            // a number, since std::stoi throws on other text.
            int page = std::max(1, std::stoi(r.field("next_cursor").empty() ? "1" : r.field("next_cursor")));
            Json list = Json::array();
            // Page 3 runs from 11 to min(12, 15) = 12 and so holds two courses; a page past the
            // end would give an empty list.
            for (int n = (page - 1) * 5 + 1; n <= std::min(12, page * 5); ++n)
                list.push_back({{"course_number", "6100" + std::to_string(n)},
                                {"course_type", "class"},
                                {"headline", "往期课程" + std::to_string(n)},
                                {"now_price", "300"}});
            // True for pages 1 and 2 (5 and 10 are below 12) and false for page 3 (15), which
            // makes page 3 the last.
            Json result{{"history_course_list", list}, {"has_more", page * 5 < 12}};
            return SandboxReply::json(Json{{"code", 1}, {"result", result}, {"message", ""}}.dump());
        });
    }
    // Opened as the teacher detail opens it: by name, with the teacher number.
    Ref<Page> open(bool waitForFirstPage = true) {
        navigation = make<UINavigationController>(make<UIViewController>());
        showWindow(navigation);
        auto page = cast<Page>(kTeacherHistoryCourseViewController.make(std::optional<std::string>("80001")));
        // ASSERT_TRUE cannot be used in a function that returns a value, so a failure is recorded
        // here and nullptr goes back to the caller.
        EXPECT_TRUE(page);
        if (!page) return nullptr;
        navigation->pushViewController(page, false);
        layout();
        if (waitForFirstPage) {
            EXPECT_TRUE(shown(page));
        }
        return page;
    }
    // The first load has ended in a list, the empty state or the failed view.
    bool shown(const Ref<Page>& page) {
        // pagesTaken() alone would not do: it stays 0 after a refused reply or a transport
        // failure, and those end in the empty state or the failed view. Waiting for the request
        // first ties the result to a load that has really started.
        return waitForRequests(kPath, 1) && runUntil([&] {
                   return page->pagesTaken() > 0 || !NoRecordView::allHUDsForView(page->view()).empty() ||
                          !LoadFailedView::allHUDsForView(page->view()).empty();
               });
    }
    std::vector<std::string> cursors() {
        std::vector<std::string> out;
        for (auto& r : server.requests(kPath)) out.push_back(r.field("next_cursor"));
        return out;
    }
    std::vector<std::string> courseNumbers(const Ref<Page>& page) {
        std::vector<std::string> out;
        // A course without a number becomes an empty string, so the result keeps the length and
        // order of the page's list.
        for (auto& c : page->courses) out.push_back(c->number.value_or(""));
        return out;
    }
    // Loads the next page the way scrolling to the end does; done when the footer's spinner
    // has stopped (or the footer went with the last page).
    void loadMore(const Ref<Page>& page) {
        UIScrollView_VXRefresh::footerBeginRefreshing(page->tableView);
        // Each poll moves the clock by 0.1 seconds so that the footer's timed steps can finish. A
        // failed wait returns from this helper only; the calling test goes on.
        ASSERT_TRUE(runUntil([&] {
            advance(0.1);
            auto footer = UIScrollView_VXRefresh::footer(page->tableView);
            return !footer || footer->state() != VXRefreshStateRefreshing;
        }));
    }
    static constexpr const char* kPath = "/teacher/historyCourseList";
    Ref<UINavigationController> navigation;
};

Json course(int n, const char* url = "") {
    Json c{{"course_number", std::to_string(n)}, {"course_type", "class"}, {"headline", "课程" + std::to_string(n)}};
    // An empty url leaves the key out of the JSON instead of sending an empty link.
    if (*url) c["courses_detail_url"] = url;
    return c;
}
Json reply(long code, Json result) { return {{"code", code}, {"result", std::move(result)}, {"message", "出错了"}}; }

TEST_F(TeacherHistoryCourseTest, FirstPageDecidesListFooterAndEmptyState) {
    struct Case {
        const char* name;
        Json body;
        size_t rows;
        bool footerShown;  // present and visible
        bool empty;
        double bottomInset;
    };
    // The fifth case carries a course and has_more, yet ends like an empty last page, since a code
    // other than 1 makes the page ignore the result. The bottom inset is 10 when no footer is
    // shown and 0 when one is.
    const Case cases[] = {
        {"no courses, no more", reply(1, {{"history_course_list", Json::array()}, {"has_more", false}}), 0, false, true, 10},
        {"courses and more", reply(1, {{"history_course_list", {course(1), course(2)}}, {"has_more", true}}), 2, true, false, 0},
        {"courses, last page", reply(1, {{"history_course_list", {course(1)}}, {"has_more", false}}), 1, false, false, 10},
        {"result not a dictionary", reply(1, Json::array({course(1)})), 0, false, true, 10},
        {"code other than 1", reply(0, {{"history_course_list", {course(1)}}, {"has_more", true}}), 0, false, true, 10},
        {"list missing", reply(1, {{"has_more", false}}), 0, false, true, 10},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The log would otherwise still hold the previous case's request, which would satisfy the
        // wait in open() and be the one read by at(0) below.
        server.clearRequests();
        std::string body = c.body.dump();
        server.route("POST", kPath, [body](const SandboxRequest&) { return SandboxReply::json(body); });
        auto page = open();
        ASSERT_TRUE(page);
        EXPECT_EQ(page->tableView->numberOfRowsInSection(0), static_cast<long>(c.rows));
        // A page counts as taken when the code is 1 and the result is a dictionary, even if it
        // brings no courses: the "list missing" case gives 1 with zero rows.
        EXPECT_EQ(page->pagesTaken(), c.body["code"] == 1 && c.body["result"].is_object() ? 1 : 0);
        auto footer = UIScrollView_VXRefresh::footer(page->tableView);
        // A footer that was removed and one that is merely hidden both count as not shown.
        EXPECT_EQ(footer && !footer->isHidden(), c.footerShown);
        auto empty = NoRecordView::allHUDsForView(page->view());
        EXPECT_EQ(empty.size(), c.empty ? 1u : 0u);
        if (!empty.empty()) {
            EXPECT_EQ(empty[0]->textLabel->text(), "暂无历史课程");
        }
        // 10 below the page's own bar, which the list base adds.
        ASSERT_TRUE(page->customNavBar);
        EXPECT_EQ(page->tableView->contentInset().top, 10 + page->customNavBar->frame().size.height);
        EXPECT_EQ(page->tableView->contentInset().bottom, c.bottomInset);
        ASSERT_TRUE(page->titleLabel);
        EXPECT_EQ(page->titleLabel->text(), "历史课程");
        EXPECT_EQ(server.requests(kPath).at(0).field("user_id"), "80001");
        EXPECT_EQ(server.requests(kPath).at(0).field("next_cursor"), "1");
        // Takes the page off and lets pending work drain, so nothing of this case runs on into the
        // next.
        navigation->popViewControllerAnimated(false);
        runUntilIdle();
    }
}

TEST_F(TeacherHistoryCourseTest, PagesFollowInOrderUntilTheLastOneAndTheFooterGoes) {
    auto page = open();
    ASSERT_EQ(page->courses.size(), 5u);
    loadMore(page);
    loadMore(page);
    // One request for each page and none after the third, whose has_more is false: 5 + 5 + 2
    // courses.
    EXPECT_EQ(cursors(), (std::vector<std::string>{"1", "2", "3"}));
    ASSERT_EQ(page->courses.size(), 12u);
    EXPECT_EQ(page->pagesTaken(), 3);
    auto numbers = courseNumbers(page);
    EXPECT_EQ(numbers.front(), "61001");
    EXPECT_EQ(numbers.back(), "610012");
    EXPECT_FALSE(UIScrollView_VXRefresh::footer(page->tableView));
    advance(1);  // the spinner has settled: the inset stays
    EXPECT_EQ(page->tableView->contentInset().bottom, 10);
    EXPECT_EQ(page->tableView->numberOfRowsInSection(0), 12);
}

TEST_F(TeacherHistoryCourseTest, TwoRequestsForOnePageListNoCourseTwice) {
    auto page = open(false);
    ASSERT_TRUE(page);
    // The first load is in flight; a load more for the same page starts before it returns.
    std::vector<std::pair<bool, bool>> finishes;
    page->requestCourseOfPage(1, [&](bool ok, bool transport) { finishes.emplace_back(ok, transport); });
    ASSERT_TRUE(waitForRequests(kPath, 2));
    // finishes counts the direct request alone; the page's own first load does not report here.
    ASSERT_TRUE(runUntil([&] { return finishes.size() == 1 && page->pagesTaken() == 1; }));
    // The two replies may come in either order, so the later one must also have been handled
    // before the counts mean anything. If it were appended, there would be ten courses and two
    // pages.
    runUntilIdle();
    EXPECT_EQ(page->courses.size(), 5u);
    EXPECT_EQ(page->pagesTaken(), 1);
    EXPECT_EQ(page->tableView->numberOfRowsInSection(0), 5);
    auto numbers = courseNumbers(page);
    // Five distinct numbers among five courses: no course is listed twice.
    EXPECT_EQ(std::set<std::string>(numbers.begin(), numbers.end()).size(), 5u);
    EXPECT_TRUE(NoRecordView::allHUDsForView(page->view()).empty());
}

TEST_F(TeacherHistoryCourseTest, AFailedThirdPageKeepsTheFirstTwoAndIsAskedAgain) {
    auto page = open();
    loadMore(page);
    ASSERT_EQ(page->courses.size(), 10u);
    SandboxFault down;
    down.status = 500;
    // One failure only, so the repeated request for page 3 gets the normal reply.
    down.times = 1;
    server.setFault("POST", kPath, down);
    loadMore(page);
    EXPECT_EQ(page->courses.size(), 10u);
    EXPECT_EQ(page->pagesTaken(), 2);
    // The failed view is for a first load without a list; here the ten courses stay and the footer
    // stays usable for another try.
    EXPECT_TRUE(LoadFailedView::allHUDsForView(page->view()).empty());
    auto footer = UIScrollView_VXRefresh::footer(page->tableView);
    ASSERT_TRUE(footer);
    EXPECT_FALSE(footer->isHidden());
    EXPECT_NE(footer->state(), VXRefreshStateRefreshing);
    loadMore(page);
    // The cursor follows the pages taken, not the requests sent. After the failure two pages are
    // still taken, so page 3 is asked for again and none is skipped.
    EXPECT_EQ(cursors(), (std::vector<std::string>{"1", "2", "3", "3"}));
    EXPECT_EQ(page->courses.size(), 12u);
}

TEST_F(TeacherHistoryCourseTest, ATransportFailureOnTheFullLoadOffersAReload) {
    SandboxFault down;
    down.status = 500;
    down.times = 1;
    server.setFault("POST", kPath, down);
    // open() still succeeds, because the failed view counts as an end of the first load.
    auto page = open();
    ASSERT_FALSE(LoadFailedView::allHUDsForView(page->view()).empty());
    EXPECT_TRUE(NoRecordView::allHUDsForView(page->view()).empty());
    auto failed = LoadFailedView::allHUDsForView(page->view()).front();
    tap(failed->reloadButton());
    ASSERT_TRUE(waitForRequests(kPath, 2));
    ASSERT_TRUE(runUntil([&] { return page->pagesTaken() == 1; }));
    EXPECT_EQ(server.requests(kPath).at(1).field("next_cursor"), "1");
    EXPECT_TRUE(LoadFailedView::allHUDsForView(page->view()).empty());
    EXPECT_EQ(page->courses.size(), 5u);
}

TEST_F(TeacherHistoryCourseTest, ACourseWithoutALinkOpensNothing) {
    std::string body = reply(1, {{"history_course_list", {course(1), course(2, "")}}, {"has_more", false}}).dump();
    server.route("POST", kPath, [body](const SandboxRequest&) { return SandboxReply::json(body); });
    auto page = open();
    ASSERT_TRUE(runUntil([&] { return page->pagesTaken() == 1; }));
    // Read once the page is on the stack, so a detail page pushed by either row would raise it.
    size_t depth = navigation->viewControllers().size();
    for (long row = 0; row < 2; ++row)
        page->tableView_didSelectRowAtIndexPath(page->tableView, NSIndexPath::indexPathForRow(row, 0));
    runUntilIdle();
    EXPECT_EQ(navigation->viewControllers().size(), depth);
}

}  // namespace
