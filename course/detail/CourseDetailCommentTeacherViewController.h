#pragma once
// A course tab page of the first teacher's evaluations (no screen makes it): it loads once, on
// its first appearance, and only when the course has a teacher.

#include "course/detail/CourseDetailProtocol.h"
#include "course/detail/CourseDetailViewModel.h"
#include "evaluation/List/TeacherCommentListChildViewController.h"

class CourseDetailCommentTeacherViewController : public TeacherCommentListChildViewController, public CourseDetailProtocol {
public:
    // A tab page loads when the course detail shows it, never on its own appearance.
    CourseDetailCommentTeacherViewController() { isRequestWhenApper = false; }
    void viewDidLoad() override;
    Ref<UIScrollView> getScrollView() override;
    bool courseDetailViewDidAppeared() override;
    Ref<CourseDetailViewModel> courseDetailModel() const override { return courseDetailModel_; }
    void setCourseDetailModel(const Ref<CourseDetailViewModel>& model) override { courseDetailModel_ = model; }

private:
    Ref<CourseDetailViewModel> courseDetailModel_;
};
