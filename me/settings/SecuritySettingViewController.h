#pragma once
// The security settings page ("安全设置"): one card of two rows, changing the login password by
// SMS code and setting (or changing) the pay password through the pay library. Both titles are
// fixed when the page loads.

#include <string>

#include "platform/uikit/controls/UIButton.h"
#include "ui/base/screens/BaseViewController.h"
#include "wallet/password/SetPasswordViewControllerDelegate.h"

class SecuritySettingViewController : public BaseViewController, public SetPasswordViewControllerDelegate {
public:
    std::string mobileNum;      // handed to the login-password page
    bool isHavePayPwd = false;  // the account's "has_password"

    Ref<UIView> cardView;
    Ref<UIButton> loginButton, payButton;

    void viewDidLoad() override;
    void fixLoginbtnAction();
    void fixpayCodebtnAction();

    // The login-password page reports: back to this page.
    void setPasswordSuccessWithAction(int32_t action, const Ref<SetPasswordViewController>& viewController) override;
};
