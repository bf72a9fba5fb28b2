#pragma once
// The screen "评价" of one teacher's evaluations: it hosts the teacher list below the navigation
// bar and adds the write-evaluation bar button.

#include "evaluation/List/TeacherCommentListChildViewController.h"
#include "ui/base/screens/BaseViewController.h"

class TeacherCommentListViewController : public BaseViewController {
public:
    std::optional<std::string> teacher_id;  // set by the opener before the view loads
    Ref<TeacherCommentListChildViewController> child;

    void viewDidLoad() override;
    void commentBtnPressed();
};
