#pragma once
// The root screen of the "my" tab.
#include "ui/base/BaseViewController.h"

class NewMyprofileViewController : public BaseViewController {
public:
    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;
    ~NewMyprofileViewController() override;

    // The answer to a finished booking: the student's schedule on this tab's stack (a login
    // first for an anonymous account).
    void gotoMyClassInfo();
};
