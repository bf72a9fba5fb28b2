#pragma once
// The cashier of one order: its pay information loaded from the pay service, the order summary
// and the pay methods the server offers; the method tapped starts its payment, and the back
// button reports type 1 to the host without popping.

#include <functional>
#include <optional>
#include <string>

#include "pay/sdk/cashier/VXPOrderTableViewHelper.h"
#include "pay/sdk/cashier/VXPOrderTableViewStudyCoinHelper.h"
#include "pay/sdk/screens/VXPBaseViewController.h"
#include "pay/sdk/ui/VXPViewControllerBackProtocol.h"

class VXPOrderViewController : public VXPBaseViewController, public VXPViewControllerBackProtocol {
public:
    // initWithOrderId:
    explicit VXPOrderViewController(std::string orderId) : orderId(std::move(orderId)) {}

    const std::string orderId;
    bool tryStudyCoinPay = false;
    // This page's payment: its host's result closure and whether the success page is skipped.
    // Results of screens above the page go here, whatever payment began later.
    VXPResultCallback payResultCallback;
    bool notShowResultSucView = false;
    Ref<VXPPayInfoModel> payInfo;

    Ref<UITableView> tableView();
    Ref<VXPOrderTableViewHelper> tableHelper();
    Ref<UITableView> studyTableView();
    Ref<VXPOrderTableViewStudyCoinHelper> studyCoinHelper();

    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;
    void viewDidAppear(bool animated) override;
    void refreshAction() override;
    void didSelectedCellAtIndexPath(const NSIndexPath& indexPath, const Ref<VXPPayMethodBankModel>& model);
    // The study-coin table's two actions: pay with coins (password or confirmation first), or
    // buy coins and then re-evaluate the table.
    void studyCoinAction(const std::string& action);

private:
    Ref<UITableView> tableView_;
    Ref<VXPOrderTableViewHelper> tableHelper_;
    Ref<UITableView> studyTableView_;
    Ref<VXPOrderTableViewStudyCoinHelper> studyCoinHelper_;
    void payWithStudyCoin(const std::optional<std::string>& password, const Ref<UIView>& hudView, std::function<void()> answered);
};
