#pragma once
// The registration page (its own presented stack): a phone number and a code sent by SMS or
// voice call; the server makes the password. A sign-up logs the new account in and hands
// over to the invite-code page; a number already registered may sign in directly.

#include <optional>
#include <string>

#include "account/codes/AccountPhonePage.h"
#include "platform/foundation/coding/Json.h"

class NewRegisterViewController : public AccountPhonePage {
public:
    void viewDidLoad() override;
    void viewWillDisappear(bool animated) override;
    void backAction(const Ref<NSObject>& sender) override;

    void resetCodeBtnPressed();
    void callNumber() override;
    void getCodeByPhoneCall();
    void doneBtnPressed();

    void resetCodeBtnWithView_type(const Ref<LoginInputView>&, unsigned long) override { resetCodeBtnPressed(); }
    void LoginButtonAction(const Ref<LoginInputView>&) override;
    void agreeTheInfoWithButton(const Ref<UIButton>& button) override;

private:
    void sendCode(long kind);
    void LoginIM(const Json& result);
    void toLogin(const Json& result);
};
