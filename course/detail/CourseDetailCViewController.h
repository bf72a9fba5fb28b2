/*
 * Lets one controller serve as both a tab of the course detail page and the data source and
 * delegate of its own table. The course model is only stored and handed back here; setting it
 * starts no load and redraws nothing. The row count, cells and heights do not depend on it.
 */
#pragma once
// An early course tab page (no screen makes it): on its first appearance it embeds the teacher
// evaluation screen; its own list is made only when asked for and never shown.

#include "course/detail/CourseDetailProtocol.h"
#include "course/detail/CourseDetailViewModel.h"
#include "platform/uikit/scrolling/UITableView.h"
#include "platform/uikit/controllers/UIViewController.h"

class CourseDetailCViewController : public UIViewController,
                                    public CourseDetailProtocol,
                                    public UITableViewDataSource,
                                    public UITableViewDelegate {
public:
    Ref<UIScrollView> getScrollView() override;
    bool courseDetailViewDidAppeared() override;
    // Null until the setter has been called, so a caller must check it.
    Ref<CourseDetailViewModel> courseDetailModel() const override { return courseDetailModel_; }
    void setCourseDetailModel(const Ref<CourseDetailViewModel>& model) override { courseDetailModel_ = model; }

    long tableView_numberOfRowsInSection(const Ref<UITableView>& tableView, long section) override;
    Ref<UITableViewCell> tableView_cellForRowAtIndexPath(const Ref<UITableView>& tableView,
                                                         const NSIndexPath& indexPath) override;
    std::optional<CGFloat> tableView_heightForRowAtIndexPath(const Ref<UITableView>& tableView,
                                                             const NSIndexPath& indexPath) override;
    std::optional<CGFloat> tableView_heightForHeaderInSection(const Ref<UITableView>& tableView, long section) override;
    std::optional<CGFloat> tableView_heightForFooterInSection(const Ref<UITableView>& tableView, long section) override;

    // Null until getScrollView has run once; code that reaches for the table directly must allow
    // for that.
    Ref<UITableView> tableView;

private:
    Ref<CourseDetailViewModel> courseDetailModel_;
};
