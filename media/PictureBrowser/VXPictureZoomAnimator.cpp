/*
 * Runs the flight of a picture from one view to another during a controller transition. The
 * delegate supplies both views and both orientations; an image view is laid over the from-view,
 * both real views are hidden, and the image view is animated to its landing place while the
 * destination fades in. The completion then shows the real views again and ends the transition. A
 * missing delegate or view is tolerated, with portrait assumed for the orientations.
 */
#include "media/PictureBrowser/VXPictureZoomAnimator.h"

#include <algorithm>
#include <cmath>

#include "platform/render/ViewRenderer.h"
#include "platform/uikit/drawing/UIColor.h"
#include "platform/uikit/images/UIImageView.h"
#include "platform/uikit/UIScreen.h"

namespace {
// Gives the row or column in kAngles; -1 marks an orientation with no entry, which the caller
// turns into the identity.
int orientationIndex(UIInterfaceOrientation o) {
    switch (o) {
        case UIInterfaceOrientationPortrait: return 0;
        case UIInterfaceOrientationPortraitUpsideDown: return 1;
        case UIInterfaceOrientationLandscapeRight: return 2;
        case UIInterfaceOrientationLandscapeLeft: return 3;
        default: return -1;
    }
}
}  // namespace

CGAffineTransform VXPictureZoomAnimator::transformForFromOrientation(UIInterfaceOrientation from, UIInterfaceOrientation to) {
    // Rows: to-orientation 1, 2, 3, 4; columns: from-orientation 1, 2, 3, 4 (0: none).
    static constexpr double kAngles[4][4] = {
        {0, M_PI, M_PI / 2, -M_PI / 2},
        {M_PI, 0, -M_PI / 2, M_PI / 2},
        {-M_PI / 2, M_PI / 2, 0, M_PI},
        {M_PI / 2, -M_PI / 2, M_PI, 0},
    };
    // Portrait to landscape right reads row 2, column 0 and gives -π/2; the way back reads row 0,
    // column 2 and gives π/2.
    int f = orientationIndex(from), t = orientationIndex(to);
    if (f < 0 || t < 0 || kAngles[t][f] == 0) return CGAffineTransformIdentity;
    return CGAffineTransformMakeRotation(kAngles[t][f]);
}

Ref<UIImage> VXPictureZoomAnimator::captureView(const Ref<UIView>& view) {
    if (!view) return nullptr;
    return ViewRenderer::renderView(view, UIScreen::mainScreen()->scale());
}

void VXPictureZoomAnimator::animateTransition(const Ref<UIViewControllerContextTransitioning>& context) {
    auto container = context->containerView();
    auto toController = context->viewControllerForKey(UITransitionContextToViewControllerKey);
    auto me = self<VXPictureZoomAnimator>();
    auto d = delegate.lock();
    Ref<UIView> fromView = d ? d->fromViewForAnimator(me) : nullptr;
    Ref<UIView> toView = d ? d->toViewForAnimator(me) : nullptr;
    UIInterfaceOrientation fromO = d ? d->fromOrientationForAnimator(me) : UIInterfaceOrientationPortrait;
    UIInterfaceOrientation toO = d ? d->toOrientationForAnimator(me) : UIInterfaceOrientationPortrait;

    auto flying = make<UIImageView>(CGRectZero);
    flying->setClipsToBounds(true);
    flying->setBackgroundColor(UIColor::clearColor());
    flying->contentMode = UIViewContentModeScaleAspectFill;
    // The capture has to come before the from-view is hidden below, since it draws that view as it
    // stands.
    flying->setImage(fromImage ? fromImage : captureView(fromView));
    if (fromView) {
        // A frame is expressed in the superview's coordinates, so it is converted to the
        // container's, where the flying view lives.
        flying->setFrame(fromView->superview() ? fromView->superview()->convertRect(fromView->frame(), container)
                                               : fromView->frame());
        fromView->setHidden(true);
    }
    auto toRoot = toController ? toController->view() : nullptr;
    if (toRoot) {
        toRoot->setFrame(context->finalFrameForViewController(toController));
        // The destination starts transparent and goes in before the flying view, which therefore
        // stays on top of it.
        toRoot->setAlpha(0);
        container->addSubview(toRoot);
    }
    if (toView) toView->setHidden(true);
    container->addSubview(flying);
    // The turn is applied after the frame is set, because a view's frame is not meaningful under a
    // rotation. For the same reason the animation restores the identity before it sets the landing
    // frame.
    flying->setTransform(transformForFromOrientation(fromO, toO));
    flyingView = flying;

    UIView::animateWithDuration(
        duration,
        [toRoot, flying, toView, fromView, container] {
            if (toRoot) toRoot->setAlpha(1);
            flying->setTransform(CGAffineTransformIdentity);
            if (toView && toView->window()) {
                flying->setFrame(toView->superview() ? toView->superview()->convertRect(toView->frame(), container)
                                                     : toView->frame());
            } else {
                CGSize b = fromView ? fromView->bounds().size : CGSizeZero;
                // The fallback size is at most 150 wide in the from-view's proportions: 300x200
                // becomes 150x100, placed at (85, 190) in a 320x480 container. The zero-width test
                // avoids a division by zero.
                CGFloat w = std::min<CGFloat>(b.width, 150);
                CGFloat h = b.width == 0 ? 0 : b.height * w / b.width;
                CGSize c = container->bounds().size;
                flying->setFrame({{(c.width - w) / 2, (c.height - h) / 2}, {w, h}});
                flying->setAlpha(0);
            }
        },
        [toView, fromView, flying, context](bool) {
            // Both views are shown again whether or not the transition was cancelled, so neither
            // screen is left with a hole.
            if (toView) toView->setHidden(false);
            if (fromView) fromView->setHidden(false);
            flying->removeFromSuperview();
            context->completeTransition(!context->transitionWasCancelled());
        });
}
