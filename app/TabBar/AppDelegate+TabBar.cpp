// The application delegate's part of the root tab bar: building the four tabs and the red
// dots that notifications and the news summary ask for.
#include "app/AppDelegate/AppDelegate.h"
#include "app/TabBar/AppApperance.h"
#include "app/TabBar/MainTabBarViewController.h"
#include "app/TabBar/RQCustomTabBar.h"
#include "platform/uikit/UIWindow.h"
#include "home/CategoriesViewController.h"
#include "home/DiscoverViewController.h"
#include "home/HomeViewController.h"
#include "me/NewMyprofileViewController.h"
#include "platform/foundation/NSNotificationCenter.h"
#include "platform/foundation/storage/NSUserDefaults.h"
#include "ui/base/screens/BaseNavigationController.h"

namespace {
constexpr long kDiscoverTab = 2;

Ref<UIViewController> tab(const Ref<UIViewController>& root, bool barHidden) {
    auto navigation = make<BaseNavigationController>(root);
    navigation->setNavigationBarHidden(barHidden);
    return navigation;
}

// The user info's "index" as an integer, as a text or a number may carry it.
long badgeIndex(const NSNotification& notification) { return jsonAsLong(jsonValue(notification.userInfo, "index")).value_or(0); }
}  // namespace

// A window at the alert level (a full-screen player, say) turns with the tab bar; every other window may
// take any orientation but upside down.
UIInterfaceOrientationMask AppDelegate::application_supportedInterfaceOrientationsForWindow(const Ref<UIApplication>&,
                                                                                            const Ref<UIWindow>& window) {
    if (window && window->windowLevel == UIWindowLevelAlert && mainController)
        return mainController->supportedInterfaceOrientations();
    return UIInterfaceOrientationMaskAllButUpsideDown;
}

void AppDelegate::setupViewControllers() {
    AppApperance::setUpAppearance();
    if (!mainController) return;
    mainController->setViewControllers({
        tab(make<HomeViewController>(), true),
        tab(make<CategoriesViewController>(), false),
        tab(make<DiscoverViewController>(), true),
        tab(make<NewMyprofileViewController>(), true),
    });
    customTabBar = make<RQCustomTabBar>();
    customTabBar->tabBarController = mainController;
    customTabBar->custom();
    customTabBar->customTabBarSelectedTabBlock = [](long, bool) {};

    auto center = NSNotificationCenter::defaultCenter();
    auto me = self<AppDelegate>();
    center->addObserver(me, &AppDelegate::discoverAddbadge, kCustomTabBarDiscoverAddbadgeNotification);
    center->addObserver(me, &AppDelegate::discoverDissmissbadge, kCustomTabBarDiscoverDissmissbadgeNotification);
}

void AppDelegate::discoverAddbadge(const NSNotification& notification) {
    if (customTabBar) customTabBar->setbadgeIndex(badgeIndex(notification));
}

void AppDelegate::discoverDissmissbadge(const NSNotification& notification) {
    if (customTabBar) customTabBar->hidebadgeViewAtIndex(badgeIndex(notification));
}

void AppDelegate::isShowbadge(const Json& dictionary) {
    if (!dictionary.is_object() || dictionary.empty()) return;
    const Json& summary = jsonValue(dictionary, "summary");
    if (!summary.is_string() || summary.get<std::string>().empty()) return;
    const Json& md5 = jsonValue(dictionary, "md5");
    auto seen = NSUserDefaults::standardUserDefaults()->stringForKey("discoverNewsClassDate");
    bool sameAsSeen = md5.is_string() && seen && md5.get<std::string>() == *seen;
    if (!sameAsSeen && customTabBar) customTabBar->setbadgeIndex(kDiscoverTab);
}

Ref<UITabBarController> AppDelegate::rootTabBarController() { return mainController; }

void AppDelegate::selectTabBarIndex(long index) {
    if (customTabBar) customTabBar->setSelectedIndex(index);
}
