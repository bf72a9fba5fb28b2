#pragma once
// The root tab controller: it remembers the tab selected before the last change and rotates
// only with the full-screen players and web pages that allow it.
#include "platform/uikit/controllers/UITabBarController.h"

class MainTabBarViewController : public UITabBarController {
public:
    // The controller of the tab that was selected before the last change of selection.
    Ref<UIViewController> preSelectedViewController;

    void setSelectedIndex(size_t index) override;

    bool shouldAutorotate() const override { return true; }
    UIInterfaceOrientationMask supportedInterfaceOrientations() const override;
    bool shouldAutorotateToInterfaceOrientation(UIInterfaceOrientation orientation) const override;

private:
    // The visible screen of the selected tab when its exact class rotates on its own terms.
    Ref<UIViewController> rotatingScreen() const;
};
