#include "foundation/kit/VXCKNavigationController.h"

#include "foundation/kit/categories/UIImage+VXCKUitls.h"
#include "foundation/kit/VXCKBaseViewController.h"
#include "foundation/kit/VXCKUIApperance.h"
#include "platform/uikit/UIScreen.h"

namespace {
constexpr CGFloat kShadowHeight = 0.5;
constexpr CGFloat kBackgroundHeight = 10;
}  // namespace

Ref<UIViewController> VXCKNavigationController::rootViewController() const {
    return viewControllers().empty() ? nullptr : viewControllers().front();
}

void VXCKNavigationController::viewDidLoad() {
    UINavigationController::viewDidLoad();
    auto look = VXCKUIApperance::sharedInstance();
    CGFloat width = UIScreen::mainScreen()->bounds().size.width;
    auto bar = navigationBar();
    bar->translucent = false;
    bar->barTintColor = look->naviBarBGColor;
    bar->shadowImage = UIImage_VXCKUitls::vxck_imageWithColor(UIColor::clearColor(), {width, kShadowHeight});
    bar->setBackgroundImage(UIImage_VXCKUitls::vxck_imageWithColor(look->naviBarBGColor, {width, kBackgroundHeight}),
                            UIBarMetricsDefault);
    bar->setTintColor(UIColor::whiteColor());
    auto me = self<VXCKNavigationController>();
    if (auto pop = interactivePopGestureRecognizer()) pop->delegate = Ref<UIGestureRecognizerDelegate>(me);
    delegate = Ref<UINavigationControllerDelegate>(me);
}

void VXCKNavigationController::pushViewController(const Ref<UIViewController>& controller, bool animated) {
    if (auto pop = interactivePopGestureRecognizer()) pop->enabled = false;
    // Pushed onto a non-empty stack, a base screen hides the tab bar.
    if (auto base = std::dynamic_pointer_cast<VXCKBaseViewController>(controller))
        base->hidesBottomBarWhenPushed = !viewControllers().empty();
    UINavigationController::pushViewController(controller, animated);
}

void VXCKNavigationController::navigationController_willShowViewController_animated(const Ref<UINavigationController>& nav,
                                                                                    const Ref<UIViewController>& controller,
                                                                                    bool) {
    if (!controller || std::dynamic_pointer_cast<VXCKBaseViewController>(controller)) return;
    if (auto hiding = std::dynamic_pointer_cast<VXCKNavigationBarHiding>(controller))
        nav->setNavigationBarHidden(hiding->hidesNavigationBarWhenPushed(), true);
}

void VXCKNavigationController::navigationController_didShowViewController_animated(const Ref<UINavigationController>& nav,
                                                                                   const Ref<UIViewController>& controller,
                                                                                   bool) {
    if (auto pop = interactivePopGestureRecognizer()) pop->enabled = true;
    std::vector<Ref<UIViewController>> stack = nav->viewControllers();
    for (auto it = stack.begin(); it != stack.end(); ++it) {
        auto base = std::dynamic_pointer_cast<VXCKBaseViewController>(*it);
        if (base && base != controller && base->shouldRomoveWhenViewDisappear) {
            stack.erase(it);
            nav->setViewControllers(stack, false);
            return;
        }
    }
}

bool VXCKNavigationController::gestureRecognizerShouldBegin(const Ref<UIGestureRecognizer>& recognizer) {
    auto pop = interactivePopGestureRecognizer();
    if (pop && recognizer.get() == static_cast<UIGestureRecognizer*>(pop.get())) return viewControllers().size() > 1;
    return true;
}

UIStatusBarStyle VXCKNavigationController::preferredStatusBarStyle() const {
    auto top = topViewController();
    return top ? top->preferredStatusBarStyle() : UIStatusBarStyleLightContent;
}

namespace UIViewController_VXCKNavigationController {
Ref<UINavigationController> VXCKNavigationController(const Ref<UIViewController>& vc) {
    return vc ? vc->navigationController() : nullptr;
}
}  // namespace UIViewController_VXCKNavigationController
