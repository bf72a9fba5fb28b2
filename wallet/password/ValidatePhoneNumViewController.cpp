/*
 * Proves that the user holds the bound mobile by an SMS code, then opens the screen that sets the
 * pay password. viewDidLoad builds the form; getCodeAction orders the SMS and starts the countdown
 * once the server agrees, and validateAction sends the typed code. An accepted code is handed to
 * the pushed screen, whose outcome goes to parentVC or comes back here, depending on type. The
 * opener must set mobileNum before the view loads, because the label takes its text there once.
 */
#include "wallet/password/ValidatePhoneNumViewController.h"

#include "account/codes/ResendCountdown.h"
#include "network/api/APIClient+Account.h"
#include "platform/uikit/text/TextUTF16.h"
#include "platform/uikit/controllers/UINavigationController.h"
#include "ui/base/hud/HUDView.h"
#include "wallet/common/WalletForm.h"

using namespace WalletForm;

ValidatePhoneNumViewController::~ValidatePhoneNumViewController() {
    if (countdown) countdown->stop();
}

void ValidatePhoneNumViewController::viewDidLoad() {
    BaseViewController::viewDidLoad();
    auto me = self<ValidatePhoneNumViewController>();
    setTitle("验证手机号");
    setEnableBackButton(true);
    view()->setBackgroundColor(hex(0xF8F8F9));
    const CGFloat w = view()->bounds().size.width;
    tipLabel = label({10, 64, w - 20, 34}, "为了您的资金安全，需要先验证手机号", 13, 0x333333);
    view()->addSubview(tipLabel);
    phoneLabel = label({10, 98, w - 20, 14}, "已绑定手机号:" + mobileNum, 13, 0x333333);
    view()->addSubview(phoneLabel);
    const CGFloat rowTop = CGRectGetMaxY(phoneLabel->frame()) + 10;
    auto box = whiteBox({10, rowTop, w - 20 - 100 - 10, 44});
    codeField = marginField({0, 0, box->frame().size.width, 44}, "请输入验证码");
    codeField->keyboardType = UIKeyboardTypeNumberPad;
    codeField->delegate = std::static_pointer_cast<UITextFieldDelegate>(me);
    codeField->accessibilityIdentifier = "wallet.validate.code";
    codeField->addTarget(me, &ValidatePhoneNumViewController::codeChanged, UIControlEventEditingChanged);
    box->addSubview(codeField);
    view()->addSubview(box);
    codeBtn = codeButton({w - 10 - 100, rowTop, 100, 44});
    codeBtn->addTarget(me, &ValidatePhoneNumViewController::getCodeAction, UIControlEventTouchUpInside);
    view()->addSubview(codeBtn);
    countdown = make<ResendCountdown>(codeBtn, "  %d秒后\n重新获取", "  %d秒后\n重新获取", "获取验证码");
    countdown->lastShown = 0;
    doneBtn = orangeButton("验证", {10, rowTop + 54, w - 20, 44});
    doneBtn->addTarget(me, &ValidatePhoneNumViewController::validateAction, UIControlEventTouchUpInside);
    view()->addSubview(doneBtn);
}

void ValidatePhoneNumViewController::codeChanged(const Ref<UITextField>&) {
    // Four characters are just the threshold for trying: "123" leaves the button disabled, "1234"
    // enables it, and the server decides whether the code is right.
    doneBtn->setEnabled(TextUTF16::length(codeField->text()) >= 4);
}

void ValidatePhoneNumViewController::getCodeAction() {
    view()->endEditing(true);
    // Disabled before the request goes out, so a second tap cannot order another SMS. A refusal
    // and a network error must both enable it again, or the user could not retry; on success the
    // countdown takes over.
    codeBtn->setEnabled(false);
    Weak<ValidatePhoneNumViewController> weak = weakSelf<ValidatePhoneNumViewController>();
    APIClient::networkGetResetPayPwdSMSCodeSuccess(
        [weak](const Ref<Response>& response, const Json&, const Ref<VXCNRequestParams>&) {
            auto me = weak.lock();
            if (!me) return;
            if (response->code == ResponseCodeSuccess) return me->countdown->start();
            me->codeBtn->setEnabled(true);
            HUDView::showMessage(response->message, me->view());
        },
        [weak](const Ref<NSError>&, const Ref<VXCNRequestParams>&) {
            if (auto me = weak.lock()) me->codeBtn->setEnabled(true);
        });
}

void ValidatePhoneNumViewController::validateAction() {
    view()->endEditing(true);
    hud = HUDView::showMessag("", view());
    Weak<ValidatePhoneNumViewController> weak = weakSelf<ValidatePhoneNumViewController>();
    // Copied before the request, so the next screen gets the very code the server accepted even if
    // the field changes meanwhile.
    const std::string typed = codeField->text();
    APIClient::networkValidateSMSCodeWithCode(
        typed,
        [weak, typed](const Ref<Response>& response, const Json&, const Ref<VXCNRequestParams>&) {
            auto me = weak.lock();
            if (!me) return;
            if (response->code != ResponseCodeSuccess) return me->hud->showError(response->message);
            me->hud->hide(true);
            auto next = make<SetPasswordViewController>();
            next->action = 0;
            next->mobileNum = me->mobileNum;
            next->code = typed;
            // The delegate is held weakly. If parentVC is gone or does not implement the delegate
            // interface, the cast gives null and nobody hears the outcome.
            if (me->type == 2) next->delegate = std::static_pointer_cast<SetPasswordViewControllerDelegate>(me);
            else next->delegate = std::dynamic_pointer_cast<SetPasswordViewControllerDelegate>(me->parentVC.lock());
            if (auto nav = me->navigationController()) nav->pushViewController(next, true);
        },
        [weak](const Ref<NSError>&, const Ref<VXCNRequestParams>&) {
            if (auto me = weak.lock()) me->hud->hide(true);
        });
}

// A forgotten password was set anew: back to the password screen that offered the reset.
void ValidatePhoneNumViewController::setPasswordSuccessWithAction(int32_t, const Ref<SetPasswordViewController>& vc) {
    auto nav = vc ? vc->navigationController() : nullptr;
    if (!nav) return;
    const auto& stack = nav->viewControllers();
    // Starts at 1 because a target below is needed. With the stack [home, password, this, set],
    // this is found at 2 and the pop goes to index 1, removing both upper screens at once.
    for (size_t i = 1; i < stack.size(); ++i)
        if (stack[i].get() == this) return (void)nav->popToViewController(stack[i - 1], true);
}
