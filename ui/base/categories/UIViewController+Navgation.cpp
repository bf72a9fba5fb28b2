/*
 * Moves between screens of the app's tab and navigation controllers: back to a root screen, or on
 * to a new one. The way back is chosen from what the selected tab is showing at that moment, so it
 * is worked out in a block on the main queue. Screens are matched by their dynamic class, not by
 * identity.
 */
#include "ui/base/categories/UIViewController+Navgation.h"

#include "platform/foundation/threads/Dispatch.h"
#include "platform/uikit/UIApplication.h"
#include "platform/uikit/controllers/UITabBarController.h"
#include "platform/uikit/UIWindow.h"

namespace UIViewController_Navgation {
namespace {

constexpr const char* kLoginScreenClassName = "NewLoginViewController";

// Two screens of one class: the dynamic type of each, read from a reference.
bool sameClass(const UIViewController& a, const UIViewController& b) { return typeid(a) == typeid(b); }

// The root tab bar controller: the application window's root, or the first tab bar
// controller of a root navigation controller.
Ref<UITabBarController> mainController() {
    auto app = UIApplication::sharedApplication();
    Ref<UIWindow> window;
    // The delegate's window is preferred, since the key window can be another one, such as an
    // alert's. It serves as the fallback when there is no delegate or the delegate has no window.
    if (auto delegate = app->currentDelegate()) window = delegate->window();
    if (!window) window = app->keyWindow();
    auto root = window ? window->rootViewController() : nullptr;
    if (auto tab = std::dynamic_pointer_cast<UITabBarController>(root)) return tab;
    if (auto nav = std::dynamic_pointer_cast<UINavigationController>(root))
        for (auto& c : nav->viewControllers())
            if (auto tab = std::dynamic_pointer_cast<UITabBarController>(c)) return tab;
    return nullptr;
}

// A login screen, or the navigation controller it was presented in.
bool isLoginScreen(const Ref<UIViewController>& vc) {
    if (!vc) return false;
    if (vc->className() == kLoginScreenClassName) return true;
    auto nav = std::dynamic_pointer_cast<UINavigationController>(vc);
    // Only the top of the stack is looked at, so a login screen with another screen pushed over it
    // does not count.
    return nav && nav->topViewController() && nav->topViewController()->className() == kLoginScreenClassName;
}

void popToRootWhenDeep(const Ref<UINavigationController>& nav) {
    // A stack of one is already at its root, so popping starts at two.
    if (nav && nav->childViewControllers().size() >= 2) nav->popToRootViewControllerAnimated(false);
}

void returnToRoot(const Ref<UIViewController>& r) {
    auto tab = mainController();
    auto t = tab ? tab->selectedViewController() : nullptr;
    auto tNav = std::dynamic_pointer_cast<UINavigationController>(t);
    // For a tab that holds a navigation controller this is the screen in view, which may be a
    // presented one; otherwise it is the tab's own controller.
    Ref<UIViewController> v = tNav ? tNav->visibleViewController() : t;
    if (t && t->presentedViewController()) {
        // A login screen stays up, but the stack beneath is still popped.
        if (v && !isLoginScreen(v)) v->dismissViewControllerAnimated(true, nullptr);
        popToRootWhenDeep(r->navigationController());
        return;
    }
    if (v && sameClass(*v, *r)) {
        // The visible screen asked for its own root: it is refreshed instead.
        r->viewDidAppear(true);
        return;
    }
    // A navigation controller passed in is popped itself; any other screen has the controller
    // around it popped.
    if (auto rNav = std::dynamic_pointer_cast<UINavigationController>(r)) popToRootWhenDeep(rNav);
    else popToRootWhenDeep(r->navigationController());
}

}  // namespace

long indexOfVC(const Ref<UIViewController>& vc, const std::vector<Ref<UIViewController>>& controllers) {
    if (!vc) return -1;
    // Searching from the end finds the topmost match: in a stack of classes A, B, A, looking for
    // an A gives 2. The signed index makes an empty list start at -1 and skip the loop.
    for (long i = static_cast<long>(controllers.size()) - 1; i >= 0; --i)
        if (controllers[i] && sameClass(*controllers[i], *vc)) return i;
    return -1;
}

void gotoNavgationRootViewController(const Ref<UIViewController>& vc) {
    if (!vc) return;
    // The block runs after the current main-queue work has finished, even when called from the
    // main thread. It holds the screen strongly, so the screen still exists by then.
    dispatch_async(dispatch_get_main_queue(), [vc] { returnToRoot(vc); });
}

void gotoVXSingerViewController(const Ref<UIViewController>& vc, const Ref<UIViewController>& controller, bool) {
    auto nav = vc ? vc->navigationController() : nullptr;
    // Without a navigation controller there is no stack to push on, so the call ends with nothing
    // shown.
    if (!nav || !controller) return;
    auto stack = nav->viewControllers();
    if (indexOfVC(controller, stack) >= 1) nav->setViewControllers(stack, false);
    nav->pushViewController(controller, true);
}

}  // namespace UIViewController_Navgation
