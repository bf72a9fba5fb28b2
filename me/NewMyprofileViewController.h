#pragma once
// The root screen of the "my" tab.
#include "ui/base/BaseViewController.h"

class NewMyprofileViewController : public BaseViewController {
public:
    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;
};
