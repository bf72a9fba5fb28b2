/*
 * Declares a page that customises only its base class's loading step.
 */
#pragma once
// The help-and-feedback page.
#include "ui/base/BaseViewController.h"

class FeedBackViewController : public BaseViewController {
public:
    void viewDidLoad() override;
};
