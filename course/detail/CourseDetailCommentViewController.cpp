/*
 * Runs a course's evaluation list inside a tab, optionally narrowed to one teacher. The first
 * appearance, a teacher choice and the inherited triggers all go through requestServer, which
 * combines the chosen teacher with the course number. Replies come back through setResultDic,
 * which also fills the selector's titles.
 */
#include "course/detail/CourseDetailCommentViewController.h"

#include "platform/sdk/analytics/AnalyticsSDK.h"

namespace {
constexpr CGFloat kSelectorHeight = 40;
}  // namespace

CourseDetailCommentViewController::CourseDetailCommentViewController() {
    isRequestWhenApper = false;
    inWay = "班课详情页";
}

void CourseDetailCommentViewController::viewDidLoad() {
    BaseCommentListViewController::viewDidLoad();
    if (customNavBar) customNavBar->setHidden(true);
    tableView()->setFrame(view()->bounds());
    // Without the selector the list still works; teacherNumber then stays empty unless set from
    // outside.
    if (!needShowTeacherList) return;
    selectItemControl = make<SelectItemControl>(CGRect{0, 0, view()->bounds().size.width, kSelectorHeight});
    selectItemControl->addTarget(self<CourseDetailCommentViewController>(),
                                 &CourseDetailCommentViewController::selectTeacherAction, UIControlEventValueChanged);
    setHeaderContentView(selectItemControl);
}

Json CourseDetailCommentViewController::currentCourseNumber() const {
    // The model's number wins as soon as there is one; until then the number given at creation is
    // used.
    if (courseDetailModel_ && courseDetailModel_->course_info && courseDetailModel_->course_info->number)
        return Json(*courseDetailModel_->course_info->number);
    return courseNumber;
}

bool CourseDetailCommentViewController::courseDetailViewDidAppeared() {
    if (!isLoad_) {
        isLoad_ = true;
        requestServer();
    }
    AnalyticsSDK::shared()->event("CoursePage_OpinionClick", std::string("在课程或详情TAB时，点击评价TAB的次数"));
    return true;
}

Ref<UIScrollView> CourseDetailCommentViewController::getScrollView() {
    (void)view();
    return tableView();
}

void CourseDetailCommentViewController::requestServer() {
    if (!isViewLoaded()) return;
    BaseCommentListViewController::requestServer();
    // With no teacher chosen a null Json is passed in the teacher's place.
    requestComments(Json(), teacherNumber ? Json(*teacherNumber) : Json(), currentCourseNumber());
}

void CourseDetailCommentViewController::setResultDic(const Json& result) {
    // The base stores the reply first, because the teacher list below is read back through
    // resultDic().
    BaseCommentListViewController::setResultDic(result);
    // The teachers come once, from the first reply that lists them.
    if (!teachersList.empty()) return;
    const Json& list = jsonArray(resultDic(), "teacher_list");
    if (!list.is_array()) return;
    teachersList = list;
    // The teachers are kept even when there is no selector to show them.
    if (!selectItemControl) return;
    std::vector<std::string> names;
    for (const auto& teacher : teachersList) names.push_back(jsonText(teacher, "name"));
    selectItemControl->setTitleArray(names);
}

void CourseDetailCommentViewController::selectTeacherAction(const Ref<NSObject>&) {
    // The selector's titles were built in teachersList order, so its index picks the matching
    // teacher. No selector gives -1, which the range check rejects along with an index past the
    // end.
    const long index = selectItemControl ? long(selectItemControl->selectedIndex) : -1;
    if (index < 0 || static_cast<size_t>(index) >= teachersList.size()) return;
    teacherNumber = jsonAsText(jsonValue(teachersList[static_cast<size_t>(index)], "number"));
    isNeedUpdateTagView = true;
    // Paging restarts before the request, so the new teacher's evaluations do not continue from
    // the old list's page.
    resetPaging();
    requestServer();
}
