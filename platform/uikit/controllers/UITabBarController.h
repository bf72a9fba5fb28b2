#pragma once
// Tabs of controllers with a tab bar; only the selected controller's view is shown. A switch
// calls the appearance callbacks of both (the old one's disappear, the new one's appear).

#include <vector>

#include "platform/uikit/bars/UITabBar.h"
#include "platform/uikit/controllers/UIViewController.h"

class UITabBarController;

class UITabBarControllerDelegate {
public:
    virtual ~UITabBarControllerDelegate() = default;
    virtual bool tabBarController_shouldSelectViewController(const Ref<UITabBarController>& tab,
                                                             const Ref<UIViewController>& controller) {
        (void)tab, (void)controller;
        return true;
    }
    virtual void tabBarController_didSelectViewController(const Ref<UITabBarController>& tab,
                                                          const Ref<UIViewController>& controller) {
        (void)tab, (void)controller;
    }
};

class UITabBarController : public UIViewController, public UITabBarDelegate {
public:
    static constexpr size_t NSNotFoundIndex = static_cast<size_t>(-1);

    Weak<UITabBarControllerDelegate> delegate;

    const std::vector<Ref<UIViewController>>& viewControllers() const { return controllers_; }
    void setViewControllers(const std::vector<Ref<UIViewController>>& controllers, bool animated = false);
    size_t selectedIndex() const { return selectedIndex_; }
    // Programmatic selection: no delegate calls, as the platform does.
    virtual void setSelectedIndex(size_t index);
    Ref<UIViewController> selectedViewController() const;
    void setSelectedViewController(const Ref<UIViewController>& controller);
    Ref<UITabBar> tabBar();

    // A tap on an item: asks the delegate, selects, tells it.
    void tabBar_didSelectItem(const Ref<UITabBar>& tabBar, const Ref<UITabBarItem>& item) override;

    std::vector<Ref<UIViewController>> appearanceChildren() const override;
    UIStatusBarStyle preferredStatusBarStyle() const override;
    bool shouldAutorotate() const override;
    UIInterfaceOrientationMask supportedInterfaceOrientations() const override;
    void loadView() override;
    // Hides the bar while the selected navigation stack's top asks for it.
    void updateTabBarVisibility();
    CGRect childFrame() const;

private:
    void show(size_t index);
    std::vector<Ref<UIViewController>> controllers_;
    size_t selectedIndex_ = NSNotFoundIndex;
    Ref<UITabBar> tabBar_;
};
