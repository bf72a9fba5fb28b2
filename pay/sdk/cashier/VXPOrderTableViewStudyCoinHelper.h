#pragma once
// The pay page's study-coin table: the order priced in coins, the coin balance (with "余额不足"
// when it is short) and one button, which pays with coins when the balance covers the price and
// opens the recharge page otherwise. The page hears the two actions through actionCallback.

#include "pay/sdk/models/VXPPayInfoModel.h"
#include "pay/sdk/models/VXPSystemNoticeModel.h"
#include "pay/sdk/table/VXPTableViewBaseHelper.h"

inline constexpr const char* kVXPStudyCoinPayAction = "VXP_Study_Coin_Pay_Action";
inline constexpr const char* kVXPStudyCoinRechargeAction = "VXP_Study_Coin_Recharge_Action";

class VXPOrderTableViewStudyCoinHelper : public VXPTableViewBaseHelper {
public:
    using VXPTableViewBaseHelper::VXPTableViewBaseHelper;
    void initBase() override;

    Ref<VXPPayInfoModel> payModel;
    bool tryStudyCoinPay = false;
    Ref<VXPSystemNoticeModel> noticeModel() const { return noticeModel_; }

    void setModel(const Ref<VXPPayInfoModel>& model, bool tryStudyCoinPay);
    void reloadData();
    void setNoticeModel(const Ref<VXPSystemNoticeModel>& notice);
    void closeNoticeAction();
    // The balance is not below the order's coin price (a missing price counts as 0).
    bool coinBalanceEnough() const;
    void payAction();
    void rechargeAction();

    long numberOfSectionsInTableView(const Ref<UITableView>& tableView) override;
    long tableView_numberOfRowsInSection(const Ref<UITableView>& tableView, long section) override;
    Ref<UITableViewCell> tableView_cellForRowAtIndexPath(const Ref<UITableView>& tableView,
                                                         const NSIndexPath& indexPath) override;
    std::optional<CGFloat> tableView_heightForRowAtIndexPath(const Ref<UITableView>& tableView,
                                                             const NSIndexPath& indexPath) override;
    std::optional<CGFloat> tableView_heightForHeaderInSection(const Ref<UITableView>& tableView, long section) override;
    Ref<UIView> tableView_viewForHeaderInSection(const Ref<UITableView>& tableView, long section) override;
    std::optional<CGFloat> tableView_heightForFooterInSection(const Ref<UITableView>& tableView, long section) override;
    Ref<UIView> tableView_viewForFooterInSection(const Ref<UITableView>& tableView, long section) override;
    void tableView_didSelectRowAtIndexPath(const Ref<UITableView>& tableView, const NSIndexPath& indexPath) override;

private:
    Ref<VXPSystemNoticeModel> noticeModel_;
};
