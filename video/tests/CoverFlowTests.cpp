// The cover carousel: its arithmetic as tables (defaults by screen, the nearest cover with
// halves to even, the fling's rest point, the end copies' jumps, the poses by distance) and the
// view itself tiling, posing and looping five covers on a 320 × 568 screen.

#include <gtest/gtest.h>

#include "platform/foundation/storage/Settings.h"
#include "platform/uikit/UIScreen.h"
#include "platform/uikit/testing/UIKitTest.h"
#include "video/channel/coverflow/VideoCourseCoverFlowView.h"

namespace {

using CoverFlowTest = UIKitTest;
using Flow = VideoCourseCoverFlowView;

TEST(CoverFlowArithmetic, DefaultsNearestCoverRestPointAndJumps) {
    struct Screen {
        CGSize size;
        CGFloat scale, width, space;
    };
    for (const auto& c : {Screen{{320, 480}, 2, 237, 30}, Screen{{320, 568}, 2, 237, 30}, Screen{{414, 736}, 3, 312, 40},
                          Screen{{375, 667}, 2, 282, 35}, Screen{{768, 1024}, 2, 0, 0}})
        EXPECT_EQ(Flow::defaultCoverWidthAndSpace(c.size, c.scale), std::make_pair(c.width, c.space)) << c.size.height;

    const CGFloat step = 267;
    struct Near {
        CGFloat x;
        long n, index;
    };
    for (const auto& c : {Near{1.5 * step, 5, 2}, Near{2.5 * step, 5, 2}, Near{1.4 * step, 5, 1}, Near{3.6 * step, 5, 4},
                          Near{-300, 5, 0}, Near{9 * step, 5, 4}, Near{0.5 * step, 5, 0}})
        EXPECT_EQ(Flow::nearByIndex(c.x, step, c.n), c.index) << c.x / step;

    // v² / (2 (1 − r)) further on: v = 2 points/ms at r = 0.98 is 100 points.
    struct Fling {
        CGFloat x, v;
        CGFloat target;
    };
    for (const auto& c : {Fling{step + 40, 0, step}, Fling{step + 40, 2, 2 * step}, Fling{step + 40, -2, step},
                          Fling{step, 20, 4 * step}, Fling{step, -20, 0}})
        EXPECT_NEAR(Flow::snapTargetX(c.x, c.v, 0.98, step, 5), c.target, 1e-9) << c.x << " " << c.v;

    // Five covers c, a, b, c, a: the copies lead to their items; three covers (one item) to 1.
    struct Jump {
        long index, n, shown;
    };
    for (const auto& c : {Jump{0, 5, 3}, Jump{4, 5, 1}, Jump{2, 5, 2}, Jump{0, 3, 1}, Jump{2, 3, 1}})
        EXPECT_EQ(Flow::wrappedIndex(c.index, c.n), c.shown) << c.index << "/" << c.n;
}

TEST(CoverFlowArithmetic, PosesByDistanceAndTheTransform) {
    const CGFloat step = 267, a = Flow::kDefaultAngle, s = Flow::kDefaultScale;
    struct Pose {
        CGFloat dx, angle, scale, z;
    };
    for (const auto& c : {Pose{0, 0, s, 10000}, Pose{0.25, -0.25 / step * a, 1 + (1 - 0.25 / step) * (s - 1), -10000},
                          Pose{-step / 2, a / 2, 1 + (s - 1) / 2, -10000}, Pose{step / 2, -a / 2, 1 + (s - 1) / 2, -10000},
                          Pose{-step, a, 1, -10000}, Pose{step * 3, -a, 1, -10000}}) {
        auto pose = Flow::poseForOffset(c.dx, step, a, s);
        EXPECT_NEAR(pose.angle, c.angle, 1e-12) << c.dx;
        EXPECT_NEAR(pose.scale, c.scale, 1e-12) << c.dx;
        EXPECT_EQ(pose.zPosition, c.z) << c.dx;
    }
    // Rotation first, then the scale; the perspective entry stays positive.
    auto flat = Flow::transform3DWithRotation(0, 2, Flow::kPerspective);
    EXPECT_EQ(flat.m11, 2);
    EXPECT_EQ(flat.m22, 2);
    EXPECT_EQ(flat.m33, 1);
    EXPECT_EQ(flat.m34, Flow::kPerspective);
    auto turned = Flow::transform3DWithRotation(a, s, Flow::kPerspective);
    EXPECT_NEAR(turned.m11, std::cos(a) * s, 1e-12);
    EXPECT_NEAR(turned.m22, s, 1e-12);
    EXPECT_NEAR(turned.m34, Flow::kPerspective * std::cos(a), 1e-12);
}

class Covers : public NSObject, public VideoCourseCoverFlowViewDataSource {
public:
    long count = 5;
    std::vector<long> asked, selected;
    long numberOfCovers(const Ref<VideoCourseCoverFlowView>&) override { return count; }
    Ref<UIView> coverFlowView_coverViewAtIndex(const Ref<VideoCourseCoverFlowView>&, long index) override {
        asked.push_back(index);
        auto v = make<UIView>(CGRectZero);
        v->setBackgroundColor(UIColor::grayColor());
        return v;
    }
    void coverFlowDidSelectedAtIndex(long index) override { selected.push_back(index); }
};

TEST_F(CoverFlowTest, FiveCoversOnASmallScreenTileCentreAndLoop) {
    Settings::shared()->set("device.screen", "320x568@2");
    UIScreen::mainScreen()->reloadProfile();
    auto root = make<UIViewController>();
    showWindow(root);
    auto flow = make<VideoCourseCoverFlowView>(CGRectMake(0, 0, 320, 200));
    root->view()->addSubview(flow);
    EXPECT_EQ(flow->coverSize(), CGSizeMake(237, 150));
    EXPECT_EQ(flow->coverSpace(), 30);
    auto covers = make<Covers>();

    // Without covers the content is the frame and nothing moves.
    covers->count = 0;
    flow->setDelegate(std::static_pointer_cast<VideoCourseCoverFlowViewDataSource>(covers));
    flow->reloadData();
    EXPECT_EQ(flow->scrollView->contentSize(), CGSizeMake(320, 200));
    EXPECT_EQ(flow->scrollView->contentOffset().x, 0);

    covers->count = 5;
    flow->reloadData();
    layout();
    EXPECT_EQ(flow->scrollView->horzMargin, 41.5);
    EXPECT_EQ(flow->scrollView->contentSize().width, 2 * 41.5 + 5 * 237 + 4 * 30);
    EXPECT_EQ(flow->scrollView->contentOffset().x, 267);  // the first item, cover 1
    std::vector<long> tiled;
    for (auto& w : flow->scrollView->coverViewWrappers) tiled.push_back(w.index);
    EXPECT_EQ(tiled, (std::vector<long>{0, 1, 2}));
    auto centred = flow->scrollView->coverViewWrappers[1].coverView;
    EXPECT_NEAR(centred->frame().size.width, 237 * Flow::kDefaultScale, 1e-6);
    EXPECT_EQ(centred->layer()->zPosition, 10000);
    EXPECT_EQ(flow->leftMostVisibleCoverView()->layer()->zPosition, -10000);

    // Coming to rest on the last cover (the copy of the first item) shows the first item.
    flow->scrollView->setContentOffset(CGPointMake(4 * 267, 0));
    flow->scrollViewDidEndDecelerating(flow->scrollView);
    EXPECT_EQ(flow->scrollView->contentOffset().x, 267);
    flow->scrollView->setContentOffset(CGPointMake(0, 0));
    flow->scrollViewDidEndDecelerating(flow->scrollView);
    EXPECT_EQ(flow->scrollView->contentOffset().x, 3 * 267);
    layout();
    tiled.clear();
    for (auto& w : flow->scrollView->coverViewWrappers) tiled.push_back(w.index);
    EXPECT_EQ(tiled, (std::vector<long>{2, 3, 4}));

    // A tap reports the data source's own index.
    ASSERT_TRUE(tap(flow->scrollView->coverViewWrappers[1].coverView));
    EXPECT_EQ(covers->selected, (std::vector<long>{3}));
}

}  // namespace
