#pragma once
// The phone check before a pay password is set: an SMS code to the bound mobile, checked by the
// server, then the set-pay-password screen. Type 1 hands the new password's report to the
// caller (`parentVC`); type 2 (a forgotten password) takes it itself and returns to the
// password screen below.

#include <string>

#include "ui/base/screens/BaseViewController.h"
#include "wallet/password/SetPasswordViewController.h"

class ValidatePhoneNumViewController : public BaseViewController,
                                       public UITextFieldDelegate,
                                       public SetPasswordViewControllerDelegate {
public:
    int64_t type = 1;
    std::string mobileNum;
    Weak<UIViewController> parentVC;

    Ref<UILabel> tipLabel;
    Ref<UILabel> phoneLabel;
    Ref<UITextField> codeField;
    Ref<UIButton> codeBtn;
    Ref<UIButton> doneBtn;
    Ref<ResendCountdown> countdown;
    Ref<HUDView> hud;

    ~ValidatePhoneNumViewController() override;
    void viewDidLoad() override;
    void codeChanged(const Ref<UITextField>& field);
    void getCodeAction();
    void validateAction();

    void setPasswordSuccessWithAction(int32_t action, const Ref<SetPasswordViewController>& viewController) override;
};
