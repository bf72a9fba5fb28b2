// The tip bubble over a button, the sliding notice bar inside a screen and the light bubble.

#include <gtest/gtest.h>

#include "platform/uikit/controls/UIButton.h"
#include "platform/uikit/testing/UIKitTest.h"
#include "ui/base/popups/BarAnimatonControl.h"
#include "ui/base/popups/ButtonPopControl.h"
#include "ui/base/popups/popPopView.h"

namespace {

// Gives each test a root screen on show, with a 320 by 60 bar at y 500 that serves as the
// container for buttons.
class BubbleTest : public UIKitTest {
protected:
    void SetUp() override {
        UIKitTest::SetUp();
        // Fixed letter widths make text sizes predictable; the long notice text below counts on 7
        // pt a letter.
        useFixedAdvanceText();
        root = make<UIViewController>();
        showWindow(root);
        bar = make<UIView>(CGRectMake(0, 500, 320, 60));
        root->view()->addSubview(bar);
    }
    // Makes a 40 pt button centred on the given x. Its middle is at y 30 in the bar, the number
    // the bubble's vertical check starts from.
    Ref<UIButton> buttonAt(CGFloat centreX) {
        auto b = make<UIButton>(CGRectMake(centreX - 20, 10, 40, 40));
        bar->addSubview(b);
        return b;
    }
    Ref<UIViewController> root;
    Ref<UIView> bar;
};

TEST_F(BubbleTest, TipBubbleStaysInsideItsBarAndStillPointsAtTheButton) {
    struct Case {
        CGFloat buttonX;
        CGFloat left, right;  // expected edges, NAN when free
    };
    // Near either end the bubble is held 10 pt inside the 320 pt bar, at x 10 on the left or 310
    // on the right. In the middle it has room, so no edge is expected.
    for (const auto& c : std::vector<Case>{{30, 10, NAN}, {290, NAN, 310}, {160, NAN, NAN}}) {
        SCOPED_TRACE(c.buttonX);
        auto tip = make<ButtonPopControl>(CGRectMake(0, 0, 100, 40));
        tip->setTitle("已经报满，可联系老师增加招生人数");
        tip->setOffset({0, -30});
        tip->showInView(buttonAt(c.buttonX));
        CGRect f = tip->frame();
        EXPECT_LE(f.size.width, 250);
        if (!std::isnan(c.left)) {
            EXPECT_NEAR(f.origin.x, c.left, 1e-9);
        }
        if (!std::isnan(c.right)) {
            EXPECT_NEAR(CGRectGetMaxX(f), c.right, 1e-9);
        }
        // When the bubble is pushed sideways, arrowShift makes up the difference. A bubble 250 pt
        // wide held at x 10 has its middle at 135, so for a button at 30 the shift would be -105.
        EXPECT_NEAR(CGRectGetMidX(f) + tip->arrowShift(), c.buttonX, 1e-9) << "the arrow points at the button";
        // The button's middle at 30 plus the offset of -30 puts the bubble's middle at 0, the top
        // edge of the bar.
        EXPECT_NEAR(CGRectGetMidY(f), 30 - 30, 1e-9);
        EXPECT_EQ(tip->superview(), bar);
    }
}

TEST_F(BubbleTest, TipBubbleFadesOutAfterItsSecondsAndNeedsAContainer) {
    auto tip = make<ButtonPopControl>(CGRectMake(0, 0, 100, 40));
    tip->setTitle("提示");
    tip->showInView(make<UIButton>(CGRectMake(0, 0, 10, 10)));
    EXPECT_FALSE(tip->superview()) << "a button without a superview shows nothing";
    auto button = buttonAt(160);
    tip->showInView(button);
    EXPECT_EQ(tip->alpha(), 1);
    advance(1);
    // The first fade-out is due at 3 s and this one at 1 + 5 = 6 s. The next advance stops at 3.01
    // s, between the two.
    tip->showInView(button, 5);  // a second pending fade-out
    advance(2.01);
    EXPECT_EQ(tip->alpha(), 0) << "the first fade-out runs at 3 s";
    // Alpha is put back by hand so a fade-out still pending at 6 s would show; the clock then runs
    // to 8.01 s. The faded bubble also stays in its bar, as fading does not remove it.
    tip->setAlpha(1);
    advance(5);
    EXPECT_EQ(tip->alpha(), 1) << "and cancelled the second";
    EXPECT_EQ(tip->superview(), bar);
}

TEST_F(BubbleTest, NoticeBarSlidesInOnceAndOutAgain) {
    auto notice = make<BarAnimatonControl>(CGRectMake(0, 0, 320, 30));
    int shown = 0, gone = 0;
    // With no view to slide into, the text is still set but the callback does not run, which is
    // why the count ends at 1.
    notice->showContent("新消息", [&] { ++shown; });
    EXPECT_EQ(notice->contentLabel()->text(), "新消息");
    EXPECT_FALSE(notice->superview()) << "no view to slide into";
    notice->setVxSuperView(root->view());
    notice->showContent("新消息", [&] { ++shown; });
    // The bar from SetUp is subview 0, so the notice lands above it at index 1. It is attached at
    // once, but isShow turns true after the slide has finished.
    EXPECT_EQ(root->view()->subviews().at(1), notice);
    EXPECT_FALSE(notice->isShow());
    advance(0.26);
    EXPECT_TRUE(notice->isShow());
    EXPECT_EQ(notice->transform(), CGAffineTransformIdentity);
    notice->showContent("第二条", [&] { ++shown; });
    EXPECT_EQ(notice->contentLabel()->text(), "第二条");
    advance(1);
    EXPECT_EQ(shown, 1) << "a shown bar only changes its text";
    notice->dismiss([&] { ++gone; });
    advance(0.26);
    EXPECT_FALSE(notice->isShow());
    EXPECT_FALSE(notice->superview());
    notice->dismiss([&] { ++gone; });
    EXPECT_EQ(gone, 1) << "dismissing a hidden bar does nothing";
}

TEST_F(BubbleTest, NoticeBarGrowsForLongTextAndNeverShrinks) {
    auto notice = make<BarAnimatonControl>(CGRectMake(0, 0, 320, 30));
    // Zero means no limit on lines, so the text may wrap and push the height up.
    notice->contentLabel()->setNumberOfLines(0);
    notice->setVxSuperView(root->view());
    std::string longText(60, 'x');  // 420 pt at 7 pt a letter: three lines in 279 pt
    notice->showContent(longText, nullptr);
    CGFloat grown = notice->bounds().size.height;
    EXPECT_GT(grown, 30);
    // Short text would fit the first 30 pt, yet the grown height is kept.
    notice->showContent("短", nullptr);
    EXPECT_EQ(notice->bounds().size.height, grown);
}

}  // namespace

namespace {

TEST_F(BubbleTest, LightBubbleArrowPointsUpOrDownAtItsDistance) {
    struct Case {
        long orient;
        double distance;
        CGPoint tip, base;
    };
    // The arrow's x equals the distance. Orient 1 puts the tip on the bottom edge, y 100, and
    // orient 0 on the top edge, y 0. The next point lies 8 pt to the right and 8 pt into the
    // bubble, so (20, 100) leads to (28, 92).
    for (const auto& c : std::vector<Case>{{1, 20, {20, 100}, {28, 92}}, {0, 100, {100, 0}, {108, 8}}}) {
        SCOPED_TRACE(c.orient);
        auto bubble = make<popPopView>(CGRectMake(0, 0, 200, 100));
        bubble->setDistance(c.distance);
        bubble->setOrient(c.orient);
        EXPECT_TRUE(bubble->needsDisplay());
        auto path = bubble->outlinePath();
        // Guards the two indexed reads below.
        ASSERT_GE(path->elements().size(), 2u);
        EXPECT_EQ(path->elements()[0].p1, c.tip);
        EXPECT_EQ(path->elements()[1].p1, c.base);
        EXPECT_EQ(path->lineWidth, 0.5);
    }
}

}  // namespace
