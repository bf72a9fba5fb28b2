/*
 * Gives a screen a navigation bar that is tied to it as an associated object, so the screen's
 * class needs no field for it. loadNavigationBar has to run first: until then the screen counts as
 * having a hidden bar, and showing or hiding does nothing. The slide is a change of the bar's
 * height between the status bar's height and that plus 44 points.
 */
#include "forum/ui/screen/UIViewController+UINavigationBar.h"

#include "platform/uikit/UIApplication.h"
#include "platform/uikit/UIDevice.h"
#include "platform/uikit/controllers/UINavigationController.h"

namespace UIViewController_UINavigationBar {

namespace {
// Its address is the key under which the bar is stored; the value is not used.
const char kBarKey = 0;
constexpr CGFloat kBarHeight = 44;
constexpr double kSlide = 0.2;

bool isSystemSix() {
    static const bool six = UIDevice::currentDevice()->systemVersion().rfind("6.", 0) == 0;
    return six;
}

void setBarHeight(const Ref<UIViewController>& screen, const Ref<UINavigationBar>& bar, CGFloat height) {
    CGRect frame = bar->frame();
    frame.size.height = height;
    bar->setFrame(frame);
    // The layout is run at once so that, inside an animation block, the views that depend on the
    // bar move along with it instead of jumping at a later layout pass.
    screen->view()->setNeedsLayout();
    screen->view()->layoutIfNeeded();
}
}  // namespace

CGFloat statusBarHeight() {
    if (isSystemSix()) return 0;
    auto application = UIApplication::sharedApplication();
    if (application->isStatusBarHidden()) return 0;
    return application->statusBarFrame().size.height;
}

Ref<UINavigationBar> navigationBar(const Ref<UIViewController>& screen) {
    if (!screen) return nullptr;
    if (auto navigation = std::dynamic_pointer_cast<UINavigationController>(screen)) return navigation->navigationBar();
    // The unchecked cast holds because loadNavigationBar stores nothing but a UINavigationBar
    // under this key; with nothing stored the result is null.
    return std::static_pointer_cast<UINavigationBar>(screen->associatedObject(&kBarKey));
}

void loadNavigationBar(const Ref<UIViewController>& screen) {
    if (!screen || std::dynamic_pointer_cast<UINavigationController>(screen)) return;
    auto view = screen->view();
    // With a 20-point status bar the bar is 64 high, so its background reaches up behind the
    // status bar.
    auto bar = make<UINavigationBar>(CGRect{0, 0, view->bounds().size.width, statusBarHeight() + kBarHeight});
    bar->autoresizingMask = UIViewAutoresizingFlexibleWidth | UIViewAutoresizingFlexibleBottomMargin;
    screen->setAssociatedObject(&kBarKey, bar);
    bar->pushNavigationItem(screen->navigationItem(), false);
    view->addSubview(bar);
    setNavigationBarHidden(screen, false);
}

bool isNavigationBarHidden(const Ref<UIViewController>& screen) {
    if (auto navigation = std::dynamic_pointer_cast<UINavigationController>(screen)) return navigation->isNavigationBarHidden();
    auto bar = navigationBar(screen);
    return !bar || bar->isHidden();
}

void setNavigationBarHidden(const Ref<UIViewController>& screen, bool hidden) {
    setNavigationBarHidden_animated(screen, hidden, false);
}

void setNavigationBarHidden_animated(const Ref<UIViewController>& screen, bool hidden, bool animated) {
    if (auto navigation = std::dynamic_pointer_cast<UINavigationController>(screen))
        return navigation->setNavigationBarHidden(hidden, animated);
    auto bar = navigationBar(screen);
    // Asking for the state it already has starts no animation.
    if (!bar || hidden == isNavigationBarHidden(screen)) return;
    if (!animated) {
        bar->setHidden(hidden);
        return;
    }
    Weak<UIViewController> weak = screen;
    if (hidden) {
        UIView::animateWithDuration(
            kSlide,
            [weak, bar] {
                // Shrinks the bar to the strip behind the status bar, for example from 64 to 20.
                if (auto me = weak.lock()) setBarHeight(me, bar, statusBarHeight());
            },
            [bar](bool) { bar->setHidden(true); });
        // The bar is marked hidden when the slide ends, since hiding it earlier would make it
        // vanish before moving. Until then isNavigationBarHidden still answers false.
        return;
    }
    bar->setHidden(false);
    // Sets the starting height outside the animation: a bar hidden without a slide still has its
    // full height and would otherwise have nothing to grow from.
    setBarHeight(screen, bar, statusBarHeight());
    UIView::animateWithDuration(kSlide, [weak, bar] {
        if (auto me = weak.lock()) setBarHeight(me, bar, statusBarHeight() + kBarHeight);
    });
}

}  // namespace UIViewController_UINavigationBar
