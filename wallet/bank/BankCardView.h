#pragma once
// The debit banks of the quick-pay bank choice: one row per bank, the notice that only debit
// cards serve above them when asked; a tapped row goes to the delegate.

#include <vector>

#include "platform/uikit/scrolling/UITableView.h"
#include "wallet/bank/bankCardInfoModel.h"

class bankCardDelegate {
public:
    virtual ~bankCardDelegate() = default;
    virtual void selectBankCard(const Ref<bankCardInfoModel>& model) { (void)model; }
};

class BankCardView : public UIView, public UITableViewDataSource, public UITableViewDelegate {
public:
    using UIView::UIView;

    Ref<UITableView> tableView;
    std::vector<Ref<bankCardInfoModel>> bankCardData;
    Weak<bankCardDelegate> BankCardDelegate;
    bool hasNoticeInfo = false;

    static constexpr const char* kNotice = "为保护你的资金安全，提现、充值只支持储蓄卡";

    void didInit() override;
    void layoutSubviews() override;

    long tableView_numberOfRowsInSection(const Ref<UITableView>& tableView, long section) override;
    Ref<UITableViewCell> tableView_cellForRowAtIndexPath(const Ref<UITableView>& tableView,
                                                         const NSIndexPath& indexPath) override;
    std::optional<CGFloat> tableView_heightForRowAtIndexPath(const Ref<UITableView>& tableView,
                                                             const NSIndexPath& indexPath) override;
    std::optional<CGFloat> tableView_heightForHeaderInSection(const Ref<UITableView>& tableView, long section) override;
    Ref<UIView> tableView_viewForHeaderInSection(const Ref<UITableView>& tableView, long section) override;
    void tableView_didSelectRowAtIndexPath(const Ref<UITableView>& tableView, const NSIndexPath& indexPath) override;

protected:
    // The rows shown and the tapped row's receiver: the credit list keeps its own.
    virtual std::vector<Ref<bankCardInfoModel>>& rows() { return bankCardData; }
    virtual bool showsNotice() const { return hasNoticeInfo; }
    virtual void picked(const Ref<bankCardInfoModel>& model);
};
