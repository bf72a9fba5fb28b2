// The tip bubble: where it stands, how it grows out of its arrow and shrinks away, and which
// touches it takes.

#include <gtest/gtest.h>

#include "platform/render/ViewRenderer.h"
#include "platform/uikit/animation/CAAnimation.h"
#include "platform/uikit/controls/UIButton.h"
#include "platform/uikit/controllers/UIViewController.h"
#include "platform/uikit/testing/UIKitTest.h"
#include "ui/basewidgets/ShowInfoCornerView.h"

namespace {

// Gives each test a root view controller in a window, since a tip needs a view to stand in and
// frames and hit tests mean nothing without one.
class ShowInfoCornerViewTest : public UIKitTest {
protected:
    // The base fixture is set up first because showWindow relies on it.
    void SetUp() override {
        UIKitTest::SetUp();
        root_ = make<UIViewController>();
        showWindow(root_);
    }
    // One tip with known numbers for the tests to count from: 160 × 60, its arrow 30 from the left
    // edge and pointing at (100, 200). The bubble therefore starts at x = 100 - 30 = 70 and covers
    // x 70 to 230 and y 200 to 260.
    Ref<ShowInfoCornerView> tip(bool dismissOnTap) {
        auto t = make<ShowInfoCornerView>();
        t->setViewSize({160, 60});
        t->setDataStr("点击这里可以选择您感兴趣的科目");
        t->setCornerDistance(30);
        t->setCGPoint({100, 200});
        t->isDissmissWhenTap = dismissOnTap;
        return t;
    }
    Ref<UIViewController> root_;
};

TEST_F(ShowInfoCornerViewTest, ShownAtItsPointItGrowsOutOfItsArrow) {
    auto t = make<ShowInfoCornerView>();
    // A tip straight from make, before a setter runs, shows the defaults.
    EXPECT_EQ(t->distance, 80);
    EXPECT_FALSE(t->isDissmissWhenTap);
    EXPECT_EQ(t->backView()->frame().size, CGSizeMake(120, 100));
    EXPECT_NEAR(t->backView()->alpha(), 0.8, 1e-6);
    EXPECT_TRUE(UIColorEqual(t->textLabel()->textColor, UIColor::whiteColor()));
    EXPECT_EQ(t->textLabel()->numberOfLines(), 0);
    t->setDistance(40);
    EXPECT_EQ(t->backView()->distance, 0) << "setDistance leaves the bubble's own arrow";

    t = tip(false);
    // setCornerDistance, called in tip(), does reach the bubble's arrow, unlike setDistance above.
    EXPECT_EQ(t->backView()->distance, 30);
    EXPECT_EQ(t->textLabel()->text(), "点击这里可以选择您感兴趣的科目");
    t->showInView(root_->view());
    EXPECT_EQ(t->superview(), root_->view());
    // The tip itself fills the host; the part one sees is backView, placed inside it.
    EXPECT_EQ(t->frame(), root_->view()->bounds());
    EXPECT_EQ(t->backView()->frame(), CGRectMake(70, 200, 160, 60));
    // The label is inset from the bubble by 10 on each side and 12 at the top: 70 + 10 = 80, 200 +
    // 12 = 212, 160 - 20 = 140. It ends at 258, 2 above the bubble's bottom.
    EXPECT_EQ(t->textLabel()->frame(), CGRectMake(80, 212, 140, 46));
    // Bubble and label are animated as separate layers, so both must carry the same growth or the
    // text would come apart from its background.
    for (const auto& layer : {t->backView()->layer(), t->textLabel()->layer()}) {
        auto grow = std::dynamic_pointer_cast<CABasicAnimation>(layer->animationForKey(ShowInfoCornerView::kAnimationKey));
        ASSERT_TRUE(grow);
        EXPECT_EQ(grow->keyPath, "transform.scale");
        EXPECT_EQ(std::get<double>(grow->fromValue), 0.01);
        EXPECT_EQ(grow->duration, 0.2);
        // An anchor on the top edge keeps that edge still while the layer scales, so the growth
        // runs downwards from the arrow.
        EXPECT_EQ(layer->anchorPoint().y, 0);
    }
    // The anchor is a fraction of the width: an arrow at 30 of 160 gives 0.1875.
    EXPECT_EQ(t->backView()->layer()->anchorPoint().x, 30.0 / 160);
    // Just past the 0.2 s duration, when the finished animation must have left its layer.
    advance(0.21);
    EXPECT_FALSE(t->backView()->layer()->animationForKey(ShowInfoCornerView::kAnimationKey));

    // With no view the key window holds it.
    auto windowed = tip(false);
    windowed->show();
    EXPECT_EQ(windowed->superview(), keyWindow());
}

TEST_F(ShowInfoCornerViewTest, TouchesOutsideTheBubblePassThroughAndATapDismissesOnlyWhenAsked) {
    auto below = UIButton::buttonWithType(UIButtonTypeCustom);
    // Covers y 400 to 500, clear of the bubble but under the tip's full-size frame, so a tip that
    // took touches over its whole area would block it.
    below->setFrame(CGRectMake(0, 400, 375, 100));
    int taps = 0;
    below->addBlock([&](NSObject*) { ++taps; }, UIControlEventTouchUpInside);
    root_->view()->addSubview(below);

    for (bool dismissOnTap : {false, true}) {
        SCOPED_TRACE(dismissOnTap);
        auto t = tip(dismissOnTap);
        t->showInView(root_->view());
        tapAt({150, 450});
        // The count runs on over both passes, hence 1 after the first and 2 after the second.
        EXPECT_EQ(taps, dismissOnTap ? 2 : 1) << "the button below takes the touch";
        EXPECT_EQ(tapAt({150, 230}), t->backView());
        // Longer than the quarter second a dismissal takes, so a tip still in place was not
        // dismissed.
        advance(0.3);
        EXPECT_EQ(t->superview() != nullptr, !dismissOnTap);
        // Takes out the tip that stayed, so that the second pass starts with the button and one
        // new tip.
        t->removeFromSuperview();
    }
}

TEST_F(ShowInfoCornerViewTest, DismissShrinksFadesAndRemovesAfterAQuarterSecond) {
    auto t = tip(false);
    t->showInView(root_->view());
    // Lets the growth end first: it uses the same key as the shrinking, and the lookup below must
    // not find the old animation.
    advance(0.21);
    CGPoint labelAt = t->textLabel()->layer()->position();
    t->dissmiss();
    runUntilIdle();
    EXPECT_EQ(t->textLabel()->layer()->position().y, labelAt.y - 3);
    for (const auto& layer : {t->backView()->layer(), t->textLabel()->layer()}) {
        auto shrink = std::dynamic_pointer_cast<CABasicAnimation>(layer->animationForKey(ShowInfoCornerView::kAnimationKey));
        ASSERT_TRUE(shrink);
        EXPECT_EQ(std::get<double>(shrink->toValue), 0.03);
        auto fade = std::dynamic_pointer_cast<CABasicAnimation>(layer->animationForKey("opacity"));
        ASSERT_TRUE(fade);
        // A fade dropped on completion would show the layer at its own opacity again if it ended
        // before the view was removed.
        EXPECT_FALSE(fade->removedOnCompletion);
    }
    // The two steps bracket the removal: still there at 0.2 s, gone at 0.25 s.
    advance(0.2);
    EXPECT_EQ(t->superview(), root_->view());
    advance(0.05);
    EXPECT_FALSE(t->superview());
}

TEST_F(ShowInfoCornerViewTest, TheBubbleIsDrawnDarkWithItsArrowAtTheDistance) {
    root_->view()->setBackgroundColor(UIColor::whiteColor());
    auto t = tip(false);
    t->showInView(root_->view());
    // Past the growth, so the bubble is drawn at full size.
    advance(0.3);
    auto image = ViewRenderer::renderView(root_->view(), 1);
    // Looks at bits 16 to 23 and 8 to 15 of the pixel. Over the white root even pure black at
    // alpha 0.8 would leave 0.2 × 255 = 51, so the limit of 120 allows for the see-through bubble.
    auto dark = [&](int x, int y) {
        uint32_t p = image->pixelAt(x, y);
        return ((p >> 16) & 0xFF) < 120 && ((p >> 8) & 0xFF) < 120;
    };
    EXPECT_TRUE(dark(100, 205)) << "the arrow under the point";
    // 10 to the left of the arrow's tip and only 4 down, which is beside the arrow and above the
    // bubble's body.
    EXPECT_FALSE(dark(90, 204));
    // The left edge is at 70, so x = 75 lies 5 inside and x = 65 below lies 5 outside.
    EXPECT_TRUE(dark(75, 250));
    EXPECT_FALSE(dark(65, 250));
}

}  // namespace
