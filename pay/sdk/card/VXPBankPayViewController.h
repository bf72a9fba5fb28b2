#pragma once
// Paying an order with a bound card, inside a pay alert titled with the amount: by the card's pay
// flag and type and the account's pay password, the six-digit password (paid at the sixth
// digit), an SMS code (and a credit card's check code), or the way to set a pay password first.
// Every page that follows is pushed on `navi`.

#include <optional>
#include <string>

#include "pay/sdk/card/VXPBankPayView.h"
#include "pay/sdk/models/VXPPayInfoModel.h"
#include "pay/sdk/result/VXPPayResultModel.h"
#include "pay/sdk/screens/VXPBaseViewController.h"
#include "platform/uikit/controllers/UINavigationController.h"

class VXPBankPayViewController : public VXPBaseViewController, public VXPTimeDownButtonDelegate {
public:
    // initWithPay:payCardId:
    VXPBankPayViewController(Ref<VXPPayInfoModel> pay, int64_t cardId) : payModel(std::move(pay)), currCardId(cardId) {}

    Weak<UINavigationController> navi;
    void setNavi(const Ref<UINavigationController>& navigation) { navi = navigation; }
    Ref<VXPPayInfoModel> payModel;
    int64_t currCardId = 0;
    std::optional<std::string> thirdType;
    std::optional<std::string> token;
    Ref<VXPBankPayView> payView() const { return payView_; }

    void loadView() override;
    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;

    // 1 password, 2 credit card by SMS, 3 debit card by SMS, 4 set a pay password first.
    long payTypeWithPayInfo() const;
    Ref<VXPPayCardModel> currPayCardInfo() const;
    void updatePayViewType();

    void sendSMSBtnPressed();
    void payBtnPressed();
    void tipsHelpBtnPressed();
    void reSelectCard();
    void passwordCompletionHandler(const std::string& password);
    void showRebindBank(const Ref<VXPPayCardModel>& card, const Ref<UINavigationController>& navigation);

private:
    void finishSmsPay(const Ref<VXPPayResultModel>& result);
    void openResult(const Ref<VXPPayResultModel>& result);
    Ref<VXPBankPayView> payView_;
};
