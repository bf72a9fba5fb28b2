// The second pull-to-refresh mechanism on a real scroll view: the refresh band above and
// the load-more band below the content, pulled by the harness's finger or started by code.

#include <gtest/gtest.h>

#include "platform/uikit/testing/ScrollDriving.h"
#include "platform/uikit/testing/UIKitTest.h"
#include "ui/base/detail/GIFImageView.h"
#include "ui/base/refresh/UIScrollView+QFPullRefresh.h"

using namespace UIScrollView_QFPullRefresh;

namespace {

class PullBandTest : public UIKitTest {
protected:
    void SetUp() override {
        UIKitTest::SetUp();
        useFixedAdvanceText();
        root = make<UIViewController>();
        showWindow(root);
        scroll = make<UIScrollView>(CGRectMake(0, 0, 320, 480));
        // Content of 1000 in a viewport of 480 puts the lowest resting offset at 520; the
        // load-more distances are measured from there.
        scroll->setContentSize({320, 1000});
        root->view()->addSubview(scroll);
        qf_setPullToRefreshHandler(scroll, [this] { ++refreshes; });
        qf_setPullToLoadMoreHandler(scroll, [this] { ++loads; });
        top = qf_pullToRefreshView(scroll);
        bottom = qf_pullToLoadMoreView(scroll);
    }
    // Lifts the finger with no velocity, so what follows comes from the band and the bounce, not
    // from a fling.
    void release() {
        scroll->touchUp({0, 0});
        ScrollDriving::settle(scroll);
    }
    // Starts at the bottom edge so that the whole drag goes beyond the content. The scroll view
    // resists there and moves half as far as the finger: 100 gives 50.
    void pullFromBottom(CGFloat finger) {
        scroll->setContentOffset({0, scroll->maximumContentOffset().y});
        scroll->touchDown();
        scroll->dragBy({0, -finger});
    }
    Ref<UIViewController> root;
    Ref<UIScrollView> scroll;
    Ref<QFPullToRefreshView> top, bottom;
    int refreshes = 0, loads = 0;
};

TEST_F(PullBandTest, RefreshPictureGrowsThenLettingGoPastTheBandLoadsOnce) {
    EXPECT_EQ(top->state(), QFPullStateIdle);
    EXPECT_EQ(top->label->text(), " ");
    scroll->touchDown();
    scroll->dragBy({0, 60});  // to −30
    EXPECT_EQ(top->state(), QFPullStatePulling);
    // Halfway into the 60-point band the picture is at 0.8 of its size; it reaches full size once
    // the band is triggered.
    EXPECT_NEAR(top->pictureView()->transform().a, 0.8, 1e-9);
    EXPECT_EQ(top->label->text(), "下拉即可刷新...");
    // dragBy counts from touchDown, not from the last call: 140 in all, halved, gives 70.
    scroll->dragBy({0, 140});  // to −70: past the band
    EXPECT_EQ(top->state(), QFPullStateTriggered);
    EXPECT_EQ(top->label->text(), "释放即可刷新...");
    EXPECT_EQ(top->pictureView()->transform(), CGAffineTransformIdentity);
    release();
    EXPECT_EQ(refreshes, 1);
    EXPECT_EQ(top->state(), QFPullStateLoading);
    EXPECT_EQ(top->label->text(), "正在加载数据...");
    EXPECT_EQ(top->gifView()->superview(), top->backgroundView());
    // The added inset holds the band open after the bounce for as long as loading lasts.
    EXPECT_EQ(scroll->contentInset().top, 60);
    scroll->touchDown();
    scroll->dragBy({0, 200});
    release();
    EXPECT_EQ(refreshes, 1) << "scrolling is ignored while loading";
    qf_refreshFinished(scroll);
    advance(0.4);
    EXPECT_EQ(top->state(), QFPullStateIdle);
    EXPECT_EQ(scroll->contentInset().top, 0);
    EXPECT_EQ(top->label->text(), " ");
}

TEST_F(PullBandTest, LastPageBandOpensWithoutTheHandlerUntilFinished) {
    qf_setPullToLoadMoreViewState(scroll, QFLoadMoreViewStateLastPage);
    pullFromBottom(100);  // to 570: inside the band
    EXPECT_EQ(bottom->state(), QFPullStatePulling);
    EXPECT_EQ(bottom->label->text(), "已到末页");
    scroll->dragBy({0, -140});  // to 590
    EXPECT_EQ(bottom->state(), QFPullStateTriggered);
    release();
    EXPECT_EQ(bottom->state(), QFPullStateLoading);
    EXPECT_EQ(loads, 0);
    EXPECT_FALSE(bottom->indicator()->isAnimating());
    EXPECT_EQ(scroll->contentInset().bottom, 60);
    // No timer closes the band, however long the handlerless load is left alone.
    advance(5);
    EXPECT_EQ(scroll->contentInset().bottom, 60) << "held open until the screen finishes";
    qf_loadMoreFinished(scroll);
    EXPECT_EQ(scroll->contentInset().bottom, 0);
}

TEST_F(PullBandTest, BothBandsOpenKeepEachOthersSixtyPoints) {
    pullFromBottom(200);  // one jump from idle straight past the band does not trigger
    EXPECT_EQ(bottom->state(), QFPullStateIdle);
    // Back to 50 points past the edge, inside the band, so it enters pulling first; the next move,
    // to 100 past, can then trigger it.
    scroll->dragBy({0, -100});
    scroll->dragBy({0, -200});
    release();
    ASSERT_EQ(loads, 1);
    EXPECT_TRUE(bottom->indicator()->isAnimating());
    qf_pullToRefresh(scroll);
    EXPECT_EQ(top->state(), QFPullStateScrolling);
    EXPECT_GT(scroll->contentOffset().y, 0) << "no scroll to the top while the other band is open";
    // A load started by code calls its handler half a second later, so the checks sit just before
    // and just after that moment.
    advance(0.49);
    EXPECT_EQ(refreshes, 0);
    advance(0.02);
    EXPECT_EQ(refreshes, 1);
    // A load started by code has its own state, apart from the one a finger pull leads to.
    EXPECT_EQ(top->state(), QFPullStateLoadingProgrammatic);
    EXPECT_EQ(scroll->contentInset(), (UIEdgeInsets{60, 0, 60, 0}));
    qf_loadMoreFinished(scroll);
    // Closing a band takes back its own 60 points and leaves the other's alone, whichever finishes
    // first.
    EXPECT_EQ(scroll->contentInset(), (UIEdgeInsets{60, 0, 0, 0}));
    qf_refreshFinished(scroll);
    EXPECT_EQ(scroll->contentInset(), (UIEdgeInsets{}));
}

TEST_F(PullBandTest, LoadByCodeScrollsToTheEdgeFirstAndOnlyFromIdle) {
    scroll->setContentOffset({0, 300});
    qf_pullToRefresh(scroll);
    EXPECT_EQ(scroll->contentOffset().y, 0);
    // Until the handler runs, scrolling is off and the band stops observing, so the move to the
    // top cannot be taken for a pull. Both are restored afterwards.
    EXPECT_FALSE(scroll->scrollEnabled);
    EXPECT_FALSE(top->isObservingScrollView());
    qf_pullToRefresh(scroll);  // not idle: nothing more
    advance(0.51);
    EXPECT_EQ(refreshes, 1);
    EXPECT_TRUE(scroll->scrollEnabled);
    EXPECT_TRUE(top->isObservingScrollView());
    // The load has not been reported finished, so the band is still not idle and this call starts
    // nothing.
    qf_pullToRefresh(scroll);
    advance(1);
    EXPECT_EQ(refreshes, 1);
}

TEST_F(PullBandTest, InsetSetWhileBothBandsAreClosedIsRestoredAfterEveryLoad) {
    scroll->setContentInset({10, 0, 20, 0});
    EXPECT_EQ(top->savedInset(), (UIEdgeInsets{10, 0, 20, 0}));
    qf_pullToRefresh(scroll);
    advance(0.51);
    // The band adds its 60 to the screen's own 10. Had the resulting 70 been saved as the base,
    // finishing would restore 70 instead of 10.
    EXPECT_EQ(scroll->contentInset(), (UIEdgeInsets{70, 0, 20, 0}));
    EXPECT_EQ(bottom->savedInset(), (UIEdgeInsets{10, 0, 20, 0})) << "the band's own change is not saved";
    qf_refreshFinished(scroll);
    EXPECT_EQ(scroll->contentInset(), (UIEdgeInsets{10, 0, 20, 0}));
}

}  // namespace
