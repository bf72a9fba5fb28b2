#pragma once
// Names the screen the user sees, for the routing of pushes and opened URLs.
#include <string>

#include "platform/uikit/controllers/UINavigationController.h"

class AppUtility : public NSObject {
public:
    // The class name of the visible screen of the root navigation: inside the tab bar, the
    // visible screen of the selected tab.
    static std::string getCurrentViewControllerClass();
    // The same rule over the given root navigation and tab controller.
    static std::string currentViewControllerClass(const Ref<UINavigationController>& rootNavigation,
                                                  const Ref<UIViewController>& tabController);
};
