#pragma once
// The student's courses with a lesson on or about to begin (the reminder's "app_bell" page): one
// card per course with its buttons to the classroom, the map, an evaluation, the teacher and web
// pages. Reloaded on every appearance.

#include <optional>
#include <string>
#include <vector>

#include "network/api/APIClient.h"
#include "schedule/courses/CoursesTableViewCell.h"
#include "ui/base/screens/BaseTableViewController.h"

class BellVideoCoursesViewController : public BaseTableViewController, public CoursesTableViewCellDelegate {
public:
    ~BellVideoCoursesViewController() override;

    std::optional<std::string> name;
    void setName(const std::optional<std::string>& title) { name = title; }
    APIOperation op;
    std::vector<Ref<StudentCourseModel>> dataSource;

    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;
    void requestServer() override;
    using BaseTableViewController::handleDataToUpdateView;
    void handleDataToUpdateView(const Json& result);

    void coursesTableViewCell_actionWithdata(const Ref<CoursesTableViewCell>& cell, const Ref<ButtonModel>& data) override;
    void gotoOnlineWebView(const Ref<ButtonModel>& button);
    void showNotYetAlert();
    void gotoMap(const Ref<ButtonModel>& button);
    void gotoCommentVC(const Ref<StudentCourseModel>& course);
    void gototeacherDetailVC(const Ref<StudentCourseModel>& course);
    void gotoWebView(const Ref<ButtonModel>& button);

    long tableView_numberOfRowsInSection(const Ref<UITableView>& tableView, long section) override;
    Ref<UITableViewCell> tableView_cellForRowAtIndexPath(const Ref<UITableView>& tableView,
                                                         const NSIndexPath& indexPath) override;
    std::optional<CGFloat> tableView_heightForRowAtIndexPath(const Ref<UITableView>& tableView,
                                                             const NSIndexPath& indexPath) override;
    void tableView_didSelectRowAtIndexPath(const Ref<UITableView>& tableView, const NSIndexPath& indexPath) override;

private:
    void push(const Ref<UIViewController>& screen);
};
