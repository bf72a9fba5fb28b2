#pragma once
// The registration page (its own presented stack): a phone number and a code sent by SMS or
// voice call; the server makes the password. A sign-up logs the new account in and hands
// over to the invite-code page; a number already registered may sign in directly.

#include <optional>
#include <string>

#include "account/CaptchaStep.h"
#include "account/LoginInputView.h"
#include "platform/foundation/Json.h"
#include "ui/base/BaseViewController.h"

struct NSNotification;

class NewRegisterViewController : public BaseViewController, public LoginInputViewDelegate {
public:
    ~NewRegisterViewController() override;

    Ref<LoginInputView> inputView;
    Ref<UIButton> voiceCodeBtn;
    std::string countryValue;
    std::optional<std::string> index;
    Ref<CaptchaStep> captcha;  // voice: 0 SMS, 1 voice call
    Ref<ContentAlertView> shownAlert;  // the voice, 1006 or back alert while shown

    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;
    void viewWillDisappear(bool animated) override;
    void backAction(const Ref<NSObject>& sender) override;

    void resetCodeBtnPressed();
    void callNumber();
    void getCodeByPhoneCall();
    void doneBtnPressed();
    void requestImageCode(bool show) { captcha->requestImageCode(show); }
    void changeTheCountryNumberLabel(const NSNotification& note);

    void resetCodeBtnWithView_type(const Ref<LoginInputView>&, unsigned long) override { resetCodeBtnPressed(); }
    void pushToCountryPhoneWithView(const Ref<LoginInputView>& view) override;
    void controlVideoButtonIsEnable(bool enable) override { voiceCodeBtn->setEnabled(enable); }
    void LoginButtonAction(const Ref<LoginInputView>&) override;
    void agreeTheInfoWithButton(const Ref<UIButton>& button) override;

private:
    void sendCode(long kind);
    void LoginIM(const Json& result);
    void toLogin(const Json& result);
    void endAllEditing();
    std::string phoneValue() { return countryValue + inputView->accountTxt->text(); }
};
