#pragma once
// "快速帮你找老师": the recommend-a-teacher form below the navigation bar.

#include "findteacher/Recommend/RecommendTeacherView.h"
#include "ui/base/screens/BaseViewController.h"

class RecommendTeacherViewController : public BaseViewController {
public:
    static constexpr const char* kTitle = "快速帮你找老师";
    Ref<RecommendTeacherView> recommendView;
    void viewDidLoad() override;
};
