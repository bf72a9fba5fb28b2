/*
 * Shows the history courses in a full-size table for which this view is both data source and
 * delegate. The controller fills usableData and then reloads the table; button presses go from the
 * cells straight to the controller.
 */
#include "course/classes/HistoryClassView.h"

#include "course/classes/ClassCourseViewController.h"
#include "course/classes/HistoryClassTableViewCell.h"

void HistoryClassView::didInit() {
    UIView::didInit();
    tableView_ = make<UIRefreshTableView>(bounds(), UITableViewStylePlain);
    tableView_->autoresizingMask = UIViewAutoresizing(UIViewAutoresizingFlexibleWidth | UIViewAutoresizingFlexibleHeight);
    tableView_->separatorStyle = UITableViewCellSeparatorStyleNone;
    auto me = self<HistoryClassView>();
    tableView_->setDataSource(std::static_pointer_cast<UITableViewDataSource>(me));
    tableView_->setDelegate(me);
    addSubview(tableView_);
}

long HistoryClassView::tableView_numberOfRowsInSection(const Ref<UITableView>&, long) {
    return static_cast<long>(usableData.size());
}

Ref<UITableViewCell> HistoryClassView::tableView_cellForRowAtIndexPath(const Ref<UITableView>&, const NSIndexPath& indexPath) {
    // Each request builds a new cell instead of dequeuing one, so no state carries over from
    // another row.
    auto cell = make<HistoryClassTableViewCell>(UITableViewCellStyleDefault, std::string("cell"));
    cell->selectionStyle = UITableViewCellSelectionStyleNone;
    if (auto vc = classVC.lock()) cell->delegate = std::static_pointer_cast<ClassCourseTableCellProtocol>(vc);
    auto row = static_cast<size_t>(indexPath.row);
    // An index beyond the list, possible if usableData shrinks before a reload, yields a blank row
    // instead of an out-of-range read.
    if (row < usableData.size()) cell->setData(usableData[row]);
    return cell;
}

std::optional<CGFloat> HistoryClassView::tableView_heightForRowAtIndexPath(const Ref<UITableView>&, const NSIndexPath&) {
    return HistoryClassTableViewCell::height();
}
