/*
 * Checks the value a layer shows while an animation runs. Each test adds an animation to a layer,
 * moves the test clock with advance() and asks CAPresentationValue for a key path, passing the
 * model value to fall back on. The first test walks a table of modes and timings; the others cover
 * points, delayed starts and groups. The clock keeps running through a test, so expected times
 * count from the moment the animation was added.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "platform/uikit/animation/CAAnimation.h"
#include "platform/uikit/drawing/CALayer.h"
#include "platform/uikit/testing/UIKitTest.h"

namespace {

class KeyframeAnimationTest : public UIKitTest {};

struct At {
    double time;  // seconds after the animation was added
    double value;
};

TEST_F(KeyframeAnimationTest, PresentationValueFollowsValuesKeyTimesModeAndTiming) {
    // The fallback handed to CAPresentationValue. None of the animated values expected below is 7,
    // so seeing it means that no animation applies any more.
    constexpr double kModel = 7;
    struct Case {
        const char* name;
        const char* mode;
        // Spread evenly when there are no usable key times: three values in linear mode sit at 0,
        // 0.5 and 1, while in discrete mode each holds for a third, so 0.4 shows the second.
        std::vector<double> values;
        // Fractions of the duration. With 0, 0.25, 1 and values 0, 10, 30, time 0.625 is halfway
        // through the second segment and gives 20.
        std::vector<double> keyTimes;
        // One curve per segment between two values, whereas the single timing below bends the
        // progress of the whole animation.
        std::vector<std::string> segmentTiming;
        std::string timing;
        // Adds a way back of the same length: at 1.25 a quarter of the return from 10 to 0 is
        // done, giving 7.5, and after 2 seconds the model value is back.
        bool autoreverses;
        bool holdAtEnd;  // fill forwards, kept on the layer
        std::vector<At> at;
    } cases[] = {
        {"linear by key times",
         kCAAnimationLinear,
         {0, 10, 30},
         {0, 0.25, 1},
         {},
         "",
         false,
         false,
         {{0, 0}, {0.125, 5}, {0.25, 10}, {0.625, 20}, {1.5, kModel}}},
        {"linear evenly", kCAAnimationLinear, {0, 10, 30}, {}, {}, "", false, false, {{0.25, 5}, {0.75, 20}}},
        // Key times that do not match the values are ignored: evenly again.
        {"linear, unusable key times", kCAAnimationLinear, {0, 10, 30}, {0, 1}, {}, "", false, false, {{0.25, 5}}},
        {"discrete evenly", kCAAnimationDiscrete, {1, 2, 3}, {}, {}, "", false, false, {{0.1, 1}, {0.4, 2}, {0.9, 3}}},
        {"discrete by key times",
         kCAAnimationDiscrete,
         {1, 2, 3},
         {0, 0.5, 0.9},
         {},
         "",
         false,
         false,
         {{0.45, 1}, {0.6, 2}, {0.95, 3}}},
        // Paced: 10 of 40 units is a quarter of the time, whatever the key times say.
        {"paced", kCAAnimationPaced, {0, 10, 40}, {0, 0.9, 1}, {}, "", false, false, {{0.125, 5}, {0.5, 20}}},
        {"segment timing", kCAAnimationLinear, {0, 100}, {}, {kCAMediaTimingFunctionEaseIn}, "", false, false, {{0.5, 31.53}}},
        {"whole timing, symmetric",
         kCAAnimationLinear,
         {0, 100},
         {},
         {},
         kCAMediaTimingFunctionEaseInEaseOut,
         false,
         false,
         {{0.25, 12.92}, {0.5, 50}}},
        {"autoreverse", kCAAnimationLinear, {0, 10}, {}, {}, "", true, false, {{0.5, 5}, {1.25, 7.5}, {2.5, kModel}}},
        {"held at the end", kCAAnimationLinear, {0, 10, 30}, {}, {}, "", false, true, {{0.5, 10}, {3, 30}}},
    };
    for (const auto& c : cases) {
        // A fresh layer per case, so that no earlier animation can supply the value.
        auto layer = make<CALayer>();
        auto a = CAKeyframeAnimation::animationWithKeyPath("position.x");
        a->duration = 1;
        for (double v : c.values) a->values.push_back(v);
        a->keyTimes = c.keyTimes;
        a->calculationMode = c.mode;
        a->timingFunctions = c.segmentTiming;
        a->timingFunction = c.timing;
        a->autoreverses = c.autoreverses;
        if (c.holdAtEnd) {
            a->fillMode = kCAFillModeForwards;
            // Both settings are needed for the hold: the fill mode extends the last value past the
            // end, and the animation must still be on the layer to supply it.
            a->removedOnCompletion = false;
        }
        layer->addAnimation(a, "move");
        double elapsed = 0;
        for (const auto& at : c.at) {
            // The table gives times since the start but advance() takes a step, so the part
            // already elapsed is subtracted.
            advance(at.time - elapsed);
            elapsed = at.time;
            CAValue v = CAPresentationValue(layer, "position.x", kModel);
            // The value is a variant, and std::get would throw on another type; asserting first
            // gives a named failure.
            ASSERT_TRUE(std::holds_alternative<double>(v)) << c.name;
            // The tolerance allows for the expected values on the timing curves being rounded to
            // two decimals.
            EXPECT_NEAR(std::get<double>(v), at.value, 0.01) << c.name << " at " << at.time;
        }
        layer->removeAllAnimations();
    }
}

TEST_F(KeyframeAnimationTest, PointsMixPerComponentAndOtherKeyPathsKeepTheModel) {
    auto layer = make<CALayer>();
    auto a = CAKeyframeAnimation::animationWithKeyPath("position");
    a->duration = 2;
    a->values = {CGPoint{0, 0}, CGPoint{10, 20}};
    layer->addAnimation(a, "move");
    // Half of the 2 seconds, so x and y are each halfway: 5 of 10 and 10 of 20.
    advance(1);
    CAValue v = CAPresentationValue(layer, "position", CGPoint{1, 1});
    ASSERT_TRUE(std::holds_alternative<CGPoint>(v));
    EXPECT_EQ(std::get<CGPoint>(v), (CGPoint{5, 10}));
    // The running animation is on position, so asking for opacity returns the model value passed
    // in.
    CAValue other = CAPresentationValue(layer, "opacity", 0.5);
    EXPECT_EQ(std::get<double>(other), 0.5);
}

TEST_F(KeyframeAnimationTest, LaterBeginTimeWaitsUnlessFilledBackwards) {
    for (bool backwards : {false, true}) {
        auto layer = make<CALayer>();
        auto a = CAKeyframeAnimation::animationWithKeyPath("opacity");
        a->duration = 1;
        a->values = {0.2, 1.0};
        // Starts one second from now: the first check at 0.5 falls in the wait and the second at
        // 1.5 is halfway through the run.
        a->beginTime = CACurrentMediaTime() + 1;
        if (backwards) a->fillMode = kCAFillModeBackwards;
        layer->addAnimation(a, "fade");
        advance(0.5);
        // While waiting, the model value 0.9 shows; with a backwards fill the first keyframe, 0.2,
        // shows already.
        EXPECT_DOUBLE_EQ(std::get<double>(CAPresentationValue(layer, "opacity", 0.9)), backwards ? 0.2 : 0.9);
        advance(1);
        // Halfway from 0.2 to 1.0 is 0.6, whichever fill mode was used.
        EXPECT_NEAR(std::get<double>(CAPresentationValue(layer, "opacity", 0.9)), 0.6, 1e-9);
    }
}

// A row's entrance: a keyframe move and a fade grouped, held at the end on the layer.
TEST_F(KeyframeAnimationTest, GroupedAnimationsRunOnTheGroupsClockAndHoldWithIt) {
    auto layer = make<CALayer>();
    auto move = CAKeyframeAnimation::animationWithKeyPath("position");
    move->keyTimes = {0, 0.8, 0.9, 1.0};
    move->values = {CGPoint{375, 22}, CGPoint{179.5, 22}, CGPoint{191.5, 22}, CGPoint{187.5, 22}};
    auto fade = CABasicAnimation::animationWithKeyPath("opacity");
    fade->fromValue = 0.0;
    fade->toValue = 1.0;
    auto group = CAAnimationGroup::animation();
    group->animations = {move, fade};
    // The two children set no duration of their own, so this one spreads their key times over 0.5
    // seconds.
    group->duration = 0.5;
    group->removedOnCompletion = false;
    group->fillMode = kCAFillModeForwards;
    layer->addAnimation(group, "");
    // 0.2 of 0.5 seconds is progress 0.4, halfway to the key time 0.8: x is (375 + 179.5) / 2 =
    // 277.25 and the fade is at 0.4.
    advance(0.2);
    EXPECT_NEAR(std::get<CGPoint>(CAPresentationValue(layer, "position", CGPoint{187.5, 22})).x, 277.25, 1e-3);
    EXPECT_NEAR(std::get<double>(CAPresentationValue(layer, "opacity", 1.0)), 0.4, 1e-3);
    // Now 0.475 seconds, progress 0.95: halfway from 191.5 to 187.5 is 189.5.
    advance(0.275);
    EXPECT_NEAR(std::get<CGPoint>(CAPresentationValue(layer, "position", CGPoint{0, 0})).x, 189.5, 1e-3);
    advance(1);
    // The model values passed here differ from the end values, so the result must come from the
    // held group.
    EXPECT_EQ(std::get<CGPoint>(CAPresentationValue(layer, "position", CGPoint{0, 0})), (CGPoint{187.5, 22}));
    EXPECT_EQ(std::get<double>(CAPresentationValue(layer, "opacity", 0.3)), 1.0);
}

}  // namespace
