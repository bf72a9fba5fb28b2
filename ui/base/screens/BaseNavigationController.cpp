/*
 * Listens for the logout notification once its view has loaded and answers by taking its stack
 * back to the root screen.
 */
#include "ui/base/screens/BaseNavigationController.h"

#include "platform/foundation/NSNotificationCenter.h"
#include "ui/base/categories/UIViewController+Navgation.h"

// The handler captures a bare this, so it must not outlive the controller.
BaseNavigationController::~BaseNavigationController() { NSNotificationCenter::defaultCenter()->removeObserver(this); }

void BaseNavigationController::viewDidLoad() {
    APBaseNavigationController::viewDidLoad();
    NSNotificationCenter::defaultCenter()->addObserver(
        self<BaseNavigationController>(), [this](const NSNotification&) { handleLoginOutEvent(); }, kAppLoginOutNotification);
}

void BaseNavigationController::handleLoginOutEvent() {
    UIViewController_Navgation::gotoNavgationRootViewController(self<UIViewController>());
}
