#pragma once
// Ties a phone number to a social account that has no student yet (sns/login 4002): a code
// of type "bind" by SMS or voice call, then sns/binding for a number with an account or
// sns/signup for a new one, and the shared sign-in completion.

#include <optional>
#include <string>

#include "account/codes/AccountPhonePage.h"
#include "platform/foundation/coding/Json.h"

class NewInputPhoneNumberViewController : public AccountPhonePage {
public:
    // --- set by the opener
    std::string uid, token, expired, snsType, unionid;
    // {uid, token, expired, snsType, unionid} as the sign-in page hands them over.
    void setCredential(const Json& info);

    long type = 2;  // 1: the number has an account (sns/binding), 2: it has none (sns/signup)

    void viewDidLoad() override;
    void backAction(const Ref<NSObject>& sender) override;

    void sumitBtnPressed();
    void callNumber() override;
    void getCodeByPhoneCall();
    void doneBtnPressed();
    void regsteredBinding();
    void noRegesterBinding();

    void resetCodeBtnWithView_type(const Ref<LoginInputView>&, unsigned long) override { sumitBtnPressed(); }
    void LoginButtonAction(const Ref<LoginInputView>&) override;

private:
    void sendCode(long kind);
    void showBoundElsewhere(bool fromBinding);
    // Both paths compare the user and clear on a change before storing the new login.
    void finish(const Json& result);
    // The typed code as the integer the server takes (leading zeros go).
    Json verifyCode();
};
