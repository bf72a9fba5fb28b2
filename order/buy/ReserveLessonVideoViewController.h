#pragma once
// A video-course tab for the buy-lessons page read from the teacher record alone: one
// video-course row per entry of the teacher's `video_course`, sized below the page's
// navigation bar (and its segment bar when there is one). A row, or its button, opens a web
// page. It sends no request and shows no empty or failed state.

#include "app/Base/Model/TeacherModel.h"
#include "platform/uikit/scrolling/UITableView.h"
#include "teacher/View/courses/TeacherDetailsAllVideoCourseTableViewCell.h"
#include "ui/base/screens/BaseViewController.h"

class ReserveLessonVideoViewController : public BaseViewController,
                                         public TeacherDetailsAllVideoCourseDelegate,
                                         public UITableViewDataSource,
                                         public UITableViewDelegate {
public:
    Ref<TeacherModel> teacherModel;
    bool isTwoType = false;  // a 48-point segment bar stands above the tab
    Ref<UIView> contentView;
    Ref<UITableView> tableView();

    void viewDidLoad() override;

    void pushNext(const Ref<TeacherDetailsAllVideoCourseTableViewCell>& cell, const std::optional<std::string>& url,
                  const std::optional<std::string>& type, const std::optional<std::string>& name) override;

    long tableView_numberOfRowsInSection(const Ref<UITableView>& tableView, long section) override;
    Ref<UITableViewCell> tableView_cellForRowAtIndexPath(const Ref<UITableView>& tableView,
                                                         const NSIndexPath& indexPath) override;
    std::optional<CGFloat> tableView_heightForRowAtIndexPath(const Ref<UITableView>& tableView,
                                                             const NSIndexPath& indexPath) override;
    std::optional<CGFloat> tableView_heightForHeaderInSection(const Ref<UITableView>& tableView, long section) override;
    std::optional<CGFloat> tableView_heightForFooterInSection(const Ref<UITableView>& tableView, long section) override;
    void tableView_didSelectRowAtIndexPath(const Ref<UITableView>& tableView, const NSIndexPath& indexPath) override;

private:
    void pushWebPage(const std::optional<std::string>& url, const std::optional<std::string>& title);
    Ref<UITableView> tableView_;
};
