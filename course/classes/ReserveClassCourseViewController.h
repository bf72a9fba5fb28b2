#pragma once
// The "班课" page of buying lessons: the class courses of a teacher record as class course rows.
// A row opens the course's page; its apply button chats with the teacher or opens the enrol
// page, after a login when nobody is signed in. It loads nothing itself.

#include "app/Base/Model/TeacherModel.h"
#include "course/classes/ClassCourseTableCellProtocol.h"
#include "platform/uikit/scrolling/UITableView.h"
#include "ui/base/screens/BaseViewController.h"

class ReserveClassCourseViewController : public BaseViewController,
                                         public UITableViewDataSource,
                                         public UITableViewDelegate,
                                         public ClassCourseTableCellProtocol {
public:
    static constexpr double kSegmentBarHeight = 48;

    Ref<TeacherModel> teacherModel;
    bool isTwoType = false;
    Ref<UITableView> tableView();

    void viewDidLoad() override;
    static double getCellHeight(const Ref<ClassCourseModel>& course);

    long tableView_numberOfRowsInSection(const Ref<UITableView>& tableView, long section) override;
    Ref<UITableViewCell> tableView_cellForRowAtIndexPath(const Ref<UITableView>& tableView,
                                                         const NSIndexPath& indexPath) override;
    std::optional<CGFloat> tableView_heightForRowAtIndexPath(const Ref<UITableView>& tableView,
                                                             const NSIndexPath& indexPath) override;
    std::optional<CGFloat> tableView_heightForHeaderInSection(const Ref<UITableView>& tableView, long section) override;
    std::optional<CGFloat> tableView_heightForFooterInSection(const Ref<UITableView>& tableView, long section) override;
    void tableView_didSelectRowAtIndexPath(const Ref<UITableView>& tableView, const NSIndexPath& indexPath) override;

    void classTableViewCellDetailBtnAction(const Ref<UITableViewCell>& cell) override;
    void classTableViewCellApplyBtnAction(const Ref<UITableViewCell>& cell) override;
    void applyCourse(const Ref<ClassCourseModel>& course);
    void logAction(std::function<void()> action) { loginAction(std::move(action)); }

private:
    const std::vector<Ref<ClassCourseModel>>& courses() const;
    Ref<UITableView> tableView_;
    Ref<UIView> contentView_;
};
