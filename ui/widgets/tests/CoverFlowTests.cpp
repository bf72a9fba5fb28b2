/*
 * Checks a horizontal flow of tilted covers: which covers exist at a given offset, where they
 * stand and how they are transformed. The flow asks the Covers object for a count and for views,
 * keeps a wrapper for each cover in view, and reports the resting page back to the same object.
 * Tests reload, move the content offset, force a layout and then read the wrappers, since covers
 * are made and dropped during layout.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "platform/foundation/storage/Settings.h"
#include "platform/uikit/UIScreen.h"
#include "platform/uikit/controllers/UIViewController.h"
#include "platform/uikit/testing/UIKitTest.h"
#include "ui/widgets/scrolling/VXCoverFlowScrollView.h"
#include "ui/widgets/scrolling/VXCoverFlowView.h"

namespace {

// Covers tagged 100 + index (+ 1000 × the data set), made anew on every ask.
struct Covers : NSObject, VXCoverFlowViewDataSource {
    long count = 10;
    long set = 0;
    std::vector<long> asked, pages;
    long numberOfCovers(const Ref<VXCoverFlowView>&) override { return count; }
    Ref<VXCoverCell> coverFlowView_coverViewAtIndex(const Ref<VXCoverFlowView>&, long index) override {
        asked.push_back(index);
        auto cover = make<VXCoverCell>();
        cover->tag = 100 + index + 1000 * set;
        return cover;
    }
    void coverFlowView_pageAtIndex(const Ref<VXCoverFlowView>&, long index) override { pages.push_back(index); }
};

// Covers 200 × 100 with 20 points between them (pitch 220) in a flow 375 × 300 points:
// cover i is centred at content offset 220 i.
class CoverFlowTest : public UIKitTest {
protected:
    // Leaves the flow without a reload, so each test makes its own first one. Until then the
    // geometry setters have already run with a count of zero, which the first test relies on.
    void SetUp() override {
        UIKitTest::SetUp();
        page = make<UIViewController>();
        showWindow(page);
        flow = make<VXCoverFlowView>(CGRectMake(0, 64, 375, 300));
        page->view()->addSubview(flow);
        covers = make<Covers>();
        flow->setDelegate(covers);
        flow->setCoverSize(CGSize{200, 100});
        flow->setCoverSpace(20);
    }
    // Takes 100 off the tag to get the index, so the result is only an index while set is 0. It
    // also checks that each cover hangs in the container view.
    std::vector<long> visible() const {
        std::vector<long> out;
        for (auto& w : flow->scrollView->coverViewWrappers) {
            EXPECT_EQ(w->coverView->superview(), flow->scrollView->coverContainerView);
            out.push_back(w->coverView->tag - 100);
        }
        return out;
    }
    // The layout call is needed because setting the offset alone does not bring the wrappers up to
    // date for the test.
    void scrollTo(CGFloat x) {
        flow->scrollView->setContentOffset(CGPoint{x, 0});
        flow->scrollView->layoutIfNeeded();
    }
    Ref<VXCoverCell> cover(long index) const {
        for (auto& w : flow->scrollView->coverViewWrappers)
            if (w->index == index) return w->coverView;
        return nullptr;
    }
    Ref<UIViewController> page;
    Ref<VXCoverFlowView> flow;
    Ref<Covers> covers;
};

// Walks the matrix as 16 consecutive numbers from m11 on, which matches the element order of
// CATransform3D.
void expectTransform(const CATransform3D& actual, const CATransform3D& expected) {
    const CGFloat* a = &actual.m11;
    const CGFloat* e = &expected.m11;
    for (int i = 0; i < 16; ++i) EXPECT_NEAR(a[i], e[i], 1e-9) << "element " << i;
}

TEST_F(CoverFlowTest, DefaultsFollowTheScreenAndNothingShowsBeforeTheFirstReload) {
    auto fresh = make<VXCoverFlowView>(CGRectMake(0, 0, 375, 300));
    EXPECT_EQ(fresh->coverSize(), (CGSize{375, 456 * 375.0 / 320}));
    EXPECT_NEAR(fresh->coverAngle(), M_PI / 6, 1e-12);
    EXPECT_EQ(fresh->coverScale(), 1.1);
    EXPECT_EQ(fresh->numberOfCoverViews(), 0);
    EXPECT_EQ(fresh->scrollView->coverContainerView->frame().size, (CGSize{315, 480 * 375.0 / 320}));
    EXPECT_EQ(fresh->scrollView->decelerationRate, 0.98);
    EXPECT_TRUE(fresh->scrollView->pagingEnabled);
    struct Screen {
        const char* profile;
        CGSize cover;
    };
    // The default cover scales with the screen's width alone: both 320-wide screens give a height
    // of 456 although one is taller.
    for (auto screen :
         std::vector<Screen>{{"320x480@2", {320, 456}}, {"320x568@2", {320, 456}}, {"414x736@3", {414, 456 * 414.0 / 320}}}) {
        Settings::shared()->set("device.screen", screen.profile);
        UIScreen::mainScreen()->reloadProfile();
        EXPECT_EQ(VXCoverFlowView::defaultCoverSize().width, screen.cover.width) << screen.profile;
        EXPECT_NEAR(VXCoverFlowView::defaultCoverSize().height, screen.cover.height, 1e-9) << screen.profile;
    }
    EXPECT_FALSE(fresh->leftMostVisibleCoverView());
    EXPECT_FALSE(fresh->rightMostVisibleCoverView());

    // With no covers the nearest index is −1: a geometry change scrolls to minus one pitch,
    // and the first reload puts the offset back.
    EXPECT_EQ(flow->nearByIndexOfScrollViewContentOffset(CGPoint{500, 0}), -1);
    EXPECT_EQ(flow->scrollView->contentOffset().x, -220);
    EXPECT_TRUE(visible().empty());
    flow->reloadData();
    flow->scrollView->layoutIfNeeded();
    EXPECT_EQ(flow->scrollView->contentOffset().x, 0);
    // The margins of (375 − 200) / 2 = 87.5 let the first and last covers reach the middle. The
    // width is 175 + 2000 + 180 = 2355, so the largest offset is 2355 − 375 = 1980, which is 9 ×
    // 220.
    EXPECT_EQ(flow->scrollView->contentSize(), (CGSize{2 * 87.5 + 10 * 200 + 9 * 20, 300}));
    EXPECT_EQ(flow->scrollView->horzMargin, 87.5);
    EXPECT_EQ(flow->scrollView->vertMargin, 100);
}

TEST_F(CoverFlowTest, CoversAreMadeForTheVisibleStretchOnlyAndDroppedWhenTheyLeave) {
    flow->reloadData();
    flow->scrollView->layoutIfNeeded();
    // The view spans 0 to 375. Cover 1 starts at 87.5 + 220 = 307.5 and shows in part, while cover
    // 2 starts at 527.5.
    EXPECT_EQ(visible(), (std::vector<long>{0, 1}));
    EXPECT_EQ(cover(0)->center(), (CGPoint{187.5, 150})) << "cover 0 is centred at offset 0";
    EXPECT_EQ(flow->leftMostVisibleCoverView(), cover(0));
    EXPECT_EQ(flow->rightMostVisibleCoverView(), cover(1));

    scrollTo(440);
    EXPECT_EQ(visible(), (std::vector<long>{1, 2, 3}));
    EXPECT_EQ(cover(2)->center().x, 440 + 187.5);
    scrollTo(9 * 220);
    EXPECT_EQ(visible(), (std::vector<long>{8, 9}));
    EXPECT_EQ(flow->scrollView->coverContainerView->subviews().size(), 2u);
    covers->asked.clear();
    scrollTo(0);
    EXPECT_EQ(visible(), (std::vector<long>{0, 1}));
    ASSERT_FALSE(covers->asked.empty());
    EXPECT_EQ(covers->asked.back(), 0) << "no pool: covers are made anew";

    // A reload with other data leaves no cover of the old data in view.
    covers->set = 1;
    covers->count = 3;
    flow->reloadData();
    flow->scrollView->layoutIfNeeded();
    for (auto& w : flow->scrollView->coverViewWrappers) EXPECT_GE(w->coverView->tag, 1100);
    EXPECT_EQ(flow->scrollView->coverContainerView->subviews().size(), 2u);
}

TEST_F(CoverFlowTest, TransformsFollowTheDistanceFromTheMiddle) {
    flow->reloadData();
    scrollTo(440);
    const double angle = M_PI / 6, scale = 1.1, p = -1.0 / 300;
    expectTransform(cover(2)->layer()->transform(), VXCoverFlowScrollView::rightTransform3DWithRotation(0, scale, 0, 0));
    EXPECT_EQ(cover(2)->layer()->zPosition, 10000);
    EXPECT_NEAR(cover(2)->layer()->transform().m11, scale, 1e-12);
    // One full pitch from the middle the tilt is complete and the enlargement gone. The drop is
    // uneven, 40 on the left and 80 on the right, and only the middle cover gets the high
    // zPosition.
    expectTransform(cover(1)->layer()->transform(), VXCoverFlowScrollView::leftTransform3DWithRotation(angle, 1, p, 40));
    expectTransform(cover(3)->layer()->transform(), VXCoverFlowScrollView::rightTransform3DWithRotation(-angle, 1, p, 80));
    EXPECT_EQ(cover(1)->layer()->zPosition, -10000);

    // Half a pitch on: the right cover halfway tilted and enlarged, dropped 40; the left one 20.
    scrollTo(550);
    expectTransform(cover(3)->layer()->transform(), VXCoverFlowScrollView::rightTransform3DWithRotation(-angle / 2, 1.05, p, 40));
    expectTransform(cover(2)->layer()->transform(), VXCoverFlowScrollView::leftTransform3DWithRotation(angle / 2, 1.05, p, 20));
    EXPECT_EQ(cover(3)->layer()->zPosition, -10000);

    // The schedule's setting: no tilt, no enlargement, still the drop (40 left, 80 right).
    flow->setCoverAngle(0);
    flow->setCoverScale(1);
    scrollTo(440);
    for (long i : {1L, 3L}) {
        auto t = cover(i)->layer()->transform();
        EXPECT_NEAR(t.m11, 1, 1e-12);
        EXPECT_NEAR(t.m12, 0, 1e-12);
        EXPECT_NEAR(t.m42, i == 1 ? 40 : 80, 1e-9);
        EXPECT_NEAR(t.m34, p, 1e-12);
    }
}

TEST_F(CoverFlowTest, BuildersRotateThenScaleThenDrop) {
    // Rotation about (1, 1, 0) by a quarter turn, perspective 0, scale 2, drop 10: the x axis
    // maps to (½, ½, ±√½) by the turn, then x and y double (z is not scaled), then it moves.
    auto t = VXCoverFlowScrollView::leftTransform3DWithRotation(M_PI / 2, 2, 0, 10);
    // m11 and m12 are ½ from the turn times the scale of 2. m13 stays at √½ because z is not
    // scaled, and m42 stays at 10 because the drop comes after scaling.
    EXPECT_NEAR(t.m11, 1, 1e-9);
    EXPECT_NEAR(t.m12, 1, 1e-9);
    EXPECT_NEAR(std::fabs(t.m13), std::sqrt(0.5), 1e-9);
    EXPECT_NEAR(t.m42, 10, 1e-9);
    auto r = VXCoverFlowScrollView::rightTransform3DWithRotation(M_PI / 2, 1, 0, 0);
    // The negative m12 shows that the right cover turns about an axis whose x and y have opposite
    // signs.
    EXPECT_NEAR(r.m11, 0.5, 1e-9);
    EXPECT_NEAR(r.m12, -0.5, 1e-9);
}

TEST_F(CoverFlowTest, NearestIndexAndPageReports) {
    flow->reloadData();
    struct Case {
        CGFloat x;
        long index;
    };
    // Exact halves go to the even index: 110 is half a pitch and gives 0, 330 is one and a half
    // and gives 2. Offsets outside the content are clamped to the first or last cover, and y
    // passes through unchanged.
    for (auto c : std::vector<Case>{{0, 0}, {109, 0}, {110, 0}, {111, 1}, {330, 2}, {-500, 0}, {99999, 9}}) {
        EXPECT_EQ(flow->nearByIndexOfScrollViewContentOffset(CGPoint{c.x, 7}), c.index) << c.x;
        EXPECT_EQ(flow->nearByOffsetOfScrollViewContentOffset(CGPoint{c.x, 7}), (CGPoint{c.index * 220.0, 7}));
    }
    // A new cover size keeps the cover that was nearest in the middle.
    scrollTo(660);
    flow->setCoverSize(CGSize{100, 100});
    // Offset 660 had cover 3 in the middle. The pitch is now 100 + 20 = 120, so the same cover
    // needs 360.
    EXPECT_EQ(flow->scrollView->contentOffset().x, 3 * 120);
    flow->scrollView->layoutIfNeeded();
    EXPECT_EQ(cover(3)->center().x, 360 + 187.5);

    // The resting page is the offset in scroll view widths.
    scrollTo(750);
    // 750 / 375 = 2. Counted in pitches of 120 it would be past 6, so the reported page is not a
    // cover index.
    flow->scrollViewDidEndDecelerating(flow->scrollView);
    EXPECT_EQ(covers->pages, (std::vector<long>{2}));
}

}  // namespace
