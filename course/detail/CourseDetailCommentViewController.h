#pragma once
// The evaluations tab of a class course: the course's evaluations page by page, with a teacher
// selector above the list when the course has several teachers. It loads on its first
// appearance as a tab and then only on refresh, paging, a tag or a teacher choice.

#include <vector>

#include "course/detail/CourseDetailProtocol.h"
#include "course/detail/CourseDetailViewModel.h"
#include "evaluation/List/BaseCommentListViewController.h"
#include "evaluation/View/SelectItemControl.h"

class CourseDetailCommentViewController : public BaseCommentListViewController, public CourseDetailProtocol {
public:
    CourseDetailCommentViewController();

    bool needShowTeacherList = false;          // set before the view loads
    std::optional<std::string> teacherNumber;  // none until a teacher is chosen
    Json teachersList = Json::array();         // {number, name} of the first reply's teachers
    Ref<SelectItemControl> selectItemControl;

    // The course number when no model has been given yet (the maker's argument).
    Json courseNumber;

    void viewDidLoad() override;
    void requestServer() override;
    void setResultDic(const Json& result) override;
    void selectTeacherAction(const Ref<NSObject>& sender);

    Ref<UIScrollView> getScrollView() override;
    bool courseDetailViewDidAppeared() override;
    Ref<CourseDetailViewModel> courseDetailModel() const override { return courseDetailModel_; }
    void setCourseDetailModel(const Ref<CourseDetailViewModel>& model) override { courseDetailModel_ = model; }

private:
    Json currentCourseNumber() const;

    Ref<CourseDetailViewModel> courseDetailModel_;
    bool isLoad_ = false;
};
