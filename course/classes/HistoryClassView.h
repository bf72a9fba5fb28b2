/*
 * Couples a table to a list of courses that its owner supplies, answering the table's questions
 * about count, cells and height from that list.
 */
#pragma once
// The "开班历史" tab of a teacher's class courses: history rows of 110 points with their state
// and "查看详情" buttons.

#include <vector>

#include "app/Base/Model/ClassCourseModel.h"
#include "platform/uikit/scrolling/UITableView.h"
#include "ui/base/refresh/UIRefreshTableView.h"

class ClassCourseViewController;

class HistoryClassView : public UIView, public UITableViewDataSource, public UITableViewDelegate {
public:
    using UIView::UIView;
    void didInit() override;

    Ref<UIRefreshTableView> tableView() const { return tableView_; }
    // Assigning this does not refresh the table; the owner has to call reloadData afterwards.
    std::vector<Ref<ClassCourseModel>> usableData;
    // Weak because the controller owns this view, and a strong reference back would keep both
    // alive.
    Weak<ClassCourseViewController> classVC;
    long row = 0;

    long tableView_numberOfRowsInSection(const Ref<UITableView>& tableView, long section) override;
    Ref<UITableViewCell> tableView_cellForRowAtIndexPath(const Ref<UITableView>& tableView,
                                                         const NSIndexPath& indexPath) override;
    std::optional<CGFloat> tableView_heightForRowAtIndexPath(const Ref<UITableView>& tableView,
                                                             const NSIndexPath& indexPath) override;

private:
    Ref<UIRefreshTableView> tableView_;
};
