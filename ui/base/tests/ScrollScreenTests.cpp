// The scroll, table and collection base screens in a navigation stack: the own bar's height
// in the top insets as the bar shows and hides, the table's mascot header driven by a
// finger, and the collection screen's header and footer reaching the screen.

#include <gtest/gtest.h>

#include <type_traits>

#include "platform/uikit/scrolling/UICollectionViewCell.h"
#include "platform/uikit/scrolling/UICollectionViewFlowLayout.h"
#include "platform/uikit/scrolling/UITableViewCell.h"
#include "platform/uikit/views/UIView+HiddenObserving.h"
#include "platform/uikit/testing/ScrollDriving.h"
#include "ui/base/screens/BaseCollectionViewController.h"
#include "ui/base/screens/BaseNavigationController.h"
#include "ui/base/screens/BaseScrollViewController.h"
#include "ui/base/BaseTableView.h"
#include "ui/base/screens/BaseTableViewController.h"
#include "ui/base/refresh/UIScrollView+PullToRefresh.h"
#include "ui/base/refresh/UIScrollView+VXRefresh.h"
#include "ui/base/tests/ScreenTest.h"

using namespace UIScrollView_PullToRefresh;

namespace {

class ScrollScreen : public BaseScrollViewController {};

// Feeds the table a fixed number of blank rows, so the tests below see only what the base screen
// itself does.
class ListScreen : public BaseTableViewController {
public:
    long rows = 30;
    long tableView_numberOfRowsInSection(const Ref<UITableView>&, long) override { return rows; }
    Ref<UITableViewCell> tableView_cellForRowAtIndexPath(const Ref<UITableView>&, const NSIndexPath&) override {
        return make<UITableViewCell>();
    }
};

// Supplies 200 blank items, enough to make the grid taller than its bounds, and counts the header
// and footer callbacks instead of loading anything.
class GridScreen : public BaseCollectionViewController {
public:
    GridScreen() : BaseCollectionViewController(make<UICollectionViewFlowLayout>()) {}
    int refreshes = 0, loads = 0;
    long collectionView_numberOfItemsInSection(const Ref<UICollectionView>&, long) override { return 200; }
    Ref<UICollectionViewCell> collectionView_cellForItemAtIndexPath(const Ref<UICollectionView>&, const NSIndexPath&) override {
        return make<UICollectionViewCell>();
    }
    void refreshViewDidStartRefreshing(const Ref<UIScrollView>&) override { ++refreshes; }
    void refreshViewViewDidStartLoading(const Ref<UIScrollView>&) override { ++loads; }
};

// Checked while compiling: giving the base screen a default constructor would stop this file from
// building.
static_assert(!std::is_default_constructible_v<BaseCollectionViewController>, "the collection screen is made only with a layout");

class ScrollScreenTest : public ScreenTest {
protected:
    // Puts the root in a shown navigation stack and drains the pending work, so a test starts from
    // a screen whose appearance has finished.
    Ref<BaseNavigationController> showStack(const Ref<UIViewController>& root) {
        auto nav = make<BaseNavigationController>(root);
        showWindow(nav);
        runUntilIdle();
        return nav;
    }
    // Reads the horizontal factor of the arrow's transform, which equals its scale as long as the
    // arrow is not rotated.
    static CGFloat arrowScale(const Ref<BaseTableViewController>& screen) {
        return screen->headerView->arrowImage()->transform().a;
    }
};

TEST_F(ScrollScreenTest, TopInsetsCarryTheBarHeightOnlyWhileTheBarShows) {
    struct Case {
        const char* name;
        bool hiddenBeforeAppearance;
        std::vector<bool> barHiddenSteps;  // set one after the other once shown
        CGFloat top;                       // content and indicator top insets after the steps
        CGFloat offsetY;
    };
    // Showing the bar adds 64 to the inset and takes 64 from the offset; hiding it takes the 64
    // out of the inset and leaves the offset alone. In the last case the row starts at 64 and -64,
    // the first hide gives 0 and -64, the second changes nothing, and showing again gives 64 and
    // -64 - 64 = -128.
    const std::vector<Case> cases{
        {"shown bar: added once by appearance and layout", false, {}, 64, -64},
        {"hidden before appearance: nothing added", true, {}, 0, 0},
        {"hidden then shown: added, content moved down", true, {false}, 64, -64},
        {"shown twice: still once", false, {false, false}, 64, -64},
        {"hidden: taken out, offset moved by the new inset", false, {true}, 0, -64},
        {"hidden twice and shown again", false, {true, true, false}, 64, -128},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto screen = make<ScrollScreen>();
        auto nav = make<BaseNavigationController>(screen);
        // Loading the view makes the bar, so it can be hidden before the window brings the screen
        // on.
        screen->view();
        ASSERT_TRUE(screen->customNavBar);
        if (c.hiddenBeforeAppearance) screen->customNavBar->setHidden(true);
        showWindow(nav);
        runUntilIdle();
        // Forces one more layout pass after the appearance, which would reveal a bar height that
        // is added again on every pass.
        screen->view()->setNeedsLayout();
        layout();
        // The run loop does not turn between these steps and the checks, so the insets have to
        // change within setHidden itself.
        for (bool hidden : c.barHiddenSteps) screen->customNavBar->setHidden(hidden);
        auto scroll = screen->scrollView();
        EXPECT_EQ(scroll->contentInset().top, c.top);
        EXPECT_EQ(scroll->scrollIndicatorInsets().top, c.top);
        EXPECT_EQ(scroll->contentOffset().y, c.offsetY);
        EXPECT_EQ(scroll->contentInset().left, 0);
        EXPECT_EQ(scroll->contentInset().bottom, 0);
        // The flag must say whether the bar's height is in the insets at this moment, so it is
        // true just for the cases that end at 64.
        EXPECT_EQ(screen->hasAutoAdjustsInsets, c.top == 64);
    }
}

TEST_F(ScrollScreenTest, ScrollScreenFillsTheViewAndStopsObservingTheBarWhenGone) {
    auto screen = make<ScrollScreen>();
    auto nav = make<BaseNavigationController>(screen);
    // Asking for the scroll view must not load the view, so this is still null until view() is
    // called below.
    auto scroll = screen->scrollView();
    EXPECT_FALSE(scroll) << "made when the view loads";
    screen->view();
    scroll = screen->scrollView();
    ASSERT_TRUE(scroll);
    EXPECT_EQ(scroll->superview(), screen->view());
    EXPECT_EQ(scroll->frame(), screen->view()->bounds());
    EXPECT_EQ(scroll->delegate().lock(), std::static_pointer_cast<UIScrollViewDelegate>(screen));
    auto bar = screen->customNavBar;
    ASSERT_TRUE(bar);
    EXPECT_EQ(UIView_HiddenObserving::hiddenObserverCount(bar.get()), 1u);
    // The test gives up both owners, its own reference and the stack that has the screen as root.
    // It still holds the scroll view and the bar, so the expiry also shows that neither of them
    // keeps the screen alive.
    Weak<ScrollScreen> gone = screen;
    screen.reset();
    nav.reset();
    ASSERT_TRUE(gone.expired());
    // The bar outlives its screen here; an observer left behind would be called by the setHidden
    // below after its screen is destroyed.
    EXPECT_EQ(UIView_HiddenObserving::hiddenObserverCount(bar.get()), 0u);
    bar->setHidden(true);  // nothing left to tell
}

TEST_F(ScrollScreenTest, TableScreenHasNoPlainScrollViewAndKeepsItsPullViewHiddenWithoutAnAction) {
    auto screen = make<ListScreen>();
    showStack(screen);
    for (const auto& v : screen->view()->subviews()) {
        // typeid on a reference gives the object's exact class. A dynamic cast would not do,
        // because the table is itself a kind of UIScrollView and would match.
        const UIView& shown = *v;
        EXPECT_FALSE(typeid(shown) == typeid(UIScrollView)) << "no plain scroll view is made";
    }
    EXPECT_TRUE(std::dynamic_pointer_cast<BaseTableView>(screen->tableView));
    EXPECT_EQ(screen->scrollView(), screen->tableView);
    EXPECT_EQ(screen->tableView->separatorStyle, UITableViewCellSeparatorStyleNone);
    auto pull = pullToRefreshView(screen->tableView);
    ASSERT_TRUE(pull);
    EXPECT_EQ(pull->customViewForState(PullToRefreshStateLoading), screen->headerView);
    EXPECT_EQ(screen->headerView->frame().size.height, 60);

    // The pull view exists but no action is attached. A 300-point drag moves the content about 150
    // points past the top, far more than the next test needs to trigger, and still must leave the
    // state stopped and the inset at 64.
    EXPECT_FALSE(showsPullToRefresh(screen->tableView));
    ScrollDriving::drag(screen->tableView, {0, 300});
    ScrollDriving::settle(screen->tableView);
    EXPECT_EQ(pull->state(), PullToRefreshStateStopped);
    EXPECT_EQ(screen->tableView->contentInset().top, 64);
}

TEST_F(ScrollScreenTest, TableHeaderArrowGrowsWithThePullAndTheActionRunsOnRelease) {
    auto screen = make<ListScreen>();
    showStack(screen);
    auto table = screen->tableView;
    int loads = 0;
    addPullToRefreshWithActionHandler(table, [&] { ++loads; });
    ASSERT_TRUE(showsPullToRefresh(table));
    // The table has to rest exactly at its top, otherwise part of each drag below would be spent
    // before the pull begins.
    ASSERT_EQ(table->contentOffset().y, -64);
    auto pull = pullToRefreshView(table);

    // Past the top the content moves half as far as the finger.
    struct Case {
        CGFloat finger;
        double scale;
        long state;
    };
    // The expected scale is 0.6 plus 0.4 for each 60 points pulled, capped at 1. A finger at 20
    // pulls 10 points and gives about 0.667, and 60 pulls 30 and gives 0.8. At 120 the pull is
    // exactly 60, the scale is 1 and the state is still 0; at 140 the pull is 70, the scale stays
    // 1 and the state turns to 1.
    for (const auto& c : std::vector<Case>{{20, 10 * 0.4 / 60 + 0.6, 0}, {60, 0.8, 0}, {120, 1.0, 0}, {140, 1.0, 1}}) {
        SCOPED_TRACE(c.finger);
        // Touches are sent one by one here, so the scale and state can be read while the finger is
        // still down.
        table->touchDown();
        table->dragBy({0, c.finger});
        EXPECT_NEAR(arrowScale(screen), c.scale, 1e-9);
        EXPECT_EQ(pull->state(), c.state);
        EXPECT_EQ(screen->headerView->state(), static_cast<uint64_t>(c.state));
        // A short pull is released at once and must reset the arrow without running the action.
        // The state 1 case keeps its finger down for the release after the loop, so it has to stay
        // last in the list.
        if (c.state == 0) {
            table->touchUp({0, 0});
            ScrollDriving::settle(table);
            EXPECT_TRUE(CGAffineTransformIsIdentity(screen->headerView->arrowImage()->transform()));
            EXPECT_EQ(loads, 0);
        }
    }
    table->touchUp({0, 0});
    ScrollDriving::settle(table);
    EXPECT_EQ(loads, 1);
    EXPECT_EQ(pullToRefreshView(table)->state(), PullToRefreshStateLoading);
    EXPECT_EQ(screen->headerView->state(), 2u);
    // While loading, the 60-point header is held open below the bar: 64 + 60 = 124.
    EXPECT_EQ(table->contentInset().top, 124);
    EXPECT_TRUE(CGAffineTransformIsIdentity(screen->headerView->arrowImage()->transform()));

    // Pulling again while loading neither scales the arrow nor runs the action again.
    ScrollDriving::drag(table, {0, 100});
    ScrollDriving::settle(table);
    EXPECT_EQ(loads, 1);

    // Ending the load takes the header's 60 points out again, and the checks follow without
    // settling, so the inset and offset must be back when the call returns.
    pullToRefreshView(table)->stopAnimating();
    EXPECT_EQ(table->contentInset().top, 64);
    EXPECT_EQ(table->contentOffset().y, -64);
    EXPECT_EQ(pullToRefreshView(table)->state(), PullToRefreshStateStopped);

    // A later attach replaces the action.
    int others = 0;
    addPullToRefreshWithActionHandler(table, [&] { ++others; });
    ScrollDriving::drag(table, {0, 200});
    ScrollDriving::settle(table);
    EXPECT_EQ(loads, 1);
    EXPECT_EQ(others, 1);
}

TEST_F(ScrollScreenTest, SelectedRowSurvivesAPushUnlessTheScreenClearsIt) {
    for (bool clears : {false, true}) {
        SCOPED_TRACE(clears);
        auto screen = make<ListScreen>();
        // Set before the first appearance, while the row is selected after it, so only the return
        // from the push can clear the selection.
        screen->clearsSelectionOnViewWillAppear = clears;
        auto nav = showStack(screen);
        layout();
        screen->tableView->selectRowAtIndexPath(NSIndexPath::indexPathForRow(2, 0), false, UITableViewScrollPositionNone);
        nav->pushViewController(make<ScrollScreen>(), false);
        // Lets the push finish before the pop, so the list really goes away and appears a second
        // time.
        runUntilIdle();
        nav->popViewControllerAnimated(false);
        runUntilIdle();
        EXPECT_EQ(screen->tableView->indexPathsForSelectedRows().size(), clears ? 0u : 1u);
    }
}

TEST_F(ScrollScreenTest, CollectionScreenHearsItsHeaderAndFooter) {
    auto screen = make<GridScreen>();
    showStack(screen);
    auto grid = screen->collectionView;
    ASSERT_TRUE(grid);
    EXPECT_EQ(screen->scrollView(), std::static_pointer_cast<UIScrollView>(grid));
    EXPECT_EQ(grid->collectionViewLayout(), screen->collectionViewLayout);
    EXPECT_EQ(grid->refreshDelegate().lock(), std::static_pointer_cast<RefreshDelegate>(screen));
    EXPECT_EQ(grid->contentInset().top, 64);
    // Without content taller than the bounds there would be no separate bottom edge for the footer
    // to be pulled from.
    ASSERT_GT(grid->contentSize().height, grid->bounds().size.height);
    advance(0.31);

    grid->setCanEnableLoadMore(true);
    // Starting at the lowest offset, the whole upward drag goes past the end. Only the footer may
    // answer it, so the refresh count stays 0.
    grid->setContentOffset({0, grid->maximumContentOffset().y});
    ScrollDriving::drag(grid, {0, -200});
    ScrollDriving::settle(grid);
    EXPECT_EQ(screen->loads, 1);
    EXPECT_EQ(screen->refreshes, 0);

    grid->setCanEnableRefresh(true);
    // Starting at the highest offset, the whole downward drag pulls on the header.
    grid->setContentOffset({0, grid->minimumContentOffset().y});
    ScrollDriving::drag(grid, {0, 300});
    ScrollDriving::settle(grid);
    EXPECT_EQ(screen->refreshes, 1);
}

}  // namespace
