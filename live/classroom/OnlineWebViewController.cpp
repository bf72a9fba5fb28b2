/*
 * Fits a web page screen to the live classroom: permitted orientations, bar heights and the
 * swipe-back gesture. The rotation flag is read from the shared live state at each query, so a
 * change there counts from the next time the orientations are asked for. Appearing turns the
 * gesture off and disappearing turns it on again, and the two overrides have to stay paired.
 */
#include "live/classroom/OnlineWebViewController.h"

#include "live/bridge/OnlineLiveBridge.h"
#include "live/bridge/OnlineLiveState.h"
#include "platform/uikit/UIApplication.h"
#include "platform/uikit/bars/UINavigationBar.h"
#include "platform/uikit/controllers/UINavigationController.h"
#include "platform/uikit/events/UIPanGestureRecognizer.h"
#include "platform/webkit/UIWebView.h"

namespace {
constexpr double kClassroomBarHeight = 64, kClassroomLandscapeBarHeight = 52, kClassroomStatusBar = 20;
}  // namespace

bool OnlineWebViewController::isRotate() const { return OnlineLiveState::shareInstance()->rotationEnabled; }

// Acts on the navigation controller's recognizer, not on this screen, so it also affects the other
// screens of that stack. Without a navigation controller or recognizer it does nothing.
void OnlineWebViewController::setSlideSwipe(bool enabled) const {
    auto nav = navigationController();
    if (auto pop = nav ? nav->interactivePopGestureRecognizer() : nullptr) pop->enabled = enabled;
}

void OnlineWebViewController::viewDidAppear(bool animated) {
    BaseWebViewController::viewDidAppear(animated);
    setSlideSwipe(false);
}

void OnlineWebViewController::viewDidAppealedFistHangdle() {
    BaseWebViewController::viewDidAppealedFistHangdle();
    // The reset also clears rotationEnabled, so the classroom starts in portrait until the flag is
    // set again.
    OnlineLiveState::shareInstance()->initParams();
}

void OnlineWebViewController::viewDidDisappear(bool animated) {
    BaseWebViewController::viewDidDisappear(animated);
    setSlideSwipe(true);
}

// Must permit the same orientations as supportedInterfaceOrientations; upside-down portrait is in
// neither.
bool OnlineWebViewController::shouldAutorotateToInterfaceOrientation(UIInterfaceOrientation orientation) const {
    if (isRotate())
        return orientation == UIInterfaceOrientationPortrait || orientation == UIInterfaceOrientationLandscapeLeft ||
               orientation == UIInterfaceOrientationLandscapeRight;
    return orientation == UIInterfaceOrientationPortrait;
}

UIInterfaceOrientationMask OnlineWebViewController::supportedInterfaceOrientations() const {
    // A side effect inside a query: the gesture is switched off again whenever the orientations
    // are asked for.
    setSlideSwipe(false);
    if (isRotate())
        return UIInterfaceOrientationMaskPortrait | UIInterfaceOrientationMaskLandscapeLeft |
               UIInterfaceOrientationMaskLandscapeRight;
    return UIInterfaceOrientationMaskPortrait;
}

void OnlineWebViewController::changeViewFrameFromOrientation(UIInterfaceOrientation orientation) {
    if (!webView) return;
    auto app = UIApplication::sharedApplication();
    const bool portrait =
        orientation == UIInterfaceOrientationPortrait || app->statusBarOrientation() == UIInterfaceOrientationPortraitUpsideDown;
    const bool barHidden = !customNavBar || customNavBar->isHidden();
    app->setStatusBarHidden(!portrait);
    const double barHeight = portrait ? kClassroomBarHeight : kClassroomLandscapeBarHeight;
    // The page's top edge: in portrait 64 below a visible bar or 20 without one, in landscape 52
    // or 0. The last is 0 because the status bar is hidden there and leaves nothing to clear.
    const double offset = barHidden ? (portrait ? kClassroomStatusBar : 0) : barHeight;
    if (customNavBar) {
        CGRect bar = customNavBar->frame();
        customNavBar->setFrame(CGRectMake(bar.origin.x, bar.origin.y, bar.size.width, barHeight));
    }
    CGRect frame = webView->frame();
    // The height is what remains under the offset: a view 667 high with a 64 offset leaves 603.
    webView->setFrame(CGRectMake(frame.origin.x, offset, frame.size.width, view()->bounds().size.height - offset));
}
