#pragma once
// The pay-failed page ("支付失败"): for which order and why, then give up ("取消支付", the
// payment ends failed) or try again ("重新支付", back to the pay page). Its back button ends
// the payment cancelled with the failure's error.

#include "pay/sdk/result/VXPPayResultModel.h"
#include "pay/sdk/result/VXPPayResultTableViewCell.h"
#include "pay/sdk/table/VXPTableViewController.h"
#include "pay/sdk/ui/VXPViewControllerBackProtocol.h"

class VXPPayFailViewController : public VXPTableViewController, public VXPViewControllerBackOverride {
public:
    VXPPayFailViewController() = default;
    // initWithResult:
    explicit VXPPayFailViewController(Ref<VXPPayResultModel> result) : resultModel(std::move(result)) {}

    Ref<VXPPayResultModel> resultModel;

    void viewDidLoad() override;
    void vxp_onBack() override;
    void cancelPay();
    void retryPay();
    void upatePayResultCell(const Ref<VXPPayResultTableViewCell>& cell);

    long tableView_numberOfRowsInSection(const Ref<UITableView>& tableView, long section) override;
    Ref<UITableViewCell> tableView_cellForRowAtIndexPath(const Ref<UITableView>& tableView,
                                                         const NSIndexPath& indexPath) override;
    std::optional<CGFloat> tableView_heightForRowAtIndexPath(const Ref<UITableView>& tableView,
                                                             const NSIndexPath& indexPath) override;
    std::optional<CGFloat> tableView_heightForHeaderInSection(const Ref<UITableView>& tableView, long section) override;
    std::optional<CGFloat> tableView_heightForFooterInSection(const Ref<UITableView>& tableView, long section) override;
    Ref<UIView> tableView_viewForFooterInSection(const Ref<UITableView>& tableView, long section) override;
};
