/*
 * Ties a phone number to a social login: it asks for a code by text message or voice call, then
 * submits the typed code with the social credential. The credential must be filled in before
 * either submission. A successful code request decides the route, because it sets type to 1 for a
 * registered number and 2 for a new one, and doneBtnPressed picks the binding or the sign-up call
 * from that. Both routes meet in finish. Request callbacks hold the page strongly until the reply
 * arrives, while alert callbacks hold it weakly.
 */
#include "account/signin/NewInputPhoneNumberViewController.h"

#include "account/codes/AccountAlert.h"
#include "account/signin/AccountSession.h"
#include "app/Base/NSString+match.h"
#include "network/api/APIClient+Account.h"
#include "platform/sdk/analytics/AnalyticsSDK.h"
#include "ui/base/hud/CustomProgressHUD.h"
#include "ui/base/hud/HUDView.h"
#include "ui/widgets/categories/UIColor+VXCommon.h"

using namespace UIColor_VXCommon;

namespace {

// fromBinding affects only the Weibo text; an unknown type gets the general wording.
std::string boundElsewhereTitle(const std::string& snsType, bool fromBinding) {
    if (snsType == "qq") return "该手机号已绑定其他QQ账号";
    if (snsType == "wechat") return "该手机号已绑定其他微信账号";
    if (snsType == "sina") return fromBinding ? "该手机号已绑定其他新浪微博账号" : "该手机号已绑定其他新浪账号";
    return "该手机号已绑定其他该社交账号";
}

std::string leaveQuestion(const std::string& snsType) {
    if (snsType == "qq") return "您已授权QQ账号登录，确定放弃并返回？";
    if (snsType == "wechat") return "您已授权微信账号登录，确定放弃并返回？";
    if (snsType == "sina") return "您已授权新浪微博账号登录，确定放弃并返回？";
    return "您已授权该社交账号登录，确定放弃并返回？";
}
}  // namespace

void NewInputPhoneNumberViewController::setCredential(const Json& info) {
    uid = jsonText(info, "uid");
    token = jsonText(info, "token");
    expired = jsonText(info, "expired");
    snsType = jsonText(info, "snsType");
    unionid = jsonText(info, "unionid");
}

void NewInputPhoneNumberViewController::viewDidLoad() {
    BaseViewController::viewDidLoad();
    Weak<NewInputPhoneNumberViewController> weak = self<NewInputPhoneNumberViewController>();
    buildPhoneForm("绑定手机号", 2, 153, [weak](long kind) {
        if (auto page = weak.lock()) page->sendCode(kind);
    });
}

// --- codes --------------------------------------------------------------------------------

void NewInputPhoneNumberViewController::sumitBtnPressed() {
    // 0 is a text message and 1, set in callNumber, a voice call: the same values sendCode takes
    // as kind.
    captcha->voice = 0;
    endAllEditing();
    // The tap has already disabled the code button; after this return it comes back when the
    // number is edited, through TextAction.
    if (!NSString_match::isValidateMobile(inputView->accountTxt->text())) {
        HUDView::showMessage("请输入正确的手机号", view());
        return;
    }
    sendCode(0);
}

void NewInputPhoneNumberViewController::callNumber() {
    captcha->voice = 1;
    Weak<NewInputPhoneNumberViewController> weak = self<NewInputPhoneNumberViewController>();
    shownAlert = CaptchaStep::confirmVoiceCall("验证码将以电话形式通知您，同学请注意接听哦！", [weak] {
        if (auto page = weak.lock()) page->getCodeByPhoneCall();
    });
}

void NewInputPhoneNumberViewController::getCodeByPhoneCall() {
    // Off until the reply or the failure handler turns it back on, so that a second call is not
    // requested meanwhile.
    voiceCodeBtn->setEnabled(false);
    sendCode(1);
}

void NewInputPhoneNumberViewController::sendCode(long kind) {
    auto hud = HUDView::showMessag("", captcha->host(view()));
    auto me = self<NewInputPhoneNumberViewController>();
    APIClient::networkSendMessageCodeWithMobile(
        phoneValue(), "bind", std::to_string(kind), captcha->imageCode,
        [me, hud, kind](const Ref<Response>& r, const Json&, const Ref<VXCNRequestParams>&) {
            hud->hide(true);
            me->captcha->replied();
            if (kind == 1) me->voiceCodeBtn->setEnabled(true);
            if (r->code == 1) {
                me->captcha->succeeded();
                // Remembered for doneBtnPressed. Without a successful code request type keeps its
                // initial 2, the sign-up route.
                me->type = jsonBool(r->result, "registerd") ? 1 : 2;
                // A voice call does not start the code button's countdown; that is for the text
                // message below.
                if (kind == 1) return HUDView::showMessage("电话拨打中，请注意接听哦！", me->view());
                HUDView::showMessage(r->message, me->view());
                return me->inputView->initTimer();
            }
            if (r->code == 1007) return me->captcha->requestImageCode(true);
            // The countdown keeps the code button off while the alert is up; closing the alert
            // calls invalidate and frees it. The same code on a voice request falls through to the
            // plain message.
            if (r->code == 4003 && kind == 0) {
                me->inputView->initTimer();
                return me->showBoundElsewhere(false);
            }
            me->captcha->reloadPicture();
            // A voice request did not disable the code button, so a countdown already running for
            // a text message is left alone.
            if (kind == 0) me->inputView->invalidate();
            HUDView::showMessage(r->message, me->captcha->host(me->view()));
        },
        [me, hud, kind](const Ref<NSError>&, const Ref<VXCNRequestParams>&) {
            hud->hide(true);
            if (kind == 1) {
                me->voiceCodeBtn->setEnabled(true);
                return HUDView::showMessage(kCodeFailure, me->view());
            }
            me->inputView->invalidate();
            HUDView::showMessage(kCodeFailure, me->captcha->host(me->view()));
        });
}

void NewInputPhoneNumberViewController::showBoundElsewhere(bool fromBinding) {
    auto label = make<UILabel>(CGRectMake(0, 0, 270, 50));
    label->setText("请更换手机号或者解绑该手机号之后再次进行绑定");
    label->setNumberOfLines(0);
    label->setFont(UIFont::systemFontOfSize(14));
    label->textAlignment = NSTextAlignmentCenter;
    shownAlert = make<CustomAlertView>(boundElsewhereTitle(snsType, fromBinding), label);
    // The page owns the alert and the alert owns its button's callback, so a strong capture there
    // would keep the page alive.
    Weak<NewInputPhoneNumberViewController> weak = self<NewInputPhoneNumberViewController>();
    shownAlert->addButtonWithTitle("知道了", CustomAlertButtonKindCancel, [weak](const Ref<CustomAlertView>&) {
        if (auto page = weak.lock()) page->inputView->invalidate();
    });
    shownAlert->buttonAtIndex(0)->setTitleColor(vx_orange(), UIControlStateNormal);
    shownAlert->show();
}

// --- confirming ---------------------------------------------------------------------------

Json NewInputPhoneNumberViewController::verifyCode() {
    try {
        // Parsing stops at the first character after the number that is not a digit: "12ab" gives
        // 12. An empty text or a number too large for long throws and becomes 0.
        return std::stol(inputView->codeTxt->text());
    } catch (const std::exception&) {
        return 0;  // integerValue of a text that is no number
    }
}

void NewInputPhoneNumberViewController::LoginButtonAction(const Ref<LoginInputView>&) {
    endAllEditing();
    doneBtnPressed();
}

void NewInputPhoneNumberViewController::doneBtnPressed() {
    if (type == 1) regsteredBinding();
    else noRegesterBinding();
}

void NewInputPhoneNumberViewController::regsteredBinding() {
    endAllEditing();
    CustomProgressHUD::showInView(view());
    auto me = self<NewInputPhoneNumberViewController>();
    APIClient::networkSnsBindingWithOpenid(
        uid, token, unionid, expired, phoneValue(), snsType, 2, verifyCode(),
        [me](const Ref<Response>& r, const Json&, const Ref<VXCNRequestParams>&) {
            CustomProgressHUD::hideViewForView(me->view());
            if (r->code == 1) return me->finish(r->result);
            // 4003 gets the explaining alert, as in sendCode, but with the Weibo wording of the
            // binding step.
            if (r->code == 4003) return me->showBoundElsewhere(true);
            HUDView::showMessage(r->message, me->view());
        },
        [me](const Ref<NSError>&, const Ref<VXCNRequestParams>&) {
            CustomProgressHUD::hideViewForView(me->view());
            HUDView::showError("注册失败，请重试", me->view());
        });
}

void NewInputPhoneNumberViewController::noRegesterBinding() {
    CustomProgressHUD::showInView(view());
    auto me = self<NewInputPhoneNumberViewController>();
    APIClient::networkSnsSignupWithOpenid(
        uid, token, unionid, expired, phoneValue(), snsType, 2, verifyCode(), "", "",
        [me](const Ref<Response>& r, const Json&, const Ref<VXCNRequestParams>&) {
            CustomProgressHUD::hideViewForView(me->view());
            if (r->code != 1) return HUDView::showMessage(r->message, me->view());
            AnalyticsSDK::shared()->event("smsSuccess");
            // The new account is another user too: the previous one's data goes first.
            me->finish(r->result);
        },
        [me](const Ref<NSError>&, const Ref<VXCNRequestParams>&) {
            CustomProgressHUD::hideViewForView(me->view());
            HUDView::showError("注册失败，请重试", me->view());
        });
}

// The login is stored before the page is left, so that what appears next finds the new user.
// dismissBlock is passed on for the way out.
void NewInputPhoneNumberViewController::finish(const Json& result) {
    AccountSession::shareInstance()->storeLoginResult(result);
    AccountSession::showActivityOrDismiss(self<UIViewController>(), result, dismissBlock);
}

void NewInputPhoneNumberViewController::backAction(const Ref<NSObject>& sender) {
    endAllEditing();
    Weak<NewInputPhoneNumberViewController> weak = self<NewInputPhoneNumberViewController>();
    // Going back only asks. The first button calls the base class directly, since this class's own
    // backAction would open the question again; the other button has no action, so the user just
    // stays.
    shownAlert = showAccountAlert(
        "", leaveQuestion(snsType), "放弃",
        [weak, sender] {
            if (auto page = weak.lock()) page->BaseViewController::backAction(sender);
        },
        "留在这里", vx_orange(), nullptr);
}
