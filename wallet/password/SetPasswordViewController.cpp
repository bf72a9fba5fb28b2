/*
 * Runs one password screen in three modes chosen by `action`: 0 sets a payment password, 2 changes
 * the login password with an SMS code, and 1 asks for the payment password to unbind a card or
 * withdraw. The mode, its flags and the phone number must be set before the view loads, because
 * layout and texts are built from them once. Typing passes through textChanged, which alone
 * enables the confirm button. doneAction then picks the request, handleReply shows the outcome,
 * and report passes it to the weakly held delegate on the main queue.
 */
#include "wallet/password/SetPasswordViewController.h"

#include "account/codes/ResendCountdown.h"
#include "app/Base/UserDefaultTool.h"
#include "network/api/APIClient+Account.h"
#include "network/api/APIClient+Pay.h"
#include "platform/foundation/threads/Dispatch.h"
#include "platform/foundation/text/NSString.h"
#include "platform/uikit/text/TextUTF16.h"
#include "platform/uikit/images/UIImage.h"
#include "platform/uikit/controllers/UINavigationController.h"
#include "platform/uikit/events/UITapGestureRecognizer.h"
#include "ui/base/hud/HUDView.h"
#include "wallet/common/WalletForm.h"
#include "wallet/password/ValidatePhoneNumViewController.h"

using namespace WalletForm;

namespace {
// The SMS part's rows add up to this: 44 for the phone line, 44 for the code row and 42 for the
// hint.
constexpr CGFloat kSmsPartHeight = 130;
constexpr CGFloat kPanelInset = 7;
constexpr CGFloat kPanelHeight = 50;
constexpr unsigned long kCodeCap = 11, kLoginPasswordCap = 21;
}  // namespace

// Only action 2 creates a countdown, hence the check; stopping it here ends it together with the
// screen.
SetPasswordViewController::~SetPasswordViewController() {
    if (countdown) countdown->stop();
}

// The order decides: unbinding wins over withdrawal when both flags are set, and doneAction tests
// in the same order. Action 2 has an empty prompt because its layout has no prompt label.
SetPasswordViewController::Texts SetPasswordViewController::texts() const {
    if (action == 0) return {"设置支付密码", "请设置新支付密码", "确认"};
    if (action == 2) return {"修改登录密码", "", "完成修改"};
    if (isUnBindCard) return {"解除绑定", "请输入支付密码以解除绑定", "解除绑定"};
    if (isEncash) return {"提现", "请输入支付密码以提现", "提现"};
    return {"支付", "请输入支付密码以支付", "支付"};
}

void SetPasswordViewController::viewDidLoad() {
    ScrollableBaseViewController::viewDidLoad();
    const Texts t = texts();
    setTitle(t.title);
    setEnableBackButton(true);
    view()->setBackgroundColor(hex(0xF8F8F9));
    const CGSize size = view()->bounds().size;
    scrollView = make<UIScrollView>(CGRectMake(0, kNavBarHeight, size.width, size.height - kNavBarHeight));
    // Tall enough for action 2, where the SMS part's 130 and the password part's 98 make 228.
    scrollView->setContentSize({size.width, 250});
    scrollView->accessibilityIdentifier = "wallet.password.scroll";
    view()->addSubview(scrollView);
    buildSmsPart(size.width);
    buildPasswordPart(size.width, action == 2 ? kSmsPartHeight : 0);

    // Only a user who is asked for an existing payment password can have forgotten it, so the
    // other modes get no such button.
    if (action == 1) {
        auto forget = UIButton::buttonWithType(UIButtonTypeCustom);
        forget->setFrame({0, 0, 100, 35});
        forget->setTitle("忘记支付密码", UIControlStateNormal);
        forget->titleLabel()->setFont(UIFont::systemFontOfSize(14));
        forget->setTitleColor(hex(0x437CBE), UIControlStateNormal);
        forget->setTitleColor(hex(0x9C9C9C), UIControlStateHighlighted);
        forget->addTarget(self<SetPasswordViewController>(), &SetPasswordViewController::forgetPasswordAction,
                          UIControlEventTouchUpInside);
        setRightBtn(forget);
    }
}

void SetPasswordViewController::buildSmsPart(CGFloat w) {
    auto me = self<SetPasswordViewController>();
    // The container exists in every mode, but outside action 2 it is hidden with no height. The
    // return below then leaves phoneLabel, codeField, codeBtn and countdown unset, so code that
    // uses them must run in action 2 only.
    headView = make<UIView>(CGRectMake(0, 0, w, action == 2 ? kSmsPartHeight : 0));
    headView->setHidden(action != 2);
    scrollView->addSubview(headView);
    if (action != 2) return;
    phoneLabel = label({10, 0, w - 20, 44}, "已绑定手机号:" + mobileNum, 13, 0x333333);
    headView->addSubview(phoneLabel);
    // At a width of 320 the box is 205 wide and ends at 210; the code button runs from 215 to 315,
    // leaving 5 points between them and at the edge.
    auto box = whiteBox({5, 44, w - 10 - 100 - 5, 44});
    codeField = marginField({0, 0, box->frame().size.width, 44}, "请输入验证码");
    codeField->keyboardType = UIKeyboardTypeNumberPad;
    codeField->delegate = std::static_pointer_cast<UITextFieldDelegate>(me);
    codeField->accessibilityIdentifier = "wallet.password.code";
    codeField->addTarget(me, &SetPasswordViewController::textChanged, UIControlEventEditingChanged);
    box->addSubview(codeField);
    headView->addSubview(box);
    codeBtn = codeButton({w - 5 - 100, 44, 100, 44});
    codeBtn->addTarget(me, &SetPasswordViewController::getCodeAction, UIControlEventTouchUpInside);
    headView->addSubview(codeBtn);
    countdown = make<ResendCountdown>(codeBtn, "  %d秒后\n重新获取", "  %d秒后\n重新获取", "获取验证码");
    countdown->lastShown = 0;
    headView->addSubview(label({10, 88, w - 20, 42}, "密码由6-20位英文字母、数字或者符号组成", 13, 0x333333));
}

// Both layouts type into the same pwdField, so doneAction reads the password from one place. `top`
// is where the SMS part ends.
void SetPasswordViewController::buildPasswordPart(CGFloat w, CGFloat top) {
    auto me = self<SetPasswordViewController>();
    const bool digits = action != 2;
    pwdView = make<UIView>(CGRectMake(0, top, w, digits ? 146 : 98));
    scrollView->addSubview(pwdView);
    auto box = whiteBox({5, 0, w - 10, 44});
    pwdField = marginField({0, 0, w - 10, 44}, "请输入新密码");
    pwdField->secureTextEntry = true;
    pwdField->delegate = std::static_pointer_cast<UITextFieldDelegate>(me);
    pwdField->accessibilityIdentifier = "wallet.password.field";
    pwdField->addTarget(me, &SetPasswordViewController::textChanged, UIControlEventEditingChanged);
    box->addSubview(pwdField);
    pwdView->addSubview(box);
    // For the login password: a box of 44 and a gap of 10. The button's own 44 brings the part to
    // its height of 98.
    CGFloat doneTop = 54;
    if (digits) {
        // The digits go into the hidden field; the panel only shows how many there are.
        box->setHidden(true);
        pwdField->secureTextEntry = false;
        pwdField->keyboardType = UIKeyboardTypeNumberPad;
        promptLabel = label({0, 0, w, 48}, texts().prompt, 14, 0x666666);
        promptLabel->textAlignment = NSTextAlignmentCenter;
        pwdView->addSubview(promptLabel);
        digitPanel = make<UIView>(CGRectMake(kPanelInset, 48, w - 2 * kPanelInset, kPanelHeight));
        digitPanel->accessibilityIdentifier = "wallet.password.digits";
        const CGFloat cell = digitPanel->frame().size.width / kDigits;
        for (long i = 0; i < kDigits; ++i) {
            auto image = i == 0             ? UIImage::imageNamed("papasscode_background_left")
                         : i == kDigits - 1 ? UIImage::imageNamed("papasscode_background_right")
                                            : UIImage::imageNamed("papasscode_background_midle");
            auto background = make<UIImageView>(image);
            background->setFrame({i * cell, 0, cell, kPanelHeight});
            digitPanel->addSubview(background);
            auto dot = make<UIImageView>(UIImage::imageNamed("papasscode_marker"));
            // Centres a 10-point dot in its cell: half of 10 is taken off the cell's middle, and
            // 20 is (50 - 10) / 2.
            dot->setFrame({i * cell + cell / 2 - 5, 20, 10, 10});
            dot->setHidden(true);
            digitPanel->addSubview(dot);
            // The index is the digit's position, which textChanged relies on. Only this branch
            // fills the slots, so loops that use them belong to the digit modes.
            digitImageViews[static_cast<size_t>(i)] = dot;
        }
        // The panel takes no text itself; a tap brings the keyboard back for the hidden field
        // after it was dismissed.
        auto tap = make<UITapGestureRecognizer>(me, &SetPasswordViewController::focusDigits);
        digitPanel->addGestureRecognizer(tap);
        pwdView->addSubview(digitPanel);
        doneTop = CGRectGetMaxY(digitPanel->frame()) + 10;
    }
    doneBtn = orangeButton(texts().done, {5, doneTop, w - 10, 44});
    doneBtn->accessibilityIdentifier = "wallet.password.done";
    doneBtn->addTarget(me, &SetPasswordViewController::doneAction, UIControlEventTouchUpInside);
    pwdView->addSubview(doneBtn);
}

void SetPasswordViewController::viewWillAppear(bool animated) {
    ScrollableBaseViewController::viewWillAppear(animated);
    // When the user came here from setting the password, the earlier password screens leave the
    // stack, so going back does not return to them. This runs at each appearance and does nothing
    // once they are gone.
    if (isEncashFromSetToEnter) removeFromStack(navigationController(), this, {"SetPasswordViewController"});
}

// The number pad comes up once the screen is in its window.
void SetPasswordViewController::viewDidAppear(bool animated) {
    ScrollableBaseViewController::viewDidAppear(animated);
    if (action != 2) focusDigits();
}

void SetPasswordViewController::focusDigits() { pwdField->becomeFirstResponder(); }

// --- entry

void SetPasswordViewController::textChanged(const Ref<UITextField>& field) {
    if (action == 2) {
        (void)field;
        // Both fields report here, and both are checked whichever one changed. Six password
        // characters with three code characters enable the button; five with three do not.
        doneBtn->setEnabled(TextUTF16::length(pwdField->text()) >= 6 && TextUTF16::length(codeField->text()) >= 3);
        return;
    }
    std::string text = pwdField->text();
    // A paste can bring more than kDigits characters, so the surplus is cut from the end. After
    // this the count cannot exceed kDigits, and the test below means exactly full.
    if (TextUTF16::length(text) > kDigits) {
        text = NSString_substringToIndex(text, kDigits);
        pwdField->setText(text);
    }
    const unsigned long count = TextUTF16::length(text);
    doneBtn->setEnabled(count >= kDigits);
    // With two digits typed, dots 0 and 1 show and the rest hide, so deleting a digit also takes
    // its dot away.
    for (size_t i = 0; i < digitImageViews.size(); ++i) digitImageViews[i]->setHidden(i >= count);
}

// Setting text from code sends no editing-changed event in UIKit, so the dots and the button are
// reset by hand here. Focus is taken again because doneAction ended editing before it sent the
// request.
void SetPasswordViewController::clearDigits() {
    pwdField->setText("");
    for (const auto& dot : digitImageViews) dot->setHidden(true);
    pwdField->becomeFirstResponder();
    doneBtn->setEnabled(false);
}

bool SetPasswordViewController::textField_shouldChangeCharactersInRange_replacementString(const Ref<UITextField>& field,
                                                                                          NSRange range, const std::string&) {
    // In the digit modes every edit passes, as textChanged trims the text afterwards.
    if (action != 2) return true;
    // A character typed at the end has the current length as its location: the 11th (location 10)
    // is accepted and the 12th (location 11) refused. Backspace in a full field starts at 10, so
    // it still works.
    if (field == codeField) return range.location < kCodeCap;
    if (field == pwdField) return range.location < kLoginPasswordCap;
    return true;
}

bool SetPasswordViewController::textFieldShouldReturn(const Ref<UITextField>& field) {
    field->resignFirstResponder();
    return true;
}

void SetPasswordViewController::textFieldDidBeginEditing(const Ref<UITextField>& field) {
    ScrollableBaseViewController::textFieldDidBeginEditing(field);
    if (field == pwdField && action == 2) {
        // Set after the base handler so that this choice stands last: the target is the confirm
        // button below the password box, not just the field being edited.
        firstResponse = doneBtn;
        viewMoveTo(doneBtn, true);
    }
}

// --- requests

void SetPasswordViewController::getCodeAction() {
    view()->endEditing(true);
    // Disabled before the request goes out, so a second tap cannot ask for another code. Success
    // leaves the button to the countdown; a refusal or a network error enables it again at once.
    codeBtn->setEnabled(false);
    // The reply may arrive after the user has left. The weak reference lets the screen go, and the
    // handlers then do nothing.
    Weak<SetPasswordViewController> weak = weakSelf<SetPasswordViewController>();
    APIClient::networkGetPasswordSMSCodeSuccess(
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

void SetPasswordViewController::doneAction() {
    view()->endEditing(true);
    // Kept in the member because both reply handlers have to hide it.
    hud = HUDView::showMessag("", view());
    Weak<SetPasswordViewController> weak = weakSelf<SetPasswordViewController>();
    NetToolSuccess replied = [weak](const Ref<Response>& response, const Json&, const Ref<VXCNRequestParams>&) {
        if (auto me = weak.lock()) me->handleReply(response->code, response->message);
    };
    VXCNFailureHandler failed = [weak](const Ref<NSError>&, const Ref<VXCNRequestParams>&) {
        auto me = weak.lock();
        if (!me) return;
        if (me->hud) me->hud->hide(true);
        // A network error shows no message here and reports failure without a delay. The typed
        // password stays in the field.
        me->report(false, 0);
    };
    const std::string typed = pwdField->text();
    // `code` is a member of this screen that must already hold its value, since action 0 has no
    // code field; action 2 reads the code typed here.
    if (action == 0) return APIClient::networkSetPayPwdWithPwd(typed, code, replied, failed);
    if (action == 2) return APIClient::networkSetPasswordWithPwd(typed, codeField->text(), replied, failed);
    if (isUnBindCard) return APIClient::networkUnBindCardWithPwd(typed, replied, failed);
    // Reached by action 1 when it is not an unbinding; card_id and money must be set by then.
    APIClient::networkCreateDrawCashWithCardId(card_id, typed, money, replied, failed);
}

void SetPasswordViewController::handleReply(long replyCode, const std::string& message) {
    if (hud) hud->hide(true);
    const bool ok = replyCode == ResponseCodeSuccess;
    if (ok) {
        if (action == 2) rewriteHistoryRecord();
        // For action 1 no success message appears here, and the delegate is simply told.
        if (action != 1) HUDView::showSuccess(message, view());
    } else {
        // A refused payment password is wiped so that the retry starts from an empty panel. The
        // other modes keep what was typed.
        if (action == 1) clearDigits();
        HUDView::showError(message, view());
    }
    // Success and refusal wait equally long; only the action changes the delay.
    report(ok, action == 0 ? kToastReportDelay : kReportDelay);
}

void SetPasswordViewController::report(bool success, double delay) {
    Weak<SetPasswordViewController> weak = weakSelf<SetPasswordViewController>();
    // dispatch_time counts in nanoseconds, so 0.5 seconds becomes 500000000.
    const int64_t after = static_cast<int64_t>(delay * NSEC_PER_SEC);
    dispatch_after(dispatch_time(DISPATCH_TIME_NOW, after), dispatch_get_main_queue(), [weak, success] {
        auto me = weak.lock();
        // Screen and listener are both looked up when the delay is over, so if either is gone
        // nothing is reported. `me` keeps the screen alive during the callback, even if the
        // listener removes it from the stack.
        auto listener = me ? me->delegate.lock() : nullptr;
        if (!listener) return;
        if (success) listener->setPasswordSuccessWithAction(me->action, me);
        else listener->setPasswordFailedWithAction(me->action, me);
    });
}

// The sign-in history keeps the account and its calling code only; the new password is never
// written to the user defaults.
void SetPasswordViewController::rewriteHistoryRecord() {
    auto store = UserDefaultTool::shareInstance();
    const Json stored = store->getHistoryAccounts();
    // Built anew from two named keys instead of deleting from the old record, so any other stored
    // key disappears too. With no stored object an empty record is saved.
    Json record = Json::object();
    for (const char* key : {"account", "countryValue"})
        if (stored.is_object() && stored.contains(key)) record[key] = stored[key];
    store->saveHistoryAccounts(record);
}

// --- leaving

void SetPasswordViewController::forgetPasswordAction() {
    auto check = make<ValidatePhoneNumViewController>();
    check->type = 2;
    // The number is handed over only when the stored user has one; otherwise the next screen keeps
    // its own default.
    if (auto user = UserDefaultTool::shareInstance()->getUserInfoDic(); user && user->mobile) check->mobileNum = *user->mobile;
    if (auto nav = navigationController()) nav->pushViewController(check, true);
}

void SetPasswordViewController::backAction(const Ref<NSObject>& sender) {
    // Setting a password asks before leaving, so nothing is popped or reported yet;
    // alertView_clickedButtonAtIndex finishes the job.
    if (action == 0) {
        auto alert = make<UIAlertView>("确定离开“设置支付密码”?", "",
                                       std::static_pointer_cast<UIAlertViewDelegate>(self<SetPasswordViewController>()),
                                       std::string("不要离开"), std::vector<std::string>{"确定离开"});
        alert->show();
        return;
    }
    // Taken before the base class leaves the screen, since that may drop the last other reference
    // while the delegate call still needs the object.
    auto me = self<SetPasswordViewController>();
    ScrollableBaseViewController::backAction(sender);
    if (auto listener = delegate.lock()) listener->setPasswordCancelWithAction(action, me);
}

void SetPasswordViewController::alertView_clickedButtonAtIndex(const Ref<UIAlertView>& alert, long index) {
    // "不要离开" is the cancel button: the user stays and the delegate hears nothing.
    if (index == alert->cancelButtonIndex) return;
    auto me = self<SetPasswordViewController>();
    // Calls the base version directly, because this class's own backAction would show the alert
    // again while the action is still 0.
    ScrollableBaseViewController::backAction(nullptr);
    if (auto listener = delegate.lock()) listener->setPasswordCancelWithAction(action, me);
}
