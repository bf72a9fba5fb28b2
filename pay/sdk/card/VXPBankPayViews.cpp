/*
 * Draws the bound-card pay panel and runs the payment behind it. The controller derives a pay type
 * from the card and the account, sizes the panel for it, has the view rebuild its parts and then
 * wires the buttons and the password field again. Input goes to VXPPayWrapper, and its answer
 * leads to a result page, a message on the panel or the dialog to bind the card again. The view's
 * getters create their part on first use, so clearing a member is how a rebuild gets a fresh one.
 * The SMS request leaves `thirdType` and `token` on the controller for the pay button to send.
 */
#include <algorithm>

#include "foundation/kit/categories/UIView+VXCKBorders.h"
#include "pay/sdk/account/VXPAccountManager.h"
#include "pay/sdk/alert/VXPAlertViewController.h"
#include "pay/sdk/card/VXPBankPayView.h"
#include "pay/sdk/card/VXPBankPayViewController.h"
#include "pay/sdk/card/VXPSelectCardViewController.h"
#include "pay/sdk/cashier/VXPPayWrapper.h"
#include "pay/sdk/flow/VXPViewControllerManager.h"
#include "pay/sdk/ui/UIImage+vxp.h"
#include "pay/sdk/ui/VXPUIApperance.h"
#include "pay/sdk/utils/HUDView+vxp.h"
#include "platform/net/image/UIImageView+WebCache.h"
#include "platform/uikit/UIScreen.h"
#include "platform/uikit/events/UITapGestureRecognizer.h"

namespace {
// viewHeight() and layoutSubviews() each add up these sizes on their own, so a change to a row or
// gap in one has to be made in the other.
constexpr CGFloat kBankRowHeight = 35;
constexpr CGFloat kBankMargin = 10;
constexpr CGFloat kBankTipsHeight = 20;
constexpr CGFloat kBankGap = 5;
// The server's answer that a card has to be bound again; both the SMS and the password payment
// turn it into the rebind dialog.
constexpr int64_t kCardMustRebind = 2003000009;

// Number-pad field shared by the check code and the SMS code. The empty left view, 5 wide, indents
// the text, and it needs the "always" mode because a text field shows no side view by default.
Ref<UITextField> bankPayField(const char* placeholder) {
    auto look = VXPUIApperance::shareInstance();
    auto field = make<UITextField>();
    field->keyboardType = UIKeyboardTypeNumberPad;
    field->placeholder = std::string(placeholder);
    field->font = look->midFont;
    field->leftView = make<UIView>(CGRect{{0, 0}, {5, kBankRowHeight}});
    field->leftViewMode = UITextFieldViewModeAlways;
    return field;
}
}  // namespace

// --- the view

Ref<UIView> VXPBankPayView::contentView() {
    // Made again after setPayType clears the member, so callers should not hold on to the result
    // across a change of type.
    if (!contentView_) {
        contentView_ = make<UIView>();
        contentView_->setBackgroundColor(UIColor::clearColor());
    }
    return contentView_;
}

Ref<UIView> VXPBankPayView::cardBtnView() {
    // Never cleared, so the row and the tap recognizer the controller puts on it last as long as
    // the view; setPayType only moves it into the new content view.
    if (cardBtnView_) return cardBtnView_;
    auto line = VXPUIApperance::shareInstance()->lightLineColor;
    cardBtnView_ = make<UIView>();
    UIView_VXCKBorders::vxck_addTopBorderWithHeight(cardBtnView_, 0.5, line);
    UIView_VXCKBorders::vxck_addBottomBorderWithHeight(cardBtnView_, 0.5, line);
    cardBtnView_->addSubview(bankIcon());
    cardBtnView_->addSubview(bankName());
    cardBtnView_->addSubview(bankArror());
    return cardBtnView_;
}

Ref<UIImageView> VXPBankPayView::bankIcon() {
    if (!bankIcon_) bankIcon_ = make<UIImageView>();
    return bankIcon_;
}

Ref<UILabel> VXPBankPayView::bankName() {
    if (bankName_) return bankName_;
    auto look = VXPUIApperance::shareInstance();
    bankName_ = make<UILabel>();
    bankName_->setFont(look->midFont);
    bankName_->textColor = look->heavyTextColor;
    return bankName_;
}

Ref<UIImageView> VXPBankPayView::bankArror() {
    if (!bankArror_) bankArror_ = make<UIImageView>(UIImage_vxp::vxp_imageNamed("vxp_pay_arrow_next_gray"));
    return bankArror_;
}

Ref<UILabel> VXPBankPayView::titleLbl() {
    if (titleLbl_) return titleLbl_;
    auto look = VXPUIApperance::shareInstance();
    titleLbl_ = make<UILabel>();
    titleLbl_->textAlignment = NSTextAlignmentCenter;
    titleLbl_->setFont(look->midFont);
    titleLbl_->textColor = look->heavyTextColor;
    titleLbl_->setBackgroundColor(UIColor::clearColor());
    return titleLbl_;
}

Ref<VXPPasswordView> VXPBankPayView::passwordView() {
    // A rebuild discards this view, which empties the typed digits and also loses its completion
    // handler; updatePayViewType sets the handler again.
    if (!passwordView_) passwordView_ = make<VXPPasswordView>();
    return passwordView_;
}

Ref<UIView> VXPBankPayView::inputBgView() {
    if (inputBgView_) return inputBgView_;
    inputBgView_ = make<UIView>();
    inputBgView_->layer()->cornerRadius = 4;
    inputBgView_->layer()->borderWidth = 0.5;
    inputBgView_->layer()->borderColor = VXPUIApperance::shareInstance()->lightLineColor;
    return inputBgView_;
}

Ref<UITextField> VXPBankPayView::cvsTextField() {
    if (cvsTextField_) return cvsTextField_;
    cvsTextField_ = bankPayField("请输入卡校验码（卡背面末三位）");
    UIView_VXCKBorders::vxck_addBottomBorderWithHeight(cvsTextField_, 0.5, VXPUIApperance::shareInstance()->lightLineColor);
    return cvsTextField_;
}

Ref<UITextField> VXPBankPayView::smsTextField() {
    if (smsTextField_) return smsTextField_;
    smsTextField_ = bankPayField("请输入短信验证码");
    // The send button lives inside the field as its right view, so it comes and goes with the
    // field and setPayType need not add it.
    smsTextField_->rightView = sendSMSBtn();
    smsTextField_->rightViewMode = UITextFieldViewModeAlways;
    return smsTextField_;
}

Ref<VXPTimeDownButton> VXPBankPayView::sendSMSBtn() {
    if (sendSMSBtn_) return sendSMSBtn_;
    auto look = VXPUIApperance::shareInstance();
    sendSMSBtn_ = make<VXPTimeDownButton>(CGRect{{0, 0}, {95, kBankRowHeight}});
    sendSMSBtn_->setTitle(std::string("获取验证码"), UIControlStateNormal);
    sendSMSBtn_->setTitleColor(look->mainColor, UIControlStateNormal);
    // The disabled colour shows while an SMS request is under way, since sendSMSBtnPressed
    // disables the button until the answer comes.
    sendSMSBtn_->setTitleColor(look->lightTextColor, UIControlStateDisabled);
    sendSMSBtn_->titleLabel()->setFont(look->midFont);
    sendSMSBtn_->timeval = 60;
    return sendSMSBtn_;
}

Ref<UILabel> VXPBankPayView::tipsLbl() {
    if (tipsLbl_) return tipsLbl_;
    auto look = VXPUIApperance::shareInstance();
    tipsLbl_ = make<UILabel>();
    tipsLbl_->setFont(look->smallFont);
    tipsLbl_->textColor = look->heavyTextColor;
    tipsLbl_->textAlignment = NSTextAlignmentLeft;
    tipsLbl_->setBackgroundColor(UIColor::clearColor());
    return tipsLbl_;
}

Ref<UIButton> VXPBankPayView::tipsHelpBtn() {
    if (tipsHelpBtn_) return tipsHelpBtn_;
    tipsHelpBtn_ = UIButton::buttonWithType(UIButtonTypeCustom);
    tipsHelpBtn_->setImage(UIImage_vxp::vxp_imageNamed("vxp_pay_doubt_orange"), UIControlStateNormal);
    return tipsHelpBtn_;
}

Ref<UIButton> VXPBankPayView::payBtn() {
    if (payBtn_) return payBtn_;
    payBtn_ = UIButton::buttonWithType(UIButtonTypeCustom);
    payBtn_->layer()->cornerRadius = 4;
    payBtn_->setBackgroundColor(VXPUIApperance::shareInstance()->mainColor);
    payBtn_->setTitleColor(UIColor::whiteColor(), UIControlStateNormal);
    payBtn_->titleLabel()->setFont(VXPUIApperance::shareInstance()->midFont);
    return payBtn_;
}

// Rebuilds the panel for a type. `payType` is stored first because the layout forced at the end
// switches on it, and the old parts are cleared before any getter runs, or the getters would hand
// back the old ones. A null card is allowed and gives an empty row.
void VXPBankPayView::setPayType(long type, const Ref<VXPPayCardModel>& card) {
    payType = type;
    currCardModel = card;
    if (contentView_) contentView_->removeFromSuperview();
    contentView_ = nullptr;
    addSubview(contentView());
    contentView()->addSubview(cardBtnView());
    // The per-layout parts go; the fields and the send button keep their text and count-down.
    if (titleLbl_) titleLbl_->removeFromSuperview(), titleLbl_ = nullptr;
    // The box goes but the fields inside it are only detached below, so a code already typed is
    // still there when the new box takes them in.
    if (inputBgView_) inputBgView_->removeFromSuperview(), inputBgView_ = nullptr;
    if (tipsHelpBtn_) tipsHelpBtn_->removeFromSuperview(), tipsHelpBtn_ = nullptr;
    if (tipsLbl_) tipsLbl_->removeFromSuperview(), tipsLbl_ = nullptr;
    if (payBtn_) payBtn_->removeFromSuperview(), payBtn_ = nullptr;
    if (passwordView_) passwordView_->removeFromSuperview(), passwordView_ = nullptr;
    if (cvsTextField_) cvsTextField_->removeFromSuperview();
    if (smsTextField_) smsTextField_->removeFromSuperview();

    // With no card the icon address is empty and the name is a single space. With one, title and
    // number are joined by a space; a missing part counts as empty.
    UIImageView_WebCache::setImageWithURL(bankIcon(), card ? card->iconUrl.value_or("") : "");
    bankName()->setText(card ? card->title.value_or("") + " " + card->cardNo.value_or("") : std::string(" "));

    auto content = contentView();
    switch (type) {
        case 2:
        case 3:
            content->addSubview(inputBgView());
            // Only a credit card asks for the check code. For a debit card the field may still
            // exist with its text, but it has no parent and payBtnPressed does not read it.
            if (type == 2) inputBgView()->addSubview(cvsTextField());
            inputBgView()->addSubview(smsTextField());
            content->addSubview(tipsLbl());
            content->addSubview(payBtn());
            // The tips row is empty here yet keeps its 20 points, which viewHeight() counts for
            // these types too.
            tipsLbl()->setText("");
            payBtn()->setTitle(std::string("确定支付"), UIControlStateNormal);
            break;
        case 4:
            content->addSubview(tipsLbl());
            content->addSubview(tipsHelpBtn());
            content->addSubview(payBtn());
            tipsLbl()->setText("您未设置平台支付密码，请设置后支付");
            payBtn()->setTitle(std::string("立即设置"), UIControlStateNormal);
            break;
        // Type 1 and any unknown type get the password row. It has no pay button, because the
        // password view's completion handler starts the payment.
        default:
            content->addSubview(titleLbl());
            content->addSubview(tipsLbl());
            content->addSubview(tipsHelpBtn());
            content->addSubview(passwordView());
            titleLbl()->setText("请输入平台支付密码");
            tipsLbl()->setText("该卡已开通一键支付，请输入平台密码确认");
            // Asked for only after the password view is in the content view: a view outside the
            // hierarchy cannot take the keyboard.
            passwordView()->becomeFirstResponder();
            break;
    }
    updateConstraintsForPayType();
}

// Totals per type: 180 for a credit card, 145 for a debit card, 105 for the notice and 140 for the
// password. It reads `payType` alone, so that member must be set before the call.
CGFloat VXPBankPayView::viewHeight() const {
    switch (payType) {
        case 2: return kBankRowHeight + 2 * kBankRowHeight + kBankGap + kBankTipsHeight + kBankGap + kBankRowHeight + kBankMargin;
        case 3: return kBankRowHeight + kBankRowHeight + kBankGap + kBankTipsHeight + kBankGap + kBankRowHeight + kBankMargin;
        case 4: return kBankRowHeight + kBankTipsHeight + kBankGap + kBankRowHeight + kBankMargin;
        default: return 3 * kBankRowHeight + kBankGap + kBankTipsHeight + kBankMargin;
    }
}

void VXPBankPayView::updateConstraintsForPayType() {
    // Marks and lays out at once, so the new parts have their frames when setPayType returns
    // instead of at the next pass.
    setNeedsLayout();
    layoutIfNeeded();
}

void VXPBankPayView::layoutSubviews() {
    UIView::layoutSubviews();
    // Ten points are left on each side, so a width of 260 gives an inner width of 240. The clamp
    // stops a view narrower than both margins from producing negative widths.
    const CGFloat width = bounds().size.width, inner = std::max<CGFloat>(0, width - 2 * kBankMargin);
    contentView()->setFrame(bounds());
    cardBtnView()->setFrame({{kBankMargin, 0}, {inner, kBankRowHeight}});
    bankIcon()->setFrame({{0, (kBankRowHeight - 17) / 2}, {17, 17}});
    // At an inner width of 240 the arrow starts at 227 and ends 5 short of the edge. The name runs
    // from 19 to 225, clear of the icon by 2 and of the arrow by 2.
    bankArror()->setFrame({{inner - 5 - 8, (kBankRowHeight - 13) / 2}, {8, 13}});
    bankName()->setFrame({{19, 0}, {std::max<CGFloat>(0, inner - 19 - 15), kBankRowHeight}});
    CGFloat y = kBankRowHeight;
    // Fits the tips label to its text, at most the inner width, so the help button can follow 2
    // points after the last character. The button's member is tested and not its getter, so that
    // laying out a type without one does not create it.
    auto placeTips = [&](CGFloat top) {
        CGFloat tipsWidth = std::min(inner, tipsLbl()->sizeThatFits({inner, kBankTipsHeight}).width);
        tipsLbl()->setFrame({{kBankMargin, top}, {tipsWidth, kBankTipsHeight}});
        if (tipsHelpBtn_) tipsHelpBtn_->setFrame({{kBankMargin + tipsWidth + 2, top + (kBankTipsHeight - 15) / 2}, {15, 15}});
    };
    switch (payType) {
        case 2:
        case 3: {
            const CGFloat box = payType == 2 ? 2 * kBankRowHeight : kBankRowHeight;
            inputBgView()->setFrame({{kBankMargin, y}, {inner, box}});
            if (payType == 2) {
                cvsTextField()->setFrame({{0, 0}, {inner, kBankRowHeight}});
                // Starts one point lower and is one shorter than a row, which leaves the
                // check-code field's bottom line visible: 36 + 34 = 70, exactly the box of two
                // rows.
                smsTextField()->setFrame({{0, kBankRowHeight + 1}, {inner, kBankRowHeight - 1}});
            } else {
                smsTextField()->setFrame({{0, 0}, {inner, kBankRowHeight}});
            }
            // For a credit card the box ends at 105, tips start at 110 and the button runs from
            // 135 to 170; the bottom margin brings that to the 180 of viewHeight(). A debit card
            // is one row, 35, less.
            y += box + kBankGap;
            placeTips(y);
            y += kBankTipsHeight + kBankGap;
            payBtn()->setFrame({{kBankMargin, y}, {inner, kBankRowHeight}});
            break;
        }
        // Tips at 35, button from 60 to 95, and the margin makes 105.
        case 4:
            placeTips(y);
            y += kBankTipsHeight + kBankGap;
            payBtn()->setFrame({{kBankMargin, y}, {inner, kBankRowHeight}});
            break;
        // Title at 35, password at 70, tips from 110 to 130, and the margin makes 140.
        default:
            titleLbl()->setFrame({{kBankMargin, y}, {inner, kBankRowHeight}});
            y += kBankRowHeight;
            passwordView()->setFrame({{kBankMargin, y}, {inner, kBankRowHeight}});
            y += kBankRowHeight + kBankGap;
            placeTips(y);
            break;
    }
}

// --- the controller

void VXPBankPayViewController::loadView() {
    // The screen's bounds are only a starting size: updatePayViewType replaces the height and
    // keeps whatever width the panel has by then.
    payView_ = make<VXPBankPayView>(UIScreen::mainScreen()->bounds());
    setView(payView_);
}

void VXPBankPayViewController::viewDidLoad() {
    VXPBaseViewController::viewDidLoad();
    edgesForExtendedLayout = UIRectEdgeNone;
    // Added once here and not at each update, because the card row survives the rebuilds.
    payView_->cardBtnView()->addGestureRecognizer(
        make<UITapGestureRecognizer>(self<VXPBankPayViewController>(), &VXPBankPayViewController::reSelectCard));
    updatePayViewType();
}

void VXPBankPayViewController::viewWillAppear(bool animated) {
    VXPBaseViewController::viewWillAppear(animated);
    // Rebuilding at every appearance is what brings in a card chosen in the picker or a pay
    // password set meanwhile; neither of them updates the panel directly.
    updatePayViewType();
}

Ref<VXPPayCardModel> VXPBankPayViewController::currPayCardInfo() const {
    // Null without pay info or when no listed card has the current id; empty entries in the list
    // are skipped. Callers have to cope with null.
    if (!payModel) return nullptr;
    for (const auto& card : payModel->bankInfoList)
        if (card && card->cardId == currCardId) return card;
    return nullptr;
}

// The pay flag wins over the card type: a "C" card with flag 1 is paid by password, or gets type 4
// if the account has none. With any other flag, "C" gives 2 and "D" gives 3. An unknown type or no
// card at all falls back to 1, without looking at the account's password.
long VXPBankPayViewController::payTypeWithPayInfo() const {
    auto card = currPayCardInfo();
    if (!card) return 1;
    const bool hasPassword = VXPAccountManager::shareInstance()->hasPayPwd;
    if (card->payFlag == 1) return hasPassword ? 1 : 4;
    const std::string type = card->cardType.value_or("");
    if (type == "C") return 2;
    if (type == "D") return 3;
    return 1;
}

// Brings the panel in line with the current card and account. Asking for view() first makes
// loadView run if it has not yet, and that is what fills `payView_`.
void VXPBankPayViewController::updatePayViewType() {
    (void)view();
    auto panel = payView_;
    const long type = payTypeWithPayInfo();
    // The panel is as high as its content needs; its alert follows it.
    CGRect frame = panel->frame();
    // The order matters: viewHeight() reads `payType`, and setPayType lays out within the frame,
    // so type and height are in place before the rebuild. The alert resizes last, when the panel
    // has its final height.
    panel->payType = type;
    panel->setFrame({frame.origin, {frame.size.width, panel->viewHeight()}});
    panel->setPayType(type, currPayCardInfo());
    if (auto alert = cast<VXPAlertViewController>(parentViewController())) alert->resizeAllViews();

    auto me = self<VXPBankPayViewController>();
    // The send button outlives rebuilds, so its old target comes off before the new one goes on,
    // which keeps one action per press however often this runs. The getters also create buttons
    // the current type does not show; those get a target but no parent.
    for (const auto& control : std::initializer_list<Ref<UIControl>>{panel->tipsHelpBtn(), panel->payBtn(), panel->sendSMSBtn()})
        control->removeTarget(this, UIControlEventTouchUpInside);
    panel->tipsHelpBtn()->addTarget(me, &VXPBankPayViewController::tipsHelpBtnPressed, UIControlEventTouchUpInside);
    panel->payBtn()->addTarget(me, &VXPBankPayViewController::payBtnPressed, UIControlEventTouchUpInside);
    panel->sendSMSBtn()->addTarget(me, &VXPBankPayViewController::sendSMSBtnPressed, UIControlEventTouchUpInside);
    panel->sendSMSBtn()->delegate = std::static_pointer_cast<VXPTimeDownButtonDelegate>(me);
    // Weak, because the controller owns the panel, which owns the password view, which keeps this
    // handler: a strong reference would close the circle and keep them all alive.
    Weak<VXPBankPayViewController> weak = me;
    panel->passwordView()->setCompleteHandle([weak](const std::string& password) {
        if (auto controller = weak.lock()) controller->passwordCompletionHandler(password);
    });
}

// Asks for an SMS code for the current card. The button stays disabled until the answer arrives,
// so a second press cannot start another request meanwhile.
void VXPBankPayViewController::sendSMSBtnPressed() {
    const long type = payView_->payType;
    if (type != 2 && type != 3) return;
    auto button = payView_->sendSMSBtn();
    button->setEnabled(false);
    Weak<VXPBankPayViewController> weak = weakSelf<VXPBankPayViewController>();
    VXPPayWrapper::verifyPaySmsWithCardInfo(
        currPayCardInfo(), payModel ? payModel->orderInfoModel : nullptr, type == 2,
        [weak](const std::optional<std::string>& third, const std::optional<std::string>& newToken, const Ref<VXPError>& error) {
            // The answer may come after the panel was closed, and then there is nothing left to
            // update.
            auto me = weak.lock();
            if (!me) return;
            auto button = me->payView_->sendSMSBtn();
            button->setEnabled(true);
            // A failed request starts no count-down, so the user can try again at once, and it
            // leaves the ids of an earlier successful request in place.
            if (error) return HUDView_vxp::vxp_showErrorThenHide(error->reason, me->view());
            button->startTimeDown();
            me->thirdType = third;
            me->token = newToken;
            HUDView_vxp::vxp_showMessageThenHide("验证码已发送,5分钟内有效", me->view());
        });
}

void VXPBankPayViewController::payBtnPressed() {
    const long type = payView_->payType;
    auto order = payModel ? payModel->orderInfoModel : nullptr;
    auto me = self<VXPBankPayViewController>();
    // Holds the controller strongly, unlike the SMS request: a payment's result must be handled
    // even if the alert has let go of the panel by then.
    auto finish = [me](const Ref<VXPPayResultModel>& result) { me->finishSmsPay(result); };
    if (type == 2) {
        HUDView_vxp::vxp_showLoading("正在支付", view());
        // `thirdType` and `token` go along as they are and are unset if no code was ever
        // requested.
        VXPPayWrapper::cvsAndSmsPayWithCardInfo(currPayCardInfo(), order, thirdType, token, payView_->smsTextField()->text(),
                                                payView_->cvsTextField()->text(), finish);
    } else if (type == 3) {
        HUDView_vxp::vxp_showLoading("正在支付", view());
        VXPPayWrapper::smsPayWithCardInfo(currPayCardInfo(), order, thirdType, token, payView_->smsTextField()->text(), finish);
    } else if (type == 4) {
        // There is nothing to pay yet: the alerts close and the page to set a pay password opens
        // on the navigation controller underneath.
        VXPAlertViewController::dismissAll();
        VXPViewControllerManager::toPwdSettingViewWithNavi(navi.lock());
    }
}

// Ends both SMS payments. A parameter error stays on the panel, a card to be bound again opens the
// dialog, and everything else, success included, closes the alerts and opens a result page.
void VXPBankPayViewController::finishSmsPay(const Ref<VXPPayResultModel>& result) {
    // Attached before the branches, so whichever page receives the result also has its order.
    result->orderInfo = payModel ? payModel->orderInfoModel : nullptr;
    auto error = result->error();
    // If the loading HUD from payBtnPressed is still up, it carries the message, so this path does
    // not close it first.
    if (error && error->code == VXPErrorCodeParameter) {
        // A missing input: the panel stays with what was typed.
        if (auto hud = HUDView_vxp::vxp_HUDForView(view()))
            HUDView_vxp::vxp_showMessageWithIcon(hud, "", error->reason, 2, nullptr);
        else HUDView_vxp::vxp_showMessageThenHide(error->reason, view());
        return;
    }
    if (error && error->code == kCardMustRebind) {
        HUDView_vxp::vxp_closeLoadingView(view());
        showRebindBank(currPayCardInfo(), navi.lock());
        return;
    }
    VXPAlertViewController::dismissAll();
    HUDView_vxp::vxp_closeLoadingView(view());
    openResult(result);
}

void VXPBankPayViewController::openResult(const Ref<VXPPayResultModel>& result) {
    if (result->error()) VXPViewControllerManager::toPayFailViewWithResulModel(result, navi.lock());
    else VXPViewControllerManager::toPaySucViewWithResulModel(result, navi.lock());
}

// Starts the password payment when the password view reports a full entry. The card is looked up
// once and captured, so a rebind dialog is about the card that was charged even if `currCardId`
// changes before the answer.
void VXPBankPayViewController::passwordCompletionHandler(const std::string& password) {
    auto card = currPayCardInfo();
    // The password leaves the field as its request starts: the panel keeps no copy.
    payView_->passwordView()->textField->setText("");
    // The dots are reset together with the text, so the row looks empty if the panel is seen
    // again.
    payView_->passwordView()->setDotWithCount(0);
    HUDView_vxp::vxp_showLoading("正在支付...", view());
    auto me = self<VXPBankPayViewController>();
    VXPPayWrapper::passwordPayWithOrderInfo(payModel ? payModel->orderInfoModel : nullptr, card, password,
                                            [me, card](const Ref<VXPPayResultModel>& paid, const Ref<VXPError>& error) {
                                                // The wrapper may deliver only an error; a result is
                                                // built from it so that the page opened below has
                                                // one in either case.
                                                auto result = paid ? paid : VXPPayResultModel::payResultWithVXPError(error);
                                                result->orderInfo = me->payModel ? me->payModel->orderInfoModel : nullptr;
                                                HUDView_vxp::vxp_closeLoadingView(me->view());
                                                // Returns before openResult, since the dialog takes
                                                // the place of the failure page; showRebindBank
                                                // closes the alerts itself.
                                                if (error && error->code == kCardMustRebind)
                                                    return me->showRebindBank(card, me->navi.lock());
                                                me->openResult(result);
                                                VXPAlertViewController::dismissAll();
                                            });
}

void VXPBankPayViewController::tipsHelpBtnPressed() {
    VXPAlertViewController::dismissAll();
    VXPViewControllerManager::toPayHelpViewWithNavi(navi.lock());
}

void VXPBankPayViewController::reSelectCard() {
    // Opens the card picker in an alert of its own, with the current card id passed in. The picker
    // gets its size first, as the alert is built around its view.
    auto picker = make<VXPSelectCardViewController>(payModel, currCardId);
    picker->setNavi(navi.lock());
    picker->view()->setFrame({{0, 0}, {260, picker->viewHeight()}});
    auto alert = VXPAlertViewController::showAlertWithTitle("选择银行卡", picker->view());
    alert->setTitleColor(VXPUIApperance::shareInstance()->darkTextColor);
    // The alert becomes the picker's parent, and didMoveToParentViewController follows the add, as
    // view controller containment requires.
    alert->addChildViewController(picker);
    picker->didMoveToParentViewController(alert);
    Weak<VXPBankPayViewController> weak = weakSelf<VXPBankPayViewController>();
    // The chosen card is the panel's when it shows again, as the picker's alert goes.
    picker->setSelectCardCallback([weak](int64_t cardId) {
        // Only the id changes here; type, height and labels follow in viewWillAppear.
        if (auto me = weak.lock()) me->currCardId = cardId;
    });
}

void VXPBankPayViewController::showRebindBank(const Ref<VXPPayCardModel>& card, const Ref<UINavigationController>& navigation) {
    auto order = payModel ? payModel->orderInfoModel : nullptr;
    // The dialog's handler captures the navigation controller weakly and the order and card by
    // value, and nothing of this controller, which may be gone once the alerts are dismissed.
    Weak<UINavigationController> weakNavi = navigation;
    // The dialog shows in the key window: the pay alerts close first and the app's window is key
    // again, or the dialog would go down with the pay alerts' window.
    VXPAlertViewController::dismissAll();
    if (auto main = VXPAlertViewController::windowWithLevel(UIWindowLevelNormal)) main->makeKeyWindow();
    VXPViewControllerManager::showAlertWithTitle(
        "支付失败", "以下两种情况需要您重新绑定\n1.信用卡有效期过期或换了卡片。\n2.修改了银行卡预留手机号", std::string("取消"),
        std::string("重新绑定"),
        [weakNavi, order, card](bool) { VXPViewControllerManager::toRebindBankViewWithNavi(weakNavi.lock(), order, card); });
}
