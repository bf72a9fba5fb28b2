#pragma once
// The card form ("完善卡信息"): the bank of the number (or one chosen from the supported banks),
// the holder's details and, for a credit card, expiry and check code; the SMS code, the
// agreement and "立即支付", which pays the order with the new card. Opened with a card id it
// re-binds a bound card: the card's holder and bank come from the pay service and stay fixed.

#include <optional>
#include <string>
#include <vector>

#include "pay/sdk/models/VXPCardInfoModel.h"
#include "pay/sdk/models/VXPOrderInfoModel.h"
#include "pay/sdk/newcard/VXPAddBankInfoViews.h"
#include "pay/sdk/table/VXPTableViewController.h"
#include "pay/sdk/ui/VXPTimeDownButton.h"
#include "platform/uikit/editing/UITextField.h"

class VXPAddBankInfoViewController : public VXPTableViewController, public VXPTimeDownButtonDelegate, public UITextFieldDelegate {
public:
    // New-card mode: the digits of the card-number page.
    VXPAddBankInfoViewController(Ref<VXPOrderInfoModel> orderInfo, std::string bankNum)
        : orderInfo(std::move(orderInfo)),
          cardNum_(std::move(bankNum)) {}
    // Re-bind mode.
    VXPAddBankInfoViewController(Ref<VXPOrderInfoModel> orderInfo, long cardId)
        : orderInfo(std::move(orderInfo)),
          cardId(cardId),
          isRetryBindBank(true) {}

    Ref<VXPOrderInfoModel> orderInfo;
    const std::string& cardNum() const { return cardNum_; }
    long cardId = 0;
    bool isRetryBindBank = false;
    Ref<VXPCardInfoModel> cardInfo();
    void setCardInfo(const Ref<VXPCardInfoModel>& info) { cardInfo_ = info; }
    std::vector<Json> bankEditList, creditEditList, cashEditList;
    std::string smsCode;
    std::optional<std::string> thirdType;
    std::optional<std::string> bankToken;
    bool agressProtocol = false;
    bool idNumChanged = false;
    Ref<VXPTimeDownButton> timeButton();
    Ref<VXPBankInfoFooterView> footerView() const { return footer_; }

    void viewDidLoad() override;

    void payAction();
    void agressAction();
    void showProtocolAction();
    void callAction();
    void getSmsCodeAction();
    void showPhoneHelpView();
    void editChangeAction(const Ref<UITextField>& field);
    void didBeginEditAction(const Ref<UITextField>& field);
    void didEndEditAction(const Ref<UITextField>& field);
    bool textFieldShouldReturn(const Ref<UITextField>& field) override;

    long numberOfSectionsInTableView(const Ref<UITableView>& tableView) override;
    long tableView_numberOfRowsInSection(const Ref<UITableView>& tableView, long section) override;
    Ref<UITableViewCell> tableView_cellForRowAtIndexPath(const Ref<UITableView>& tableView,
                                                         const NSIndexPath& indexPath) override;
    std::optional<CGFloat> tableView_heightForHeaderInSection(const Ref<UITableView>& tableView, long section) override;
    Ref<UIView> tableView_viewForHeaderInSection(const Ref<UITableView>& tableView, long section) override;
    std::optional<CGFloat> tableView_heightForFooterInSection(const Ref<UITableView>& tableView, long section) override;
    void tableView_didSelectRowAtIndexPath(const Ref<UITableView>& tableView, const NSIndexPath& indexPath) override;

private:
    void startSuggestBankWithCardNum(const std::string& number);
    const std::vector<Json>& rowsOf(long section) const;
    static std::string rowKeyOf(const Ref<UITextField>& field);
    std::string maskedIdNum();
    std::string cardNum_;
    Ref<VXPCardInfoModel> cardInfo_;
    Ref<VXPTimeDownButton> timeButton_;
    Ref<VXPBankInfoFooterView> footer_;
};
