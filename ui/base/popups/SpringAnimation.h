#pragma once
// The spring-animation engine of the pop-ups: spring and timed animations of a view's centre,
// scale and opacity, kept on the view by key and stepped on every display frame of the main
// run loop. Adding under a key in use replaces the running animation, which stops unfinished.

#include <optional>
#include <string>

#include "platform/uikit/views/UIView.h"

class SpringAnimation;

class SpringAnimationDelegate {
public:
    virtual ~SpringAnimationDelegate() = default;
    virtual void pop_animationDidStart(const Ref<SpringAnimation>& animation) { (void)animation; }
    // finished is false when the animation was removed or replaced before its target.
    virtual void pop_animationDidStop_finished(const Ref<SpringAnimation>& animation, bool finished) {
        (void)animation, (void)finished;
    }
};

typedef enum {
    SpringAnimationPropertyCenter = 0,   // a point
    SpringAnimationPropertyScaleXY = 1,  // a point of x and y factors
    SpringAnimationPropertyAlpha = 2,    // a number, in x
} SpringAnimationProperty;

class SpringAnimation : public NSObject {
public:
    // A spring from the current (or from) value to the target: the default spring is
    // bounciness 4, speed 12.
    static Ref<SpringAnimation> spring(SpringAnimationProperty property);
    // A timed animation of 0.4 s on the default curve.
    static Ref<SpringAnimation> timed(SpringAnimationProperty property);

    SpringAnimation(SpringAnimationProperty property, bool isSpring);

    SpringAnimationProperty property;
    std::string name;
    std::optional<CGPoint> fromValue;
    CGPoint toValue;
    CGPoint velocity;       // points (or units) per second; springs only
    double duration = 0.4;  // timed only
    CGFloat springBounciness = 4;
    CGFloat springSpeed = 12;
    Weak<SpringAnimationDelegate> delegate;

    bool isSpring() const { return spring_; }
    bool isStarted() const { return started_; }

    // Animations kept on views.
    static void addAnimation(const Ref<UIView>& view, const Ref<SpringAnimation>& animation, const std::string& key);
    static Ref<SpringAnimation> animationForKey(const Ref<UIView>& view, const std::string& key);
    static void removeAllAnimations(const Ref<UIView>& view);

private:
    friend class SpringAnimator;
    // Moves the animation on by dt seconds; true once it has reached its target.
    bool step(UIView& view, double dt);
    CGPoint read(const UIView& view) const;
    void write(UIView& view, CGPoint value) const;

    bool spring_;
    bool started_ = false;
    double elapsed_ = 0;
    CGPoint from_;
    CGPoint current_;
    CGPoint speed_;
};
