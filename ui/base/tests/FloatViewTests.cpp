// The draggable floating view under the harness's finger: following, clamping and the snap
// to the nearest edge of its host.

#include <gtest/gtest.h>

#include "platform/uikit/testing/UIKitTest.h"
#include "ui/base/popups/VXFloatHelpView.h"

namespace {

// Every test starts with the view already shown in the root view and resting at (100, 100), so a
// test that shows it again is making a second call.
class FloatViewTest : public UIKitTest {
protected:
    void SetUp() override {
        UIKitTest::SetUp();
        root = make<UIViewController>();
        showWindow(root);
        area = root->view()->bounds().size;
        floating = make<VXFloatHelpView>();
        floating->showInView(root->view());
        floating->setPoint({100, 100});
    }
    // The finger starts on the view's centre, so where it lifts is where the centre would be
    // without snapping. The 0.21 s afterwards lets the snap finish.
    void dragTo(CGPoint to) {
        drag(floating->center(), to);
        advance(0.21);
    }
    Ref<UIViewController> root;
    Ref<VXFloatHelpView> floating;
    CGSize area;
};

TEST_F(FloatViewTest, DropSnapsToTheNearestSuitableEdge) {
    struct Case {
        const char* what;
        CGFloat fromRight, fromBottom;  // where the finger lifts
        CGFloat centreFromRight, centreFromBottom;
    };
    // Distances are from the right and bottom edges. Lifted at 150 and 50, the view drops to the
    // bottom, its centre 20 from it, and keeps its x; at 30 and 50 the side is nearer, so x
    // becomes 20 and y is kept.
    for (const auto& c : std::vector<Case>{{"right half", 60, 333.5, 20, 333.5},
                                           {"near the bottom, far from the side", 150, 50, 150, 20},
                                           {"near the bottom, nearer the side", 30, 50, 20, 50},
                                           {"past the right edge", -30, 300, 20, 300}}) {
        SCOPED_TRACE(c.what);
        floating->setPoint({100, 100});
        dragTo({area.width - c.fromRight, area.height - c.fromBottom});
        EXPECT_NEAR(floating->center().x, area.width - c.centreFromRight, 1e-9);
        EXPECT_NEAR(floating->center().y, area.height - c.centreFromBottom, 1e-9);
        EXPECT_EQ(floating->point(), floating->center());
    }
}

TEST_F(FloatViewTest, WithoutSnappingItStaysWhereDroppedAndCannotBounce) {
    floating->setAttachBound(false);
    // Snapping is already off here, so the request to bounce has no effect; the order of these two
    // calls matters to the test.
    floating->setBounces(true);
    EXPECT_FALSE(floating->bounces());
    dragTo({200, 300});
    EXPECT_EQ(floating->center(), CGPointMake(200, 300));
    EXPECT_EQ(floating->point(), CGPointMake(200, 300));
}

TEST_F(FloatViewTest, WithoutBouncingTheDragStaysInsideTheInsets) {
    floating->setEdgeInset({20, 0, 0, 0});
    floating->setBounces(false);
    floating->setAttachBound(false);
    // The finger ends at y = -50, but the top inset holds the frame's upper edge at 20. No time is
    // advanced, so the limit must apply to the drag itself and not to a later animation.
    drag(floating->center(), {100, -50});
    EXPECT_EQ(floating->frame().origin.y, 20);
}

TEST_F(FloatViewTest, ShownTwiceInOneHostIsAddedOnceAndDismissWaitsForTheQueue) {
    floating->showInView(root->view());
    long count = 0;
    for (auto& v : root->view()->subviews()) count += v == floating;
    EXPECT_EQ(count, 1);
    EXPECT_EQ(floating->movementArea(), area);
    floating->dismiss();
    // The view is still attached right after dismiss, as its removal waits for a later turn of the
    // queue.
    EXPECT_EQ(floating->superview(), root->view());
    runUntilIdle();
    EXPECT_FALSE(floating->superview());
    EXPECT_EQ(floating->point(), CGPointMake(100, 100)) << "the resting place survives a dismiss";
}

}  // namespace
