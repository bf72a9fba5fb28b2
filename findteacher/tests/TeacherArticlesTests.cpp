// A teacher's articles against the sandbox: paging by the cursor, the cell kind per article,
// the last-row line, the end-of-list footer, the failure view, and what a tap opens.
#include "findteacher/Articles/TeacherArticlesViewController.h"
#include "findteacher/FindTeacherScreens.h"
#include "findteacher/tests/FindTeacherTestSupport.h"
#include "home/View/discover/ImageNewsTableViewCell.h"
#include "home/View/discover/NewsTableViewCell.h"
#include "platform/uikit/controllers/UINavigationController.h"
#include "platform/foundation/coding/Json.h"
#include "ui/base/ScreenKeys.h"
#include "ui/base/hud/LoadFailedView.h"
#include "ui/base/refresh/UIScrollView+VXRefresh.h"

namespace teacher_articles_tests {

using Page = TeacherArticlesViewController;
// Follows a teacher's article list from the first request to the end of paging, through failures
// and into the screens a tap opens. The fixture replaces the news screens with makers that record
// what was asked for in a shared list. Tests open the page, wait for the first articles, then ask
// for more through the refresh delegate method. The request count shows that a call went out; its
// effect on the list has to be awaited separately.
constexpr const char* kPath = "/teacher/articlesList";

class TeacherArticlesTest : public FindTeacherTest {
protected:
    void SetUp() override {
        FindTeacherTest::SetUp();
        registerFindTeacherScreens();
        // Stand-ins for the home screens the list opens, so the test sees what was asked.
        kNewsDetailViewController.registerMaker([this](ScreenArgs::Text url) -> Ref<UIViewController> {
            opened.push_back(url.value_or(""));
            return make<UIViewController>();
        });
        kNewsViewController.registerMaker([this]() -> Ref<UIViewController> {
            opened.push_back("NewsViewController");
            return make<UIViewController>();
        });
    }
    Ref<Page> open(const std::string& teacher) {
        auto page = cast<Page>(kTeacherArticlesViewController.make(std::optional<std::string>(teacher)));
        EXPECT_TRUE(page);
        if (!page) return nullptr;
        // The page is pushed on top of a plain root controller, so it is not the bottom of the
        // stack.
        navigation = make<UINavigationController>(make<UIViewController>());
        showWindow(navigation);
        navigation->pushViewController(page, false);
        layout();
        return page;
    }
    // The number passed is the total of requests so far, the first page's included, not how many
    // more are expected. It returns once the request is in, before the reply need have been
    // handled.
    void loadMore(const Ref<Page>& page, size_t requests) {
        page->refreshViewViewDidStartLoading(page->tableView);
        ASSERT_TRUE(waitForRequests(kPath, requests));
    }
    Ref<UINavigationController> navigation;
    std::vector<std::string> opened;
};

TEST_F(TeacherArticlesTest, PagesAppendByCursorUntilTheFooterShows) {
    auto page = open("80001");
    ASSERT_TRUE(page);
    ASSERT_TRUE(runUntil([&] { return page->articlesList.size() == 3; }));
    EXPECT_EQ(server.requests(kPath).front().field("teacher_number"), "80001");
    // Paging starts at cursor 1. The reply names the next one, which the second request below
    // sends back as 2.
    EXPECT_EQ(server.requests(kPath).front().field("next_cursor"), "1");
    ASSERT_TRUE(page->titleLabel);
    EXPECT_EQ(page->titleLabel->text(), "王老师的文章");
    EXPECT_TRUE(page->tableView->canEnableLoadMore());
    EXPECT_FALSE(page->footerView);
    layout();
    // One cover: the one-picture cell; three: the three-picture cell; none: the one-picture cell.
    auto table = std::static_pointer_cast<UITableView>(page->tableView);
    EXPECT_TRUE(cast<NewsTableViewCell>(table->cellForRowAtIndexPath(NSIndexPath::indexPathForRow(0, 0))));
    EXPECT_TRUE(cast<ImageNewsTableViewCell>(table->cellForRowAtIndexPath(NSIndexPath::indexPathForRow(1, 0))));
    auto lastOfFirst = cast<NewsTableViewCell>(table->cellForRowAtIndexPath(NSIndexPath::indexPathForRow(2, 0)));
    ASSERT_TRUE(lastOfFirst);
    // Row 2 is the last of the first three, so it carries the mark until more rows follow it.
    EXPECT_TRUE(lastOfFirst->isLastCell);

    loadMore(page, 2);
    ASSERT_TRUE(runUntil([&] { return page->articlesList.size() == 5; }));
    EXPECT_EQ(server.requests(kPath).back().field("next_cursor"), "2");
    // With the second page the list is complete at 3 + 2 = 5: loading more is switched off and the
    // footer takes its place.
    EXPECT_FALSE(page->tableView->canEnableLoadMore());
    ASSERT_TRUE(page->footerView);
    EXPECT_EQ(page->tableView->tableFooterView(), page->footerView);
    layout();
    auto formerLast = table->cellForRowAtIndexPath(NSIndexPath::indexPathForRow(2, 0));
    ASSERT_TRUE(cast<NewsTableViewCell>(formerLast));
    // The mark must move when rows are appended; a cell that kept it would draw the last-row line
    // in the middle of the list.
    EXPECT_FALSE(cast<NewsTableViewCell>(formerLast)->isLastCell);
    EXPECT_EQ(page->footerButton->titleForState(UIControlStateNormal), Page::kFooterTitle);
    page->footerButton->sendActionsForControlEvents(UIControlEventTouchUpInside);
    // Row 4 is the last of the five, so it comes from the second page, and its own address must
    // reach the detail screen.
    page->tableView_didSelectRowAtIndexPath(table, NSIndexPath::indexPathForRow(4, 0));
    ASSERT_EQ(opened.size(), 2u);
    EXPECT_EQ(opened[0], "NewsViewController");
    EXPECT_EQ(opened[1], server.baseURL() + "/pages/news-article.html?id=7105");
}

TEST_F(TeacherArticlesTest, AFirstPageFailureOffersAReloadAndALaterOneKeepsTheList) {
    SandboxFault down;
    down.status = 500;
    server.setFault("POST", kPath, down);
    auto page = open("80001");
    ASSERT_TRUE(page);
    ASSERT_TRUE(runUntil([&] { return !LoadFailedView::allHUDsForView(page->view()).empty(); }));
    EXPECT_TRUE(page->articlesList.empty());
    server.clearFaults();
    // Runs the failure view's reload action directly, without a tap, after the fault has been
    // cleared.
    LoadFailedView::allHUDsForView(page->view()).front()->reloadBlock();
    ASSERT_TRUE(runUntil([&] { return page->articlesList.size() == 3; }));
    EXPECT_TRUE(LoadFailedView::allHUDsForView(page->view()).empty());

    server.setFault("POST", kPath, down);
    // The failed first request and the reload are already counted, so the next wait starts from
    // this number and not from 1.
    const size_t before = server.requests(kPath).size();
    loadMore(page, before + 1);
    // Gives a possible further request a moment to turn up. The outcome is not checked; what
    // matters is the state afterwards.
    runUntil([&] { return server.requests(kPath).size() > before + 1; }, 1);
    advance(1);
    EXPECT_EQ(page->articlesList.size(), 3u);
    EXPECT_TRUE(LoadFailedView::allHUDsForView(page->view()).empty());
    // The cursor became 2 after the first page and a failed load leaves it there, so the next try
    // asks for the same page and no articles are skipped.
    EXPECT_EQ(page->cursor(), 2) << "the same cursor is tried again";
}

TEST_F(TeacherArticlesTest, ATeacherWithoutArticlesGetsOnlyTheFooter) {
    // Replaces the demo route with a successful but empty answer that says there is no more, so
    // neither a failure nor a further page explains the result.
    server.route("POST", kPath, [](const SandboxRequest&) {
        Json result{{"title", "文章"}, {"article_list", Json::array()}, {"has_more", false}, {"next_cursor", 2}};
        return SandboxReply::json(Json{{"code", 1}, {"result", result}, {"message", ""}}.dump());
    });
    auto page = open("80003");
    ASSERT_TRUE(page);
    // With no rows to wait for, the footer is the sign that the reply has been handled.
    ASSERT_TRUE(runUntil([&] { return page->footerView != nullptr; }));
    EXPECT_TRUE(page->articlesList.empty());
    EXPECT_EQ(page->tableView->numberOfRowsInSection(0), 0);
}

}  // namespace teacher_articles_tests
