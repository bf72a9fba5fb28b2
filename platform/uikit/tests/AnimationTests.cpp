/*
 * Runs block animations, begin/commit animations and explicit layer animations on a test clock,
 * and checks when their completions and delegate messages arrive. The tests start an animation,
 * move time with advance or let pending work run with runUntilIdle, then look at the callbacks
 * collected, the animation left under a key, or the recorder's last entry. Timing checks come in
 * pairs, one just before the expected end and one just after, so an early completion fails as well
 * as a late one.
 */
#include <gtest/gtest.h>

#include "platform/uikit/animation/CAAnimation.h"
#include "platform/uikit/animation/UIViewAnimationRecorder.h"
#include "platform/uikit/testing/UIKitTest.h"

namespace {

class AnimationTest : public UIKitTest {};

TEST_F(AnimationTest, ModelChangesAtOnceAndCompletionWaitsForDelayPlusDuration) {
    auto view = make<UIView>(CGRectMake(0, 0, 10, 10));
    // Keeping every value, not just the last, lets one comparison with {true} check both that the
    // block finished and that it completed once.
    std::vector<bool> done;
    UIView::animateWithDuration(
        0.3, 0.2, UIViewAnimationOptionCurveEaseOut, [&] { view->setAlpha(0); },
        [&](bool finished) { done.push_back(finished); });
    EXPECT_EQ(view->alpha(), 0) << "the model value is set at once";
    // The animation is on the layer as soon as the call returns: the 0.2 s delay holds back its
    // progress, not its adding.
    ASSERT_NE(view->layer()->animationForKey("opacity"), nullptr);
    // The end is due at 0.2 + 0.3 = 0.5 s, so this stops at 0.49 and the next step reaches 0.51.
    advance(0.49);
    EXPECT_TRUE(done.empty());
    advance(0.02);
    EXPECT_EQ(done, std::vector<bool>{true});
    EXPECT_EQ(view->layer()->animationForKey("opacity"), nullptr);

    auto record = UIViewAnimationRecorder::shared()->last();
    ASSERT_NE(record, nullptr);
    EXPECT_TRUE(record->changed(view, "opacity"));
    EXPECT_FALSE(record->changed(view, "position"));
    // The recorded span includes the delay: 0.2 + 0.3, not the bare 0.3 of the duration.
    EXPECT_DOUBLE_EQ(record->end() - record->start, 0.5);
}

TEST_F(AnimationTest, FormsOfBlockAllCompleteOnTheClock) {
    struct Case {
        const char* form;
        // Seconds from the call until the completion is due, counted afresh for each row because
        // the clock runs on between rows.
        double end;
        std::function<void(UIView&, std::function<void(bool)>)> run;
    } cases[] = {
        {"spring", 0.4,
         [](UIView& v, auto done) {
             // Duration 0.4, no delay, damping 0.7, initial velocity 0.5. The completion keeps to
             // the stated duration however the spring moves.
             UIView::animateWithDuration(
                 0.4, 0, 0.7, 0.5, 0,
                 [&] {
                     v.setCenter({50, 50});
                 },
                 done);
         }},
        {"transition", 0.25,
         [](UIView& v, auto done) {
             UIView::transitionWithView(
                 v.self<UIView>(), 0.25, UIViewAnimationOptionTransitionCrossDissolve, [&] { v.setHidden(true); }, done);
         }},
        {"nothing animated", 0.2,
         [](UIView&, auto done) {
             // The block changes nothing, so no property animation can signal the end; the
             // completion must still wait the full 0.2 s.
             UIView::animateWithDuration(
                 0.2, [] {}, done);
         }},
    };
    for (auto& c : cases) {
        auto view = make<UIView>(CGRectMake(0, 0, 10, 10));
        int calls = 0;
        // An unfinished completion adds 100, so a total of 1 can only mean one finished call; 2
        // would be a repeat and 100 an interruption.
        c.run(*view, [&](bool finished) { calls += finished ? 1 : 100; });
        advance(c.end - 0.01);
        EXPECT_EQ(calls, 0) << c.form;
        advance(0.02);
        EXPECT_EQ(calls, 1) << c.form;
    }
}

TEST_F(AnimationTest, RemovingTheAnimationsEndsTheBlockUnfinished) {
    auto view = make<UIView>(CGRectMake(0, 0, 10, 10));
    std::vector<bool> done;
    UIView::animateWithDuration(
        1, [&] { view->setFrame(CGRectMake(5, 5, 20, 20)); }, [&](bool finished) { done.push_back(finished); });
    view->layer()->removeAllAnimations();
    // The completion is looked for only after pending work has run, so it need not be called
    // inside removeAllAnimations.
    runUntilIdle();
    EXPECT_EQ(done, std::vector<bool>{false});
    // Goes past the block's original 1 s end, where a timer still pending would add a second
    // entry.
    advance(2);
    EXPECT_EQ(done, std::vector<bool>{false}) << "the completion runs once";
}

TEST_F(AnimationTest, BeginCommitSendsDidStopOnlyToALiveDelegate) {
    struct Delegate : NSObject {};
    auto view = make<UIView>(CGRectMake(0, 0, 10, 10));
    std::vector<std::string> stops;
    for (bool keepDelegate : {true, false}) {
        auto delegate = make<Delegate>();
        UIView::beginAnimations(keepDelegate ? "kept" : "gone");
        UIView::setAnimationDuration(0.5);
        UIView::setAnimationDelegate(delegate);
        UIView::setAnimationDidStopSelector(
            [&](const std::string& id, bool finished) { stops.push_back(id + (finished ? ":yes" : ":no")); });
        // The centre starts at (5, 5), goes to x = 30 in the first round and 40 in the second, so
        // both rounds have a real change to animate.
        view->setCenter({keepDelegate ? 30.0 : 40.0, 30});
        UIView::commitAnimations();
        // Drops the test's reference while the 0.5 s animation still runs. For "gone" to stay
        // silent, the animation must not keep its delegate alive.
        if (!keepDelegate) delegate.reset();
        advance(0.6);
        if (keepDelegate) delegate.reset();
    }
    EXPECT_EQ(stops, std::vector<std::string>{"kept:yes"});
}

TEST_F(AnimationTest, LayerAnimationsByKeyReplaceAndTellTheirDelegate) {
    struct Delegate : CAAnimationDelegate {
        std::vector<std::string> log;
        void animationDidStart(const Ref<CAAnimation>& a) override {
            (void)a;
            log.push_back("start");
        }
        void animationDidStop_finished(const Ref<CAAnimation>& a, bool finished) override {
            // Logs the key path because both animations share the key "spin" and could not be told
            // apart by it.
            log.push_back(std::string(finished ? "stop yes " : "stop no ") + cast<CABasicAnimation>(a)->keyPath);
        }
    };
    auto layer = CALayer::layer();
    auto delegate = std::make_shared<Delegate>();
    auto first = CABasicAnimation::animationWithKeyPath("first");
    first->duration = 1;
    first->delegate = delegate;
    auto second = CABasicAnimation::animationWithKeyPath("second");
    second->duration = 0.5;
    second->repeatCount = 2;
    second->delegate = delegate;
    layer->addAnimation(first, "spin");
    // Adding under a key already in use replaces the first animation, which must hear that it
    // stopped unfinished long before its 1 s is over.
    layer->addAnimation(second, "spin");
    runUntilIdle();
    EXPECT_EQ(layer->animationForKey("spin"), second);
    // Counts the entry instead of comparing the whole log, so the test does not depend on how
    // start and stop messages interleave.
    EXPECT_EQ(std::count(delegate->log.begin(), delegate->log.end(), "stop no first"), 1);
    // Two runs of 0.5 s end at 1.0 s: the animation is still there at 0.99 and gone at 1.01.
    advance(0.99);
    EXPECT_EQ(layer->animationForKey("spin"), second) << "repeats twice";
    advance(0.02);
    EXPECT_EQ(layer->animationForKey("spin"), nullptr);
    EXPECT_EQ(delegate->log.back(), "stop yes second");

    // Kept after completion when asked.
    auto kept = CABasicAnimation::animationWithKeyPath("opacity");
    kept->duration = 0.1;
    kept->removedOnCompletion = false;
    kept->fillMode = kCAFillModeForwards;
    layer->addAnimation(kept, "fade");
    advance(0.2);
    EXPECT_EQ(layer->animationForKey("fade"), kept);
    // Being finished and being on the layer are separate states: at 0.2 s the 0.1 s animation is
    // over yet still found by its key.
    EXPECT_TRUE(kept->isFinished());
}

}  // namespace

namespace {
// A curve of control points paces an animation by that curve, overshooting where it does.
TEST_F(AnimationTest, ControlPointCurvePacesTheAnimation) {
    auto layer = CALayer::layer();
    auto bounce = CABasicAnimation::animationWithKeyPath("transform.scale");
    bounce->fromValue = 1.5;
    bounce->toValue = 1.0;
    bounce->duration = 0.2;
    bounce->timingControlPoints = std::array<double, 4>{0.4, 1.3, 1, 1};
    layer->addAnimation(bounce, "bounceAnimation");
    // The start time is read below, so the animation must have started first.
    runUntilIdle();
    ASSERT_TRUE(bounce->isStarted());
    const double start = bounce->startTime();
    for (double x : {0.25, 0.5, 0.75}) {
        SCOPED_TRACE(x);
        auto p = bounce->progressAtTime(start + 0.2 * x);
        ASSERT_TRUE(p);
        EXPECT_NEAR(*p, CAMediaTimingFunctionValue(0.4, 1.3, 1, 1, x), 1e-5);
        // Rules out linear pacing, where progress would equal the elapsed fraction.
        EXPECT_NE(*p, x);
    }
    // The curve rises above 1 before it settles: the scale dips below its end value.
    auto mid = bounce->progressAtTime(start + 0.18);
    ASSERT_TRUE(mid);
    EXPECT_GT(*mid, 1.0);
}
}  // namespace
