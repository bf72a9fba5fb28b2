#pragma once
// What the registration and phone-binding pages share: the title, the phone-and-code input
// view, the voice-code link under it, the calling code picked in the country list (by its
// notification) and the plain-form captcha step.

#include <functional>
#include <optional>
#include <string>

#include "account/codes/CaptchaStep.h"
#include "account/signin/LoginInputView.h"
#include "ui/base/screens/BaseViewController.h"

struct NSNotification;

class AccountPhonePage : public BaseViewController, public LoginInputViewDelegate {
public:
    // What either page shows when the code could not be asked for.
    static constexpr const char* kCodeFailure = "获取验证码失败，请稍候重试";

    ~AccountPhonePage() override;

    Ref<LoginInputView> inputView;
    Ref<UIButton> voiceCodeBtn;
    std::string countryValue;
    std::optional<std::string> index;
    Ref<CaptchaStep> captcha;         // voice: 0 SMS, 1 voice call
    Ref<CustomAlertView> shownAlert;  // the page's own alert while shown

    void viewWillAppear(bool animated) override;
    void requestImageCode(bool show) { captcha->requestImageCode(show); }
    void changeTheCountryNumberLabel(const NSNotification& note);
    virtual void callNumber() = 0;

    void pushToCountryPhoneWithView(const Ref<LoginInputView>& view) override;
    void controlVideoButtonIsEnable(bool enable) override { voiceCodeBtn->setEnabled(enable); }

protected:
    // Builds the form: the input view of `type` (`height` high) at y 74, the voice link, the
    // captcha step whose "确定" runs `resend` with the kind, the country observation.
    void buildPhoneForm(const std::string& title, unsigned long type, CGFloat height, std::function<void(long)> resend);
    void endAllEditing();
    std::string phoneValue() { return countryValue + inputView->accountTxt->text(); }
};
