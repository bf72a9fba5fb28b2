/*
 * Exercises the core behaviour of views on small trees: resizing with the parent, layout passes,
 * tag search, hit testing, coordinate conversion, the responder chain and taps. The geometry and
 * tag tests use bare views with hand-computed numbers. The others show a controller in a window
 * first, since hit testing, first responder and touches start from there. Time and queued work
 * move only when a test calls `advance` or `runUntilIdle`, so what is still pending can be checked
 * in between.
 */
#include <gtest/gtest.h>

#include "platform/foundation/threads/NSRunLoop.h"
#include "platform/uikit/controls/UIButton.h"
#include "platform/uikit/events/UITapGestureRecognizer.h"
#include "platform/uikit/testing/UIKitTest.h"

namespace {

class ViewTest : public UIKitTest {};

Ref<UIView> viewAt(CGRect frame, long tag = 0) {
    auto v = make<UIView>(frame);
    v->tag = tag;
    return v;
}

TEST_F(ViewTest, AutoresizingSharesTheChangeAmongFlexibleParts) {
    // The parent grows by 100 across and 14 down, and the flexible parts share that in proportion
    // to their old sizes. With height and top margin flexible, 14 is split 20:50 into 4 and 10,
    // giving y 24 and height 60. With width and right margin flexible, 100 is split 100:90, so the
    // width gains 100 * 100 / 190, about 52.63.
    struct Case {
        UIViewAutoresizing mask;
        CGRect expected;
    } cases[] = {
        {UIViewAutoresizingNone, CGRectMake(10, 20, 100, 50)},
        {UIViewAutoresizingFlexibleWidth, CGRectMake(10, 20, 200, 50)},
        {UIViewAutoresizingFlexibleLeftMargin, CGRectMake(110, 20, 100, 50)},
        {UIViewAutoresizingFlexibleHeight | UIViewAutoresizingFlexibleTopMargin, CGRectMake(10, 24, 100, 60)},
        // Both margins flexible: 10 and 90 share the 100 points 1:9, so the view stays centred.
        {UIViewAutoresizingFlexibleLeftMargin | UIViewAutoresizingFlexibleRightMargin, CGRectMake(20, 20, 100, 50)},
        {UIViewAutoresizingFlexibleWidth | UIViewAutoresizingFlexibleRightMargin, CGRectMake(10, 20, 152.63157894736841, 50)},
    };
    for (const auto& c : cases) {
        auto parent = viewAt(CGRectMake(0, 0, 200, 100));
        auto child = viewAt(CGRectMake(10, 20, 100, 50));
        child->autoresizingMask = c.mask;
        parent->addSubview(child);
        // The child is added before this resize, because its share is worked out from the parent's
        // change in size.
        parent->setFrame(CGRectMake(0, 0, 300, 114));
        EXPECT_NEAR(child->frame().origin.x, c.expected.origin.x, 1e-6) << c.mask;
        EXPECT_NEAR(child->frame().origin.y, c.expected.origin.y, 1e-6) << c.mask;
        EXPECT_NEAR(child->frame().size.width, c.expected.size.width, 1e-6) << c.mask;
        EXPECT_NEAR(child->frame().size.height, c.expected.size.height, 1e-6) << c.mask;
    }
    // Grandchildren follow their resized parent; autoresizesSubviews = false stops it.
    auto root = viewAt(CGRectMake(0, 0, 100, 100));
    auto mid = viewAt(CGRectMake(0, 0, 100, 100));
    auto leaf = viewAt(CGRectMake(0, 0, 100, 10));
    mid->autoresizingMask = UIViewAutoresizingFlexibleWidth;
    leaf->autoresizingMask = UIViewAutoresizingFlexibleWidth;
    root->addSubview(mid);
    mid->addSubview(leaf);
    // Setting the bounds resizes subviews just as setting the frame does, and the change passes
    // down: `mid` goes from 100 to 150, then `leaf` with it.
    root->setBounds(CGRectMake(0, 0, 150, 100));
    EXPECT_EQ(leaf->frame().size.width, 150);
    root->autoresizesSubviews = false;
    root->setBounds(CGRectMake(0, 0, 200, 100));
    // `mid` keeps the 150 from the step before although `root` is now 200 wide.
    EXPECT_EQ(mid->frame().size.width, 150);
}

// A shown window is laid out at the end of the turn that asked for it, also when a reset of
// the loop dropped the pass queued before and other work is queued now.
class CountingView : public UIView {
public:
    using UIView::UIView;
    int passes = 0;
    void layoutSubviews() override {
        UIView::layoutSubviews();
        ++passes;
    }
};

TEST_F(ViewTest, AViewIsLaidOutAtTheTurnsEndAfterALoopResetDroppedAPass) {
    auto root = make<UIViewController>();
    auto window = showWindow(root);
    auto view = make<CountingView>(CGRect{0, 0, 50, 50});
    root->view()->addSubview(view);
    window->layoutIfNeeded();
    // Taken after the window has settled, so only passes asked for from here on are counted.
    int before = view->passes;
    view->setNeedsLayout();  // queues a pass
    // The reset throws away the queued pass while the view still waits for layout. A view that
    // took its earlier request as still queued would never be laid out.
    NSRunLoop::mainRunLoop()->reset();
    // The empty block leaves the queue non-empty, so other work waiting cannot be mistaken for a
    // queued layout pass.
    NSRunLoop::mainRunLoop()->perform([] {});
    view->setNeedsLayout();
    runUntilIdle();
    EXPECT_EQ(view->passes, before + 1);
}

TEST_F(ViewTest, ViewWithTagSearchesSelfThenDepthFirst) {
    auto root = viewAt(CGRectZero, 1);
    // `a1` and `b` share tag 3 on different levels: depth first finds `a1`, while a search level
    // by level would find `b`.
    auto a = viewAt(CGRectZero, 2), a1 = viewAt(CGRectZero, 3), b = viewAt(CGRectZero, 3);
    root->addSubview(a);
    a->addSubview(a1);
    root->addSubview(b);
    EXPECT_EQ(root->viewWithTag(1), root);
    EXPECT_EQ(root->viewWithTag(3), a1) << "the first subtree is searched before the next sibling";
    EXPECT_EQ(b->viewWithTag(3), b);
    EXPECT_EQ(root->viewWithTag(9), nullptr);
}

TEST_F(ViewTest, HitTestingSkipsHiddenTransparentAndDisabledViews) {
    auto root = make<UIViewController>();
    auto window = showWindow(root);
    auto container = root->view();
    auto back = viewAt(CGRectMake(0, 0, 100, 100));
    auto front = viewAt(CGRectMake(0, 0, 100, 100));
    container->addSubview(back);
    container->addSubview(front);
    CGPoint p{50, 50};
    // Both views cover the point; the one added later lies in front and wins.
    EXPECT_EQ(window->hitTest(p, nullptr), front);

    struct Case {
        const char* what;
        std::function<void()> apply, undo;
    } cases[] = {
        {"hidden", [&] { front->setHidden(true); }, [&] { front->setHidden(false); }},
        {"alpha below 0.01", [&] { front->setAlpha(0.005); }, [&] { front->setAlpha(1); }},
        {"interaction disabled", [&] { front->userInteractionEnabled = false; }, [&] { front->userInteractionEnabled = true; }},
    };
    // Each change is undone before the next, so every case tests one reason alone. The touch must
    // then fall to `back`, which covers the same area.
    for (auto& c : cases) {
        c.apply();
        EXPECT_EQ(window->hitTest(p, nullptr), back) << c.what;
        c.undo();
    }
    front->setAlpha(0.01);
    EXPECT_EQ(window->hitTest(p, nullptr), front) << "0.01 itself still takes touches";
    // A subview outside its parent's bounds is not reached, even unclipped.
    auto outside = viewAt(CGRectMake(120, 0, 50, 50));
    front->addSubview(outside);
    // The point lies inside `outside`, which starts at x 120, but beyond `front`, which ends at
    // 100. The search never enters `front`, and `back` ends at 100 too, so the container is hit.
    EXPECT_EQ(window->hitTest({130, 10}, nullptr), container);
    // A disabled button lets the touch fall to what is behind it.
    auto button = make<UIButton>(CGRectMake(0, 200, 100, 44));
    container->addSubview(button);
    button->setEnabled(false);
    EXPECT_EQ(window->hitTest({50, 220}, nullptr), container);
}

TEST_F(ViewTest, ConversionFollowsFramesBoundsOriginsAndTransforms) {
    auto root = viewAt(CGRectMake(0, 0, 320, 480));
    auto a = viewAt(CGRectMake(10, 20, 100, 100));
    auto b = viewAt(CGRectMake(5, 5, 50, 50));
    root->addSubview(a);
    a->addSubview(b);
    // Each step up adds the frame's origin: 1 + 5 + 10 = 16 across and 1 + 5 + 20 = 26 down.
    EXPECT_EQ(b->convertPointToView({1, 1}, root), CGPointMake(16, 26));
    EXPECT_EQ(root->convertPointToView({16, 26}, b), CGPointMake(1, 1));
    // A scrolled parent (bounds origin moved) shifts its children.
    a->setBounds(CGRectMake(0, 30, 100, 100));
    // The bounds origin is subtracted on the way up, so y becomes 26 - 30 = -4 while x stays.
    EXPECT_EQ(b->convertPointToView({1, 1}, root), CGPointMake(16, -4));
    // A scale about the centre.
    a->setBounds(CGRectMake(0, 0, 100, 100));
    a->setTransform(CGAffineTransformMakeScale(2, 2));
    CGPoint p = a->convertPointToView({50, 50}, root);
    EXPECT_EQ(p, CGPointMake(60, 70));
    // The centre stays at (60, 70). The corner was 50 away from it on each axis and is now 100
    // away, which gives (-40, -30), the origin of the 200 by 200 frame below.
    EXPECT_EQ(a->convertPointToView({0, 0}, root), CGPointMake(-40, -30));
    EXPECT_EQ(a->frame(), CGRectMake(-40, -30, 200, 200));
}

TEST_F(ViewTest, ResponderChainAndEndEditing) {
    struct Field : UIView {
        // A plain view refuses to become first responder, so the test needs a subclass that
        // accepts.
        bool canBecomeFirstResponder() const override { return true; }
    };
    auto controller = make<UIViewController>();
    auto window = showWindow(controller);
    auto field = make<Field>();
    controller->view()->addSubview(field);
    EXPECT_EQ(field->nextResponder(), controller->view());
    EXPECT_EQ(controller->view()->nextResponder(), controller);
    // The controller is the window's root, so the chain goes from it to the window and then to the
    // application.
    EXPECT_EQ(controller->nextResponder(), window);
    EXPECT_EQ(window->nextResponder(), UIApplication::sharedApplication());
    EXPECT_TRUE(field->becomeFirstResponder());
    EXPECT_TRUE(field->isFirstResponder());
    // The window is asked, not the field: it has to find the first responder somewhere below it
    // and make it resign.
    EXPECT_TRUE(window->endEditing(true));
    EXPECT_FALSE(field->isFirstResponder());
}

TEST_F(ViewTest, TapGoesThroughTheControlAndNotTheParentsSingleTap) {
    struct Target : NSObject {
        int taps = 0, presses = 0;
        void tapped() { ++taps; }
        void pressed(const Ref<UIButton>&) { ++presses; }
    };
    auto controller = make<UIViewController>();
    showWindow(controller);
    auto target = make<Target>();
    auto tapRecognizer = make<UITapGestureRecognizer>(target, &Target::tapped);
    controller->view()->addGestureRecognizer(tapRecognizer);
    auto button = make<UIButton>(CGRectMake(20, 100, 100, 44));
    button->setTitle("OK", UIControlStateNormal);
    button->addTarget(target, &Target::pressed, UIControlEventTouchUpInside);
    controller->view()->addSubview(button);

    EXPECT_TRUE(tapText("OK"));
    EXPECT_EQ(target->presses, 1);
    EXPECT_EQ(target->taps, 0);
    // This point is outside the button, which covers x 20 to 120 and y 100 to 144, so the parent's
    // recognizer gets the tap.
    tapAt({300, 400});
    EXPECT_EQ(target->taps, 1);
    EXPECT_EQ(target->presses, 1);

    // The target is weak: once it goes, tapping does nothing and nothing crashes.
    target.reset();
    // There is no count left to check; getting past this call is the test.
    tap(button);
}

TEST_F(ViewTest, DoubleTapMakesTheSingleTapWait) {
    struct Target : NSObject {
        std::vector<std::string> log;
        void single() { log.push_back("single"); }
        void twice() { log.push_back("double"); }
    };
    auto controller = make<UIViewController>();
    showWindow(controller);
    auto target = make<Target>();
    auto single = make<UITapGestureRecognizer>(target, &Target::single);
    auto twice = make<UITapGestureRecognizer>(target, &Target::twice);
    twice->numberOfTapsRequired = 2;
    // Without this the single tap would fire on the first touch, even when a second one follows.
    single->requireGestureRecognizerToFail(twice);
    controller->view()->addGestureRecognizer(single);
    controller->view()->addGestureRecognizer(twice);

    tapAt({100, 100});
    EXPECT_TRUE(target->log.empty()) << "the single tap waits for the double to fail";
    // Just past the longest gap allowed between taps, the double tap fails and releases the
    // waiting single tap.
    advance(UITapGestureRecognizer::kMaximumTapInterval + 0.01);
    EXPECT_EQ(target->log, (std::vector<std::string>{"single"}));

    target->log.clear();
    tapAt({100, 100});
    // No time passes between the two taps, so they count as one double tap. The second that
    // follows gives a late single tap the chance to show up in the log.
    tapAt({100, 100});
    advance(1);
    EXPECT_EQ(target->log, (std::vector<std::string>{"double"}));
}

}  // namespace
