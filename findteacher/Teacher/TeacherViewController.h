#pragma once
// A bare page titled "老师".

#include "ui/base/BaseViewController.h"

class TeacherViewController : public BaseViewController {
public:
    void viewDidLoad() override;
};
