/*
 * Checks a carousel that turns its pages by a timer and wraps at both ends. With two or more pages
 * it holds the previous, current and next page in three slots and rests on the middle one; after a
 * step it refills the slots and returns to offset 320. With one page it has a single slot and
 * stands still. The tests move time with advance() and read the page index, the offset and the log
 * of pages asked for.
 */
#include <gtest/gtest.h>

#include "platform/uikit/controllers/UIViewController.h"
#include "platform/uikit/testing/ScrollDriving.h"
#include "platform/uikit/testing/UIKitTest.h"
#include "ui/widgets/scrolling/YYCycleScrollView.h"

namespace {

constexpr double kDuration = 3;

// A carousel 320 × 150 in a shown window; every page view is made anew and tagged 100 + page.
class CycleScrollViewTest : public UIKitTest {
protected:
    void SetUp() override {
        UIKitTest::SetUp();
        page = make<UIViewController>();
        showWindow(page);
    }
    // The count is set last because setting it fills the slots, which needs the fetch block in
    // place. With inWindow false the carousel is filled but its pages do not turn.
    Ref<YYCycleScrollView> carousel(long pages, bool inWindow = true) {
        auto c = make<YYCycleScrollView>(CGRectMake(0, 64, 320, 150), kDuration);
        if (inWindow) page->view()->addSubview(c);
        c->setFetchContentViewAtIndex([this](long index) {
            asked.push_back(index);
            auto v = make<UIView>(CGRectMake(0, 0, 320, 150));
            v->tag = 100 + index;
            return v;
        });
        c->setTapActionBlock([this](long index) { tapped.push_back(index); });
        c->setTotalPagesCount([pages] { return pages; });
        return c;
    }
    // The pages of the slots, left to right.
    static std::vector<long> slots(const Ref<YYCycleScrollView>& c) {
        std::vector<long> out;
        for (auto& v : c->scrollView->subviews()) out.push_back(v->tag - 100);
        return out;
    }
    // Needs at least one page in the carousel. A single page has no neighbours, so the first view
    // is then the current one.
    Ref<UIView> middle(const Ref<YYCycleScrollView>& c) {
        auto& views = c->scrollView->subviews();
        return views.size() == 3 ? views[1] : views.front();
    }
    Ref<UIViewController> page;
    std::vector<long> asked, tapped;
};

TEST_F(CycleScrollViewTest, OnePageStandsStillAtOffsetZeroAndTapsReportIt) {
    auto c = carousel(1);
    EXPECT_EQ(slots(c), (std::vector<long>{0}));
    EXPECT_EQ(c->scrollView->contentOffset().x, 0);
    EXPECT_FALSE(c->scrollView->scrollEnabled);
    advance(4 * kDuration);
    EXPECT_EQ(c->scrollView->contentOffset().x, 0) << "the timer is not resumed for one page";
    EXPECT_EQ(asked.size(), 1u);
    tap(middle(c));
    EXPECT_EQ(tapped, (std::vector<long>{0}));
    EXPECT_EQ(c->pageControl()->numberOfPages(), 1);
}

TEST_F(CycleScrollViewTest, TwoPagesAskThePreviousAndTheNextPageBothAndWrap) {
    auto c = carousel(2);
    // The order is previous, current, next. From page 0 of 2 both neighbours wrap to page 1, so it
    // is asked for twice.
    EXPECT_EQ(asked, (std::vector<long>{1, 0, 1}));
    EXPECT_EQ(slots(c), (std::vector<long>{1, 0, 1}));
    EXPECT_EQ(c->scrollView->contentOffset().x, 320);
    EXPECT_TRUE(c->scrollView->scrollEnabled);
    std::vector<long> pages;
    for (int i = 0; i < 3; ++i) {
        advance(kDuration);
        pages.push_back(c->currentPageIndex);
        EXPECT_EQ(c->scrollView->contentOffset().x, 320) << "the middle slot shows after every step";
    }
    EXPECT_EQ(pages, (std::vector<long>{1, 0, 1}));

    // One view object for both neighbours ends in the last slot it was put in.
    auto shared = make<UIView>(CGRectMake(0, 0, 320, 150));
    // The carousel is on page 1, so page 0 fills both outer slots with the same object. A view can
    // be in its parent only once, which leaves two subviews, and the last placement wins: 2 × 320
    // = 640.
    c->setFetchContentViewAtIndex([shared](long index) {
        if (index == 0) return shared;  // both neighbours of page 1
        return make<UIView>(CGRectMake(0, 0, 320, 150));
    });
    c->setTotalPagesCount([] { return 2; });
    EXPECT_EQ(c->currentPageIndex, 1);
    EXPECT_EQ(c->scrollView->subviews().size(), 2u);
    EXPECT_EQ(shared->frame().origin.x, 640);
}

TEST_F(CycleScrollViewTest, FivePagesAdvanceWrapBackwardsAndPauseWhileDragged) {
    auto c = carousel(5);
    EXPECT_EQ(slots(c), (std::vector<long>{4, 0, 1}));
    advance(kDuration - 0.01);
    EXPECT_EQ(c->currentPageIndex, 0) << "the first advance comes one period after the count";
    advance(0.01);
    EXPECT_EQ(c->currentPageIndex, 1);
    EXPECT_EQ(slots(c), (std::vector<long>{0, 1, 2}));
    for (int i = 0; i < 3; ++i) advance(kDuration);
    EXPECT_EQ(c->currentPageIndex, 4);
    EXPECT_EQ(slots(c), (std::vector<long>{3, 4, 0}));
    advance(kDuration);
    EXPECT_EQ(c->currentPageIndex, 0) << "the last page moves on to the first";
    EXPECT_EQ(c->pageControl()->currentPage(), 0);

    // Dragging the content to the right from page 0 shows page 4.
    advance(1);
    ScrollDriving::flick(c->scrollView, CGVector{320, 0}, CGPoint{});
    EXPECT_EQ(c->currentPageIndex, 4);
    EXPECT_EQ(c->pageControl()->currentPage(), 4);
    EXPECT_EQ(c->scrollView->contentOffset().x, 320);
    tap(middle(c));
    EXPECT_EQ(tapped, (std::vector<long>{4}));

    // The drag paused the timer: the next step comes a full period after it ended.
    advance(kDuration - 0.2);
    EXPECT_EQ(c->currentPageIndex, 4);
    advance(0.3);
    EXPECT_EQ(c->currentPageIndex, 0);
    // Wrapping happens before the fetch block is called, so it sees neither −1 nor 5.
    for (long index : asked) EXPECT_TRUE(index >= 0 && index < 5) << index;
}

TEST_F(CycleScrollViewTest, AShorterCountRestartsAtTheFirstPageNeverAskingForAMissingOne) {
    auto c = carousel(5);
    for (int i = 0; i < 4; ++i) advance(kDuration);
    ASSERT_EQ(c->currentPageIndex, 4);
    asked.clear();
    c->setTotalPagesCount([] { return 3; });
    EXPECT_EQ(c->currentPageIndex, 0);
    // Page 4 no longer exists among three, so the carousel goes back to page 0, whose previous
    // page is now 2.
    EXPECT_EQ(asked, (std::vector<long>{2, 0, 1}));
    EXPECT_EQ(c->pageControl()->currentPage(), 0);

    // Down to one page the timer stops moving the content.
    c->setTotalPagesCount([] { return 1; });
    advance(3 * kDuration);
    EXPECT_EQ(c->scrollView->contentOffset().x, 0);
    asked.clear();
    c->setTotalPagesCount([] { return 0; });
    EXPECT_TRUE(asked.empty()) << "no page is asked for with a count of 0";
}

TEST_F(CycleScrollViewTest, TheTimerStopsWithTheCarouselAndOutsideAWindow) {
    auto c = carousel(3);
    advance(kDuration);
    EXPECT_EQ(c->currentPageIndex, 1);
    c->removeFromSuperview();
    advance(3 * kDuration);
    EXPECT_EQ(c->currentPageIndex, 1) << "out of a window the pages do not turn";
    page->view()->addSubview(c);
    advance(kDuration);
    EXPECT_EQ(c->currentPageIndex, 2) << "back in a window it resumes after one period";

    Weak<YYCycleScrollView> weak = c;
    // Holding the timer separately lets the test read its state after the carousel is gone.
    Ref<NSTimer> timer = c->animationTimer;
    c->removeFromSuperview();
    // Leaving the superview gave up the view tree's reference, so this drops the test's last one.
    // Were the timer to own the carousel, the weak reference would still be alive.
    c.reset();
    EXPECT_TRUE(weak.expired()) << "the timer does not keep the carousel alive";
    EXPECT_FALSE(timer->isValid());
    // Lets time pass to show that nothing fires into the destroyed carousel.
    advance(2 * kDuration);

    // Filled before it joins a window, it starts turning once it is shown.
    auto later = carousel(2, false);
    advance(2 * kDuration);
    EXPECT_EQ(later->currentPageIndex, 0);
    page->view()->addSubview(later);
    advance(kDuration);
    EXPECT_EQ(later->currentPageIndex, 1);
}

}  // namespace
