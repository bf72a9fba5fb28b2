#pragma once
// "绑定银行卡", the card form: bank and card, the holder (typed, or shown masked when verified),
// the branch city, and where the bank checks by SMS the reserved phone with its code; "绑定"
// confirms the 0.01-yuan check, binds the card and goes straight on to the withdrawal.

#include <string>

#include "account/codes/ResendCountdown.h"
#include "platform/foundation/coding/Json.h"
#include "ui/base/screens/ScrollableBaseViewController.h"
#include "wallet/AccountModel.h"
#include "wallet/bank/BankNoticePopView.h"
#include "wallet/bindcard/SelectBankCityViewController.h"

class TheExtractionOfCashViewController : public ScrollableBaseViewController,
                                          public SelectBankCityDelegate,
                                          public BankNoticePopViewDelegate {
public:
    static constexpr long kNameCap = 10, kIdCap = 18, kPhoneCap = 11, kCodeCap = 6;

    // 0: identity not verified (typed here); 1: verified, the bank checks by SMS; 2: verified, no SMS.
    int64_t type = 0;
    bool isPasstPord = false;
    std::string studentName, idNumber, bankName, bankIconUrl, bankCardNumber, code;
    Ref<AccountModel> accountModel;

    std::string cityRegion;  // "province id_city id"
    std::string orderId;     // the SMS verification's id
    Json resultDic = Json::object();
    Json additonDic = Json::object();
    Ref<CardInfo> card;
    Ref<BankNoticePopView> phonePopView, bindingPopView;
    Ref<ResendCountdown> countdown;

    Ref<UITextField> nameField, idField, cityField, phoneField, codeField;
    Ref<UIButton> cityBtn, codeBtn, bindBtn, phoneBtn;

    // The shown id number: a passport keeps its first and last character, an id card its first
    // and last four; too short a number shows whole.
    static std::string maskedIdNumber(const std::string& number, bool passport);
    // The card number in groups of four digits.
    static std::string groupedNumber(const std::string& number);
    bool hasPhoneBox() const { return type == 0 || (type == 1 && !isPasstPord); }

    void viewDidLoad() override;
    void cityAction();
    void phoneNoticeAction();
    void codeAction();
    void bindAction();
    void callAction();
    void endEditingAction();
    // Scrolls "绑定" above the keyboard when the keyboard covers it.
    void keepBindInSight();
    void fieldChanged(const Ref<UITextField>& field);

    void selectedCityName(const Ref<ProvinceModel>& province, long index) override;
    void sureButtonAction(const Ref<BankNoticePopView>& popView) override;
    bool textFieldShouldBeginEditing(const Ref<UITextField>& field) override;
    void textFieldDidBeginEditing(const Ref<UITextField>& field) override;
    bool textField_shouldChangeCharactersInRange_replacementString(const Ref<UITextField>& field, NSRange range,
                                                                   const std::string& string) override;
    bool textFieldShouldReturn(const Ref<UITextField>& field) override;

private:
    void showNotice(const std::string& text);
    std::optional<std::string> focusRefusal(const Ref<UITextField>& field) const;
    std::string ownerName() const;
    std::string ownerId() const;
    Ref<UITextField> boxField(const Ref<UIView>& box, CGFloat y, const std::string& title, const std::string& placeholder,
                              CGFloat right);
    bool lineBreak_ = false;  // the latest edit was a typed line break
};
