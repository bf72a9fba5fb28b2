#pragma once
// "余额充值", second step: the recharge order paid by quick pay with a saved debit card after the
// bank's SMS code; without a saved card only "添加银行卡", which starts a new card.

#include <vector>

#include "platform/foundation/coding/Json.h"
#include "ui/base/screens/ScrollableBaseViewController.h"
#include "wallet/bank/SelectBankCardViewController.h"
#include "wallet/bank/bankCardInfoModel.h"

class HUDView;
class ResendCountdown;
class SelectPayBankCell;

class RechargeWayViewController : public ScrollableBaseViewController, public sendCardIndexDelegate {
public:
    static constexpr long kLongestCode = 8;
    static constexpr long kShortestCode = 4;

    Json orderInfo = Json::object();  // purchase_id, money
    long index = 0;
    Ref<bankCardInfoModel> bankModel;
    Json thirdType;  // the last verify reply's result: third_type, token
    bool isHaveBankCard = false;

    Ref<UIView> payWayBgView;
    Ref<UIButton> quickPayBtn;
    Ref<UIButton> addBankCardBtn;
    Ref<SelectPayBankCell> cardCell;
    Ref<UILabel> tishiLabel;
    Ref<UIView> bankInfoView;
    Ref<UITextField> messageCodeTextF;
    Ref<UIButton> getMessageCode;
    Ref<UIButton> addbalanceBtn;
    Ref<ResendCountdown> timer;
    Ref<HUDView> hud;

    const Json& data() const { return data_; }
    // The last card list's result; rebuilds the card area.
    void setData(const Json& data);

    ~RechargeWayViewController() override;
    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;

    void sendCardIndex(long index) override;
    void loadCards();
    void quickPayAction();
    void addBankCardAction();
    void getMessageCodeAction();
    void addBalanceAction();
    void codeChanged(const NSNotification& notification);
    void endEditingAction();

    bool textField_shouldChangeCharactersInRange_replacementString(const Ref<UITextField>& field, NSRange range,
                                                                   const std::string& string) override;
    void animationOnKeyboardShow(CGSize keyboardSize, double duration, long options) override;
    void animationOnKeyboardHide(double duration, long options) override;

private:
    void buildCardArea();
    void buildSmsRow(CGFloat top);
    void openResult(unsigned long status);
    Json data_;
};
