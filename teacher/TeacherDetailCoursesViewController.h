/*
 * Declares a tab controller that acts as data source and delegate of its own table and as delegate
 * of its comment cells. The setters take the teacher and the scroll wish as plain stored values,
 * and the reply's parts live beside them in courses, the two addresses, hasHistoryCourse and
 * comments. The table callbacks address this state through a fixed section numbering, in which
 * group() links a section to its course group. Taps arrive through the selection callback,
 * courseTapped, toggleGroup or the comment cell's delegate call.
 */
#pragma once
// The courses tab of the teacher detail page: the coupon entry, up to five course groups (three
// rows each until expanded), past courses, the web detail entry and the first evaluation. It
// loads teacher/courseList itself, once, when it first shows.

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/uikit/scrolling/UITableView.h"
#include "teacher/Model/TeacherDetailCourseListModel.h"
#include "teacher/TeacherDetailTabViewController.h"
#include "teacher/View/rows/TeacherDetailCommentTableViewCell.h"

class TeacherBaseModel;
class TeacherDetailHomeCommentModel;
class UIActivityIndicatorView;

class TeacherDetailCoursesViewController : public TeacherDetailTabViewController,
                                           public UITableViewDataSource,
                                           public UITableViewDelegate,
                                           public CommentTableViewCellDelegate {
public:
    // These three setters only store their value; none of them starts a load or redraws the table
    // by itself.
    void setTeacherInfo(const Ref<TeacherBaseModel>& info) { teacherInfo = info; }
    void setTeacher_id(const std::optional<std::string>& number) { teacher_id = number; }
    void setAutoScrollToCourse(bool scroll) { autoScrollToCourse = scroll; }
    // Accepted; the courses tab follows the page's offsets through its own scroll events.
    bool setScrollViewOffsetY(double y) override {
        // The offset is recorded and nothing is moved here. The true result tells the caller that
        // the value was taken.
        followedOffsetY = y;
        return true;
    }
    Ref<TeacherBaseModel> teacherInfo;
    std::optional<std::string> teacher_id;
    bool autoScrollToCourse = false;
    // Stays empty until setScrollViewOffsetY is first called, which keeps "never told" apart from
    // a real offset of 0.
    std::optional<double> followedOffsetY;

    Ref<UITableView> tableView();
    Ref<UIScrollView> getScrollView() override { return tableView(); }
    Ref<UIActivityIndicatorView> indicatorView;
    std::vector<Ref<TeacherDetailCourseListModel>> courses;
    std::optional<std::string> other_info_url, coupon_list_url;
    bool hasHistoryCourse = false;
    Ref<TeacherDetailHomeCommentModel> comments;
    bool dataIsLoading = false, dataIsLoaded = false;

    // Tied to the section numbers below: five groups fill sections 1 to 5, so kHistory is
    // kFirstGroup + kShownGroups = 6. Raising kShownGroups without moving the later sections would
    // make group sections collide with kHistory.
    static constexpr long kShownGroups = 5, kFoldedRows = 3;
    // kCount is one past the last section, so it is a number of sections and not a section itself.
    // A new section needs its own number and a higher kCount.
    enum Section : long { kCoupon = 0, kFirstGroup = 1, kHistory = 6, kWebDetail = 7, kComments = 8, kCount = 9 };
    // The group of a course section, nil for one the reply does not fill.
    Ref<TeacherDetailCourseListModel> group(long section) const;
    std::optional<std::string> commentsTitle() const;

    void requestServer() override;
    void reloadData(bool now) override;
    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;
    void viewDidAppear(bool animated) override;

    long numberOfSectionsInTableView(const Ref<UITableView>& tableView) override;
    long tableView_numberOfRowsInSection(const Ref<UITableView>& tableView, long section) override;
    Ref<UITableViewCell> tableView_cellForRowAtIndexPath(const Ref<UITableView>& tableView,
                                                         const NSIndexPath& indexPath) override;
    std::optional<CGFloat> tableView_heightForRowAtIndexPath(const Ref<UITableView>& tableView,
                                                             const NSIndexPath& indexPath) override;
    std::optional<CGFloat> tableView_heightForHeaderInSection(const Ref<UITableView>& tableView, long section) override;
    std::optional<CGFloat> tableView_heightForFooterInSection(const Ref<UITableView>& tableView, long section) override;
    Ref<UIView> tableView_viewForHeaderInSection(const Ref<UITableView>& tableView, long section) override;
    Ref<UIView> tableView_viewForFooterInSection(const Ref<UITableView>& tableView, long section) override;
    void tableView_willDisplayHeaderView_forSection(const Ref<UITableView>& tableView, const Ref<UIView>& view,
                                                    long section) override;
    void tableView_didSelectRowAtIndexPath(const Ref<UITableView>& tableView, const NSIndexPath& indexPath) override;
    // The table reports scrolling to its delegate, which is this class, so the event has to be
    // handed on to the tab base class, where the page's scroll handling sits.
    void scrollViewDidScroll(const Ref<UIScrollView>& scrollView) override {
        TeacherDetailTabViewController::scrollViewDidScroll(scrollView);
    }
    void turnToStudentHomeViewWith(const Ref<UIView>& cell, const Ref<CommentModel>& model) override;

    void scheduleBtnAction();
    void gotoAllComment();
    // The block is taken by value and moved on to loginAction, so no copy stays here.
    void logAction(std::function<void()> block) { loginAction(std::move(block)); }
    void courseTapped(const Ref<TeacherDetailCourseListModel>& group, long row);
    void toggleGroup(long section, bool expand);

protected:
    void reloadContent() override;

private:
    void showFailed();
    void pushWeb(const std::optional<std::string>& url);
    Ref<UITableView> tableView_;
};
