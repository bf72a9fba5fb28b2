#pragma once
// The older registration page, pushed from the sign-in page with its dismiss closure: step 1
// takes the number and the terms and asks for an SMS code; step 2 takes the code and a chosen
// password and signs up, closing the sign-in stack. A number that has an account goes back to
// the sign-in page filled in ("RegisterPhoneumber").

#include <optional>
#include <string>

#include "account/codes/CaptchaStep.h"
#include "account/codes/ResendCountdown.h"
#include "platform/uikit/controls/UIButton.h"
#include "platform/uikit/text/UILabel.h"
#include "ui/base/screens/ScrollableBaseViewController.h"

struct NSNotification;

class RegisterViewController : public ScrollableBaseViewController {
public:
    ~RegisterViewController() override;

    Ref<UIScrollView> pagedView;
    Ref<UIButton> countryPhoneBtn;
    Ref<UILabel> countryPhoneLabel;
    std::string countryValue;
    std::optional<std::string> index;
    Ref<UITextField> phoneField, codeField, pwdTextField;
    Ref<UIButton> checkBtn, sumitBtn, resetCodeBtn, doneBtn, phoneCodeBtn, secureBtn;
    Ref<ResendCountdown> countdown;
    Ref<CaptchaStep> captcha;  // voice: 0 SMS, 1 voice call
    Ref<CustomAlertView> shownAlert;

    void viewDidLoad() override;
    void viewDidAppear(bool animated) override;
    void backAction(const Ref<NSObject>& sender) override;

    bool onStepTwo() const { return pagedView->contentOffset().x > 300; }
    void sumitBtnPressed();
    void resetCodeBtnPressed();
    void doneBtnPressed();
    void callNumber();
    void checkBtnPressed();
    void isSecureTextEntry();
    void textFieldDidChange(const Ref<UITextField>& field);
    void changeTheCountryNumberLabel(const NSNotification& note);

private:
    enum Request { StepOne, Resend, VoiceCall };
    void sendCode(Request request);
    void showHadRedistedView();
    void endAllEditing();
    void pushToCountryPhoneVC();
    void termBtnPressed();
    std::string phoneValue() { return countryValue + phoneField->text(); }
};
