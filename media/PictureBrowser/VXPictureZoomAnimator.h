#pragma once
// The picture's flight between a thumbnail on the calling screen and its page in the
// browser: a copy of the picture moves (and turns upright when the orientations differ)
// while the screen it lands on fades in; with no landing view in a window it shrinks to the
// middle and fades out.

#include "platform/uikit/images/UIImageView.h"
#include "platform/uikit/views/UIView.h"
#include "platform/uikit/controllers/UIViewController.h"
#include "platform/uikit/controllers/UIViewControllerTransitioning.h"

class VXPictureZoomAnimator;

class VXPictureZoomAnimatorDelegate {
public:
    virtual ~VXPictureZoomAnimatorDelegate() = default;
    virtual Ref<UIView> fromViewForAnimator(const Ref<VXPictureZoomAnimator>& animator) = 0;
    virtual Ref<UIView> toViewForAnimator(const Ref<VXPictureZoomAnimator>& animator) = 0;
    virtual UIInterfaceOrientation fromOrientationForAnimator(const Ref<VXPictureZoomAnimator>& animator) = 0;
    virtual UIInterfaceOrientation toOrientationForAnimator(const Ref<VXPictureZoomAnimator>& animator) = 0;
};

class VXPictureZoomAnimator : public NSObject, public UIViewControllerAnimatedTransitioning {
public:
    double duration = 0.35;
    // The image that flies; nil: the from-view is captured.
    Ref<UIImage> fromImage;
    Weak<VXPictureZoomAnimatorDelegate> delegate;

    double transitionDuration(const Ref<UIViewControllerContextTransitioning>&) override { return duration; }
    void animateTransition(const Ref<UIViewControllerContextTransitioning>& context) override;

    // The view's layer drawn at the screen's scale.
    static Ref<UIImage> captureView(const Ref<UIView>& view);
    static CGAffineTransform transformForFromOrientation(UIInterfaceOrientation from, UIInterfaceOrientation to);
    // The view that flies during the last flight (for inspection); nil once it has landed.
    Weak<UIImageView> flyingView;
};
