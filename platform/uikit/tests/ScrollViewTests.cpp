// Scroll view drags as the harness's finger makes them: the delegate sequence, paging,
// edges, the tracking run-loop mode, and the observable offset.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/foundation/threads/NSRunLoop.h"
#include "platform/testing/PlatformTest.h"
#include "platform/uikit/scrolling/UIScrollView.h"
#include "platform/uikit/testing/ScrollDriving.h"

namespace {

// Turns the delegate callbacks into strings in arrival order, so a test can compare a whole drag
// with one expected list.
class Recorder : public NSObject, public UIScrollViewDelegate {
public:
    std::vector<std::string> log;
    std::vector<std::string> modes;  // run-loop mode at each did-scroll
    std::optional<CGPoint> retarget;
    CGPoint target;

    void scrollViewDidScroll(const Ref<UIScrollView>&) override {
        // Back-to-back did-scroll calls become one "scroll" entry, which keeps the expected logs
        // independent of how many steps a drag or a settle takes. A callback of another kind in
        // between starts a new entry.
        if (log.empty() || log.back() != "scroll") log.push_back("scroll");
        // Appended outside the collapsing above, so the size of modes counts the calls themselves.
        modes.push_back(NSRunLoop::mainRunLoop()->currentMode());
    }
    void scrollViewWillBeginDragging(const Ref<UIScrollView>&) override { log.push_back("willBeginDragging"); }
    void scrollViewWillEndDragging_withVelocity_targetContentOffset(const Ref<UIScrollView>&, CGPoint, CGPoint* t) override {
        log.push_back("willEndDragging");
        // The override goes through the out parameter before target is read back, so target holds
        // the point the scroll view is left with.
        if (retarget) *t = *retarget;
        target = *t;
    }
    void scrollViewDidEndDragging_willDecelerate(const Ref<UIScrollView>&, bool decelerate) override {
        log.push_back(decelerate ? "didEndDragging decelerate" : "didEndDragging");
    }
    void scrollViewWillBeginDecelerating(const Ref<UIScrollView>&) override { log.push_back("willBeginDecelerating"); }
    void scrollViewDidEndDecelerating(const Ref<UIScrollView>&) override { log.push_back("didEndDecelerating"); }
    void scrollViewDidEndScrollingAnimation(const Ref<UIScrollView>&) override { log.push_back("didEndScrollingAnimation"); }
};

// Three pages of 320 points side by side, so offsets run from 0 to 960 - 320 = 640. The content is
// as tall as the view, which leaves no vertical range.
class ScrollViewTest : public PlatformTest {
protected:
    void SetUp() override {
        PlatformTest::SetUp();
        recorder = make<Recorder>();
        scroll = make<UIScrollView>(CGRectMake(0, 0, 320, 480));
        scroll->setContentSize(CGSizeMake(960, 480));
        scroll->pagingEnabled = true;
        scroll->setDelegate(recorder);
    }
    Ref<Recorder> recorder;
    Ref<UIScrollView> scroll;
};

TEST_F(ScrollViewTest, APagingFlickGoesOnePageInUIKitsOrderWhileTrackingOnlyWithTheFingerDown) {
    // The finger moves left, so the offset grows to 100, less than half of a 320-point page; the
    // velocity is what carries it to page 1.
    ScrollDriving::drag(scroll, {-100, 0}, {0.5, 0});
    EXPECT_EQ(recorder->target, CGPointMake(320, 0));
    EXPECT_TRUE(scroll->isDecelerating());
    EXPECT_FALSE(scroll->isDragging());
    EXPECT_FALSE(scroll->isTracking());
    // drag returns with the finger up but before the settling, so this count splits modes into
    // calls made by the finger and calls made by the deceleration.
    size_t whileDragging = recorder->modes.size();
    ScrollDriving::settle(scroll);
    EXPECT_EQ(scroll->contentOffset(), CGPointMake(320, 0));
    EXPECT_EQ(recorder->log,
              (std::vector<std::string>{"willBeginDragging", "scroll", "willEndDragging", "didEndDragging decelerate",
                                        "willBeginDecelerating", "scroll", "didEndDecelerating"}));
    ASSERT_EQ(whileDragging, 4u);
    for (size_t i = 0; i < recorder->modes.size(); ++i)
        EXPECT_EQ(recorder->modes[i], i < whileDragging ? UITrackingRunLoopMode : NSDefaultRunLoopMode) << i;
}

TEST_F(ScrollViewTest, PagingSettlesOnTheRightPage) {
    struct Case {
        // dx is finger travel while velocity is that of the offset, so a flick has them with
        // opposite signs: -100 with 0.5 heads for later pages.
        CGFloat startPage, dx, velocity, endPage;
    };
    // Without velocity the nearer page wins: 100 of 320 goes back to 0, 200 is past 160 and goes
    // to 1. With velocity its direction wins: from page 1 a drag of 100 leaves 220, nearer to page
    // 1, yet -0.5 ends on page 0.
    for (const auto& c : std::vector<Case>{{0, -100, 0, 0},       // short slow drag snaps back
                                           {0, -200, 0, 1},       // past half a page
                                           {1, 100, -0.5, 0},     // flick back
                                           {1, -100, 0.5, 2},     // flick on
                                           {2, -100, 0.5, 2},     // no page past the last
                                           {0, 150, -0.5, 0}}) {  // nor before the first
        scroll->setContentOffset(CGPointMake(c.startPage * 320, 0));
        ScrollDriving::flick(scroll, {c.dx, 0}, {c.velocity, 0});
        EXPECT_EQ(scroll->contentOffset().x, c.endPage * 320) << "from page " << c.startPage << " by " << c.dx;
    }
}

TEST_F(ScrollViewTest, EdgesStopTheDragWithoutBouncesAndStretchItWith) {
    scroll->pagingEnabled = false;
    scroll->bounces = false;
    // Followed freely, the finger would take the offset to -80. Held at 0, it has nothing to
    // settle back from, so the log ends without a deceleration.
    ScrollDriving::drag(scroll, {80, 0});  // pulling right at the left edge
    EXPECT_EQ(scroll->contentOffset().x, 0);
    EXPECT_EQ(recorder->log.back(), "didEndDragging");

    scroll->bounces = true;
    scroll->touchDown();
    scroll->dragBy({80, 0});
    // Past the edge the offset moves by half the finger's travel, 40 for 80. The release below
    // therefore decelerates even at zero velocity, since the offset has to come back.
    EXPECT_EQ(scroll->contentOffset().x, -40);
    scroll->touchUp({0, 0});
    ScrollDriving::settle(scroll);
    EXPECT_EQ(scroll->contentOffset().x, 0);  // bounced back
    EXPECT_EQ(recorder->log.back(), "didEndDecelerating");
}

TEST_F(ScrollViewTest, ADelegateMayMoveTheTargetAndAReleaseAtRestDoesNotDecelerate) {
    scroll->pagingEnabled = false;
    // 500 lies inside the range of 0 to 640 and is no page boundary, so only the delegate's value
    // can explain a stop there.
    recorder->retarget = CGPointMake(500, 0);
    ScrollDriving::flick(scroll, {-50, 0}, {1, 0});
    EXPECT_EQ(scroll->contentOffset(), CGPointMake(500, 0));

    recorder->log.clear();
    recorder->retarget.reset();
    ScrollDriving::drag(scroll, {-10, 0}, {0, 0});
    EXPECT_EQ(recorder->log, (std::vector<std::string>{"willBeginDragging", "scroll", "willEndDragging", "didEndDragging"}));
    EXPECT_FALSE(scroll->isDecelerating());
}

TEST_F(ScrollViewTest, AnimatedOffsetEndsWithTheScrollingAnimationCallAndObserversSeeEveryChange) {
    std::vector<CGPoint> seen;
    scroll->contentOffsetKVO.observe(recorder, [&](const CGPoint&, const CGPoint& now) { seen.push_back(now); });
    scroll->setContentOffset(CGPointMake(320, 0), true);
    // The offset reads as its final value at once; only the end callback waits for the duration.
    EXPECT_EQ(scroll->contentOffset(), CGPointMake(320, 0));
    EXPECT_EQ(recorder->log, (std::vector<std::string>{"scroll"}));
    advance(UIScrollView::kScrollAnimationDuration);
    EXPECT_EQ(recorder->log.back(), "didEndScrollingAnimation");
    scroll->setContentOffset(CGPointMake(320, 0), true);  // unchanged: nothing more
    advance(1);
    EXPECT_EQ(recorder->log.size(), 2u);
    // One entry: the animation reports no steps between 0 and 320, and the repeated call reports
    // nothing.
    EXPECT_EQ(seen, (std::vector<CGPoint>{CGPointMake(320, 0)}));
}

TEST_F(ScrollViewTest, InsetsWidenTheRangeOfOffsets) {
    scroll->setContentInset(UIEdgeInsetsMake(64, 0, 49, 0));
    scroll->setContentSize(CGSizeMake(320, 1000));
    EXPECT_EQ(scroll->minimumContentOffset(), CGPointMake(0, -64));
    EXPECT_EQ(scroll->maximumContentOffset(), CGPointMake(0, 1000 + 49 - 480));
    scroll->setContentOffset(CGPointMake(0, 300));
    EXPECT_TRUE(scroll->scrollToTop());
    EXPECT_EQ(scroll->contentOffset(), CGPointMake(0, -64));
}

// New insets move a resting offset that they leave out of range into it, and leave one in range
// alone: an empty list given room for a bar starts below the bar.
TEST_F(ScrollViewTest, NewInsetsMoveARestingOffsetIntoRange) {
    struct Case {
        CGSize content;
        CGPoint offset;
        UIEdgeInsets inset;
        CGPoint expected;
    };
    // The allowed y runs from -top to content height + bottom - 480, with the upper end no lower
    // than -top. Empty content gives 54 - 480 = -426, so -64 is the one offset left. In the last
    // case 600 - 40 - 480 = 80 pulls 120 back.
    for (const auto& c : std::vector<Case>{{{320, 0}, {0, 0}, {64, 0, 54, 0}, {0, -64}},
                                           {{320, 2000}, {0, 0}, {64, 0, 54, 0}, {0, 0}},
                                           {{320, 2000}, {0, 300}, {64, 0, 54, 0}, {0, 300}},
                                           {{320, 2000}, {0, -64}, {0, 0, 0, 0}, {0, 0}},
                                           {{320, 600}, {0, 120}, {0, 0, 0, 0}, {0, 120}},
                                           {{320, 600}, {0, 120}, {0, 0, -40, 0}, {0, 80}}}) {
        auto view = make<UIScrollView>(CGRectMake(0, 0, 320, 480));
        view->setContentSize(c.content);
        view->setContentOffset(c.offset);
        view->setContentInset(c.inset);
        EXPECT_EQ(view->contentOffset(), c.expected) << "content " << c.content.height << ", offset " << c.offset.y;
    }
}

}  // namespace

TEST_F(ScrollViewTest, AnOffsetSetDuringADragIsWhereTheFingerGoesOnFrom) {
    scroll->setContentOffset({320, 0});
    scroll->touchDown();
    scroll->dragBy({-40, 0});
    EXPECT_EQ(scroll->contentOffset(), CGPointMake(360, 0));
    // A looping carousel moves the offset by whole pages while the finger stays down.
    scroll->setContentOffset({40, 0});
    // dragBy takes the whole travel since touchDown, not a step: going from -40 to -60 adds 20 to
    // the offset of 40, hence 60.
    scroll->dragBy({-60, 0});
    EXPECT_EQ(scroll->contentOffset(), CGPointMake(60, 0));
    scroll->touchUp({0, 0});
    ScrollDriving::settle(scroll);
    EXPECT_EQ(scroll->contentOffset(), CGPointMake(0, 0));
}
