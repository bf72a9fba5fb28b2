#pragma once
// The library's own success page ("支付结果"): the result row with the order, the amount paid,
// and the way on — "查看订单", or first setting a pay password when the card asks for one. Its
// back button ends the payment as paid.

#include "pay/sdk/result/VXPPayResultModel.h"
#include "pay/sdk/result/VXPPayResultTableViewCell.h"
#include "pay/sdk/table/VXPTableViewController.h"
#include "pay/sdk/ui/VXPViewControllerBackProtocol.h"

class VXPPaySucViewController : public VXPTableViewController, public VXPViewControllerBackOverride {
public:
    VXPPaySucViewController() = default;
    // initWithResult:
    explicit VXPPaySucViewController(Ref<VXPPayResultModel> result) : resultModel(std::move(result)) {}

    Ref<VXPPayResultModel> resultModel;

    void viewDidLoad() override;
    void vxp_onBack() override;
    void showOrderDetailView();
    void showPwdView();
    void showPwdHelpView();
    // Fills a result row for this success; nothing without a cell.
    void upatePayResultCell(const Ref<VXPPayResultTableViewCell>& cell);

    long numberOfSectionsInTableView(const Ref<UITableView>& tableView) override;
    long tableView_numberOfRowsInSection(const Ref<UITableView>& tableView, long section) override;
    Ref<UITableViewCell> tableView_cellForRowAtIndexPath(const Ref<UITableView>& tableView,
                                                         const NSIndexPath& indexPath) override;
    std::optional<CGFloat> tableView_heightForRowAtIndexPath(const Ref<UITableView>& tableView,
                                                             const NSIndexPath& indexPath) override;
    std::optional<CGFloat> tableView_heightForHeaderInSection(const Ref<UITableView>& tableView, long section) override;
    std::optional<CGFloat> tableView_heightForFooterInSection(const Ref<UITableView>& tableView, long section) override;
    Ref<UIView> tableView_viewForFooterInSection(const Ref<UITableView>& tableView, long section) override;
};
