#pragma once
// "当前银行卡": the bound withdrawal card, masked, with "解除绑定"; without a card, "+添加银行卡".
// Unbinding asks for the pay password (or, without one, checks the phone and sets one first).

#include <string>

#include "platform/uikit/scrolling/UITableView.h"
#include "ui/base/screens/BaseViewController.h"
#include "wallet/AccountModel.h"
#include "wallet/password/SetPasswordViewController.h"

class BindingCardViewController : public BaseViewController,
                                  public UITableViewDataSource,
                                  public UITableViewDelegate,
                                  public SetPasswordViewControllerDelegate {
public:
    Ref<AccountModel> account;
    Ref<UITableView> tableView;
    Ref<UIView> unbindFooter;
    Ref<UIView> addFooter;

    const Ref<CardInfo>& card() const { return card_; }
    void setCard(const Ref<CardInfo>& card);
    bool isBound() const { return bound_; }

    // The card number in groups of four, the inner groups (and an incomplete last group's
    // predecessor) as "****".
    static std::string maskedCardNumber(const std::string& number);

    void viewDidLoad() override;
    void backAction(const Ref<NSObject>& sender) override;
    void addCardAction();
    void unbindAction();

    long tableView_numberOfRowsInSection(const Ref<UITableView>& tableView, long section) override;
    Ref<UITableViewCell> tableView_cellForRowAtIndexPath(const Ref<UITableView>& tableView,
                                                         const NSIndexPath& indexPath) override;
    std::optional<CGFloat> tableView_heightForRowAtIndexPath(const Ref<UITableView>& tableView,
                                                             const NSIndexPath& indexPath) override;
    void setPasswordSuccessWithAction(int32_t action, const Ref<SetPasswordViewController>& viewController) override;

private:
    void showFooter();
    Ref<CardInfo> card_;
    bool bound_ = false;
};
