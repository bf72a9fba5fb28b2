#pragma once
// The kit's screen skeleton: background and status style from the kit's appearance, a back
// arrow on every screen but the first of a stack, a per-screen choice of hiding the bar and
// first / later appearance hooks.
#include <string>

#include "platform/uikit/controllers/UIViewController.h"

// A screen that tells the kit's navigation controller whether to hide the bar over it.
class VXCKNavigationBarHiding {
public:
    virtual ~VXCKNavigationBarHiding() = default;
    virtual bool hidesNavigationBarWhenPushed() const = 0;
};

class VXCKBaseViewController : public UIViewController, public VXCKNavigationBarHiding {
public:
    VXCKBaseViewController() = default;
    ~VXCKBaseViewController() override;

    // When set, the navigation controller takes this screen off its stack as soon as
    // another screen has been shown.
    bool shouldRomoveWhenViewDisappear = false;

    bool hidesNavigationBarWhenPushed() const override { return false; }
    virtual void viewWillAppearFisrtHandle();
    virtual void viewWillAppearUnFisrtHandle();
    virtual void viewDidAppearFisrtHandle();
    virtual void viewDidAppearUnFisrtHandle();

    void didInit() override;
    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;
    void viewDidAppear(bool animated) override;
    UIStatusBarStyle preferredStatusBarStyle() const override;
    void setTitle(const std::string& title) override;

    // Yes when the screen is in a navigation controller and not the first of its stack. The
    // platform reads its `hidesBottomBarWhenPushed` field, which this keeps up to date.
    bool computedHidesBottomBarWhenPushed() const;
    void refreshHidesBottomBarWhenPushed() { hidesBottomBarWhenPushed = computedHidesBottomBarWhenPushed(); }

private:
    bool willAppearSeen_ = false;
    bool didAppearSeen_ = false;
    std::string description_;
};
