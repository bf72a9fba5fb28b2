/*
 * Names the class of the screen in front. The first method takes the controllers from the app
 * delegate and the second resolves them, returning an empty string when there is no navigation or
 * visible screen.
 */
#include "app/TabBar/AppUtility.h"

#include "app/AppDelegate/AppDelegate.h"
#include "app/TabBar/MainTabBarViewController.h"
#include "ui/base/screens/BaseNavigationController.h"

std::string AppUtility::getCurrentViewControllerClass() {
    auto delegate = AppDelegate::sharedAppDelegate();
    if (!delegate) return "";
    return currentViewControllerClass(delegate->mainNavgationController, delegate->mainController);
}

std::string AppUtility::currentViewControllerClass(const Ref<UINavigationController>& rootNavigation,
                                                   const Ref<UIViewController>& tabController) {
    if (!rootNavigation) return "";
    auto visible = rootNavigation->visibleViewController();
    if (!visible) return "";
    auto tabs = cast<UITabBarController>(tabController);
    // When the tab controller itself is on top, the answer lies deeper: the selected tab, or the
    // visible screen of its navigation controller.
    if (tabs && visible->className() == tabs->className()) {
        auto selected = tabs->selectedViewController();
        if (auto navigation = cast<UINavigationController>(selected)) selected = navigation->visibleViewController();
        return selected ? selected->className() : "";
    }
    return visible->className();
}
