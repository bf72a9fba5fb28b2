#pragma once
// "选择银行卡": the banks a withdrawal card may be of, asked for each time the screen comes up,
// with what the marketplace knows of the student's real-name verification; a bank opens the
// card number.

#include <string>
#include <vector>

#include "platform/foundation/coding/Json.h"
#include "platform/uikit/scrolling/UITableView.h"
#include "ui/base/screens/BaseViewController.h"
#include "wallet/AccountModel.h"
#include "wallet/bindcard/BankListModel.h"

class SelectedAddBankCardViewController : public BaseViewController, public UITableViewDataSource, public UITableViewDelegate {
public:
    Ref<AccountModel> accountModel;
    Ref<UITableView> bankCardTableView;
    Json resultDic = Json::object();
    std::vector<Ref<BankListModel>> bankCardListArray;
    Json additionalDic = Json::object();
    std::string name;
    bool is_pass_verify = false;
    std::string id_number;
    bool is_passport = false;

    void setAccountModel(const Ref<AccountModel>& account) { accountModel = account; }

    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;
    void loadBanks();

    long tableView_numberOfRowsInSection(const Ref<UITableView>& tableView, long section) override;
    Ref<UITableViewCell> tableView_cellForRowAtIndexPath(const Ref<UITableView>& tableView,
                                                         const NSIndexPath& indexPath) override;
    std::optional<CGFloat> tableView_heightForRowAtIndexPath(const Ref<UITableView>& tableView,
                                                             const NSIndexPath& indexPath) override;
    void tableView_didSelectRowAtIndexPath(const Ref<UITableView>& tableView, const NSIndexPath& indexPath) override;
};
