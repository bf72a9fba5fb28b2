#pragma once
// Core animations as layers keep them by key: basic (from / to / by), keyframe (values, key
// times or a path), groups and transitions. Nothing is drawn in between: an animation is
// started when added, and ends after its active duration on the platform clock, when it
// leaves the layer (if removed on completion) and tells its delegate.

#include <array>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "platform/foundation/NSObject.h"
#include "platform/uikit/CGGeometry.h"

class CAAnimation;
class CALayer;
class UIColor;
class UIBezierPath;

// The media time animations count in: the platform clock.
double CACurrentMediaTime();

// A value an animation moves a property through.
using CAValue = std::variant<std::monostate, double, CGPoint, CGSize, CGRect, CATransform3D, Ref<UIColor>, Ref<NSObject>>;

inline constexpr const char* kCAFillModeRemoved = "removed";
inline constexpr const char* kCAFillModeForwards = "forwards";
inline constexpr const char* kCAFillModeBackwards = "backwards";
inline constexpr const char* kCAFillModeBoth = "both";
inline constexpr const char* kCAMediaTimingFunctionLinear = "linear";
inline constexpr const char* kCAMediaTimingFunctionEaseIn = "easeIn";
inline constexpr const char* kCAMediaTimingFunctionEaseOut = "easeOut";
inline constexpr const char* kCAMediaTimingFunctionEaseInEaseOut = "easeInEaseOut";
inline constexpr const char* kCAMediaTimingFunctionDefault = "default";
inline constexpr const char* kCAAnimationLinear = "linear";
inline constexpr const char* kCAAnimationDiscrete = "discrete";
inline constexpr const char* kCAAnimationPaced = "paced";
inline constexpr const char* kCATransitionFade = "fade";
inline constexpr const char* kCATransitionMoveIn = "moveIn";
inline constexpr const char* kCATransitionPush = "push";
inline constexpr const char* kCATransitionReveal = "reveal";
inline constexpr const char* kCATransitionFromRight = "fromRight";
inline constexpr const char* kCATransitionFromLeft = "fromLeft";
inline constexpr const char* kCATransitionFromTop = "fromTop";
inline constexpr const char* kCATransitionFromBottom = "fromBottom";

// A named timing curve at x in [0, 1]: linear, ease in, ease out, ease in-out and the default
// curve, as the platform defines their control points; an unknown name is linear.
double CAMediaTimingFunctionValue(const std::string& name, double x);
// Any cubic Bézier timing curve from (0, 0) to (1, 1) with control points (x1, y1), (x2, y2).
double CAMediaTimingFunctionValue(double x1, double y1, double x2, double y2, double x);

// Values in between: numbers, points, sizes, rectangles, transforms (element by element) and
// colours (channel by channel) mix at `t`; other values do not mix (a up to t = 1, then b).
CAValue CAValueInterpolate(const CAValue& a, const CAValue& b, double t);
// The straight-line distance between two values of one kind (0 for values that do not mix).
double CAValueDistance(const CAValue& a, const CAValue& b);

class CAAnimationDelegate {
public:
    virtual ~CAAnimationDelegate() = default;
    virtual void animationDidStart(const Ref<CAAnimation>& animation) { (void)animation; }
    virtual void animationDidStop_finished(const Ref<CAAnimation>& animation, bool finished) { (void)animation, (void)finished; }
};

class CAAnimation : public NSObject {
public:
    static Ref<CAAnimation> animation() { return make<CAAnimation>(); }
    // The platform's default length when none is set.
    static constexpr double kDefaultDuration = 0.25;

    double duration = 0;   // 0: the default length
    double beginTime = 0;  // media time; 0: when added
    double timeOffset = 0;
    float repeatCount = 0;  // HUGE_VALF: for ever
    double repeatDuration = 0;
    bool autoreverses = false;
    float speed = 1;
    bool removedOnCompletion = true;
    std::string fillMode = kCAFillModeRemoved;
    // A named curve; empty (no function) paces the animation linearly, as the platform does.
    std::string timingFunction;
    // A curve of its own by its two control points (x1, y1, x2, y2), in place of the named one.
    std::optional<std::array<double, 4>> timingControlPoints;
    // Held weakly here so an animation kept on a layer never keeps its delegate alive.
    Weak<CAAnimationDelegate> delegate;
    // Whatever the caller keeps with the animation (setValue:forKey:).
    std::map<std::string, CAValue> values;

    // duration × repeats × (2 when autoreversing); infinite for ever-repeating ones.
    double activeDuration() const;
    // Where it stands now.
    bool isStarted() const { return started_; }
    bool isFinished() const { return ended_; }
    // The layer it is attached to, while it is.
    Ref<CALayer> layer() const { return layer_.lock(); }
    double startTime() const { return startTime_; }

    // Called when its end or removal settles (used by view animation blocks).
    std::function<void(bool finished)> onStop;

    // Where in one pass the animation stands at media time `time`, its timing function
    // applied: 0 at the start of a pass, 1 at its end (an autoreversing pass runs back). Nil
    // while it has no effect: not added, before its begin time or after its end unless its fill
    // mode holds it there.
    std::optional<double> progressAtTime(double time) const;

private:
    friend class CALayer;
    Weak<CALayer> layer_;
    double startTime_ = 0;
    bool started_ = false;
    bool ended_ = false;
    Ref<NSObject> endTimer_;
};

class CAPropertyAnimation : public CAAnimation {
public:
    explicit CAPropertyAnimation(std::string keyPath = "") : keyPath(std::move(keyPath)) {}
    std::string keyPath;
    bool additive = false;
    bool cumulative = false;

    // The value shown at `progress` of a pass, `model` being the layer's own value.
    virtual CAValue valueAtProgress(double progress, const CAValue& model) const {
        (void)progress;
        return model;
    }
    // The value shown at media time `time` (the model value while the animation has no effect).
    CAValue presentationValueAtTime(double time, const CAValue& model) const;
};

class CABasicAnimation : public CAPropertyAnimation {
public:
    using CAPropertyAnimation::CAPropertyAnimation;
    static Ref<CABasicAnimation> animationWithKeyPath(const std::string& keyPath) { return make<CABasicAnimation>(keyPath); }
    CAValue fromValue;
    CAValue toValue;
    CAValue byValue;

    // From, to and by as the platform reads them; a missing end is the model value.
    CAValue valueAtProgress(double progress, const CAValue& model) const override;
};

class CASpringAnimation : public CABasicAnimation {
public:
    using CABasicAnimation::CABasicAnimation;
    static Ref<CASpringAnimation> animationWithKeyPath(const std::string& keyPath) { return make<CASpringAnimation>(keyPath); }
    CGFloat damping = 10;
    CGFloat initialVelocity = 0;
    CGFloat mass = 1;
    CGFloat stiffness = 100;
};

class CAKeyframeAnimation : public CAPropertyAnimation {
public:
    using CAPropertyAnimation::CAPropertyAnimation;
    static Ref<CAKeyframeAnimation> animationWithKeyPath(const std::string& keyPath) {
        return make<CAKeyframeAnimation>(keyPath);
    }
    std::vector<CAValue> values;
    std::vector<double> keyTimes;
    Ref<UIBezierPath> path;
    std::string calculationMode = kCAAnimationLinear;
    std::vector<std::string> timingFunctions;

    // Linear: between the neighbouring values of `keyTimes` (evenly spaced when they are not
    // one per value, or do not rise from 0 to 1), each segment through its own timing
    // function. Discrete: each value holds until the next key time. Paced: key times by
    // distance, so the value moves at one speed. Values on a path are not interpolated.
    CAValue valueAtProgress(double progress, const CAValue& model) const override;
};

// The value a layer shows now for `keyPath`: its newest animation of that key path in effect
// (on the layer or inside a group on it), else `model`.
CAValue CAPresentationValue(const Ref<CALayer>& layer, const std::string& keyPath, const CAValue& model);

class CAAnimationGroup : public CAAnimation {
public:
    static Ref<CAAnimationGroup> animation() { return make<CAAnimationGroup>(); }
    std::vector<Ref<CAAnimation>> animations;
};

class CATransition : public CAAnimation {
public:
    static Ref<CATransition> animation() { return make<CATransition>(); }
    std::string type = kCATransitionFade;
    std::string subtype;
};

// CATransaction: a completion block for the animations added until commit.
class CATransaction {
public:
    static void begin();
    static void commit();
    static void setAnimationDuration(double duration);
    static void setDisableActions(bool disable);
    static bool disableActions();
    static void setCompletionBlock(std::function<void()> block);
};
