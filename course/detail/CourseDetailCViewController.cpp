/*
 * Backs a tab page with a table of forty blank 60-point rows, and embeds a teacher evaluation list
 * the first time the tab is reported visible. The two paths are independent: getScrollView builds
 * and returns the table, while courseDetailViewDidAppeared works only on the controller's own view
 * and its children.
 */
#include "course/detail/CourseDetailCViewController.h"

#include "platform/sdk/analytics/AnalyticsSDK.h"
#include "ui/base/ScreenKeys.h"

Ref<UIScrollView> CourseDetailCViewController::getScrollView() {
    // Built on the first call and kept, so later calls return the same table.
    if (!tableView) {
        tableView = make<UITableView>(view()->bounds(), UITableViewStylePlain);
        tableView->setDataSource(weakSelf<CourseDetailCViewController>());
        tableView->setDelegate(self<CourseDetailCViewController>());
        tableView->allowsSelection = false;
    }
    return tableView;
}

bool CourseDetailCViewController::courseDetailViewDidAppeared() {
    // An empty view means nothing has been embedded yet, so a later appearance adds no second
    // list. The maker's result is tested before use.
    auto list = view()->subviews().empty() ? kTeacherCommentListViewController.make(std::nullopt) : nullptr;
    if (list) {
        addChildViewController(list);
        view()->addSubview(list->view());
        list->didMoveToParentViewController(self<UIViewController>());
    }
    AnalyticsSDK::shared()->event("CoursePage_OpinionClick", std::string("在课程或详情TAB时，点击评价TAB的次数"));
    return true;
}

long CourseDetailCViewController::tableView_numberOfRowsInSection(const Ref<UITableView>&, long) { return 40; }

Ref<UITableViewCell> CourseDetailCViewController::tableView_cellForRowAtIndexPath(const Ref<UITableView>&, const NSIndexPath&) {
    return make<UITableViewCell>(UITableViewCellStyleDefault, std::string("CourseDetailCCell"));
}

std::optional<CGFloat> CourseDetailCViewController::tableView_heightForRowAtIndexPath(const Ref<UITableView>&,
                                                                                      const NSIndexPath&) {
    return 60;
}

std::optional<CGFloat> CourseDetailCViewController::tableView_heightForHeaderInSection(const Ref<UITableView>&, long) {
    return 1;
}

std::optional<CGFloat> CourseDetailCViewController::tableView_heightForFooterInSection(const Ref<UITableView>&, long) {
    return 1;
}
