#include "wallet/bindcard/SelectedAddBankCardViewController.h"

#include "network/api/APIClient+Contacts.h"
#include "platform/uikit/controllers/UINavigationController.h"
#include "ui/base/hud/CustomProgressHUD.h"
#include "ui/base/hud/LoadFailedView.h"
#include "ui/base/hud/ScreenLoadReply.h"
#include "wallet/bindcard/BankListTableViewCell.h"
#include "wallet/bindcard/BindingBankCardViewController.h"
#include "wallet/common/WalletForm.h"

using namespace WalletForm;

void SelectedAddBankCardViewController::viewDidLoad() {
    BaseViewController::viewDidLoad();
    auto me = self<SelectedAddBankCardViewController>();
    setTitle("选择银行卡");
    setEnableBackButton(true);
    view()->setBackgroundColor(UIColor::whiteColor());
    bankCardListArray.reserve(10);
    const CGSize size = view()->bounds().size;
    bankCardTableView = make<UITableView>(CGRectMake(0, kNavBarHeight, size.width, size.height - kNavBarHeight));
    bankCardTableView->setBackgroundColor(UIColor::whiteColor());
    bankCardTableView->separatorStyle = UITableViewCellSeparatorStyleNone;
    auto banner = make<UIView>(CGRectMake(0, 0, size.width, 33));
    banner->setBackgroundColor(hex(0xFFFBEC));
    banner->addSubview(label({10, 8, size.width - 20, 17}, "为保护你的资金安全，提现、充值只支持储蓄卡", 12, 0xFA6500));
    auto line = make<UIView>(CGRectMake(0, 32.5, size.width, 0.5));
    line->setBackgroundColor(hex(0xF7CD78));
    banner->addSubview(line);
    bankCardTableView->setTableHeaderView(banner);
    bankCardTableView->setDataSource(std::static_pointer_cast<UITableViewDataSource>(me));
    bankCardTableView->setDelegate(me);
    view()->addSubview(bankCardTableView);
}

// Coming back from a later step shows a fresh list and fresh verification data.
void SelectedAddBankCardViewController::viewWillAppear(bool animated) {
    BaseViewController::viewWillAppear(animated);
    loadBanks();
}

void SelectedAddBankCardViewController::loadBanks() {
    LoadFailedView::hideFailedViewForView(view());
    CustomProgressHUD::showInView(view());
    using Screen = SelectedAddBankCardViewController;
    APIClient::networkAccountBankListWithSuccess(
        ScreenLoadReply::reply(
            self<Screen>(),
            [](const Ref<Screen>& me, const Ref<Response>& response, const Json&, const Ref<VXCNRequestParams>&) {
                if (response->code != ResponseCodeSuccess) return;
                me->resultDic = response->result;
                me->bankCardListArray = BankListModel::initWithNSArrayDic(jsonValue(response->result, "account_bank_list"));
                const Json& additional = jsonObject(response->result, "account_bank_additional");
                me->additionalDic = additional.is_object() ? additional : Json::object();
                me->name = jsonText(me->additionalDic, "name");
                me->is_pass_verify = jsonBool(me->additionalDic, "is_pass_verify");
                me->id_number = jsonText(me->additionalDic, "id_number");
                me->is_passport = jsonBool(me->additionalDic, "is_passport");
                me->bankCardTableView->reloadData();
            }),
        ScreenLoadReply::failure<Screen>(
            self<Screen>(), [](const Ref<Screen>& me) { return me->bankCardTableView->frame(); }, &Screen::loadBanks));
}

long SelectedAddBankCardViewController::tableView_numberOfRowsInSection(const Ref<UITableView>&, long) {
    return static_cast<long>(bankCardListArray.size());
}

std::optional<CGFloat> SelectedAddBankCardViewController::tableView_heightForRowAtIndexPath(const Ref<UITableView>&,
                                                                                            const NSIndexPath&) {
    return 45;
}

Ref<UITableViewCell> SelectedAddBankCardViewController::tableView_cellForRowAtIndexPath(const Ref<UITableView>& table,
                                                                                        const NSIndexPath& indexPath) {
    auto cell = std::dynamic_pointer_cast<BankListTableViewCell>(table->dequeueReusableCellWithIdentifier("BankCardListCell"));
    if (!cell) {
        cell = make<BankListTableViewCell>(UITableViewCellStyleDefault, std::string("BankCardListCell"));
        cell->setBackgroundColor(UIColor::clearColor());
        cell->selectionStyle = UITableViewCellSelectionStyleNone;
    }
    const auto row = static_cast<size_t>(indexPath.row);
    if (row < bankCardListArray.size()) cell->setData(bankCardListArray[row]);
    return cell;
}

void SelectedAddBankCardViewController::tableView_didSelectRowAtIndexPath(const Ref<UITableView>&, const NSIndexPath& indexPath) {
    const auto row = static_cast<size_t>(indexPath.row);
    auto nav = navigationController();
    if (row >= bankCardListArray.size() || !nav) return;
    const auto& bank = bankCardListArray[row];
    auto number = make<BindingBankCardViewController>();
    number->type = is_pass_verify ? 1 : 0;
    number->bankName = bank->name.value_or("");
    number->bankIconUrl = bank->icon_url.value_or("");
    number->studentName = name;
    number->accountModel = accountModel;
    number->certificateNumber = id_number;
    number->isPasstPord = is_passport;
    number->isPassVerify = is_pass_verify;
    number->isPayFast = bank->isPayFast();
    number->code = bank->code.value_or("");
    number->hidesBottomBarWhenPushed = true;
    nav->pushViewController(number, true);
}
