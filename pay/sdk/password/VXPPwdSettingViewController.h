#pragma once
// The first step of setting the pay password: the account's phone proven by an SMS code ("获取
// 验证码", then "下一步" from 4 characters); the code input page follows, and its confirmed
// password is saved with the checked code. With a back callback (the facade's page) the result
// goes there; otherwise the page pops itself when the password is saved.

#include <string>

#include "pay/sdk/table/VXPTableViewButtonFooterView.h"
#include "pay/sdk/table/VXPTableViewController.h"
#include "pay/sdk/table/VXPTextFieldTableViewCell.h"
#include "pay/sdk/ui/VXPTimeDownButton.h"
#include "pay/sdk/ui/VXPViewControllerBackProtocol.h"

class VXPPwdInputCodeViewController;

class VXPPwdSettingViewController : public VXPTableViewController,
                                    public VXPTimeDownButtonDelegate,
                                    public VXPViewControllerBackProtocol {
public:
    VXPPwdSettingViewController() : VXPTableViewController(UITableViewStylePlain) {}

    Ref<VXPTimeDownButton> timeButton();
    Ref<UILabel> phoneLabel();
    Ref<VXPTextFieldTableViewCell> codeCell();
    Ref<VXPTableViewButtonFooterView> footerView();

    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;
    void viewDidAppear(bool animated) override;

    void sendCodeAction();
    void nextAction();
    void codeChanged();
    // The code input page's finish: saves the password with the code checked before.
    void savePassword(const Ref<VXPPwdInputCodeViewController>& page, const std::string& password);

    long tableView_numberOfRowsInSection(const Ref<UITableView>& tableView, long section) override;
    Ref<UITableViewCell> tableView_cellForRowAtIndexPath(const Ref<UITableView>& tableView,
                                                         const NSIndexPath& indexPath) override;
    std::optional<CGFloat> tableView_heightForRowAtIndexPath(const Ref<UITableView>& tableView,
                                                             const NSIndexPath& indexPath) override;

private:
    void fillPhone();
    Ref<VXPTimeDownButton> timeButton_;
    Ref<UILabel> phoneLabel_;
    Ref<VXPTextFieldTableViewCell> codeCell_;
    Ref<VXPTableViewButtonFooterView> footerView_;
    std::string verifiedCode_;
};
