// The interface's orientation: which controller decides, what it allows, and the turn itself
// with the controllers' calls in the platform's order.
#include <algorithm>

#include "platform/uikit/UIApplication.h"
#include "platform/uikit/UIScreen.h"
#include "platform/uikit/UIWindow.h"

namespace {
bool isLandscape(UIInterfaceOrientation o) {
    return o == UIInterfaceOrientationLandscapeLeft || o == UIInterfaceOrientationLandscapeRight;
}

// The interface turns against the device, so the values of the four upright orientations meet.
UIInterfaceOrientation interfaceOrientationOf(UIDeviceOrientation device) {
    // Left and right swap: a device turned to landscape left shows the interface in landscape
    // right. Positions such as face up give unknown, which callers take as no direction to turn
    // to.
    switch (device) {
        case UIDeviceOrientationPortrait: return UIInterfaceOrientationPortrait;
        case UIDeviceOrientationPortraitUpsideDown: return UIInterfaceOrientationPortraitUpsideDown;
        case UIDeviceOrientationLandscapeLeft: return UIInterfaceOrientationLandscapeRight;
        case UIDeviceOrientationLandscapeRight: return UIInterfaceOrientationLandscapeLeft;
        default: return UIInterfaceOrientationUnknown;
    }
}

bool allows(UIInterfaceOrientationMask mask, UIInterfaceOrientation o) {
    // Each orientation's value is its bit number in the mask, so portrait, value 1, is tested with
    // 2. Unknown is refused first, whatever the mask holds.
    return o != UIInterfaceOrientationUnknown && (mask & (1u << o)) != 0;
}

// Presentations that take the whole screen hand the decision to the presented controller.
bool takesOverOrientation(UIModalPresentationStyle style) {
    return style != UIModalPresentationCurrentContext && style != UIModalPresentationOverCurrentContext &&
           style != UIModalPresentationPopover;
}

// The root, or the last controller presented over the whole screen above it.
Ref<UIViewController> decidingController(const Ref<UIWindow>& window) {
    // The first controller in the chain is taken whatever its style, as there is nothing below it.
    // A popover above it is passed over, but a full-screen controller presented from that popover
    // still takes the decision. With no window the result is null.
    Ref<UIViewController> decider;
    if (!window) return decider;
    for (auto& c : window->presentedChain())
        if (!decider || takesOverOrientation(c->modalPresentationStyle)) decider = c;
    return decider;
}

// Every controller whose view is in the window, parents before their shown children.
void collectShown(const Ref<UIViewController>& c, const Ref<UIWindow>& window, std::vector<Ref<UIViewController>>& out) {
    // A controller can be reached both from the presented chain and as a child; this check keeps
    // it in the list once, so it gets each rotation call once.
    if (!c || std::find(out.begin(), out.end(), c) != out.end()) return;
    // Asks whether the view is loaded before touching it. When a controller's view is outside the
    // window, its children are not visited either.
    if (!c->isViewLoaded() || c->viewIfLoaded()->window() != window) return;
    out.push_back(c);
    for (auto& child : c->appearanceChildren()) collectShown(child, window, out);
}
}  // namespace

// A key window above the normal level, such as an alert's, does not decide the orientation. The
// choice then falls to the first window with a root controller.
Ref<UIWindow> UIApplication::orientationWindow() const {
    auto key = keyWindow();
    if (key && !key->isHidden() && key->windowLevel == UIWindowLevelNormal && key->rootViewController()) return key;
    for (auto& w : windows())
        if (w->rootViewController()) return w;
    return nullptr;
}

// Both the application and the deciding controller must allow an orientation. The result is 0 when
// there is no controller to ask or when the two have nothing in common.
UIInterfaceOrientationMask UIApplication::supportedInterfaceOrientations(const Ref<UIWindow>& window) const {
    auto decider = decidingController(window);
    if (!decider) return 0;
    auto d = currentDelegate();
    UIInterfaceOrientationMask app = d ? d->application_supportedInterfaceOrientationsForWindow(sharedApplication(), window)
                                       : UIInterfaceOrientationMaskAllButUpsideDown;
    return app & decider->supportedInterfaceOrientations();
}

void UIApplication::deviceOrientationDidChange(UIDeviceOrientation orientation) {
    auto to = interfaceOrientationOf(orientation);
    // Ignores positions with no interface direction, turns to the current orientation, and changes
    // that arrive during a turn.
    if (to == UIInterfaceOrientationUnknown || to == statusBarOrientation_ || rotating_) return;
    auto window = orientationWindow();
    auto decider = decidingController(window);
    // The controller's shouldAutorotate is asked only when the device moves;
    // topControllerDidChange turns the interface without it.
    if (!decider || !decider->shouldAutorotate()) return;
    if (!allows(supportedInterfaceOrientations(window), to)) return;
    rotateInterface(window, to);
}

void UIApplication::attemptRotationToDeviceOrientation() { deviceOrientationDidChange(UIDevice::currentDevice()->orientation()); }

void UIApplication::topControllerDidChange(const Ref<UIWindow>& window) {
    if (rotating_ || !window || window != orientationWindow()) return;
    auto mask = supportedInterfaceOrientations(window);
    // An empty mask leaves the interface as it is, since no turn could satisfy it. Past this line
    // the mask is not zero, so decidingController below does return a controller.
    if (mask == 0 || allows(mask, statusBarOrientation_)) return;
    auto to = decidingController(window)->preferredInterfaceOrientationForPresentation();
    if (!allows(mask, to)) to = interfaceOrientationOf(UIDevice::currentDevice()->orientation());
    // Last resort after the preferred and the device orientation. Each step replaces a refused
    // choice with the next one: with only landscape left allowed and the device lying flat, it
    // goes portrait, landscape right, landscape left, and stays there.
    for (auto o : {UIInterfaceOrientationPortrait, UIInterfaceOrientationLandscapeRight, UIInterfaceOrientationLandscapeLeft,
                   UIInterfaceOrientationPortraitUpsideDown})
        if (!allows(mask, to)) to = o;
    rotateInterface(window, to);
}

void UIApplication::rotateInterface(const Ref<UIWindow>& window, UIInterfaceOrientation to) {
    // Set for the whole turn, so a callback that presents a controller or asks for a rotation
    // cannot start a second turn inside this one.
    rotating_ = true;
    auto from = statusBarOrientation_;
    auto screen = UIScreen::mainScreen();
    CGRect before = screen->bounds();
    // Sorting the sides makes the size right from any starting orientation: a 320 by 568 screen
    // gives 568 by 320 for landscape.
    CGFloat shortSide = std::min(before.size.width, before.size.height);
    CGFloat longSide = std::max(before.size.width, before.size.height);
    CGSize size = isLandscape(to) ? CGSizeMake(longSide, shortSide) : CGSizeMake(shortSide, longSide);
    // A half turn takes twice as long as a quarter.
    double duration = isLandscape(to) == isLandscape(from) ? 0.8 : 0.4;

    // The list is made once, before the turn, so the controllers that got the will calls are the
    // ones that get the did call, even if the hierarchy changes in between.
    std::vector<Ref<UIViewController>> shown;
    for (auto& c : window->presentedChain()) collectShown(c, window, shown);
    // Every controller hears the new size before any hears of the rotation.
    for (auto& c : shown) c->viewWillTransitionToSize(size);
    for (auto& c : shown) c->willRotateToInterfaceOrientation(to, duration);

    // The screen turns before the windows because their new frame is read from its bounds.
    screen->setLandscape(isLandscape(to));
    CGRect after = screen->bounds();
    for (auto& w : windows()) {
        // Only windows that filled the old screen are resized; one with a frame of its own keeps
        // it.
        if (!CGRectEqualToRect(w->frame(), before)) continue;
        w->setFrame(after);
        // The root's and the presented screens' views fill the window, as their presentation places them.
        for (auto& c : w->presentedChain())
            if (auto v = c->viewIfLoaded(); v && v->superview() == w) v->setFrame(w->bounds());
        w->setNeedsLayout();
        // Laid out at once rather than later, so the did callbacks find views in their new places.
        w->layoutIfNeeded();
    }
    // The status bar orientation is already the new one when the callbacks below run; they receive
    // the old one as their argument.
    setStatusBarOrientation(to);
    for (auto& c : shown) c->didRotateFromInterfaceOrientation(from);
    rotating_ = false;
}

void UIViewController::attemptRotationToDeviceOrientation() {
    // Does nothing while no application object exists, so a controller can call it without one.
    if (Singletons::exists<UIApplication>()) UIApplication::sharedApplication()->attemptRotationToDeviceOrientation();
}
