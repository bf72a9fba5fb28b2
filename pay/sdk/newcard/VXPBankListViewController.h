#pragma once
// The banks the pay service takes, in the tabs "信用卡" and "储蓄卡"; a bank whose per-payment
// limit is below the order's amount is dimmed. With a selection closure a usable bank can be
// chosen (the card form); without one the page is for browsing (the card-number page).

#include <functional>
#include <vector>

#include "pay/sdk/models/VXPBankInfoModel.h"
#include "pay/sdk/models/VXPOrderInfoModel.h"
#include "pay/sdk/screens/VXPBaseViewController.h"
#include "pay/sdk/tabpage/VXPTabPageScrollView.h"
#include "platform/uikit/scrolling/UITableView.h"

class VXPBankListViewController : public VXPBaseViewController,
                                  public UITableViewDataSource,
                                  public UITableViewDelegate,
                                  public VXPTabPageScrollViewDelegate {
public:
    using SelectCallback = std::function<void(const Ref<VXPBankInfoModel>&)>;
    explicit VXPBankListViewController(SelectCallback callback) : selectCallback(std::move(callback)) {}
    void didInit() override;

    Ref<VXPOrderInfoModel> orderInfo;
    SelectCallback selectCallback;
    std::vector<Ref<VXPBankInfoModel>> creditBankList;
    std::vector<Ref<VXPBankInfoModel>> cashBankList;
    Ref<UITableView> creditTableView;
    Ref<UITableView> cashTableView;
    Ref<VXPTabPageScrollView> pageView;

    void viewDidLoad() override;
    void viewDidLayoutSubviews() override;
    // Whether the bank's per-payment limit covers the order.
    bool bankSupported(const Ref<VXPBankInfoModel>& bank) const;

    long tableView_numberOfRowsInSection(const Ref<UITableView>& tableView, long section) override;
    Ref<UITableViewCell> tableView_cellForRowAtIndexPath(const Ref<UITableView>& tableView,
                                                         const NSIndexPath& indexPath) override;
    std::optional<CGFloat> tableView_heightForHeaderInSection(const Ref<UITableView>& tableView, long section) override;
    Ref<UIView> tableView_viewForHeaderInSection(const Ref<UITableView>& tableView, long section) override;
    void tableView_didSelectRowAtIndexPath(const Ref<UITableView>& tableView, const NSIndexPath& indexPath) override;

private:
    const std::vector<Ref<VXPBankInfoModel>>& listOf(const Ref<UITableView>& tableView) const;
};
