/*
 * Feeds an inherited evaluation list with the number of the course's first teacher once the tab is
 * shown.
 */
#include "course/detail/CourseDetailCommentTeacherViewController.h"

#include "platform/sdk/analytics/AnalyticsSDK.h"

void CourseDetailCommentTeacherViewController::viewDidLoad() {
    TeacherCommentListChildViewController::viewDidLoad();
    tableView()->setFrame(view()->bounds());
}

Ref<UIScrollView> CourseDetailCommentTeacherViewController::getScrollView() {
    (void)view();
    return tableView();
}

bool CourseDetailCommentTeacherViewController::courseDetailViewDidAppeared() {
    // A null result means nothing has loaded yet. The teacher id goes in before the request, and a
    // null first entry is skipped like an empty list.
    if (resultDic().is_null() && courseDetailModel_ && !courseDetailModel_->teachers_info.empty() &&
        courseDetailModel_->teachers_info.front()) {
        setTeacher_id(courseDetailModel_->teachers_info.front()->number);
        requestServer();
    }
    AnalyticsSDK::shared()->event("CoursePage_OpinionClick", std::string("在课程或详情TAB时，点击评价TAB的次数"));
    return true;
}
