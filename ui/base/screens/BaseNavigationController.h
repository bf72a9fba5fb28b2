#pragma once
// The client's navigation stacks: safe transitions, and a return to the root screen when the
// user is logged out.
#include "ui/base/screens/APBaseNavigationController.h"
#include "app/Base/AppNotifications.h"

class BaseNavigationController : public APBaseNavigationController {
public:
    using APBaseNavigationController::APBaseNavigationController;
    ~BaseNavigationController() override;

    void viewDidLoad() override;
    void handleLoginOutEvent();
};
