/*
 * Lists the courses in usableData in a table that fills the view, and leaves the actions to the
 * controller in classVC: row taps go to its openDetail, button taps reach it as the cell's
 * delegate. The table callbacks read usableData directly, so the table has to be reloaded after
 * the vector changes. classVC is weak, and once it is gone a row tap does nothing.
 */
#include "course/classes/UsableClassView.h"

#include "course/classes/ClassCourseTableViewCell.h"
#include "course/classes/ClassCourseViewController.h"
#include "foundation/common/UIColor+Util.h"

void UsableClassView::didInit() {
    UIView::didInit();
    setBackgroundColor(UIColor_Util::colorWithHexString("ebebed"));
    tableView_ = make<UIRefreshTableView>(bounds(), UITableViewStylePlain);
    tableView_->autoresizingMask = UIViewAutoresizing(UIViewAutoresizingFlexibleWidth | UIViewAutoresizingFlexibleHeight);
    tableView_->setBackgroundColor(UIColor::clearColor());
    tableView_->separatorStyle = UITableViewCellSeparatorStyleNone;
    auto me = self<UsableClassView>();
    tableView_->setDataSource(std::static_pointer_cast<UITableViewDataSource>(me));
    tableView_->setDelegate(me);
    addSubview(tableView_);
}

long UsableClassView::tableView_numberOfRowsInSection(const Ref<UITableView>&, long) {
    return static_cast<long>(usableData.size());
}

Ref<UITableViewCell> UsableClassView::tableView_cellForRowAtIndexPath(const Ref<UITableView>&, const NSIndexPath& indexPath) {
    // Each request makes a new cell, so there is no state of another row to clear first.
    auto cell = make<ClassCourseTableViewCell>(UITableViewCellStyleDefault, std::string("cell"));
    cell->selectionStyle = UITableViewCellSelectionStyleNone;
    if (auto vc = classVC.lock()) cell->delegate = std::static_pointer_cast<ClassCourseTableCellProtocol>(vc);
    // The cast turns a negative row into a huge number, so the single comparison below rejects
    // both ends of the range.
    auto row = static_cast<size_t>(indexPath.row);
    if (row < usableData.size()) cell->setData(usableData[row]);
    return cell;
}

std::optional<CGFloat> UsableClassView::tableView_heightForRowAtIndexPath(const Ref<UITableView>&, const NSIndexPath& indexPath) {
    auto row = static_cast<size_t>(indexPath.row);
    // A row past the data is measured with a null course instead of reading outside the vector.
    return ClassCourseTableViewCell::getCellHeight(row < usableData.size() ? usableData[row] : nullptr);
}

void UsableClassView::tableView_didSelectRowAtIndexPath(const Ref<UITableView>&, const NSIndexPath& indexPath) {
    auto row = static_cast<size_t>(indexPath.row);
    if (row >= usableData.size()) return;
    if (auto vc = classVC.lock()) vc->openDetail(usableData[row], std::nullopt);
}
