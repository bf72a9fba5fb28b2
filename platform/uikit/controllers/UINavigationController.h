#pragma once
// A stack of controllers with a navigation bar (and an optional toolbar). The stack changes
// before any callback runs, so a popped controller is already off it in viewWillDisappear.
// Animated changes end after kTransitionDuration on the clock; a change that starts while one
// runs finishes the running one first.

#include <vector>

#include "platform/uikit/bars/UINavigationBar.h"
#include "platform/uikit/events/UIPanGestureRecognizer.h"
#include "platform/uikit/bars/UIToolbar.h"
#include "platform/uikit/controllers/UIViewController.h"

class UINavigationController;

class UINavigationControllerDelegate {
public:
    virtual ~UINavigationControllerDelegate() = default;
    virtual void navigationController_willShowViewController_animated(const Ref<UINavigationController>& nav,
                                                                      const Ref<UIViewController>& controller, bool animated) {
        (void)nav, (void)controller, (void)animated;
    }
    virtual void navigationController_didShowViewController_animated(const Ref<UINavigationController>& nav,
                                                                     const Ref<UIViewController>& controller, bool animated) {
        (void)nav, (void)controller, (void)animated;
    }
};

class UINavigationController : public UIViewController {
public:
    UINavigationController() = default;
    // initWithRootViewController:
    explicit UINavigationController(Ref<UIViewController> root) : initialRoot_(std::move(root)) {}

    Weak<UINavigationControllerDelegate> delegate;

    const std::vector<Ref<UIViewController>>& viewControllers() const { return stack_; }
    virtual void setViewControllers(const std::vector<Ref<UIViewController>>& controllers, bool animated = false);
    Ref<UIViewController> topViewController() const { return stack_.empty() ? nullptr : stack_.back(); }
    // The top one, or what it presents.
    Ref<UIViewController> visibleViewController() const;

    // A controller already on the stack is not pushed again.
    virtual void pushViewController(const Ref<UIViewController>& controller, bool animated);
    // nil at the root.
    virtual Ref<UIViewController> popViewControllerAnimated(bool animated);
    // The controllers popped (empty when `controller` is not on the stack or already on top).
    virtual std::vector<Ref<UIViewController>> popToViewController(const Ref<UIViewController>& controller, bool animated);
    virtual std::vector<Ref<UIViewController>> popToRootViewControllerAnimated(bool animated);

    Ref<UINavigationBar> navigationBar();
    bool isNavigationBarHidden() const { return navigationBarHidden_; }
    void setNavigationBarHidden(bool hidden, bool animated = false);
    Ref<UIToolbar> toolbar();
    bool isToolbarHidden() const { return toolbarHidden_; }
    void setToolbarHidden(bool hidden, bool animated = false);
    // The left-edge pan that pops; its delegate may be replaced (should-begin is asked).
    Ref<UIScreenEdgePanGestureRecognizer> interactivePopGestureRecognizer();
    bool isInTransition() const { return transitionRunning_; }

    UIStatusBarStyle preferredStatusBarStyle() const override;
    bool prefersStatusBarHidden() const override;
    bool shouldAutorotate() const override;
    UIInterfaceOrientationMask supportedInterfaceOrientations() const override;
    std::vector<Ref<UIViewController>> appearanceChildren() const override;

    void loadView() override;
    void viewDidLoad() override;
    void didInit() override;
    // The frame a child's view gets.
    CGRect childFrame(const Ref<UIViewController>& child) const;
    void layoutChildren();

private:
    void transition(const Ref<UIViewController>& from, const Ref<UIViewController>& to, bool animated,
                    std::vector<Ref<UIViewController>> removed, bool pushing);
    void syncBar();
    void finishRunningTransition();
    void handlePopGesture(const Ref<UIScreenEdgePanGestureRecognizer>& g);

    Ref<UIViewController> initialRoot_;
    std::vector<Ref<UIViewController>> stack_;
    Ref<UINavigationBar> navigationBar_;
    Ref<UIToolbar> toolbar_;
    Ref<UIScreenEdgePanGestureRecognizer> popGesture_;
    bool navigationBarHidden_ = false;
    bool toolbarHidden_ = true;
    bool transitionRunning_ = false;
    std::function<void()> finishTransition_;
    std::shared_ptr<UIGestureRecognizerDelegate> defaultPopDelegate_;
};
