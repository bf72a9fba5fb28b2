// The bubble pop-up: placement, showing and dismissing, and which touches close it.

#include <gtest/gtest.h>

#include <vector>

#include "platform/uikit/controls/UIButton.h"
#include "platform/uikit/controllers/UIViewController.h"
#include "platform/uikit/testing/UIKitTest.h"
#include "ui/widgets/indicators/PaopaoView.h"

namespace {

class PaopaoViewTest : public UIKitTest {
protected:
    void SetUp() override {
        UIKitTest::SetUp();
        target_ = make<UIViewController>();
        showWindow(target_);
    }
    // An overlay and its target hold each other while it is in the target's view.
    void TearDown() override {
        // Iterates over a copy, because removing a view changes the list of subviews being walked.
        for (const auto& v : std::vector<Ref<UIView>>(target_->view()->subviews())) v->removeFromSuperview();
        target_.reset();
        UIKitTest::TearDown();
    }
    Ref<UIViewController> target_;
};

TEST_F(PaopaoViewTest, MadeInPlaceTransparentWithTheBubbleCentredAtTheTop) {
    int dismissed = 0;
    auto pop = make<PaopaoView>(target_, [&] { ++dismissed; });
    EXPECT_EQ(pop->superview(), target_->view());
    EXPECT_EQ(pop->frame(), target_->view()->bounds());
    EXPECT_EQ(pop->alpha(), 0);
    EXPECT_TRUE(UIColorEqual(pop->backgroundColor(), UIColor::colorWithWhite(0, 0.3)));
    const CGFloat width = target_->view()->bounds().size.width;
    // The bubble is 138 wide, so half of that, 69, is taken off the middle of the view to centre
    // it.
    EXPECT_EQ(pop->bubble()->frame(), CGRectMake(width / 2 - 69, 0, 138, 188));
    EXPECT_TRUE(pop->bubble()->userInteractionEnabled);
    ASSERT_TRUE(pop->bubble()->image());
    EXPECT_EQ(pop->bubble()->image()->capInsets().top, 23);
    EXPECT_EQ(pop->bubble()->image()->capInsets().left, 34);

    auto placed = make<PaopaoView>(target_, CGPointMake(300, 64), nullptr);
    // The given point is the middle of the bubble's top edge: 300 - 69 = 231, and y stays 64. A
    // null closure is accepted.
    EXPECT_EQ(placed->bubble()->frame().origin, CGPointMake(231, 64));

    // Dismissing runs the closure even when it was never shown.
    pop->dismiss();
    // The closure has run as soon as dismiss() returns; the overlay leaves its superview only
    // after the fade.
    EXPECT_EQ(dismissed, 1);
    advance(0.3);
    EXPECT_FALSE(pop->superview());
}

TEST_F(PaopaoViewTest, ShowFadesInOnceAndComesBackAfterADismissal) {
    auto pop = make<PaopaoView>(target_, nullptr);
    pop->show();
    // A second call while the overlay is already in place must not add it again, which the count
    // below checks.
    pop->show();
    advance(0.5);
    EXPECT_EQ(pop->alpha(), 1);
    EXPECT_EQ(pop->bubble()->alpha(), 1);
    long count = 0;
    for (const auto& v : target_->view()->subviews()) count += v == pop;
    EXPECT_EQ(count, 1);
    pop->dismiss();
    advance(0.3);
    EXPECT_FALSE(pop->superview());
    // A dismissal does not use the overlay up: while the caller keeps a reference, show() puts it
    // back into the target's view.
    pop->show();
    advance(0.5);
    EXPECT_EQ(pop->superview(), target_->view());
}

TEST_F(PaopaoViewTest, TouchesOnTheOverlayOrTheBubbleCloseItButNotOnTheContentsButton) {
    int dismissed = 0, pressed = 0;
    auto pop = make<PaopaoView>(target_, [&] { ++dismissed; });
    auto button = UIButton::buttonWithType(UIButtonTypeCustom);
    button->setFrame(CGRectMake(10, 20, 118, 40));
    button->addBlock([&](NSObject*) { ++pressed; }, UIControlEventTouchUpInside);
    pop->setContentView(button);
    EXPECT_EQ(button->superview(), pop->bubble());
    pop->show();
    advance(0.5);

    CGRect bubble = pop->bubble()->frame();
    // The button covers x 10 to 128 and y 20 to 60 inside the bubble, so (69, 40) is its centre.
    tapAt({bubble.origin.x + 69, bubble.origin.y + 40});
    EXPECT_EQ(pressed, 1);
    EXPECT_EQ(dismissed, 0);
    // y 150 is below the button's end at 60 but still inside the bubble's height of 188.
    tapAt({bubble.origin.x + 69, bubble.origin.y + 150});
    EXPECT_EQ(dismissed, 1) << "the bubble's empty area";
    // Called without waiting for the fade-out, so a show during a dismissal has to win over the
    // pending removal, or the next tap would find no overlay.
    pop->show();
    advance(0.5);
    // The bubble starts at the top and is 188 high, so y 500 is outside it.
    tapAt({20, 500});
    EXPECT_EQ(dismissed, 2) << "the dimmed area";
}

}  // namespace
