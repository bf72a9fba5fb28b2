#pragma once
// The new quick-pay card's form: the chosen bank and the number over the holder's rows (a credit
// card also its expiry and check code), the bank's SMS code to the typed phone, and
// "同意开通并支付", which hands the entries to the screen that pays.

#include <array>
#include <string>

#include "platform/foundation/coding/Json.h"
#include "platform/foundation/NSNotificationCenter.h"
#include "platform/uikit/controls/UIButton.h"
#include "platform/uikit/images/UIImageView.h"
#include "platform/uikit/text/UILabel.h"
#include "platform/uikit/scrolling/UIScrollView.h"
#include "platform/uikit/editing/UITextField.h"
#include "wallet/bank/bankCardInfoModel.h"

class BankNoticePopView;
class HUDView;
class ResendCountdown;

class firstQuickPayDelegate {
public:
    virtual ~firstQuickPayDelegate() = default;
    virtual void firstQuickPay(const Json& form) = 0;
};

class AddBankCardDetailView : public UIScrollView, public UITextFieldDelegate {
public:
    using UIScrollView::UIScrollView;
    ~AddBankCardDetailView() override;

    std::string operationType;
    std::string cardNum;
    Ref<bankCardInfoModel> data;  // the bank
    Json pData = Json::object();  // the order
    std::string type;             // "D" or "C"
    Json thirdType;               // the last verify reply's result
    Weak<::firstQuickPayDelegate> firstQuickPayDelegate;
    Ref<ResendCountdown> timer;
    Ref<BankNoticePopView> notice;
    Ref<HUDView> hud;

    Ref<UIView> mainView, cardDetailView, editBgView;
    Ref<UIImageView> bankImgView;
    Ref<UILabel> bankNameLabel, bankNumLabel, tishiLabel;
    Ref<UIView> youView, kaYanView, nameView, shenFenView, mobileView, yanZhengView;
    Ref<UITextField> youXiaoTextField, kaYanZhengTextField, nameTextField, shenfenTextField, mobileTextField, yanZhengTextField;
    Ref<UIButton> getYanZhenBtn, agreeBtn;

    bool isRecharge() const { return operationType == "addBalance"; }
    bool isDebit() const { return type == "D"; }

    // Builds the form from what it was given (the owner sets the fields first).
    void setUpForm();
    // MMYY as "YY-MM"; shorter gives "".
    static std::string expiryText(const std::string& typed);
    // A space after every whole group of four digits.
    static std::string groupedNumber(const std::string& number);
    // The entries by the keys the paying screen reads.
    Json formDictionary() const;

    void getCodeAction();
    void agreeAction();
    void endEditingAction();
    void fieldChanged(const Ref<UITextField>& field);
    void keyboardWillShow(const NSNotification& notification);
    void keyboardWillHide(const NSNotification& notification);

    void layoutSubviews() override;
    bool textField_shouldChangeCharactersInRange_replacementString(const Ref<UITextField>& field, NSRange range,
                                                                   const std::string& string) override;
    bool textFieldShouldReturn(const Ref<UITextField>& field) override;

private:
    Ref<UIView> row(const std::string& title, CGFloat labelWidth, long tag, const std::string& placeholder,
                    UIKeyboardType keyboard, UIReturnKeyType returnKey, Ref<UITextField>& field, CGFloat fieldInset = 0);
    std::array<Ref<UITextField>, 6> chain() const;
    void updateAgree();
};
