#pragma once
// Ties a phone number to a social account that has no student yet (sns/login 4002): a code
// of type "bind" by SMS or voice call, then sns/binding for a number with an account or
// sns/signup for a new one, and the shared sign-in completion.

#include <optional>
#include <string>

#include "account/CaptchaStep.h"
#include "account/LoginInputView.h"
#include "platform/foundation/Json.h"
#include "ui/base/BaseViewController.h"

struct NSNotification;

class NewInputPhoneNumberViewController : public BaseViewController, public LoginInputViewDelegate {
public:
    ~NewInputPhoneNumberViewController() override;

    // --- set by the opener
    std::string uid, token, expired, snsType, unionid;
    // {uid, token, expired, snsType, unionid} as the sign-in page hands them over.
    void setCredential(const Json& info);

    long type = 2;  // 1: the number has an account (sns/binding), 2: it has none (sns/signup)
    std::string countryValue;
    std::optional<std::string> index;
    Ref<LoginInputView> inputView;
    Ref<UIButton> voiceCodeBtn;
    Ref<CaptchaStep> captcha;  // voice: 0 SMS, 1 voice call
    Ref<ContentAlertView> shownAlert;

    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;
    void backAction(const Ref<NSObject>& sender) override;

    void sumitBtnPressed();
    void callNumber();
    void getCodeByPhoneCall();
    void doneBtnPressed();
    void regsteredBinding();
    void noRegesterBinding();
    void requestImageCode(bool show) { captcha->requestImageCode(show); }
    void changeTheCountryNumberLabel(const NSNotification& note);

    void resetCodeBtnWithView_type(const Ref<LoginInputView>&, unsigned long) override { sumitBtnPressed(); }
    void pushToCountryPhoneWithView(const Ref<LoginInputView>& view) override;
    void controlVideoButtonIsEnable(bool enable) override { voiceCodeBtn->setEnabled(enable); }
    void LoginButtonAction(const Ref<LoginInputView>&) override;

private:
    void sendCode(long kind);
    void showBoundElsewhere(bool fromBinding);
    // Both paths compare the user and clear on a change before storing the new login.
    void finish(const Json& result);
    void endAllEditing();
    std::string phoneValue() { return countryValue + inputView->accountTxt->text(); }
    // The typed code as the integer the server takes (leading zeros go).
    Json verifyCode();
};
