#pragma once
// "添加银行卡": the new quick-pay card's holder form, then the first payment with the card: the
// recharge ("addBalance") or the order.

#include <string>

#include "platform/foundation/coding/Json.h"
#include "ui/base/screens/BaseViewController.h"
#include "wallet/quickpay/AddBankCardDetailView.h"

class HUDView;

class AddBankCardNextViewController : public BaseViewController, public firstQuickPayDelegate {
public:
    std::string cardNum;
    Ref<bankCardInfoModel> data;  // the bank
    std::string operationType;
    Json pData = Json::object();  // the order
    std::string Type;             // "D" or "C"
    Ref<AddBankCardDetailView> addBankCardDetailView;
    Ref<HUDView> hud;

    void viewDidLoad() override;
    void viewWillDisappear(bool animated) override;
    void firstQuickPay(const Json& form) override;

private:
    void rechargePay(const Json& form);
    void orderPay(const Json& form);
    void openRechargeResult(unsigned long status);
};
