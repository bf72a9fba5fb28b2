#pragma once
// The withdrawal ("提现") to the bound debit card: the amount is checked against the balance, the
// range of one withdrawal and the week's count the account carries, then the pay-password
// screen sends it. The amount travels as typed.

#include <string>

#include "ui/base/screens/ScrollableBaseViewController.h"
#include "wallet/AccountModel.h"
#include "wallet/password/SetPasswordViewController.h"

class EncashmentViewController : public ScrollableBaseViewController, public SetPasswordViewControllerDelegate {
public:
    static constexpr unsigned long kAmountCap = 11;

    Ref<CardInfo> card;
    Ref<AccountModel> account;

    Ref<UIButton> bankNameField;
    Ref<UILabel> bankNameLabel;
    Ref<UITextField> numberField;
    Ref<UIButton> nextBtn;
    Ref<UILabel> infoLabel;

    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;

    // The refusal of an amount, or nothing when it may be sent.
    std::optional<std::string> refusal(const std::string& amount) const;

    void cardAction();
    void nextAction();
    void amountChanged(const Ref<UITextField>& field);

    bool textField_shouldChangeCharactersInRange_replacementString(const Ref<UITextField>& field, NSRange range,
                                                                   const std::string& string) override;
    void textFieldDidBeginEditing(const Ref<UITextField>& field) override;
    void setPasswordSuccessWithAction(int32_t action, const Ref<SetPasswordViewController>& viewController) override;

private:
    Ref<SetPasswordViewController> passwordScreen();
};
