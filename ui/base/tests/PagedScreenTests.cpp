/*
 * Drives three kinds of multi-page screen through the UIKit test harness: pages made on demand in
 * a scroll view, a content area switched by index, and tabs above swipeable pages. A test puts its
 * screen into a navigation stack in a window, acts on it and reads back state and geometry. A
 * recording subclass and a recording data source log which pages were made, scrolled to or about
 * to be shown, so order and repeats can be checked too. Work put off to a later turn or to the end
 * of an animation has to be let through with runUntilIdle or advance before its result is checked.
 */
#include <gtest/gtest.h>

#include "platform/uikit/controls/UIButton.h"
#include "platform/uikit/testing/UIKitTest.h"
#include "ui/base/tests/ScreenTest.h"
#include "ui/base/screens/BaseNavigationController.h"
#include "ui/base/screens/PageBaseViewController.h"
#include "ui/base/screens/SegmentSwitchBaseViewController.h"
#include "ui/base/screens/VXPageViewController.h"

namespace {

// Logs its calls in order, so a test can tell a page made once from one made again. The hooks list
// keeps the animated flag beside the page, since both are checked.
class ChannelScreen : public PageBaseViewController {
public:
    std::vector<long> made;
    std::vector<std::pair<long, bool>> hooks;
    Ref<UIViewController> generateViewControllerOfPage(long page) override {
        made.push_back(page);
        return make<UIViewController>();
    }
    void didScrollToPage(long page, bool animated) override { hooks.emplace_back(page, animated); }
};

class PagedScreenTest : public ScreenTest {
protected:
    // Hands back the same object by its own type, so a test can build and show a screen in one
    // expression and still reach the subclass members. The idle run lets pending work finish,
    // because callers read the scroll view's bounds straight afterwards.
    template <class T> Ref<T> showInStack(const Ref<T>& screen) {
        showWindow(make<BaseNavigationController>(std::static_pointer_cast<UIViewController>(screen)));
        runUntilIdle();
        return screen;
    }
    // Asks isViewLoaded before view(), because in UIKit reading the view loads it and the check
    // would create what it looks for. A page that has a controller but no view in the scroll view
    // counts as absent.
    static bool inScrollView(const Ref<PageBaseViewController>& s, long page) {
        auto c = s->viewControllerOfPage(page);
        return c && c->isViewLoaded() && c->view()->superview() == s->scrollView();
    }
};

TEST_F(PagedScreenTest, PagesAreMadeOnDemandAndNeighboursOnTheNextTurn) {
    auto screen = showInStack(make<ChannelScreen>());
    const CGFloat w = screen->scrollView()->bounds().size.width;
    screen->setupWithNumberOfPages(3);
    // Setup itself makes just page 0 and leaves the neighbour to a later turn, so the list is
    // checked both before and after the idle run.
    EXPECT_EQ(screen->made, (std::vector<long>{0}));
    ASSERT_TRUE(inScrollView(screen, 0));
    EXPECT_EQ(screen->viewControllerOfPage(0)->view()->frame().origin.x, 0);
    EXPECT_EQ(screen->scrollView()->contentSize().width, 3 * w);
    runUntilIdle();
    EXPECT_EQ(screen->made, (std::vector<long>{0, 1}));
    EXPECT_TRUE(screen->viewControllerOfPage(1));
    // The neighbour is ready as a controller, but its view is not yet in the scroll view.
    EXPECT_FALSE(inScrollView(screen, 1));

    auto empty = showInStack(make<ChannelScreen>());
    empty->setupWithNumberOfPages(0);
    runUntilIdle();
    EXPECT_TRUE(empty->made.empty());
    // With no pages the content is one viewport wide, not zero.
    EXPECT_EQ(empty->scrollView()->contentSize().width, empty->scrollView()->bounds().size.width);
}

TEST_F(PagedScreenTest, OutOfRangePagesAreIgnored) {
    auto screen = showInStack(make<ChannelScreen>());
    screen->setupWithNumberOfPages(3);
    runUntilIdle();
    // Pages 0 to 2 exist, so these are the value just below the range, the first one past it and
    // one far beyond.
    for (long page : {-1L, 3L, 99L}) {
        SCOPED_TRACE(page);
        screen->setCurrentPage(page);
        screen->scrollToPage(page, true);
        screen->loadChildViewControllerOfPage(page);
        screen->unloadChildViewControllerOfPage(page);
        EXPECT_FALSE(screen->viewControllerOfPage(page));
        EXPECT_EQ(screen->currentPage(), 0);
    }
    EXPECT_EQ(screen->scrollView()->contentOffset().x, 0);
}

TEST_F(PagedScreenTest, MemoryWarningKeepsTheCurrentPageAndItsNeighbours) {
    auto screen = showInStack(make<ChannelScreen>());
    screen->setupWithNumberOfPages(6);
    // Every page is loaded by hand first, so the warning has pages to drop on both sides of the
    // current one.
    for (long p = 0; p < 6; ++p) screen->loadChildViewControllerOfPage(p);
    screen->scrollToPage(3, true);
    runUntilIdle();
    EXPECT_EQ(screen->hooks.back(), (std::pair<long, bool>{3, true}));
    EXPECT_EQ(screen->scrollView()->contentOffset().x, 3 * screen->scrollView()->bounds().size.width);
    screen->didReceiveMemoryWarning();
    // Around current page 3 the controllers of 2, 3 and 4 stay, while 0, 1 and 5 are released.
    for (long p = 0; p < 6; ++p) EXPECT_EQ(screen->viewControllerOfPage(p) != nullptr, p >= 2 && p <= 4) << p;
    // Emptied so that the list shows just what is made after the warning: page 1 was released and
    // has to be made again.
    screen->made.clear();
    screen->scrollToPage(1, false);
    EXPECT_EQ(screen->made, (std::vector<long>{1}));
}

TEST_F(PagedScreenTest, PageAfterScrollingIsTheNearestWholePage) {
    auto screen = showInStack(make<ChannelScreen>());
    screen->setupWithNumberOfPages(4);
    const CGFloat w = screen->scrollView()->bounds().size.width;
    struct Case {
        double pages;
        long expected;
    };
    // Offsets are in page widths and half a page rounds up: 1.5 gives 2, 1.49 gives 1. The cases
    // share one screen, so each starts where the one before ended; the second begins and ends on
    // page 2.
    for (auto c : std::vector<Case>{{1.67, 2}, {1.5, 2}, {1.49, 1}, {0.2, 0}}) {
        SCOPED_TRACE(c.pages);
        // Setting the offset is not a drag, so the test itself sends the delegate calls that come
        // before and after one.
        screen->scrollViewWillBeginDragging(screen->scrollView());
        screen->scrollView()->setContentOffset(CGPoint{c.pages * w, 0});
        screen->scrollViewDidEndDecelerating(screen->scrollView());
        EXPECT_EQ(screen->currentPage(), c.expected);
        // At rest only the current page's view lies in the scroll view.
        for (long p = 0; p < 4; ++p) EXPECT_EQ(inScrollView(screen, p), p == c.expected) << p;
    }
}

// --- segment switching

class SegmentScreen : public SegmentSwitchBaseViewController {};

TEST_F(PagedScreenTest, SegmentSwitchRules) {
    auto screen = make<SegmentScreen>();
    auto a = make<UIViewController>(), b = make<UIViewController>(), c = make<UIViewController>();
    screen->setViewControllers({a, b, c});
    showInStack(screen);
    auto bar = make<UIView>(CGRect{0, 64, 320, 40});
    screen->view()->addSubview(bar);
    screen->setSegmentControl(bar);
    // The content view begins where the bar ends: 64 + 40 = 104.
    EXPECT_EQ(screen->contentView()->frame().origin.y, 104);
    ASSERT_EQ(screen->currentViewController(), a);
    EXPECT_EQ(a->view()->superview(), screen->contentView());

    int calls = 0;
    // A refused request drops its completion block uncalled, so a caller cannot wait on the block
    // to learn of the refusal.
    screen->setCurrentSelectIndex(0, [&](bool) { ++calls; });  // the current index
    screen->setCurrentSelectIndex(5, [&](bool) { ++calls; });  // out of range
    screen->setCurrentSelectIndex(-1, [&](bool) { ++calls; });
    EXPECT_EQ(calls, 0);
    EXPECT_EQ(screen->currentSelectIndex(), 0);

    // Read before the switch, because a has left the content view by its end and b must take over
    // the same area.
    const CGRect oldBounds = a->view()->bounds();
    screen->setCurrentSelectIndex(1, [&](bool) { ++calls; });
    // Adds 100 where the accepted switch adds 1, so a total of 1 shows both that the first block
    // ran once and that this one never did.
    screen->setCurrentSelectIndex(2, [&](bool) { calls += 100; });  // a switch is running
    runUntilIdle();
    advance(0.1);
    runUntilIdle();
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(screen->currentSelectIndex(), 1);
    EXPECT_EQ(screen->currentViewController(), b);
    EXPECT_EQ(b->view()->frame(), oldBounds);
    EXPECT_EQ(b->view()->superview(), screen->contentView());
    EXPECT_FALSE(a->view()->superview());
}

// --- tabbed pages

class Channels : public NSObject, public VXPageViewControllerDataSource, public VXPageViewControllerDelegate {
public:
    // The size of this list is the page count. The constructor fills pages to the same length, so
    // one index fits both.
    std::vector<std::string> titles;
    std::vector<Ref<UIViewController>> pages;
    // Left empty, the pager uses its own margin, which is 20 in the geometry test.
    std::optional<long> margin;
    std::vector<long> shown;
    // The loop reads the member titles, since t has already been moved from.
    explicit Channels(std::vector<std::string> t) : titles(std::move(t)) {
        for (size_t i = 0; i < titles.size(); ++i) pages.push_back(make<UIViewController>());
    }
    long numberOfPages(const Ref<VXPageViewController>&) override { return static_cast<long>(titles.size()); }
    Ref<UIViewController> pageViewController_viewControllerForPageIndex(const Ref<VXPageViewController>&, long index) override {
        // There is no bounds check here, so the index must lie between 0 and the number of titles
        // minus one.
        return pages[static_cast<size_t>(index)];
    }
    std::string pageViewController_titleForPageIndex(const Ref<VXPageViewController>&, long index) override {
        return titles[static_cast<size_t>(index)];
    }
    std::optional<long> widthOfButtonMargin(const Ref<VXPageViewController>&) override { return margin; }
    void pageViewController_willDisplayController_forRowAtIndexPath(const Ref<VXPageViewController>&,
                                                                    const Ref<UIViewController>&, long index) override {
        shown.push_back(index);
    }
};

class TabbedPageTest : public PagedScreenTest {
protected:
    // Margin, data source and delegate are set before the pager is shown, because the tabs already
    // exist when this returns. A second call replaces both objects, and tab() then looks in the
    // new pager.
    void show(std::vector<std::string> titles, std::optional<long> margin = std::nullopt) {
        channels = make<Channels>(std::move(titles));
        channels->margin = margin;
        pager = make<VXPageViewController>();
        pager->dataSource = channels;
        pager->delegate = channels;
        showInStack(pager);
    }
    // Tab buttons carry the tag 100 plus their index, so tab(2) looks for 102. The result is null
    // when no button has that tag.
    Ref<UIButton> tab(long i) { return std::dynamic_pointer_cast<UIButton>(pager->headScrollView->viewWithTag(100 + i)); }
    Ref<Channels> channels;
    Ref<VXPageViewController> pager;
};

TEST_F(TabbedPageTest, TabGeometryFollowsTitlesAndMargin) {
    // Fixed advance: a CJK glyph is as wide as the font size.
    show({"推荐", "热门"});
    ASSERT_TRUE(tab(0) && tab(1));
    // The selected title is set at 16 points, so two glyphs take 32; the other is at 15 and takes
    // 30. The second tab starts at 20 + 32 + 20 = 72.
    EXPECT_EQ(tab(0)->frame(), (CGRect{20, 0, 32, 40}));
    EXPECT_EQ(tab(1)->frame(), (CGRect{72, 0, 30, 40}));
    EXPECT_EQ(pager->headScrollView->contentSize().width, 121);
    EXPECT_TRUE(tab(0)->isSelected());
    // The underline shares x and width with the selected tab and fills the last 2 of its 40
    // points.
    EXPECT_EQ(pager->underlineView()->frame(), (CGRect{20, 38, 32, 2}));
    EXPECT_EQ(pager->headScrollView->frame(), (CGRect{0, 64, pager->view()->bounds().size.width, 40}));

    show({"推荐", "热门"}, 8);
    EXPECT_EQ(tab(1)->frame().origin.x, 8 + 32 + 8);
}

TEST_F(TabbedPageTest, TappingTabsMovesUnderlineThenShowsThePage) {
    show({"推荐", "热门", "附近"});
    const CGFloat w = pager->pageScrollView()->frame().size.width;
    EXPECT_EQ(pager->pageScrollView()->contentSize().width, 3 * w);  // laid out at first appearance

    pager->selectNameButton(tab(0));  // the selected tab is only centred
    // Waits well past the 0.3 seconds that a real switch gets below, so a late page display would
    // be noticed.
    advance(1);
    EXPECT_TRUE(channels->shown.empty());

    pager->selectNameButton(tab(2));
    // Selection and tab look change at once, but the page is announced only after time has moved
    // on, hence the empty list before advance.
    EXPECT_EQ(pager->selectIndex(), 2);
    EXPECT_TRUE(tab(2)->isSelected());
    EXPECT_FALSE(tab(0)->isSelected());
    EXPECT_EQ(tab(0)->frame().size.width, 30);  // back to the 15-pt width
    EXPECT_TRUE(channels->shown.empty());
    advance(0.3);
    runUntilIdle();
    EXPECT_EQ(channels->shown, (std::vector<long>{2}));
    EXPECT_EQ(pager->currentViewController(), channels->pages[2]);
    EXPECT_EQ(pager->pageScrollView()->contentOffset().x, 2 * w);
    EXPECT_EQ(pager->underlineView()->frame().origin.x, tab(2)->frame().origin.x);
}

TEST_F(TabbedPageTest, SwipingSelectsTheTabWithoutMovingPagesAgain) {
    show({"推荐", "热门", "附近"});
    auto pages = pager->pageScrollView();
    const CGFloat w = pages->frame().size.width;
    // The 3 extra points act as a marker: if selecting the tab moved the pages again, the offset
    // would become exactly w.
    pages->setContentOffset(CGPoint{w + 3, 0});
    pager->scrollViewDidEndDecelerating(pages);
    EXPECT_EQ(pager->selectIndex(), 1);
    advance(0.3);
    runUntilIdle();
    EXPECT_EQ(channels->shown, (std::vector<long>{1}));
    EXPECT_EQ(pages->contentOffset().x, w + 3);

    // Rotating back to portrait snaps the pages to the selected one.
    rotate(UIDeviceOrientationPortrait);
    rotate(UIDeviceOrientationLandscapeLeft);
    // Neither the first portrait call nor the turn to landscape moves the pages; the snap to 1 * w
    // comes with the return from landscape.
    EXPECT_EQ(pages->contentOffset().x, w + 3);
    rotate(UIDeviceOrientationPortrait);
    EXPECT_EQ(pages->contentOffset().x, w);
}

TEST_F(TabbedPageTest, SelectIndexOutOfRangeIsIgnored) {
    show({"推荐", "热门"});
    for (long i : {-1L, 2L, 40L}) {
        pager->setSelectIndex(i);
        EXPECT_EQ(pager->selectIndex(), 0) << i;
    }
    advance(1);
    EXPECT_TRUE(channels->shown.empty());
    pager->setSelectIndex(1);
    advance(0.3);
    runUntilIdle();
    EXPECT_EQ(channels->shown, (std::vector<long>{1}));

    // Reloading puts the selection back on the first tab, although tab 1 was selected just before.
    pager->reloadData();
    EXPECT_EQ(pager->selectIndex(), 0);
    EXPECT_TRUE(tab(0)->isSelected());
}

}  // namespace
