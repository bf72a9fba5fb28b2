/*
 * Lets the screen in front decide how the tabs rotate, and notes the outgoing tab when the
 * selection changes. Both orientation answers go through rotatingScreen(), so they agree on which
 * screen is asked. When it returns null they fall back to portrait.
 */
#include "app/TabBar/MainTabBarViewController.h"

#include <algorithm>
#include <array>

#include "platform/uikit/controllers/UINavigationController.h"

namespace {
// Exact classes only: a subclass of one of these follows the tab controller's portrait rule.
constexpr std::array<const char*, 4> kSelfRotatingClasses = {"BaseWebViewController", "VideoCourseViewController",
                                                             "OnlineWebViewController", "LivePlayBackViewController"};
}  // namespace

// The outgoing controller is read before the base call changes the selection. The same index, or
// one past the end, leaves preSelectedViewController alone; selecting 1 and then 3 leaves it
// holding tab 1's controller.
void MainTabBarViewController::setSelectedIndex(size_t index) {
    auto current = selectedViewController();
    if (current && index < viewControllers().size() && index != selectedIndex()) preSelectedViewController = current;
    UITabBarController::setSelectedIndex(index);
}

Ref<UIViewController> MainTabBarViewController::rotatingScreen() const {
    auto selected = selectedViewController();
    if (!selected) return nullptr;
    Ref<UIViewController> visible = selected;
    // A tab that is not a navigation stack is checked itself.
    if (auto nav = cast<UINavigationController>(selected)) visible = nav->visibleViewController();
    if (!visible) return nullptr;
    std::string name = visible->className();
    bool own = std::any_of(kSelfRotatingClasses.begin(), kSelfRotatingClasses.end(), [&](const char* c) { return name == c; });
    return own ? visible : nullptr;
}

UIInterfaceOrientationMask MainTabBarViewController::supportedInterfaceOrientations() const {
    if (auto screen = rotatingScreen()) return screen->supportedInterfaceOrientations();
    return UIInterfaceOrientationMaskPortrait;
}

bool MainTabBarViewController::shouldAutorotateToInterfaceOrientation(UIInterfaceOrientation orientation) const {
    if (auto screen = rotatingScreen()) return screen->shouldAutorotateToInterfaceOrientation(orientation);
    return orientation == UIInterfaceOrientationPortrait;
}
