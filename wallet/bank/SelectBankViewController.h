#pragma once
// "选择银行": the banks of account/getBankList, one row each; the tapped bank's dictionary goes
// to the delegate and the list closes. No screen of the client opens it.

#include "platform/foundation/coding/Json.h"
#include "platform/uikit/scrolling/UITableView.h"
#include "ui/base/screens/BaseViewController.h"

class SelectBankViewControllerDelegate {
public:
    virtual ~SelectBankViewControllerDelegate() = default;
    virtual void selectBank(const Json& bank) { (void)bank; }
};

class SelectBankViewController : public BaseViewController, public UITableViewDataSource, public UITableViewDelegate {
public:
    Json bankList = Json::array();
    Weak<SelectBankViewControllerDelegate> delegate;
    Ref<UITableView> tableView;

    void setDelegate(const Ref<SelectBankViewControllerDelegate>& d) { delegate = d; }

    void viewDidLoad() override;
    void loadBankList();

    long tableView_numberOfRowsInSection(const Ref<UITableView>& tableView, long section) override;
    Ref<UITableViewCell> tableView_cellForRowAtIndexPath(const Ref<UITableView>& tableView,
                                                         const NSIndexPath& indexPath) override;
    std::optional<CGFloat> tableView_heightForRowAtIndexPath(const Ref<UITableView>& tableView,
                                                             const NSIndexPath& indexPath) override;
    void tableView_didSelectRowAtIndexPath(const Ref<UITableView>& tableView, const NSIndexPath& indexPath) override;
};
