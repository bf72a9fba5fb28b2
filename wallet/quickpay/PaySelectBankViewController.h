#pragma once
// "选择银行": the first step of a new quick-pay card. In a recharge ("addBalance") only the debit
// banks with their notice; for an order the credit and debit banks under two tabs.

#include <string>
#include <vector>

#include "platform/foundation/coding/Json.h"
#include "ui/base/screens/BaseViewController.h"
#include "wallet/bank/BankCardView.h"
#include "wallet/bank/CreditCardView.h"

class PaySelectBankViewController : public BaseViewController, public bankCardDelegate, public creditCardDelegate {
public:
    std::string operationType;
    Json data = Json::object();  // the order, handed on as pData
    std::vector<Ref<bankCardInfoModel>> bankCardDataArray;
    std::vector<Ref<bankCardInfoModel>> creditCardDataArray;
    Ref<UIButton> creditCardBtn;
    Ref<UIButton> bankCardBtn;
    Ref<CreditCardView> creditCardView;
    Ref<BankCardView> bankCardView;

    bool isRecharge() const { return operationType == "addBalance"; }

    void viewDidLoad() override;
    void loadBanks();
    void tabAction(const Ref<UIButton>& sender);

    void selectBankCard(const Ref<bankCardInfoModel>& model) override;
    void selectCreditCard(const Ref<bankCardInfoModel>& model) override;

private:
    void openCardNumber(const Ref<bankCardInfoModel>& bank, const std::string& type);
};
