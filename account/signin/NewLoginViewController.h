#pragma once
// The modal sign-in page: a phone number with a password (auth/login) or with a code sent by
// SMS or read out by a voice call (auth/loginBySMS, or auth/signupStudent for a number without
// an account), links to registration, password reset and the calling-code list, the image
// captcha when the server asks for one, and the social sign-in row. Every sign-in ends in
// controlDataAndLoginIM: store, IM, announce, then the login-activity page or dismissal.

#include <optional>
#include <string>
#include <vector>

#include "account/codes/CaptchaStep.h"
#include "account/signup/CountryMobileViewController.h"
#include "account/signin/LoginInputView.h"
#include "platform/foundation/coding/Json.h"
#include "platform/sdk/alertview/CustomAlertView.h"
#include "ui/base/screens/BaseViewController.h"

class HUDView;

inline constexpr const char* kRegisterPhoneumberKey = "RegisterPhoneumber";

class NewLoginViewController : public BaseViewController,
                               public LoginInputViewDelegate,
                               public CountryMobileViewControllerDelegate {
public:
    ~NewLoginViewController() override;

    // --- set by the presenter
    int loginType = 0;  // 0 password, 1 code, others: no mode set-up

    // --- page state
    std::string loginTypeStr = "password";
    std::string countryValue;
    std::optional<std::string> index;
    bool isRegister = false;
    bool isGotoRegidter = false;
    Json registerInfo;
    Ref<LoginInputView> inputView;
    Ref<UIButton> accountLoginBtn, messageCodeBtn, voiceCodeBtn, forgetBtn;
    // The captcha alert, its view, the captcha text and the kind of the last code request
    // (1 voice call, 2 SMS).
    Ref<CaptchaStep> captcha;
    Ref<CustomAlertView> voiceAlert;  // the voice-call confirmation while shown
    bool isInstalledWX = false, isInstalledQQ = false;
    Ref<UIView> thirdLoginView;
    // Social sign-in state: the SDK credential's fields (WeChat's union id only for WeChat).
    std::string uid, token, expired, unionid;

    // --- life cycle
    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;
    void setUpView() override;
    void backAction(const Ref<NSObject>& sender) override;

    // --- actions
    void turnRegister(const Ref<NSObject>& sender);
    void onForgetCodeAction(const Ref<UIButton>& sender);
    void switchLoginAccountAction(const Ref<UIButton>& sender);
    void switchTheLoginMessageCodeAction(const Ref<UIButton>& sender);
    void callNumber();
    void requestServerGetMessageCode(long kind);
    void requestImageCode(bool show);
    void onLogin();

    // The completion every sign-in of this page ends in.
    void controlDataAndLoginIM(const Json& result);

    // --- input view
    void resetCodeBtnWithView_type(const Ref<LoginInputView>& view, unsigned long type) override;
    void pushToCountryPhoneWithView(const Ref<LoginInputView>& view) override;
    void controlVideoButtonIsEnable(bool enable) override;
    void LoginButtonAction(const Ref<LoginInputView>& view) override;
    void agreeTheInfoWithButton(const Ref<UIButton>&) override {}

    // --- country list
    void changeTheCountryNumberLabel(const std::vector<std::string>& pick) override;

    // --- social sign-in
    void thirdLogin();  // builds the row
    void sinaLogin(const Ref<UIButton>& sender);
    void wechatLogin(const Ref<UIButton>& sender);
    void tencentLogin(const Ref<UIButton>& sender);
    void reloadStateWithType_andSnsType(long platform, const std::string& snsType);

private:
    void setInitLoginView();
    // Title, code field and input-view layout of the code mode.
    void enterCodeMode();
    void setHistoryAccoutInfo();
    void setRegisterAccountInfo();
    // Phone, calling-code label, row and value of a remembered or handed-over account.
    void fillAccount(const Json& record);
    void loginWithPassword();
    void loginWithCode();
    void LoginWithCodeWhenNOReg();
    void authorize(long platform, const std::string& snsType, const char* event);
    void captchaCancelled();
    void endAllEditing();
    void dismissLoginStack(bool runDismissBlock);
    std::string phoneValue();
    Ref<UIButton> linkButton(const std::string& title, CGRect frame, bool leftAligned);
};
