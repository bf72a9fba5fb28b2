#pragma once
// The "可报班课" tab of a teacher's class courses: class course rows, each as high as its
// promotion state asks; a row tap opens the course's detail page.

#include <vector>

#include "app/Base/Model/ClassCourseModel.h"
#include "course/classes/ClassCourseTableCellProtocol.h"
#include "platform/uikit/scrolling/UITableView.h"
#include "ui/base/refresh/UIRefreshTableView.h"

class ClassCourseViewController;

class UsableClassView : public UIView, public UITableViewDataSource, public UITableViewDelegate {
public:
    using UIView::UIView;
    void didInit() override;

    Ref<UIRefreshTableView> tableView() const { return tableView_; }
    std::vector<Ref<ClassCourseModel>> usableData;
    Weak<ClassCourseViewController> classVC;

    long tableView_numberOfRowsInSection(const Ref<UITableView>& tableView, long section) override;
    Ref<UITableViewCell> tableView_cellForRowAtIndexPath(const Ref<UITableView>& tableView,
                                                         const NSIndexPath& indexPath) override;
    std::optional<CGFloat> tableView_heightForRowAtIndexPath(const Ref<UITableView>& tableView,
                                                             const NSIndexPath& indexPath) override;
    void tableView_didSelectRowAtIndexPath(const Ref<UITableView>& tableView, const NSIndexPath& indexPath) override;

private:
    Ref<UIRefreshTableView> tableView_;
};
