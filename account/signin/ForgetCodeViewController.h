#pragma once
// Password reset ("找回密码"), pushed from the sign-in page: step 1 the number and a code of
// type "forget_password", step 2 the code and the new password (user/setPasswordByMobile);
// success goes back to the sign-in page.

#include <optional>
#include <string>

#include "account/codes/CaptchaStep.h"
#include "account/codes/ResendCountdown.h"
#include "platform/uikit/text/UILabel.h"
#include "ui/base/screens/ScrollableBaseViewController.h"

struct NSNotification;

class ForgetCodeViewController : public ScrollableBaseViewController {
public:
    ~ForgetCodeViewController() override;

    std::string countryValue;
    std::optional<std::string> index;
    Ref<UIScrollView> pagedView;
    Ref<UIButton> countryPhoneBtn;
    Ref<UILabel> countryPhoneLabel;
    Ref<UITextField> phoneField, codeField, pwdTextField;
    Ref<UIButton> sumitBtn, resetCodeBtn, doneBtn, phoneCodeBtn;
    Ref<ResendCountdown> countdown;
    Ref<CaptchaStep> captcha;  // voice: 0 SMS, 1 voice call
    Ref<CustomAlertView> voiceAlert;

    void viewDidLoad() override;
    void backAction(const Ref<NSObject>& sender) override;
    bool onStepTwo() const { return pagedView->contentOffset().x > 300; }

    void sumitBtnPressed();
    void resetCodeBtnPressed();
    void callNumber();
    void getCodeByPhoneCall();
    void doneBtnPressed();
    void textFieldDidChange(const Ref<UITextField>& field);
    void changeTheCountryNumberLabel(const NSNotification& note);

private:
    enum Request { First, Resend, VoiceCall };
    void sendCode(Request request);
    void pushToCountryPhoneVC();
    std::string phoneValue() { return countryValue + phoneField->text(); }
};
