/*
 * Titles the page and fills it with one ScheduleView for teacher_id, which must be set before
 * viewDidLoad reads it.
 */
#include "findteacher/Schedule/TeacherScheduleViewController.h"

void TeacherScheduleViewController::viewDidLoad() {
    BaseViewController::viewDidLoad();
    setTitle("授课时间");
    setUpView();
}

void TeacherScheduleViewController::setUpView() {
    scheduleView = make<ScheduleView>(CGRectMake(0, kNavBarHeight, view()->bounds().size.width, kGridHeight),
                                      static_cast<int64_t>(teacher_id));
    view()->addSubview(scheduleView);
}
