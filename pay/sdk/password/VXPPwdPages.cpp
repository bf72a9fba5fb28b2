/*
 * Three pay-password pages. The setting page proves the phone by SMS code, keeps the checked code
 * and pushes the input page, which takes the new password twice and passes a matching pair back to
 * savePassword. The verify page stands apart: it hands an entered password to its callback, or
 * leaves for the setting page when the password is forgotten. Views are built on first use by
 * their accessors, and replies reach the pages through weak references, since a page may be gone
 * by then.
 */
#include "foundation/base/log/VXCFLog.h"
#include "pay/sdk/account/VXPAccountManager.h"
#include "pay/sdk/alert/VXPAlertViewController.h"
#include "pay/sdk/flow/VXPViewControllerManager.h"
#include "pay/sdk/network/VXPAPIManager.h"
#include "pay/sdk/password/VXPPasswordWrapper.h"
#include "pay/sdk/password/VXPPwdInputCodeViewController.h"
#include "pay/sdk/password/VXPPwdSettingViewController.h"
#include "pay/sdk/password/VXPPwdVerifyViewController.h"
#include "pay/sdk/ui/UIViewController+vxp.h"
#include "pay/sdk/ui/VXPUIApperance.h"
#include "pay/sdk/utils/HUDView+vxp.h"
#include "pay/sdk/utils/NSString+vxpPhone.h"
#include "platform/uikit/layout/Constraints.h"
#include "platform/uikit/text/TextUTF16.h"
#include "platform/uikit/UIScreen.h"

namespace {
// Where the set-password flow's messages sit: 40 points above the page's centre.
constexpr double kPwdHudOffset = -40;
// This only decides when the next button is enabled; whether the code is right is known from the
// reply to verifyMobileCode.
constexpr long kPwdCodeMinLength = 4;
constexpr CGFloat kPwdHeaderHeight = 85;
// Shared by the table row and the send button inside it, so both have the same height.
constexpr CGFloat kPwdRowHeight = 44;
// Used when the label is built and again by resetInput, so starting over brings back exactly the
// first prompt.
constexpr const char* kPwdFirstTip = "请设置平台支付密码，用于支付验证";
}  // namespace

// --- the set-password page

Ref<VXPTimeDownButton> VXPPwdSettingViewController::timeButton() {
    // Built once and then returned as is, like the other accessors here; a second build would lose
    // the running count-down and leave the cell with an old button.
    if (timeButton_) return timeButton_;
    auto look = VXPUIApperance::shareInstance();
    timeButton_ = make<VXPTimeDownButton>(CGRect{{0, 0}, {95, kPwdRowHeight}});
    timeButton_->setTitle(std::string("获取验证码"), UIControlStateNormal);
    timeButton_->setTitleColor(look->mainColor, UIControlStateNormal);
    timeButton_->setTitleColor(look->lightTextColor, UIControlStateDisabled);
    timeButton_->titleLabel()->setFont(look->midFont);
    timeButton_->delegate = std::static_pointer_cast<VXPTimeDownButtonDelegate>(self<VXPPwdSettingViewController>());
    timeButton_->addTarget(self<VXPPwdSettingViewController>(), &VXPPwdSettingViewController::sendCodeAction,
                           UIControlEventTouchUpInside);
    return timeButton_;
}

Ref<UILabel> VXPPwdSettingViewController::phoneLabel() {
    if (phoneLabel_) return phoneLabel_;
    auto look = VXPUIApperance::shareInstance();
    phoneLabel_ = make<UILabel>();
    phoneLabel_->setFont(look->midFont);
    phoneLabel_->textColor = look->darkTextColor;
    phoneLabel_->textAlignment = NSTextAlignmentCenter;
    return phoneLabel_;
}

// The page keeps this one cell itself instead of drawing on the table's reuse queue, so a reload
// returns the same cell with the typed code still in it.
Ref<VXPTextFieldTableViewCell> VXPPwdSettingViewController::codeCell() {
    if (codeCell_) return codeCell_;
    codeCell_ = make<VXPTextFieldTableViewCell>(UITableViewCellStyleDefault, std::string("codeCell"));
    codeCell_->selectionStyle = UITableViewCellSelectionStyleNone;
    codeCell_->textField()->textAlignment = NSTextAlignmentLeft;
    codeCell_->textField()->accessibilityIdentifier = "pay.password.smsCode";
    codeCell_->setRightView(timeButton());
    codeCell_->textField()->addTarget(self<VXPPwdSettingViewController>(), &VXPPwdSettingViewController::codeChanged,
                                      UIControlEventEditingChanged);
    return codeCell_;
}

Ref<VXPTableViewButtonFooterView> VXPPwdSettingViewController::footerView() {
    if (footerView_) return footerView_;
    footerView_ = make<VXPTableViewButtonFooterView>(CGRect{{0, 0}, {tableView()->bounds().size.width, 84}});
    footerView_->setBackgroundColor(VXPUIApperance::shareInstance()->backgroundColor);
    footerView_->button->setTitle(std::string("下一步"), UIControlStateNormal);
    // The code field starts empty, so the button starts disabled; codeChanged switches it from
    // then on.
    footerView_->button->setEnabled(false);
    footerView_->button->addTarget(self<VXPPwdSettingViewController>(), &VXPPwdSettingViewController::nextAction,
                                   UIControlEventTouchUpInside);
    return footerView_;
}

void VXPPwdSettingViewController::viewDidLoad() {
    VXPTableViewController::viewDidLoad();
    auto look = VXPUIApperance::shareInstance();
    setTitle("设置支付密码");
    edgesForExtendedLayout = UIRectEdgeNone;
    UIViewController_vxp::vxp_setBack(self<UIViewController>());
    auto table = tableView();
    table->keyboardDismissMode = UIScrollViewKeyboardDismissModeOnDrag;
    table->setBackgroundColor(look->backgroundColor);

    const CGFloat width = UIScreen::mainScreen()->bounds().size.width;
    auto header = make<UIView>(CGRect{{0, 0}, {width, kPwdHeaderHeight}});
    header->setBackgroundColor(look->backgroundColor);
    auto line = make<UILabel>(CGRect{{look->leftAndRightMargin, 15}, {width - 2 * look->leftAndRightMargin, 13}});
    line->setFont(look->smallFont);
    line->textColor = look->darkTextColor;
    line->textAlignment = NSTextAlignmentCenter;
    line->setText("为了您的资金安全，需要先验证手机号");
    header->addSubview(line);
    // The label fills what is left of the header below y 48 with 20 points kept free at the
    // bottom: 85 - 48 - 20 = 17 points high.
    phoneLabel()->setFrame({{look->leftAndRightMargin, 48}, {width - 2 * look->leftAndRightMargin, kPwdHeaderHeight - 48 - 20}});
    header->addSubview(phoneLabel());
    // Shows the number the account manager holds now; the login reply below fills it in again, as
    // the number may only be known then.
    fillPhone();
    table->setTableHeaderView(header);
    table->setTableFooterView(footerView());

    Weak<VXPPwdSettingViewController> weak = weakSelf<VXPPwdSettingViewController>();
    // The page is usable while the login is under way. If it fails, the reason is shown and the
    // label keeps what it had.
    VXPAPIManager::loginComplition([weak](const Ref<VXPError>& error) {
        auto me = weak.lock();
        if (!me) return;
        if (error) return HUDView_vxp::vxp_showErrorThenHide(error->reason, me->view());
        me->fillPhone();
        me->tableView()->reloadData();
    });
}

// The label gets the number in masked form, such as 138****000.
void VXPPwdSettingViewController::fillPhone() {
    phoneLabel()->setText(NSString_vxpPhone::vxp_maintainPhoneStr(VXPAccountManager::shareInstance()->mobile()));
}

void VXPPwdSettingViewController::viewWillAppear(bool animated) {
    VXPTableViewController::viewWillAppear(animated);
    // Covers a page pushed from a screen that hides its navigation bar; without a navigation
    // controller there is nothing to show.
    if (auto navigation = navigationController(); navigation && navigation->isNavigationBarHidden())
        navigation->setNavigationBarHidden(false, true);
}

void VXPPwdSettingViewController::viewDidAppear(bool animated) {
    VXPTableViewController::viewDidAppear(animated);
    // Only logged, but the flow depends on it: nextAction pushes the input page through the
    // navigation controller and cannot go on without one.
    if (!navigationController()) VXCFLog::error("错误当前视图必须包含在navi中");
}

long VXPPwdSettingViewController::tableView_numberOfRowsInSection(const Ref<UITableView>&, long) { return 1; }

Ref<UITableViewCell> VXPPwdSettingViewController::tableView_cellForRowAtIndexPath(const Ref<UITableView>&, const NSIndexPath&) {
    return codeCell();
}

std::optional<CGFloat> VXPPwdSettingViewController::tableView_heightForRowAtIndexPath(const Ref<UITableView>&,
                                                                                      const NSIndexPath&) {
    return kPwdRowHeight;
}

// Runs on each edit and works both ways: the fourth character enables the button and deleting back
// to three disables it again.
void VXPPwdSettingViewController::codeChanged() {
    footerView()->button->setEnabled(long(TextUTF16::length(codeCell()->textField()->text())) >= kPwdCodeMinLength);
}

void VXPPwdSettingViewController::sendCodeAction() {
    HUDView_vxp::vxp_showLoading("正在发送", view(), kPwdHudOffset);
    Weak<VXPPwdSettingViewController> weak = weakSelf<VXPPwdSettingViewController>();
    VXPPasswordWrapper::sendMobileVerify([weak](const Ref<VXPError>& error) {
        auto me = weak.lock();
        if (!me) return;
        if (error) return HUDView_vxp::vxp_showErrorThenHide(error->reason, me->view(), kPwdHudOffset);
        // The count-down starts only once the send has succeeded, so a failed send does not make
        // the user wait before trying again.
        me->timeButton()->startTimeDown();
        HUDView_vxp::vxp_showSuccessThenHide("验证码已发送至" + VXPAccountManager::shareInstance()->mobile() + "， 5分钟内有效",
                                             me->view(), kPwdHudOffset);
    });
}

void VXPPwdSettingViewController::nextAction() {
    view()->endEditing(true);
    HUDView_vxp::vxp_showLoading("正在验证", view(), kPwdHudOffset);
    // The code is copied here and travels with the request, so what is stored on success is the
    // code that was checked, even if the field is edited meanwhile.
    const std::string code = codeCell()->textField()->text();
    Weak<VXPPwdSettingViewController> weak = weakSelf<VXPPwdSettingViewController>();
    VXPPasswordWrapper::verifyMobileCode(code, [weak, code](const Ref<VXPError>& error) {
        auto me = weak.lock();
        if (!me) return;
        if (error) return HUDView_vxp::vxp_showErrorThenHide(error->reason, me->view(), kPwdHudOffset);
        HUDView_vxp::vxp_closeLoadingView(me->view());
        // Must be set before the input page can finish, because savePassword sends this code along
        // with the password.
        me->verifiedCode_ = code;
        // The input page holds this page until it goes; this page never holds it.
        auto page = make<VXPPwdInputCodeViewController>([me](const Ref<VXPPwdInputCodeViewController>& input,
                                                             const std::string& password) { me->savePassword(input, password); });
        if (auto navigation = me->navigationController()) navigation->pushViewController(page, true);
    });
}

// Called through the closure given to the input page, while that page is still on top; the saving
// and error messages of the request therefore go to its view.
void VXPPwdSettingViewController::savePassword(const Ref<VXPPwdInputCodeViewController>& page, const std::string& password) {
    if (password.empty()) {
        VXCFLog::error("错误%s", "支付密码输入有误，请检查");
        HUDView_vxp::vxp_showErrorThenHide("支付密码输入有误，请检查", view(), kPwdHudOffset);
        return;
    }
    HUDView_vxp::vxp_showLoading("正在保存", page->view(), kPwdHudOffset);
    Weak<VXPPwdSettingViewController> weak = weakSelf<VXPPwdSettingViewController>();
    // The request should not keep the input page alive; if the user has left it, its messages are
    // skipped.
    Weak<VXPPwdInputCodeViewController> weakPage = page;
    VXPPasswordWrapper::setPayPwd(password, verifiedCode_, [weak, weakPage](const Ref<VXPError>& error) {
        auto me = weak.lock();
        auto input = weakPage.lock();
        // After a failure both pages stay. The input page has already been reset by inputFinished,
        // so the password can be typed twice again at once.
        if (error) {
            if (input) HUDView_vxp::vxp_showErrorThenHide(error->reason, input->view(), kPwdHudOffset);
            return;
        }
        if (input) HUDView_vxp::vxp_closeLoadingView(input->view());
        if (!me) return;
        // Type 0 reports a saved password. With a back callback the page does not pop itself, as
        // leaving is then up to whoever supplied the callback.
        if (me->vxp_backCallback) return me->vxp_backCallback(0, nullptr, std::nullopt);
        UIViewController_vxp::vxp_popCurrentViewController(me);
    });
}

// --- the code input page

Ref<UILabel> VXPPwdInputCodeViewController::tipLabel() {
    if (tipLabel_) return tipLabel_;
    auto look = VXPUIApperance::shareInstance();
    tipLabel_ = make<UILabel>();
    tipLabel_->setFont(look->midFont);
    tipLabel_->textColor = look->darkTextColor;
    tipLabel_->textAlignment = NSTextAlignmentCenter;
    tipLabel_->setText(kPwdFirstTip);
    return tipLabel_;
}

Ref<VXPPayPswInputView> VXPPwdInputCodeViewController::passwordInputView() {
    if (passwordInputView_) return passwordInputView_;
    passwordInputView_ = make<VXPPayPswInputView>();
    // The page owns the row and the row owns this closure, so a strong reference here would form a
    // cycle and neither would be freed.
    Weak<VXPPwdInputCodeViewController> weak = weakSelf<VXPPwdInputCodeViewController>();
    passwordInputView_->setFinishBlock([weak](const std::string& code) {
        if (auto me = weak.lock()) me->inputFinished(code);
    });
    return passwordInputView_;
}

void VXPPwdInputCodeViewController::viewDidLoad() {
    VXPBaseViewController::viewDidLoad();
    auto look = VXPUIApperance::shareInstance();
    edgesForExtendedLayout = UIRectEdgeNone;
    setTitle("设置支付密码");
    UIViewController_vxp::vxp_setBack(self<UIViewController>());
    view()->setBackgroundColor(look->backgroundColor);
    view()->addSubview(tipLabel());
    Constraints::pinEdgeToSuperview(tipLabel(), NSLayoutAttributeTop, 15);
    Constraints::pinEdgeToSuperview(tipLabel(), NSLayoutAttributeLeft, look->leftAndRightMargin);
    Constraints::pinEdgeToSuperview(tipLabel(), NSLayoutAttributeRight, look->leftAndRightMargin);
    Constraints::setHeight(tipLabel(), 15);
    view()->addSubview(passwordInputView());
    // The prompt covers y 15 to 30, and the boxes follow 15 points below it, from y 45 to 89.
    Constraints::pinEdgeToEdgeOfView(passwordInputView(), NSLayoutAttributeTop, tipLabel(), NSLayoutAttributeBottom, 15);
    Constraints::pinEdgeToSuperview(passwordInputView(), NSLayoutAttributeLeft, look->leftAndRightMargin);
    Constraints::pinEdgeToSuperview(passwordInputView(), NSLayoutAttributeRight, look->leftAndRightMargin);
    Constraints::setHeight(passwordInputView(), 44);
    // This call creates the boxes and the hidden field. The finish closure is already in place,
    // since the accessor sets it when it makes the row.
    passwordInputView()->setInputNum(6);
}

void VXPPwdInputCodeViewController::viewDidAppear(bool animated) {
    VXPBaseViewController::viewDidAppear(animated);
    // The number pad opens once the page is on screen: a field off screen cannot take the focus.
    auto hidden = passwordInputView()->passcodeTextField;
    if (hidden && !hidden->isFirstResponder()) hidden->becomeFirstResponder();
}

void VXPPwdInputCodeViewController::resetInput() {
    // Forgetting the first entry is what restarts the flow; otherwise the next six digits would be
    // compared with the old ones.
    firstInputCode.reset();
    tipLabel()->setText(kPwdFirstTip);
    passwordInputView()->resetInput();
}

// firstInputCode tells which entry this is: unset means the first, set means the confirmation.
// Typing 111111 stores it and asks again; 222222 then clears everything and shows the mismatch;
// 314159 twice reaches finishCallback.
void VXPPwdInputCodeViewController::inputFinished(const std::string& code) {
    if (!firstInputCode) {
        firstInputCode = code;
        tipLabel()->setText("请确认平台支付密码");
        // Only the row is cleared here. The page's own resetInput would also drop the entry just
        // stored, and the confirmation would never be reached.
        passwordInputView()->resetInput();
        return;
    }
    // Compared before the resets below, which empty firstInputCode.
    const bool same = *firstInputCode == code;
    if (!same) {
        resetInput();
        return HUDView_vxp::vxp_showErrorThenHide("密码不一致，请重新输入", view());
    }
    if (finishCallback) finishCallback(self<VXPPwdInputCodeViewController>(), code);
    // The page starts over without waiting for the save, so it is ready for a new pair if the
    // request fails.
    resetInput();
}

// --- the verify page

Ref<VXPPasswordView> VXPPwdVerifyViewController::passwordView() {
    if (passwordView_) return passwordView_;
    passwordView_ = make<VXPPasswordView>();
    // Weak because the page owns the view and the view owns this closure.
    Weak<VXPPwdVerifyViewController> weak = weakSelf<VXPPwdVerifyViewController>();
    passwordView_->setCompleteHandle([weak](const std::string& password) {
        auto me = weak.lock();
        if (!me) return;
        // The password leaves the field as it is handed on: nothing keeps it once its request starts.
        me->passwordView()->textField->setText("");
        // In UIKit, setting the text from code does not raise the editing-changed event, so the
        // dots have to be cleared separately.
        me->passwordView()->setDotWithCount(0);
        if (me->callback) me->callback(password, me);
    });
    return passwordView_;
}

Ref<UIButton> VXPPwdVerifyViewController::forgetPwdButton() {
    if (forgetPwdButton_) return forgetPwdButton_;
    auto look = VXPUIApperance::shareInstance();
    forgetPwdButton_ = UIButton::buttonWithType(UIButtonTypeCustom);
    forgetPwdButton_->setTitle(std::string("忘记密码?"), UIControlStateNormal);
    forgetPwdButton_->setTitleColor(look->darkTextColor, UIControlStateNormal);
    forgetPwdButton_->titleLabel()->setFont(look->smallFont);
    forgetPwdButton_->addTarget(self<VXPPwdVerifyViewController>(), &VXPPwdVerifyViewController::forgetPasswordAction,
                                UIControlEventTouchUpInside);
    return forgetPwdButton_;
}

CGFloat VXPPwdVerifyViewController::viewHeight() {
    (void)view();
    // The view call above loads the view, and with it the constraints this measurement rests on.
    // They add up to 35 for the row, 20 for the gap and 20 for the button, 75 in all.
    return view()->systemLayoutSizeFittingSize(UILayoutFittingExpandedSize).height;
}

void VXPPwdVerifyViewController::viewDidLoad() {
    VXPBaseViewController::viewDidLoad();
    view()->setBackgroundColor(UIColor::clearColor());
    view()->addSubview(passwordView());
    Constraints::pinEdgeToSuperview(passwordView(), NSLayoutAttributeTop, 0);
    Constraints::pinEdgeToSuperview(passwordView(), NSLayoutAttributeLeft, 10);
    Constraints::pinEdgeToSuperview(passwordView(), NSLayoutAttributeRight, 10);
    Constraints::setHeight(passwordView(), 35);
    view()->addSubview(forgetPwdButton());
    Constraints::pinEdgeToEdgeOfView(forgetPwdButton(), NSLayoutAttributeTop, passwordView(), NSLayoutAttributeBottom, 20);
    Constraints::pinEdgeToSuperview(forgetPwdButton(), NSLayoutAttributeRight, 10);
    // Closes the vertical chain from the top edge to the bottom one; without it the contents would
    // not determine the view's height.
    Constraints::pinEdgeToSuperview(forgetPwdButton(), NSLayoutAttributeBottom, 0);
    Constraints::setSize(forgetPwdButton(), {60, 20});
}

void VXPPwdVerifyViewController::viewDidAppear(bool animated) {
    VXPBaseViewController::viewDidAppear(animated);
    // Passes the focus on to the hidden text field, which brings up the number pad.
    passwordView()->becomeFirstResponder();
}

void VXPPwdVerifyViewController::forgetPasswordAction() {
    passwordView()->textField->resignFirstResponder();
    // The alerts go first, as this page is shown inside one and the set-password page opens in the
    // navigation controller beneath them.
    VXPAlertViewController::dismissAll();
    // navi is held weakly and locked only now, so it is null if the navigation controller has gone
    // in the meantime.
    VXPViewControllerManager::toPwdSettingViewWithNavi(navi.lock());
}
