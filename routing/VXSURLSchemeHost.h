#pragma once
// What the router and the web pages need of the application shell, which lives above them:
// the login presentation, the root controllers and the custom tab bar. The app delegate
// implements it and hands itself to the router at start-up.

#include <functional>

#include "platform/uikit/controllers/UINavigationController.h"
#include "platform/uikit/controllers/UITabBarController.h"

class VXSURLSchemeHost {
public:
    virtual ~VXSURLSchemeHost() = default;
    // The login screen, presented over the root tab bar controller; `block` runs once after a
    // successful sign-in, never when the screen is closed without one.
    virtual void gotoLoginView(std::function<void()> block) = 0;
    // The window's root navigation controller (its root is the tab bar controller).
    virtual Ref<UINavigationController> rootNavigationController() = 0;
    // The root tab bar controller: one navigation controller per tab, the personal tab at 3.
    virtual Ref<UITabBarController> rootTabBarController() = 0;
    // Selects a tab through the custom tab bar (0 home, 1 subjects, 2 discover, 3 personal).
    virtual void selectTabBarIndex(long index) = 0;
};
