#pragma once
// The pay-password entry shown inside a pay alert: six dots that report the password at the
// sixth digit, and "忘记密码?", which closes the alerts and opens the set-password page.

#include <functional>
#include <string>

#include "pay/sdk/password/VXPPasswordView.h"
#include "pay/sdk/screens/VXPBaseViewController.h"
#include "platform/uikit/controls/UIButton.h"
#include "platform/uikit/controllers/UINavigationController.h"

class VXPPwdVerifyViewController : public VXPBaseViewController {
public:
    using Callback = std::function<void(const std::string& password, const Ref<VXPPwdVerifyViewController>& page)>;
    // initWithCallback:navi:
    VXPPwdVerifyViewController(Callback callback, const Ref<UINavigationController>& navi)
        : callback(std::move(callback)),
          navi(navi) {}

    Callback callback;
    void setCallback(Callback replacement) { callback = std::move(replacement); }
    Weak<UINavigationController> navi;
    Ref<VXPPasswordView> passwordView();
    Ref<UIButton> forgetPwdButton();

    // The height its contents need.
    CGFloat viewHeight();
    void viewDidLoad() override;
    void viewDidAppear(bool animated) override;
    void forgetPasswordAction();

private:
    Ref<VXPPasswordView> passwordView_;
    Ref<UIButton> forgetPwdButton_;
};
