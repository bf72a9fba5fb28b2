/*
 * Runs the sign-in page, which switches between password and code mode and also offers social
 * accounts. loginTypeStr is the page's record of the mode and has to change together with the
 * input view's login type, the title and the links under the fields. A code request remembers
 * whether the number is registered, and onLogin uses that to choose between code sign-in and
 * sign-up. Successful logins end in controlDataAndLoginIM, while a social account that still needs
 * a phone number is sent on to the binding page.
 */
#include "account/signin/NewLoginViewController.h"

#include "account/signin/AccountSession.h"
#include "app/Base/UserDefaultTool.h"
#include "network/api/APIClient+Account.h"
#include "network/api/APIClient+Map.h"
#include "platform/foundation/NSLog.h"
#include "platform/foundation/storage/NSUserDefaults.h"
#include "platform/sdk/analytics/AnalyticsSDK.h"
#include "platform/sdk/share/ShareSDK.h"
#include "platform/uikit/controllers/UINavigationController.h"
#include "platform/uikit/UIScreen.h"
#include "ui/base/screens/BaseNavigationController.h"
#include "ui/base/ScreenKeys.h"
#include "ui/base/hud/CustomProgressHUD.h"
#include "ui/base/hud/HUDView.h"
#include "ui/widgets/categories/UIColor+VXCommon.h"

using namespace UIColor_VXCommon;

namespace {
constexpr double kPasswordErrorDelay = 0.7;
constexpr double kSignupErrorDelay = 1.5;
// These strings are compared by value: LoginInputView::setLoginType recognises "password" and
// treats other text as code mode.
constexpr const char* kPasswordMode = "password";
constexpr const char* kCodeMode = "code";

void analytics(const char* eventId) { AnalyticsSDK::shared()->event(eventId); }
Ref<NSUserDefaults> defaults() { return NSUserDefaults::standardUserDefaults(); }

// Lengths of the social row grow with the screen on the larger phones.
CGFloat screenRatio() {
    auto screen = UIScreen::mainScreen();
    CGSize size = screen->bounds().size;
    // A 3x screen 414 points wide gives 414 / 320 = 1.29, a 2x screen of 375 x 667 gives 1.17, and
    // other screens keep 1. thirdLogin multiplies its vertical offsets and icon sizes by this.
    if (screen->scale() >= 3 || (screen->scale() == 2 && size.height == 667)) return size.width / 320.0;
    return 1;
}
// The links' change of mode: `leaving` fade out and are hidden (back at full alpha), `coming`
// are shown from transparent, `between` runs, then `coming` fade in; each fade `duration` long.
void crossFade(double duration, std::vector<Ref<UIView>> leaving, std::vector<Ref<UIView>> coming,
               std::function<void()> between) {
    // The fade-in starts in the completion of the fade-out, so a full change takes twice
    // `duration`. The views are captured by value and stay alive until both are done.
    UIView::animateWithDuration(
        duration,
        [leaving] {
            for (auto& v : leaving) v->setAlpha(0);
        },
        [duration, leaving, coming, between](bool) {
            for (auto& v : leaving) v->setHidden(true), v->setAlpha(1);
            for (auto& v : coming) v->setAlpha(0), v->setHidden(false);
            // `between` runs once the coming views are unhidden but still transparent, so it can
            // fill in fields or hide one of those views again without a flicker.
            if (between) between();
            UIView::animateWithDuration(duration, [coming] {
                for (auto& v : coming) v->setAlpha(1);
            });
        });
}
}  // namespace

// viewWillAppear reads the record under this key after registration; removing it here and in
// backAction keeps an old number from turning up on a later sign-in page.
NewLoginViewController::~NewLoginViewController() { defaults()->removeObjectForKey(kRegisterPhoneumberKey); }

// --- building -------------------------------------------------------------------------------

void NewLoginViewController::viewDidLoad() {
    BaseViewController::viewDidLoad();
    setUpView();
}

Ref<UIButton> NewLoginViewController::linkButton(const std::string& title, CGRect frame, bool leftAligned) {
    auto b = UIButton::buttonWithType(UIButtonTypeCustom);
    b->setFrame(frame);
    b->setTitle(title, UIControlStateNormal);
    b->titleLabel()->setFont(UIFont::systemFontOfSize(13));
    b->setBackgroundColor(UIColor::clearColor());
    b->setTitleColor(vx_blue(), UIControlStateNormal);
    b->contentHorizontalAlignment =
        leftAligned ? UIControlContentHorizontalAlignmentLeft : UIControlContentHorizontalAlignmentRight;
    view()->addSubview(b);
    return b;
}

// Order matters: the client checks come before thirdLogin, which picks its buttons from them, and
// the input view and links exist before setInitLoginView shows or hides them.
void NewLoginViewController::setUpView() {
    auto me = self<NewLoginViewController>();
    setTitle("账号密码登入");
    setTitleColor(vx_grey_600());
    if (titleLabel) titleLabel->setFont(UIFont::systemFontOfSize(17));
    setEnableBackButton(true);
    for (auto& item : getLeftBarButtonItems())
        if (item) item->accessibilityIdentifier = "account.back";
    if (customNavBar) customNavBar->reloadItemViews();
    countryValue.clear();
    auto share = ShareSDK::shared();
    isInstalledWX = share->isClientInstalled(SharePlatformTypeWechatFriend);
    isInstalledQQ = share->isClientInstalled(SharePlatformTypeQQFriend);

    CGFloat W = view()->bounds().size.width;
    inputView = make<LoginInputView>(CGRectMake(0, 74, W, 153));
    inputView->setType(3);
    inputView->delegate = std::static_pointer_cast<LoginInputViewDelegate>(me);
    view()->addSubview(inputView);

    // y = 74 + 153 + 10 = 237. The four links share this row, two on the left and two on the
    // right, one pair for each mode, so a mode change must hide one pair as it shows the other.
    CGFloat y = inputView->frame().origin.y + inputView->frame().size.height + 10;
    accountLoginBtn = linkButton("账户密码登录", CGRectMake(15, y, 100, 20), true);
    accountLoginBtn->addTarget(me, &NewLoginViewController::switchLoginAccountAction, UIControlEventTouchUpInside);
    messageCodeBtn = linkButton("短信验证登录", CGRectMake(15, y, 100, 20), true);
    messageCodeBtn->addTarget(me, &NewLoginViewController::switchTheLoginMessageCodeAction, UIControlEventTouchUpInside);
    messageCodeBtn->setHidden(true);
    voiceCodeBtn = linkButton("获取语音验证码", CGRectMake(W - 115, y, 100, 20), false);
    voiceCodeBtn->setTitleColor(vx_grey_400(), UIControlStateDisabled);
    voiceCodeBtn->addTarget(me, &NewLoginViewController::callNumber, UIControlEventTouchUpInside);
    voiceCodeBtn->setEnabled(false);
    forgetBtn = linkButton("找回密码", CGRectMake(W - 95, y, 80, 20), false);
    forgetBtn->addTarget(me, &NewLoginViewController::onForgetCodeAction, UIControlEventTouchUpInside);
    forgetBtn->setHidden(true);

    thirdLogin();

    Weak<NewLoginViewController> weak = me;
    // The page owns the captcha step, so its callbacks hold the page weakly; a strong capture
    // would keep both alive.
    CaptchaStep::Rows rows;
    rows.style = ImageCodePopView::Popup;
    rows.resend = [weak](long kind) {
        if (auto page = weak.lock()) page->requestServerGetMessageCode(kind);
    };
    rows.cancelled = [weak] {
        if (auto page = weak.lock()) page->captchaCancelled();
    };
    rows.endEditing = [weak] {
        if (auto page = weak.lock(); page && page->isViewLoaded()) page->view()->endEditing(true);
    };
    captcha = make<CaptchaStep>(rows);
    // On this page 2 is the text message and 1 the voice call; the binding page uses 0 for the
    // text message.
    captcha->voice = 2;

    inputView->invalidate();
    setInitLoginView();

    auto item = make<UIBarButtonItem>("注册", UIBarButtonItemStylePlain, me, &NewLoginViewController::turnRegister);
    item->tintColor = vx_orange();
    addRightBarButtonItem(item);
}

// Used for the starting mode and for the switch from password mode, so it undoes the password
// settings: hidden text and the default keyboard. Showing and hiding the links is left to the
// callers.
void NewLoginViewController::enterCodeMode() {
    loginTypeStr = kCodeMode;
    inputView->setLoginType(kCodeMode);
    setTitle("短信验证登录");
    inputView->codeTxt->secureTextEntry = false;
    inputView->setCodeTxtPlaceholder("请输入验证码");
    inputView->codeTxt->keyboardType = UIKeyboardTypeNumberPad;
}

// loginType is the starting mode, 1 for code and 0 for password; with another value nothing is
// changed. After that loginTypeStr is what the page goes by.
void NewLoginViewController::setInitLoginView() {
    if (loginType == 1) {
        enterCodeMode();
        accountLoginBtn->setHidden(false);
        voiceCodeBtn->setHidden(false);
        voiceCodeBtn->setEnabled(false);
        messageCodeBtn->setHidden(true);
        forgetBtn->setHidden(true);
    } else if (loginType == 0) {
        loginTypeStr = kPasswordMode;
        setTitle("账户密码登录");
        // The saved account is filled in first, because setLoginType at the end enables the main
        // button when both fields hold text: with an 11-character number and a saved password the
        // user can sign in at once.
        setHistoryAccoutInfo();
        inputView->accountTxt->clearButtonMode = UITextFieldViewModeWhileEditing;
        inputView->setCodeTxtPlaceholder("请输入密码");
        inputView->codeTxt->secureTextEntry = true;
        accountLoginBtn->setHidden(true);
        voiceCodeBtn->setHidden(true);
        messageCodeBtn->setHidden(false);
        forgetBtn->setHidden(false);
        inputView->setLoginType(kPasswordMode);
    }
}

// --- prefill ------------------------------------------------------------------------------

void NewLoginViewController::fillAccount(const Json& record) {
    inputView->accountTxt->setText(jsonText(record, "account"));
    inputView->countryPhoneLabel->setText(jsonText(record, "country"));
    index = jsonOptString(record, "index");
    // An empty countryValue means no prefix, so the label is put back to +86 even if the record
    // carried another country text. phoneValue sends a prefix in front of the number.
    std::string value = jsonText(record, "countryValue");
    if (!value.empty()) {
        countryValue = value;
    } else {
        inputView->countryPhoneLabel->setText("+86");
        countryValue.clear();
    }
}

void NewLoginViewController::setRegisterAccountInfo() { fillAccount(registerInfo); }

void NewLoginViewController::setHistoryAccoutInfo() {
    Json history = UserDefaultTool::shareInstance()->getHistoryAccounts();
    // With no usable saved record the fields are emptied, so a number or code left from the other
    // mode does not stay behind under the password prompt.
    if (!history.is_object()) {
        inputView->accountTxt->setText("");
        inputView->codeTxt->setText("");
        inputView->countryPhoneLabel->setText("+86");
        return;
    }
    fillAccount(history);
    inputView->codeTxt->setText(jsonText(history, "passwd"));  // read back from the keychain
}

// --- life cycle ---------------------------------------------------------------------------

void NewLoginViewController::viewWillAppear(bool animated) {
    BaseViewController::viewWillAppear(animated);
    endAllEditing();
    inputView->invalidate();
    // Filled in only when coming back from registration. The flag is cleared below, so returning
    // from the country list later does not overwrite what the user typed.
    if (isGotoRegidter) {
        registerInfo = defaults()->objectForKey(kRegisterPhoneumberKey);
        if (registerInfo.is_object() && !registerInfo.empty()) setRegisterAccountInfo();
    }
    isGotoRegidter = false;
}

// Leaving without signing in does not run dismissBlock; a successful login hands it over in
// controlDataAndLoginIM.
void NewLoginViewController::backAction(const Ref<NSObject>&) {
    defaults()->removeObjectForKey(kRegisterPhoneumberKey);
    endAllEditing();
    dismissLoginStack(false);
}

void NewLoginViewController::endAllEditing() {
    if (isViewLoaded()) view()->endEditing(true);
    if (captcha) captcha->vxAlertVC->endEditing(true);
}

void NewLoginViewController::dismissLoginStack(bool runDismissBlock) {
    AccountSession::dismissStack(self<UIViewController>(), runDismissBlock ? dismissBlock : nullptr);
}

// --- modes --------------------------------------------------------------------------------

void NewLoginViewController::switchLoginAccountAction(const Ref<UIButton>&) {
    analytics("pwLoginClick");
    endAllEditing();
    inputView->invalidate();
    loginTypeStr = kPasswordMode;
    inputView->setLoginType(kPasswordMode);
    setTitle("账户密码登录");
    inputView->accountTxt->clearButtonMode = UITextFieldViewModeWhileEditing;
    inputView->setCodeTxtPlaceholder("请输入密码");
    inputView->codeTxt->keyboardType = UIKeyboardTypeDefault;
    inputView->codeTxt->secureTextEntry = true;
    Weak<NewLoginViewController> weak = self<NewLoginViewController>();
    // The saved account is filled in halfway through the fade, so setLoginType has to run again:
    // text set from code does not post the text-changed notification, and TextAction would not
    // update the main button.
    crossFade(0.2, {accountLoginBtn, voiceCodeBtn}, {messageCodeBtn, forgetBtn}, [weak] {
        auto p = weak.lock();
        if (!p) return;
        p->setHistoryAccoutInfo();
        p->inputView->setLoginType(kPasswordMode);  // the main button follows the prefilled text
    });
}

void NewLoginViewController::switchTheLoginMessageCodeAction(const Ref<UIButton>&) {
    analytics("codeLoginClick");
    endAllEditing();
    // Both texts go before enterCodeMode turns secure entry off, otherwise a saved password would
    // become readable in the code field. invalidate then measures an empty number and disables the
    // code button.
    inputView->accountTxt->setText("");
    inputView->codeTxt->setText("");
    inputView->invalidate();
    enterCodeMode();
    voiceCodeBtn->setEnabled(false);
    Weak<NewLoginViewController> weak = self<NewLoginViewController>();
    crossFade(0.3, {messageCodeBtn, forgetBtn}, {accountLoginBtn, voiceCodeBtn}, [weak] {
        // Voice calls are offered for +86 alone. crossFade has just unhidden the link, so it has
        // to be hidden again here and not earlier.
        if (auto p = weak.lock()) p->voiceCodeBtn->setHidden(p->inputView->countryPhoneLabel->text() != "+86");
    });
}

// --- calling code -------------------------------------------------------------------------

void NewLoginViewController::pushToCountryPhoneWithView(const Ref<LoginInputView>&) {
    auto list = make<CountryMobileViewController>();
    list->selectedIndex = index;
    list->delegate = std::static_pointer_cast<CountryMobileViewControllerDelegate>(self<NewLoginViewController>());
    list->hidesBottomBarWhenPushed = true;
    if (auto nav = navigationController()) nav->pushViewController(list, true);
}

void NewLoginViewController::changeTheCountryNumberLabel(const std::vector<std::string>& pick) {
    if (pick.size() < 3) return;
    inputView->countryPhoneLabel->setText(pick[0]);
    countryValue = pick[1];
    index = pick[2];
    // In password mode the voice link is hidden and must stay so; the switch to code mode makes
    // this test itself.
    if (loginTypeStr == kCodeMode) voiceCodeBtn->setHidden(pick[0] != "+86");
}

// The number as sent to the server: the prefix directly followed by the typed text, so an empty
// countryValue sends the text alone.
std::string NewLoginViewController::phoneValue() { return countryValue + inputView->accountTxt->text(); }

// --- sign-in ------------------------------------------------------------------------------

void NewLoginViewController::LoginButtonAction(const Ref<LoginInputView>&) { onLogin(); }

// checkInfo shows at most one message and does not stop the request. In code mode isRegister, set
// by the last successful code request, picks sign-in for a known number and sign-up for a new one.
void NewLoginViewController::onLogin() {
    endAllEditing();
    if (loginTypeStr == kPasswordMode) {
        inputView->checkInfo("请输入密码");
        loginWithPassword();
    } else {
        inputView->checkInfo("请输入验证码");
        if (isRegister) loginWithCode();
        else LoginWithCodeWhenNOReg();
    }
}

void NewLoginViewController::loginWithPassword() {
    // Copied now so that the record saved on success holds the pair that was sent, even if the
    // fields change while the request runs.
    std::string account = inputView->accountTxt->text();
    std::string password = inputView->codeTxt->text();
    auto hud = HUDView::showMessag("", nullptr);
    Weak<NewLoginViewController> weak = self<NewLoginViewController>();
    APIClient::networkLogin(
        phoneValue(), password, Json(), Json(),
        [weak, hud, account, password](const Ref<Response>& r, const Json&, const Ref<VXCNRequestParams>&) {
            // With the page gone the reply is dropped: the HUD is closed and no login is stored.
            auto page = weak.lock();
            if (!page) return hud->hide(true);
            if (r->code != 1) return hud->showError(r->message, kPasswordErrorDelay);
            hud->hide(true);
            // The password goes to the keychain item of this record, never into the defaults.
            UserDefaultTool::shareInstance()->saveHistoryAccounts(Json{{"countryValue", page->countryValue},
                                                                       {"account", account},
                                                                       {"country", page->inputView->countryPhoneLabel->text()},
                                                                       {"index", page->index ? Json(*page->index) : Json()},
                                                                       {"passwd", password}});
            page->controlDataAndLoginIM(r->result);
        },
        [hud](const Ref<NSError>&, const Ref<VXCNRequestParams>&) { hud->hide(true); });
}

void NewLoginViewController::loginWithCode() {
    auto hud = HUDView::showMessag("", nullptr);
    Weak<NewLoginViewController> weak = self<NewLoginViewController>();
    APIClient::networkLoginBySMS(
        phoneValue(), inputView->codeTxt->text(), 2,
        [weak, hud](const Ref<Response>& r, const Json&, const Ref<VXCNRequestParams>&) {
            auto page = weak.lock();
            if (!page) return hud->hide(true);
            if (r->code != 1) return hud->showError(r->message, kPasswordErrorDelay);
            hud->hide(true);
            page->controlDataAndLoginIM(r->result);
        },
        [hud](const Ref<NSError>&, const Ref<VXCNRequestParams>&) { hud->hide(true); });
}

void NewLoginViewController::LoginWithCodeWhenNOReg() {
    endAllEditing();
    auto hud = HUDView::showMessag("", nullptr);
    Weak<NewLoginViewController> weak = self<NewLoginViewController>();
    APIClient::networkSignupStudent(
        phoneValue(), Json(), Json(), inputView->codeTxt->text(), Json(), 1, Json(), Json(),
        [weak, hud](const Ref<Response>& r, const Json&, const Ref<VXCNRequestParams>&) {
            auto page = weak.lock();
            if (!page) return hud->hide(true);
            // 1006 is accepted as a login just like 1, but the codeSuccess event is sent for 1
            // only.
            if (r->code == 1 || r->code == 1006) {
                if (r->code == 1) analytics("codeSuccess");
                hud->hide(true);
                return page->controlDataAndLoginIM(r->result);
            }
            hud->showError(r->message, kSignupErrorDelay);
        },
        [hud](const Ref<NSError>&, const Ref<VXCNRequestParams>&) { hud->showError("注册失败，请稍候重试"); });
}

// The common end of the password, code, sign-up and direct social logins. dismissBlock is handed
// over here, whereas backAction leaves it out.
void NewLoginViewController::controlDataAndLoginIM(const Json& result) {
    // Stored and announced while this page is still on screen.
    AccountSession::shareInstance()->storeLoginResult(result);
    AccountSession::showActivityOrDismiss(self<UIViewController>(), result, dismissBlock);
}

// --- code requests ------------------------------------------------------------------------

void NewLoginViewController::resetCodeBtnWithView_type(const Ref<LoginInputView>&, unsigned long) {
    endAllEditing();
    captcha->voice = 2;
    requestServerGetMessageCode(2);
}

void NewLoginViewController::callNumber() {
    endAllEditing();
    Weak<NewLoginViewController> weak = self<NewLoginViewController>();
    // Nothing but the keyboard changes until the user confirms: disabling the link and switching
    // the captcha step to voice both happen in the callback, so declining leaves the page as it
    // was.
    voiceAlert = CaptchaStep::confirmVoiceCall("验证码将以电话形式通知您，同学请注意接听哦~", [weak] {
        auto page = weak.lock();
        if (!page) return;
        page->voiceCodeBtn->setEnabled(false);
        page->captcha->voice = 1;
        page->requestServerGetMessageCode(1);
    });
}

// Both channels go through here. The callbacks hold the page strongly, so it lives until the reply
// and needs no check for being gone, unlike in the sign-in calls.
void NewLoginViewController::requestServerGetMessageCode(long kind) {
    auto hud = HUDView::showMessag("", captcha->host(view()));
    auto me = self<NewLoginViewController>();
    APIClient::networkSendMessageCodeWithMobile(
        phoneValue(), "login", std::to_string(kind), captcha->imageCode,
        [me, hud, kind](const Ref<Response>& r, const Json&, const Ref<VXCNRequestParams>&) {
            me->captcha->replied();
            me->captcha->imageCodeView->reset();  // every reply brings a new picture
            hud->hide(true);
            if (r->code == 1) {
                me->captcha->succeeded();
                // A reply without details leaves the earlier answer in place, and onLogin goes by
                // that.
                if (r->result.is_object() && !r->result.empty()) me->isRegister = jsonBool(r->result, "registerd");
                if (kind == 1) {
                    me->voiceCodeBtn->setEnabled(true);
                    HUDView::showMessage("电话拨打中，请注意接听哦！", me->view());
                } else {
                    HUDView::showMessage(r->message, me->view());
                    me->inputView->initTimer();
                }
            } else if (r->code == 1007) {
                // The button that asked is not freed here, as the request is still waiting for the
                // picture code; captchaCancelled frees it if the user gives up.
                me->captcha->requestImageCode(true);
            } else {
                // The channel that asked gets its button back; a failed voice request does not cut
                // short a countdown started by a text message.
                if (kind == 1) me->voiceCodeBtn->setEnabled(true);
                else me->inputView->invalidate();
                HUDView::showMessage(r->message, me->captcha->host(me->view()));
            }
        },
        [me, hud](const Ref<NSError>&, const Ref<VXCNRequestParams>&) {
            // A network failure resets both channels whichever one asked, so a running countdown
            // ends here too.
            me->inputView->invalidate();
            me->voiceCodeBtn->setEnabled(true);
            hud->hide(true);
        });
}

void NewLoginViewController::requestImageCode(bool show) { captcha->requestImageCode(show); }

void NewLoginViewController::captchaCancelled() {
    // Which channel was waiting is not checked: both are released, though invalidate keeps the
    // code button off for a number under 7 characters.
    voiceCodeBtn->setEnabled(true);
    inputView->invalidate();
}

// LoginInputView calls this on text changes in code mode, so the voice link follows the same
// 7-character rule as the code button, but takes no notice of the countdown.
void NewLoginViewController::controlVideoButtonIsEnable(bool enable) { voiceCodeBtn->setEnabled(enable); }

// --- links --------------------------------------------------------------------------------

void NewLoginViewController::turnRegister(const Ref<NSObject>&) {
    // Makes the next viewWillAppear look for the number left by registration.
    isGotoRegidter = true;
    endAllEditing();
    analytics("registerClick");
    auto page = kRegisterViewController.makeAs<BaseViewController>();
    if (!page) return;
    page->dismissBlock = dismissBlock;
    if (auto nav = navigationController()) nav->pushViewController(page, true);
}

void NewLoginViewController::onForgetCodeAction(const Ref<UIButton>&) {
    // Coming back from the password reset must not fill in a registration record.
    isGotoRegidter = false;
    endAllEditing();
    auto page = kForgetCodeViewController.make();
    if (auto nav = navigationController(); nav && page) nav->pushViewController(page, true);
}

// --- social sign-in -----------------------------------------------------------------------

void NewLoginViewController::thirdLogin() {
    auto me = self<NewLoginViewController>();
    CGFloat f = screenRatio();
    CGSize size = view()->bounds().size;
    CGFloat W = size.width, H = size.height;
    // Line, 100-point caption and line fill the width between 10-point margins: at W = 320 each
    // line is 100 long, so the three start at 10, 110 and 210.
    CGFloat lineWidth = (W - 120) / 2;
    auto left = make<UIView>(CGRectMake(10, H - 88 * f, lineWidth, 0.5));
    left->setBackgroundColor(UIColor::colorWithRed(229 / 255.0, 229 / 255.0, 229 / 255.0, 1));
    view()->addSubview(left);
    auto caption = make<UILabel>(CGRectMake(10 + lineWidth, H - 95 * f, 100, 15));
    caption->textAlignment = NSTextAlignmentCenter;
    caption->setText("第三方账号登录");
    caption->setFont(UIFont::systemFontOfSize(12));
    caption->textColor = vx_grey_400();
    caption->setBackgroundColor(UIColor::clearColor());
    view()->addSubview(caption);
    auto right = make<UIView>(CGRectMake(110 + lineWidth, H - 88 * f, lineWidth, 0.5));
    right->setBackgroundColor(vx_grey_200());
    view()->addSubview(right);
    thirdLoginView = make<UIView>(CGRectMake(0, H - 60 * f, W, 30 * f));
    thirdLoginView->setBackgroundColor(UIColor::clearColor());
    view()->addSubview(thirdLoginView);

    struct Images {
        Ref<UIImage> normal, pressed;
    };
    auto button = [&](Images images, CGFloat x, void (NewLoginViewController::*action)(const Ref<UIButton>&), const char* id) {
        auto b = UIButton::buttonWithType(UIButtonTypeCustom);
        b->accessibilityIdentifier = id;
        b->setFrame(CGRectMake(x, 0, 36 * f, 36 * f));
        b->setBackgroundImage(images.normal, UIControlStateNormal);
        b->setBackgroundImage(images.pressed, UIControlStateHighlighted);
        b->setBackgroundImage(images.pressed, UIControlStateSelected);
        b->addTarget(me, action, UIControlEventTouchUpInside);
        thirdLoginView->addSubview(b);
    };
    Images qq{UIImage::imageNamed("ic_qq_normal_n.png"), UIImage::imageNamed("ic_qq_pressed_n.png")};
    Images weixin{UIImage::imageNamed("ic_weixin_normal_n.png"), UIImage::imageNamed("ic_weixin_pressed_n.png")};
    Images weibo{UIImage::imageNamed("ic_weibo_normal_n.png"), UIImage::imageNamed("ic_weibo_pressed_n.png")};
    // QQ and WeChat appear only when their client is installed; Weibo is in each branch.
    if (isInstalledWX && isInstalledQQ) {
        // Icons are 67 apart and 36 wide, so the row is 2 * 67 + 36 = 170 before scaling. At W =
        // 320 and f = 1 they start at 75, 142 and 209 and end at 245, again 75 from the edge.
        CGFloat x0 = (W - 170 * f) / 2;
        button(qq, x0, &NewLoginViewController::tencentLogin, "account.sns.qq");
        button(weixin, x0 + 67 * f, &NewLoginViewController::wechatLogin, "account.sns.wechat");
        button(weibo, x0 + 134 * f, &NewLoginViewController::sinaLogin, "account.sns.weibo");
    } else if (isInstalledQQ || isInstalledWX) {
        CGFloat x0 = (W - 108 * f) / 2;
        if (isInstalledQQ) button(qq, x0, &NewLoginViewController::tencentLogin, "account.sns.qq");
        else button(weixin, x0, &NewLoginViewController::wechatLogin, "account.sns.wechat");
        button(weibo, x0 + 60 * f, &NewLoginViewController::sinaLogin, "account.sns.weibo");
    } else {
        button(weibo, (W - 36 * f) / 2, &NewLoginViewController::sinaLogin, "account.sns.weibo");
    }
}

void NewLoginViewController::sinaLogin(const Ref<UIButton>&) { authorize(SharePlatformTypeSinaWeibo, "sina", "sinaLoginClick"); }
void NewLoginViewController::wechatLogin(const Ref<UIButton>&) {
    authorize(SharePlatformTypeWechatFriend, "wechat", "wechatLoginClick");
}
// Authorises through the QZone platform, while the button's visibility came from the QQ client
// check. "qq" is the type the binding page matches for its texts.
void NewLoginViewController::tencentLogin(const Ref<UIButton>&) { authorize(SharePlatformTypeQZone, "qq", "qqLoginClick"); }

void NewLoginViewController::authorize(long platform, const std::string& snsType, const char* event) {
    analytics(event);
    auto options = make<ShareAuthOptions>();
    options->autoAuth = true;
    options->allowCallback = true;
    options->viewStyle = 2;
    auto me = self<NewLoginViewController>();
    ShareSDK::shared()->authorize(
        platform, options, [me, platform, snsType](ShareResponseState state, const Ref<NSError>& error) {
            // Success and failure are handled; in other states, such as a cancelled authorisation,
            // the page stays as it is without a message.
            if (state == ShareResponseStateFail) {
                std::string description = error ? error->localizedDescription : "";
                NSLog("授权失败!error code == {}, error code == {}", error ? error->code : 0, description);
                HUDView::showMessage(description, me->view());
            } else if (state == ShareResponseStateSuccess) {
                me->reloadStateWithType_andSnsType(platform, snsType);
            }
        });
}

void NewLoginViewController::reloadStateWithType_andSnsType(long platform, const std::string& snsType) {
    auto credential = AccountSession::socialCredential(platform, platform == SharePlatformTypeWechatFriend);
    if (!credential) return;
    // Kept on the page because the reply handler builds the binding page's credential from them.
    uid = credential->uid;
    token = credential->token;
    expired = credential->expired;
    unionid = credential->unionid;
    CustomProgressHUD::showInView(view());
    auto me = self<NewLoginViewController>();
    APIClient::networkSnsLoginWithOpenid(
        uid, token, unionid, expired, snsType, 2,
        [me, platform, snsType](const Ref<Response>& r, const Json&, const Ref<VXCNRequestParams>&) {
            CustomProgressHUD::hideViewForView(me->view());
            if (r->code == 1) return me->controlDataAndLoginIM(r->result);
            if (r->code != 4002) return HUDView::showMessage(r->message, me->view());
            // uid and token are read afresh from the SDK, with the stored values as fallback;
            // expired and unionid come from the stored ones.
            auto credential = ShareSDK::shared()->getCredential(platform);
            Json info{{"uid", credential ? credential->uid : me->uid},
                      {"token", credential ? credential->token : me->token},
                      {"expired", me->expired},
                      {"snsType", snsType},
                      {"unionid", me->unionid}};
            auto binding = kNewInputPhoneNumberViewController.makeAs<BaseViewController>(info);
            if (!binding) return;
            // Set before the push, so that finishing on the binding page can end the sign-in for
            // the same opener.
            binding->dismissBlock = me->dismissBlock;
            if (auto nav = me->navigationController()) nav->pushViewController(binding, true);
        },
        [me](const Ref<NSError>&, const Ref<VXCNRequestParams>&) { CustomProgressHUD::hideViewForView(me->view()); });
}
