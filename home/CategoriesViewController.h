#pragma once
// The root screen of the subjects tab.
#include "ui/base/BaseViewController.h"

class CategoriesViewController : public BaseViewController {
public:
    void viewDidLoad() override;
};
