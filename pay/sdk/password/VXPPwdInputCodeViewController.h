#pragma once
// The second step of setting the pay password: six digits typed twice; the same twice goes to the
// finish closure, a mismatch says so; either way the page starts over.

#include <functional>
#include <optional>
#include <string>

#include "pay/sdk/password/VXPPayPswInputView.h"
#include "pay/sdk/screens/VXPBaseViewController.h"
#include "platform/uikit/text/UILabel.h"

class VXPPwdInputCodeViewController : public VXPBaseViewController {
public:
    using FinishCallback = std::function<void(const Ref<VXPPwdInputCodeViewController>& page, const std::string& password)>;
    VXPPwdInputCodeViewController() = default;
    // initWithfinishCallback:
    explicit VXPPwdInputCodeViewController(FinishCallback callback) : finishCallback(std::move(callback)) {}

    FinishCallback finishCallback;
    std::optional<std::string> firstInputCode;
    Ref<UILabel> tipLabel();
    // The six-box entry (inputView in the design; renamed: a responder's inputView is the keyboard's).
    Ref<VXPPayPswInputView> passwordInputView();

    void viewDidLoad() override;
    void viewDidAppear(bool animated) override;
    void resetInput();
    void inputFinished(const std::string& code);

private:
    Ref<UILabel> tipLabel_;
    Ref<VXPPayPswInputView> passwordInputView_;
};
