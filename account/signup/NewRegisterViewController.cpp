#include "account/signup/NewRegisterViewController.h"

#include "account/codes/AccountAlert.h"
#include "account/signin/AccountSession.h"
#include "account/signup/InviteCodeViewController.h"
#include "app/Base/NSString+match.h"
#include "network/api/APIClient+Account.h"
#include "platform/sdk/analytics/AnalyticsSDK.h"
#include "platform/uikit/controllers/UINavigationController.h"
#include "ui/base/ScreenKeys.h"
#include "ui/base/hud/HUDView.h"
#include "ui/widgets/categories/UIColor+VXCommon.h"

using namespace UIColor_VXCommon;

void NewRegisterViewController::viewDidLoad() {
    BaseViewController::viewDidLoad();
    Weak<NewRegisterViewController> weak = self<NewRegisterViewController>();
    buildPhoneForm("注册", 1, 178, [weak](long kind) {
        if (auto page = weak.lock()) page->sendCode(kind);
    });
    AnalyticsSDK::shared()->event("PageRegisterView");
}

void NewRegisterViewController::viewWillDisappear(bool animated) {
    endAllEditing();
    BaseViewController::viewWillDisappear(animated);
}

void NewRegisterViewController::agreeTheInfoWithButton(const Ref<UIButton>&) {
    auto about = kAboutViewController.make(2);
    if (!about) return;
    about->hidesBottomBarWhenPushed = true;
    if (auto nav = navigationController()) nav->pushViewController(about, true);
}

// --- codes --------------------------------------------------------------------------------

void NewRegisterViewController::resetCodeBtnPressed() {
    endAllEditing();
    if (!NSString_match::isValidateMobile(inputView->accountTxt->text())) {
        HUDView::showMessage("请输入正确的手机号", view());
        return;
    }
    captcha->voice = 0;
    sendCode(0);
}

void NewRegisterViewController::callNumber() {
    captcha->voice = 1;
    endAllEditing();
    Weak<NewRegisterViewController> weak = self<NewRegisterViewController>();
    shownAlert = CaptchaStep::confirmVoiceCall("验证码将以电话形式通知您，同学请注意接听哦！", [weak] {
        if (auto page = weak.lock()) page->getCodeByPhoneCall();
    });
}

void NewRegisterViewController::getCodeByPhoneCall() {
    voiceCodeBtn->setEnabled(false);
    sendCode(1);
}

void NewRegisterViewController::sendCode(long kind) {
    auto hud = HUDView::showMessag("", captcha->host(view()));
    auto me = self<NewRegisterViewController>();
    APIClient::networkSendMessageCodeWithMobile(
        phoneValue(), "register", std::to_string(kind), captcha->imageCode,
        [me, hud, kind](const Ref<Response>& r, const Json&, const Ref<VXCNRequestParams>&) {
            hud->hide(true);
            if (kind == 0) me->captcha->replied();  // a voice reply keeps the text and the entry
            else me->voiceCodeBtn->setEnabled(true);
            if (r->code == 1) {
                me->captcha->succeeded();
                if (kind == 1) return HUDView::showMessage("电话拨打中，请注意接听哦！", me->view());
                HUDView::showMessage(r->message, me->view());
                return me->inputView->initTimer();
            }
            if (r->code == 1007) return me->captcha->requestImageCode(true);
            if (kind == 0) me->inputView->invalidate();
            me->captcha->reloadPicture();
            HUDView::showMessage(r->message, me->captcha->host(me->view()));
        },
        [me, hud, kind](const Ref<NSError>&, const Ref<VXCNRequestParams>&) {
            hud->hide(true);
            if (kind == 1) me->voiceCodeBtn->setEnabled(true);
            me->inputView->invalidate();
            HUDView::showMessage(kCodeFailure, me->view());
        });
}

// --- sign-up ------------------------------------------------------------------------------

void NewRegisterViewController::LoginButtonAction(const Ref<LoginInputView>&) {
    endAllEditing();
    doneBtnPressed();
}

void NewRegisterViewController::doneBtnPressed() {
    inputView->checkInfo("请输入验证码");
    endAllEditing();
    auto hud = HUDView::showMessag("", nullptr);
    auto me = self<NewRegisterViewController>();
    APIClient::networkSignupStudent(
        phoneValue(), Json(), Json(), inputView->codeTxt->text(), Json(), 1, Json(), Json(),
        [me, hud](const Ref<Response>& r, const Json&, const Ref<VXCNRequestParams>&) {
            if (r->code == 1) {
                AnalyticsSDK::shared()->event("pwSuccess");
                hud->hide(true);
                me->LoginIM(r->result);
                auto invite = make<InviteCodeViewController>();
                invite->setResultDic(r->result);
                if (auto nav = me->navigationController()) nav->pushViewController(invite, true);
                return;
            }
            if (r->code == 1006) {
                hud->hide(true);
                Json result = r->result;
                Weak<NewRegisterViewController> weak = me;
                me->shownAlert = showAccountAlert(
                    "", "该手机号已被注册，是否直接登录？", "更换手机号",
                    [weak] {
                        if (auto page = weak.lock()) page->inputView->invalidate();
                    },
                    "直接登录", vx_orange(),
                    [weak, result] {
                        if (auto page = weak.lock()) page->toLogin(result);
                    });
                return;
            }
            hud->showError(r->message);
        },
        [hud](const Ref<NSError>&, const Ref<VXCNRequestParams>&) { hud->showError("注册失败，请稍候重试"); });
}

void NewRegisterViewController::LoginIM(const Json& result) {
    AnalyticsSDK::shared()->event("PageRegisterSuccess");
    // A new account is another user: the previous one's data goes first.
    AccountSession::shareInstance()->storeLoginResult(result);
}

void NewRegisterViewController::toLogin(const Json& result) {
    endAllEditing();
    AccountSession::shareInstance()->storeLoginResult(result);
    AccountSession::showActivityOrDismiss(self<UIViewController>(), result, dismissBlock);
}

void NewRegisterViewController::backAction(const Ref<NSObject>& sender) {
    endAllEditing();
    Weak<NewRegisterViewController> weak = self<NewRegisterViewController>();
    shownAlert = showAccountAlert(
        "", "验证码短信可能略有延迟\n确定放弃注册？", "放弃",
        [weak, sender] {
            auto page = weak.lock();
            if (!page) return;
            auto nav = page->navigationController();
            if (nav && nav->viewControllers().size() >= 2 && nav->topViewController() == page)
                return page->BaseViewController::backAction(sender);
            AccountSession::dismissStack(page, nullptr);
        },
        "继续注册", vx_orange(), nullptr);
}
