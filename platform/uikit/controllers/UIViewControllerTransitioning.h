#pragma once
// Custom presentation transitions: a presented controller's transitioning delegate may hand
// out an animator for an animated presentation or dismissal; the animator gets a context
// (container view, the two controllers, the final frame) and ends the transition by calling
// completeTransition, which runs what the standard transition runs at its end.

#include <string>

#include "platform/foundation/NSObject.h"
#include "platform/uikit/CGGeometry.h"

class UIView;
class UIViewController;

inline constexpr const char* UITransitionContextFromViewControllerKey = "UITransitionContextFromViewControllerKey";
inline constexpr const char* UITransitionContextToViewControllerKey = "UITransitionContextToViewControllerKey";

class UIViewControllerContextTransitioning {
public:
    virtual ~UIViewControllerContextTransitioning() = default;
    virtual Ref<UIView> containerView() const = 0;
    virtual Ref<UIViewController> viewControllerForKey(const std::string& key) const = 0;
    virtual CGRect finalFrameForViewController(const Ref<UIViewController>& controller) const = 0;
    virtual bool transitionWasCancelled() const = 0;
    // Only the first call counts.
    virtual void completeTransition(bool didComplete) = 0;
};

class UIViewControllerAnimatedTransitioning {
public:
    virtual ~UIViewControllerAnimatedTransitioning() = default;
    virtual double transitionDuration(const Ref<UIViewControllerContextTransitioning>& context) = 0;
    virtual void animateTransition(const Ref<UIViewControllerContextTransitioning>& context) = 0;
};

class UIViewControllerTransitioningDelegate {
public:
    virtual ~UIViewControllerTransitioningDelegate() = default;
    virtual Ref<UIViewControllerAnimatedTransitioning>
    animationControllerForPresentedController_presentingController_sourceController(const Ref<UIViewController>& presented,
                                                                                    const Ref<UIViewController>& presenting,
                                                                                    const Ref<UIViewController>& source) {
        (void)presented, (void)presenting, (void)source;
        return nullptr;
    }
    virtual Ref<UIViewControllerAnimatedTransitioning> animationControllerForDismissedController(
        const Ref<UIViewController>& dismissed) {
        (void)dismissed;
        return nullptr;
    }
};
