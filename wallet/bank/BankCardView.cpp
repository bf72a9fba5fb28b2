/*
 * Shows the bank list in a plain table that fills the view, with this view as both data source and
 * delegate. The rows come from rows() and the header depends on showsNotice(), both read anew at
 * each table call. A tap goes through picked to the delegate.
 */
#include "wallet/bank/BankCardView.h"

#include "wallet/bank/BankCardTableViewCell.h"
#include "wallet/common/WalletForm.h"

using namespace WalletForm;

void BankCardView::didInit() {
    UIView::didInit();
    auto me = self<BankCardView>();
    tableView = make<UITableView>(bounds(), UITableViewStylePlain);
    // The table's own separators are off because each cell draws its line.
    tableView->separatorStyle = UITableViewCellSeparatorStyleNone;
    tableView->setBackgroundColor(hex(0xF8F8F9));
    tableView->setDataSource(std::static_pointer_cast<UITableViewDataSource>(me));
    tableView->setDelegate(std::static_pointer_cast<UITableViewDelegate>(me));
    addSubview(tableView);
}

void BankCardView::layoutSubviews() {
    UIView::layoutSubviews();
    tableView->setFrame(bounds());
}

long BankCardView::tableView_numberOfRowsInSection(const Ref<UITableView>&, long) { return static_cast<long>(rows().size()); }

std::optional<CGFloat> BankCardView::tableView_heightForRowAtIndexPath(const Ref<UITableView>&, const NSIndexPath&) { return 44; }

Ref<UITableViewCell> BankCardView::tableView_cellForRowAtIndexPath(const Ref<UITableView>& table, const NSIndexPath& indexPath) {
    auto cell = std::dynamic_pointer_cast<BankCardTableViewCell>(table->dequeueReusableCellWithIdentifier("cell"));
    if (!cell) {
        cell = make<BankCardTableViewCell>(UITableViewCellStyleDefault, std::string("cell"));
        cell->setBackgroundColor(hex(0xF8F8F9));
        cell->accessoryType = UITableViewCellAccessoryDisclosureIndicator;
        cell->selectionStyle = UITableViewCellSelectionStyleNone;
    }
    // A row outside the current list leaves the cell as it is, so a reused one keeps its earlier
    // bank.
    if (indexPath.row >= 0 && indexPath.row < static_cast<long>(rows().size()))
        cell->setData(rows()[static_cast<size_t>(indexPath.row)]);
    return cell;
}

std::optional<CGFloat> BankCardView::tableView_heightForHeaderInSection(const Ref<UITableView>&, long) {
    // Must match the height of the header view built below, which uses the same 33 or 1.
    return showsNotice() ? 33 : 1;
}

Ref<UIView> BankCardView::tableView_viewForHeaderInSection(const Ref<UITableView>& table, long) {
    const CGFloat w = table->bounds().size.width;
    auto header = make<UIView>(CGRectMake(0, 0, w, showsNotice() ? 33 : 1));
    header->setBackgroundColor(UIColor::clearColor());
    if (!showsNotice()) return header;
    header->setBackgroundColor(hex(0xFFFBEC));
    header->addSubview(label({10, 8, w - 20, 17}, kNotice, 12, 0xFA6500));
    // The line starts at 32.5 and is 0.5 high, so it ends exactly at the header's 33.
    auto line = make<UIView>(CGRectMake(0, 32.5, w, 0.5));
    line->setBackgroundColor(hex(0xF7CD78));
    header->addSubview(line);
    return header;
}

void BankCardView::tableView_didSelectRowAtIndexPath(const Ref<UITableView>&, const NSIndexPath& indexPath) {
    // The list may have become shorter since the table was drawn, so the row is checked before
    // indexing.
    if (indexPath.row < 0 || indexPath.row >= static_cast<long>(rows().size())) return;
    picked(rows()[static_cast<size_t>(indexPath.row)]);
}

void BankCardView::picked(const Ref<bankCardInfoModel>& model) {
    // The delegate is held weakly; once it has gone, a tap does nothing.
    if (auto delegate = BankCardDelegate.lock()) delegate->selectBankCard(model);
}
