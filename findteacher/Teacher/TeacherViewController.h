#pragma once
// A bare page titled "老师".

#include "ui/base/screens/BaseViewController.h"

class TeacherViewController : public BaseViewController {
public:
    void viewDidLoad() override;
};
