/*
 * Feeds a table from a JSON array and reports the row picked. setDataArray replaces the rows and
 * reloads, and the table then asks back through the data source methods. The table is created in
 * didInit, so rows can be set only after that.
 */
#include "ui/base/popups/ShowDataListStyleView.h"

#include <algorithm>

#include "ui/base/popups/ShowDataListCell.h"

void ShowDataListStyleView::didInit() {
    BlackCornerPopView::didInit();
    tableView =
        make<UITableView>(CGRect{0, 0, blackViewFrame.size.width, blackViewFrame.size.height - 15}, UITableViewStylePlain);
    // Without scrolling, rows that don't fit cannot be reached, so the bubble must be tall enough:
    // three rows need 3 × 44 + 15 = 147 pt.
    tableView->scrollEnabled = false;
    tableView->separatorStyle = UITableViewCellSeparatorStyleNone;
    tableView->setBackgroundColor(UIColor::clearColor());
    auto me = self<ShowDataListStyleView>();
    tableView->setDataSource(Weak<UITableViewDataSource>(me));
    tableView->setDelegate(Weak<UITableViewDelegate>(me));
    contentView()->addSubview(tableView);
}

void ShowDataListStyleView::setDataArray(const Json& rows) {
    // Anything but an array counts as an empty list, so the row methods can rely on size() and an
    // index.
    dataArray_ = rows.is_array() ? rows : Json::array();
    tableView->reloadData();
}

long ShowDataListStyleView::tableView_numberOfRowsInSection(const Ref<UITableView>&, long) {
    return static_cast<long>(dataArray_.size());
}

Ref<UITableViewCell> ShowDataListStyleView::tableView_cellForRowAtIndexPath(const Ref<UITableView>& table,
                                                                            const NSIndexPath& indexPath) {
    auto cell =
        std::dynamic_pointer_cast<ShowDataListCell>(table->dequeueReusableCellWithIdentifier(ShowDataListCell::kReuseIdentifier));
    if (!cell) cell = make<ShowDataListCell>(UITableViewCellStyleDefault, std::string(ShowDataListCell::kReuseIdentifier));
    const auto row = static_cast<size_t>(std::max(0L, indexPath.row));
    cell->setDic(row < dataArray_.size() ? dataArray_[row] : Json::object());
    cell->setBackgroundColor(UIColor::clearColor());
    // Set on every pass because a reused cell keeps its old line; of three rows, 0 and 1 get one
    // and the last does not.
    cell->IsHaveBoder(row + 1 < dataArray_.size());
    return cell;
}

std::optional<CGFloat> ShowDataListStyleView::tableView_heightForRowAtIndexPath(const Ref<UITableView>&, const NSIndexPath&) {
    return kRowHeight;
}

void ShowDataListStyleView::tableView_didSelectRowAtIndexPath(const Ref<UITableView>&, const NSIndexPath& indexPath) {
    // The delegate is told before the bubble starts to close.
    if (auto d = delegate.lock()) d->selected_AtIndexPath(self<ShowDataListStyleView>(), indexPath);
    dissmiss();
}
