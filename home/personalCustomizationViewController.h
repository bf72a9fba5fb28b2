#pragma once
// The identity and interest picker; `type` 0 is the picker offered at launch. Its pages come
// with the onboarding screens.

#include "ui/base/BaseViewController.h"

class personalCustomizationViewController : public BaseViewController {
public:
    long type = 0;
};
