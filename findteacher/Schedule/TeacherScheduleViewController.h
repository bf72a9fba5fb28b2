#pragma once
// "授课时间" with the week grid of one teacher; the grid loads and pages the weeks itself.

#include <cstdint>

#include "findteacher/Schedule/ScheduleView.h"
#include "ui/base/screens/BaseViewController.h"

class TeacherScheduleViewController : public BaseViewController {
public:
    static constexpr CGFloat kGridHeight = 245;

    int32_t teacher_id = 0;
    void setTeacher_id(int32_t teacherId) { teacher_id = teacherId; }
    Ref<ScheduleView> scheduleView;

    void viewDidLoad() override;
    void setUpView() override;
};
