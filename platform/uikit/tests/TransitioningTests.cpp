/*
 * Presents and dismisses a controller whose transitioning delegate hands out recording animators,
 * and checks who decides when a transition ends. The delegate returns one animator for each
 * direction; the animator stores the context it is given and returns at once. The test then reads
 * the recorded controllers, container and frame, and finishes the transition itself through that
 * context. A second test covers the two ways past the animators: a delegate that returns null and
 * a call that is not animated.
 */
#include <gtest/gtest.h>

#include "platform/uikit/controllers/UIViewController.h"
#include "platform/uikit/controllers/UIViewControllerTransitioning.h"
#include "platform/uikit/testing/UIKitTest.h"

namespace {

class RecordingAnimator : public NSObject, public UIViewControllerAnimatedTransitioning {
public:
    Ref<UIViewControllerContextTransitioning> context;
    Ref<UIViewController> from, to;
    Ref<UIView> container;
    CGRect finalFrame;
    double transitionDuration(const Ref<UIViewControllerContextTransitioning>&) override { return 0.5; }
    // Nothing here calls `completeTransition`, so the transition stays open until the test
    // completes it through the stored `context`. A null `context` therefore means this animator
    // was never started.
    void animateTransition(const Ref<UIViewControllerContextTransitioning>& c) override {
        context = c;
        from = c->viewControllerForKey(UITransitionContextFromViewControllerKey);
        to = c->viewControllerForKey(UITransitionContextToViewControllerKey);
        container = c->containerView();
        finalFrame = c->finalFrameForViewController(to);
    }
};

class Transitions : public NSObject, public UIViewControllerTransitioningDelegate {
public:
    Ref<RecordingAnimator> presenting = make<RecordingAnimator>();
    Ref<RecordingAnimator> dismissing = make<RecordingAnimator>();
    // When false, both methods below return null, which leaves the transition to the standard one.
    bool offer = true;
    Ref<UIViewControllerAnimatedTransitioning> animationControllerForPresentedController_presentingController_sourceController(
        const Ref<UIViewController>&, const Ref<UIViewController>&, const Ref<UIViewController>&) override {
        return offer ? presenting : nullptr;
    }
    Ref<UIViewControllerAnimatedTransitioning> animationControllerForDismissedController(const Ref<UIViewController>&) override {
        return offer ? dismissing : nullptr;
    }
};

class TransitioningTest : public UIKitTest {};

TEST_F(TransitioningTest, AnimatorRunsThePresentationAndDismissalUntilItCompletes) {
    auto root = make<UIViewController>();
    auto window = showWindow(root);
    auto shown = make<UIViewController>();
    auto transitions = make<Transitions>();
    shown->transitioningDelegate = transitions;
    bool presented = false;
    root->presentViewController(shown, true, [&] { presented = true; });
    auto& a = transitions->presenting;
    ASSERT_TRUE(a->context);
    EXPECT_EQ(a->from, root);
    EXPECT_EQ(a->to, shown);
    EXPECT_EQ(a->container, window);
    EXPECT_EQ(a->finalFrame, window->bounds());
    // One second is past the 0.5 the animator reports, so the duration alone must not end the
    // presentation.
    advance(1);
    EXPECT_FALSE(presented);  // the animator decides when it ends
    a->context->completeTransition(true);
    EXPECT_TRUE(presented);
    a->context->completeTransition(true);  // only the first call counts

    bool dismissed = false;
    shown->dismissViewControllerAnimated(true, [&] { dismissed = true; });
    auto& d = transitions->dismissing;
    ASSERT_TRUE(d->context);
    // The roles swap on the way back: the presented controller is now the one being left.
    EXPECT_EQ(d->from, shown);
    EXPECT_EQ(d->to, root);
    EXPECT_FALSE(dismissed);
    d->context->completeTransition(true);
    EXPECT_TRUE(dismissed);
    EXPECT_EQ(root->presentedViewController(), nullptr);
}

TEST_F(TransitioningTest, NoAnimatorOrNoAnimationKeepsTheStandardTransition) {
    auto root = make<UIViewController>();
    showWindow(root);
    auto shown = make<UIViewController>();
    auto transitions = make<Transitions>();
    transitions->offer = false;
    shown->transitioningDelegate = transitions;
    bool presented = false;
    root->presentViewController(shown, true, [&] { presented = true; });
    advance(UIViewController::kTransitionDuration);
    EXPECT_TRUE(presented);
    // Animators are on offer again, so the `false` passed to the dismissal is the only reason left
    // for not using one. The null context at the end shows it was not started.
    transitions->offer = true;
    bool dismissed = false;
    shown->dismissViewControllerAnimated(false, [&] { dismissed = true; });
    EXPECT_TRUE(dismissed);
    EXPECT_FALSE(transitions->dismissing->context);
}

}  // namespace
