#pragma once
// The forum's home screen; pushed outside the tab bar it hides the bottom bar.
// MyBBSViewController is the app's forum home.

#include "ui/base/BaseViewController.h"

class BBSViewController : public BaseViewController {
public:
    bool showInTabBarController() const { return showInTabBarController_; }
    void setShowInTabBarController(bool flag) {
        showInTabBarController_ = flag;
        hidesBottomBarWhenPushed = !flag;
    }
    void didInit() override {
        BaseViewController::didInit();
        setShowInTabBarController(showInTabBarController_);
    }

private:
    bool showInTabBarController_ = false;
};

class MyBBSViewController : public BBSViewController {};

// +[UIViewController(BBS) bbs_setLogStatEnabled:]: whether forum screens report their page
// views to the host's log delegate.
namespace UIViewController_BBS {
void bbs_setLogStatEnabled(bool enabled);
bool bbs_logStatEnabled();
}  // namespace UIViewController_BBS
