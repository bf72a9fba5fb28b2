#pragma once
// "绑定银行卡": the number of the new withdrawal card, typed and shown in groups of four digits
// (at most 20 digits), "下一步" from the eighth digit on; the card form follows.

#include <string>

#include "platform/uikit/editing/UITextField.h"
#include "ui/base/screens/BaseViewController.h"
#include "wallet/AccountModel.h"
#include "wallet/bank/BankNoticePopView.h"

class BindingBankCardViewController : public BaseViewController, public UITextFieldDelegate {
public:
    static constexpr unsigned long kMostDigits = 20;
    static constexpr unsigned long kFewestDigits = 8;

    long type = 0;  // 1: the student is verified and the name row shows
    std::string bankName, bankIconUrl, code;
    bool isPayFast = false;
    std::string studentName, certificateNumber;
    bool isPasstPord = false;
    bool isPassVerify = false;
    Ref<AccountModel> accountModel;

    Ref<UITextField> bankCardField;
    Ref<UIButton> nextBtn;
    Ref<UILabel> nameTitleLabel, nameLabel;
    Ref<UIButton> doubtBtn;
    Ref<BankNoticePopView> popView;
    // The field's text and selection just before the latest edit.
    std::string bankCardText;
    NSRange bankCardSelection{0, 0};

    // A changed text with its cursor (UTF-16 offsets) made digits only and grouped in fours;
    // `refused` when it holds more than the most digits.
    struct Grouped {
        std::string text;
        unsigned long cursor = 0;
        unsigned long digits = 0;
        bool refused = false;
    };
    static Grouped groupedCardNumber(const std::string& text, unsigned long cursor);

    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;
    void numberChanged();
    void nextAction();
    void doubtAction();

    bool textField_shouldChangeCharactersInRange_replacementString(const Ref<UITextField>& field, NSRange range,
                                                                   const std::string& string) override;
    bool textFieldShouldReturn(const Ref<UITextField>& field) override;

private:
    bool focused_ = false;
};
