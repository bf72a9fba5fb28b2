/*
 * Loads the bank list when the view is loaded and shows one name per row. The reply replaces
 * bankList and reloads the table, whose row count, cells and taps all read that same list. A tap
 * hands the bank's whole dictionary to the delegate and then closes the screen.
 */
#include "wallet/bank/SelectBankViewController.h"

#include "network/api/APIClient+Pay.h"
#include "platform/uikit/controllers/UINavigationController.h"
#include "platform/uikit/scrolling/UITableViewCell.h"
#include "ui/base/hud/CustomProgressHUD.h"
#include "ui/base/hud/LoadFailedView.h"
#include "ui/base/hud/ScreenLoadReply.h"
#include "wallet/common/WalletForm.h"

using namespace WalletForm;

void SelectBankViewController::viewDidLoad() {
    BaseViewController::viewDidLoad();
    auto me = self<SelectBankViewController>();
    setTitle("选择银行");
    setEnableBackButton(true);
    const CGSize size = view()->bounds().size;
    tableView = make<UITableView>(CGRectMake(0, kNavBarHeight, size.width, size.height - kNavBarHeight));
    // No lines until banks have arrived, as a plain table also rules its empty rows.
    tableView->separatorStyle = UITableViewCellSeparatorStyleNone;
    tableView->setDataSource(std::static_pointer_cast<UITableViewDataSource>(me));
    tableView->setDelegate(std::static_pointer_cast<UITableViewDelegate>(me));
    view()->addSubview(tableView);
    loadBankList();
}

// Runs from viewDidLoad and is also handed to the failure handler, so it must be able to run again
// on the same screen.
void SelectBankViewController::loadBankList() {
    // A failure view left by an earlier attempt goes first, before the progress sign is shown.
    LoadFailedView::hideFailedViewForView(view());
    CustomProgressHUD::showInView(view());
    using Screen = SelectBankViewController;
    APIClient::networkGetBankListSuccess(
        ScreenLoadReply::reply(
            self<Screen>(),
            [](const Ref<Screen>& me, const Ref<Response>& response, const Json&, const Ref<VXCNRequestParams>&) {
                // Any other code keeps the former banks and separators as they are.
                if (response->code != ResponseCodeSuccess) return;
                const Json& banks = jsonValue(response->result, "bank_list");
                // A missing or odd "bank_list" becomes an empty array, so the row count is 0
                // instead of the size of some other value.
                me->bankList = banks.is_array() ? banks : Json::array();
                me->tableView->separatorStyle =
                    me->bankList.empty() ? UITableViewCellSeparatorStyleNone : UITableViewCellSeparatorStyleSingleLine;
                // Comes after bankList is replaced, as the table asks for its count and cells from
                // it.
                me->tableView->reloadData();
            }),
        ScreenLoadReply::failure<Screen>(
            self<Screen>(), [](const Ref<Screen>& me) { return me->tableView->frame(); }, &Screen::loadBankList));
}

long SelectBankViewController::tableView_numberOfRowsInSection(const Ref<UITableView>&, long) {
    return static_cast<long>(bankList.size());
}

std::optional<CGFloat> SelectBankViewController::tableView_heightForRowAtIndexPath(const Ref<UITableView>&, const NSIndexPath&) {
    return 44;
}

Ref<UITableViewCell> SelectBankViewController::tableView_cellForRowAtIndexPath(const Ref<UITableView>& table,
                                                                               const NSIndexPath& indexPath) {
    auto cell = table->dequeueReusableCellWithIdentifier("TableViewCell");
    if (!cell) cell = make<UITableViewCell>(UITableViewCellStyleDefault, std::string("TableViewCell"));
    cell->setBackgroundColor(UIColor::whiteColor());
    cell->textLabel()->setFont(UIFont::systemFontOfSize(14));
    cell->textLabel()->textColor = hex(0x333333);
    const auto row = static_cast<size_t>(indexPath.row);
    // The text is set in every case, an empty one for a row past the end, so a reused cell does
    // not keep another bank's name.
    cell->textLabel()->setText(row < bankList.size() ? jsonText(bankList[row], "name") : std::string());
    return cell;
}

void SelectBankViewController::tableView_didSelectRowAtIndexPath(const Ref<UITableView>&, const NSIndexPath& indexPath) {
    const auto row = static_cast<size_t>(indexPath.row);
    // A row outside the list does nothing: the delegate is not told and the screen stays open.
    if (indexPath.row < 0 || row >= bankList.size()) return;
    // The delegate is held weakly; if it is gone, the screen still closes.
    if (auto d = delegate.lock()) d->selectBank(bankList[row]);
    if (auto navigation = navigationController()) navigation->popViewControllerAnimated(true);
}
