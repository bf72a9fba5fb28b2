// The list loader on a real refresh table and on a plain one: the finger's pull and the footer's
// load ask for the right pages, the last page turns the footer off, the refresh controls end and
// the table shows the rows, and a failed load leaves the panel whose reload starts again from the
// first page.

#include <gtest/gtest.h>

#include <map>
#include <optional>

#include "platform/foundation/coding/Json.h"
#include "platform/uikit/scrolling/UITableViewCell.h"
#include "platform/uikit/testing/ScrollDriving.h"
#include "ui/base/hud/LoadFailedView.h"
#include "ui/base/refresh/UIRefreshTableView.h"
#include "ui/base/refresh/UIScrollView+VXRefresh.h"
#include "ui/base/screens/BaseViewController.h"
#include "ui/base/screens/ListLoader.h"
#include "ui/base/tests/ScreenTest.h"

using namespace UIScrollView_VXRefresh;

namespace {

// A list screen written on the loader: its server answers each cursor from a table, on a later
// turn as the network would; a cursor with no row fails.
// On a plain table, the header and footer come from the loader itself.
class NamesScreen : public BaseViewController, public UITableViewDataSource, public ListLoader {
public:
    explicit NamesScreen(bool plainTable = false, bool pullDown = true) : plainTable_(plainTable), pullDown_(pullDown) {}
    std::map<long, Json> pages;
    std::vector<long> asked;
    std::vector<std::string> names;
    Ref<UITableView> table;
    bool numbered = false;  // pages by number: the replies' cursors are not read

    void viewDidLoad() override {
        BaseViewController::viewDidLoad();
        if (plainTable_) {
            table = make<UITableView>(view()->bounds());
            attachRefreshControls(table, pullDown_);
        } else {
            auto refreshTable = make<UIRefreshTableView>(view()->bounds());
            refreshTable->setRefreshDelegate(weakSelf<NamesScreen>());
            refreshTable->setCanEnableRefresh(true);
            table = refreshTable;
            attachList(table);
        }
        table->setDataSource(weakSelf<NamesScreen>());
        view()->addSubview(table);
    }
    void requestServer() override {
        LoadFailedView::hideFailedViewForView(view());
        asked.push_back(cursor());
        auto found = pages.find(cursor());
        std::optional<Json> reply = found == pages.end() ? std::nullopt : std::optional<Json>(found->second);
        Weak<NamesScreen> weak = weakSelf<NamesScreen>();
        dispatch_async(dispatch_get_main_queue(), [weak, reply] {
            auto me = weak.lock();
            if (!me) return;
            if (!reply) {
                me->endRefreshing();
                return me->showFailedPanel(me->view(), me->view()->bounds(), true);
            }
            const bool more = jsonBool(*reply, "has_more");
            if (me->numbered ? me->takeNumberedPage(more) : me->takeCursorPage(*reply)) me->names.clear();
            for (const auto& name : jsonArray(*reply, "names")) me->names.push_back(name.get<std::string>());
            me->showLoadMore();
            me->endRefreshingThenReload();
        });
    }
    long tableView_numberOfRowsInSection(const Ref<UITableView>&, long) override { return long(names.size()); }
    Ref<UITableViewCell> tableView_cellForRowAtIndexPath(const Ref<UITableView>&, const NSIndexPath& indexPath) override {
        auto cell = make<UITableViewCell>(UITableViewCellStyleDefault, "name");
        cell->textLabel()->setText(names[size_t(indexPath.row)]);
        return cell;
    }

private:
    bool plainTable_, pullDown_;
};

class ListLoaderTest : public ScreenTest, public testing::WithParamInterface<bool> {
protected:
    void SetUp() override {
        ScreenTest::SetUp();
        screen = make<NamesScreen>(GetParam());
        screen->pages[1] = Json{{"names", {"一", "二"}}, {"has_more", 1}, {"next_cursor", 2}};
        screen->pages[2] = Json{{"names", {"三"}}, {"has_more", 0}, {"next_cursor", 3}};
        showWindow(screen);
    }
    // The finger pulls the header past its height and lets go.
    void pullToRefresh() {
        screen->table->touchDown();
        screen->table->dragBy({0, 200});
        screen->table->touchUp({0, 0});
        ScrollDriving::settle(screen->table);
    }
    // The reply's turn, the deferred end and reload, and the header's own closing.
    void settle() {
        runUntilIdle();
        advance(0.31);
        runUntilIdle();
    }
    long rows() { return screen->table->numberOfRowsInSection(0); }
    Ref<NamesScreen> screen;
};

TEST_P(ListLoaderTest, PullAndFooterPageOnByTheCursorUntilTheLastPage) {
    EXPECT_TRUE(isFooterHidden(screen->table)) << "no footer before a page says there is more";
    pullToRefresh();
    EXPECT_EQ(screen->asked, (std::vector<long>{1}));
    settle();
    EXPECT_FALSE(header(screen->table)->isRefreshing());
    EXPECT_EQ(rows(), 2);
    EXPECT_FALSE(isFooterHidden(screen->table)) << "more to come: the footer is offered";
    EXPECT_EQ(screen->cursor(), 2);

    footerBeginRefreshing(screen->table);
    settle();
    EXPECT_EQ(screen->asked, (std::vector<long>{1, 2}));
    EXPECT_EQ(screen->names, (std::vector<std::string>{"一", "二", "三"}));
    EXPECT_EQ(rows(), 3);
    EXPECT_FALSE(footer(screen->table)->isRefreshing());
    EXPECT_TRUE(isFooterHidden(screen->table)) << "the last page takes the footer away";
    if (!GetParam()) EXPECT_TRUE(isHasNoMoreData(screen->table));

    // A new pull starts again from the first page, whose rows replace the others.
    pullToRefresh();
    settle();
    EXPECT_EQ(screen->asked.back(), 1);
    EXPECT_EQ(rows(), 2);
    EXPECT_FALSE(isFooterHidden(screen->table));
}

TEST_P(ListLoaderTest, FailedLoadEndsTheControlsAndItsReloadAsksForTheFirstPage) {
    screen->refreshViewDidStartRefreshing(screen->table);
    settle();
    screen->pages.erase(2);
    footerBeginRefreshing(screen->table);
    settle();
    EXPECT_FALSE(footer(screen->table)->isRefreshing());
    auto failed = findViewOfClass<LoadFailedView>(screen->view());
    ASSERT_TRUE(failed);

    tap(failed->reloadButton());
    settle();
    EXPECT_EQ(screen->asked, (std::vector<long>{1, 2, 1}));
    EXPECT_FALSE(findViewOfClass<LoadFailedView>(screen->view()));
    EXPECT_EQ(rows(), 2);
}

TEST_P(ListLoaderTest, NumberedPagesAskForTheNextNumberAndCountThePagesHeld) {
    screen->numbered = true;
    screen->pages[1]["next_cursor"] = 7;
    pullToRefresh();
    settle();
    EXPECT_EQ(screen->cursor(), 2) << "the page after the one taken, whatever the reply names";
    EXPECT_EQ(screen->pagesTaken(), 1);

    footerBeginRefreshing(screen->table);
    settle();
    EXPECT_EQ(screen->asked, (std::vector<long>{1, 2}));
    EXPECT_EQ(screen->pagesTaken(), 2);
    EXPECT_EQ(rows(), 3);
    EXPECT_TRUE(isFooterHidden(screen->table));
}

TEST_P(ListLoaderTest, ClearedPagingAsksForTheFirstPageWithNothingMoreKnown) {
    pullToRefresh();
    settle();
    ASSERT_TRUE(screen->hasMore());
    ASSERT_EQ(screen->cursor(), 2);

    screen->clearPaging();
    EXPECT_TRUE(screen->isFirstPage());
    EXPECT_FALSE(screen->hasMore()) << "a cleared list knows of no further page until a reply says so";
    screen->refreshViewViewDidStartLoading(screen->table);
    settle();
    EXPECT_EQ(screen->asked, (std::vector<long>{1, 1}));
    EXPECT_EQ(rows(), 2) << "the first page's rows replace the others";
    EXPECT_TRUE(screen->hasMore());
}

using FooterOnlyListTest = ScreenTest;

TEST_F(FooterOnlyListTest, AFooterOnlyPlainTableHasNoHeaderAndPagesFromItsFooter) {
    auto screen = make<NamesScreen>(true, false);
    screen->pages[1] = Json{{"names", {"一"}}, {"has_more", true}, {"next_cursor", 2}};
    screen->pages[2] = Json{{"names", {"二"}}, {"has_more", false}, {"next_cursor", 3}};
    showWindow(screen);
    EXPECT_FALSE(header(screen->table));
    screen->requestServer();
    runUntilIdle();
    ASSERT_FALSE(isFooterHidden(screen->table));
    footerBeginRefreshing(screen->table);
    runUntilIdle();
    EXPECT_EQ(screen->asked, (std::vector<long>{1, 2}));
    EXPECT_EQ(screen->names, (std::vector<std::string>{"一", "二"}));
    EXPECT_TRUE(isFooterHidden(screen->table));
}

INSTANTIATE_TEST_SUITE_P(RefreshTableAndPlainTable, ListLoaderTest, testing::Bool(),
                         [](const testing::TestParamInfo<bool>& info) { return info.param ? "PlainTable" : "RefreshTable"; });

}  // namespace
