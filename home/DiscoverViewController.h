#pragma once
// The root screen of the discover tab.
#include "ui/base/BaseViewController.h"

class DiscoverViewController : public BaseViewController {
public:
    void viewDidLoad() override;
};
