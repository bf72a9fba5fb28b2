#include "account/signup/RegisterViewController.h"

#include "account/codes/AccountAlert.h"
#include "account/signin/AccountSession.h"
#include "account/signup/CountryMobileViewController.h"
#include "account/signin/NewLoginViewController.h"
#include "app/Base/NSString+utils.h"
#include "network/api/APIClient+Account.h"
#include "platform/foundation/threads/Dispatch.h"
#include "platform/foundation/NSNotificationCenter.h"
#include "platform/foundation/storage/NSUserDefaults.h"
#include "platform/sdk/analytics/AnalyticsSDK.h"
#include "platform/uikit/images/UIImageView.h"
#include "platform/uikit/controllers/UINavigationController.h"
#include "platform/uikit/UIScreen.h"
#include "platform/uikit/events/UITapGestureRecognizer.h"
#include "platform/uikit/text/TextUTF16.h"
#include "ui/base/ScreenKeys.h"
#include "ui/base/hud/HUDView.h"
#include "ui/widgets/categories/UIColor+VXCommon.h"
#include "ui/widgets/categories/UIImage+utils.h"
#include "ui/widgets/categories/UITextField+utils.h"

using namespace UIColor_VXCommon;

namespace {
constexpr long kPhoneLimit = 11, kCodeLimit = 20;

CGFloat scaled(CGFloat size) {
    auto screen = UIScreen::mainScreen();
    bool grows = (screen->scale() == 2 && screen->bounds().size.height == 667) || screen->scale() == 3;
    return grows ? size * screen->bounds().size.width / 320 : size;
}

Ref<UIView> margin(CGFloat height) { return make<UIView>(CGRectMake(0, 0, 10, height)); }

// A step-2 field: a 10-point margin on the left, the scaled 14-point font.
Ref<UITextField> stepTwoField(CGRect frame, const std::string& placeholder, UIKeyboardType keyboard) {
    auto f = make<UITextField>(frame);
    f->placeholder = placeholder;
    f->keyboardType = keyboard;
    f->font = UIFont::systemFontOfSize(scaled(14));
    f->leftView = margin(44);
    f->leftViewMode = UITextFieldViewModeAlways;
    return f;
}

Ref<UIButton> orangeButton(const std::string& title, CGRect frame) {
    auto b = UIButton::buttonWithType(UIButtonTypeCustom);
    b->setFrame(frame);
    b->setTitle(title, UIControlStateNormal);
    b->titleLabel()->setFont(UIFont::systemFontOfSize(17));
    b->setTitleColor(UIColor::whiteColor(), UIControlStateNormal);
    b->setTitleColor(vx_orange_200(), UIControlStateDisabled);
    auto background = UIImage_utils::imageWithColor(vx_orange_800(), 2.0);
    b->setBackgroundImage(background, UIControlStateNormal);
    b->setBackgroundImage(background, UIControlStateDisabled);
    b->setEnabled(false);
    return b;
}

}  // namespace

RegisterViewController::~RegisterViewController() { NSNotificationCenter::defaultCenter()->removeObserver(this); }

void RegisterViewController::viewDidLoad() {
    ScrollableBaseViewController::viewDidLoad();
    auto me = self<RegisterViewController>();
    auto fieldDelegate = std::static_pointer_cast<UITextFieldDelegate>(me);
    setTitle("注册");
    setEnableBackButton(true);
    CGSize size = view()->bounds().size;
    CGFloat W = size.width, screenW = UIScreen::mainScreen()->bounds().size.width;

    pagedView = make<UIScrollView>(CGRectMake(0, kNavBarHeight, W, size.height));
    pagedView->setContentSize(CGSizeMake(2 * W, size.height - 61));
    pagedView->pagingEnabled = true;
    pagedView->scrollEnabled = false;
    pagedView->showsHorizontalScrollIndicator = false;
    pagedView->addGestureRecognizer(make<UITapGestureRecognizer>(me, &RegisterViewController::endAllEditing));
    view()->addSubview(pagedView);

    // Step 1.
    auto row = make<UIView>(CGRectMake(0, 10, W, 44));
    row->setBackgroundColor(UIColor::whiteColor());
    pagedView->addSubview(row);
    countryPhoneBtn = UIButton::buttonWithType(UIButtonTypeCustom);
    countryPhoneBtn->setFrame(CGRectMake(10, 0, 50, 44));
    countryPhoneBtn->addTarget(me, &RegisterViewController::pushToCountryPhoneVC, UIControlEventTouchUpInside);
    row->addSubview(countryPhoneBtn);
    countryPhoneLabel = make<UILabel>(CGRectMake(10, 0, 40, 44));
    countryPhoneLabel->setText("+86");
    countryPhoneLabel->textColor = vx_grey_500();
    countryPhoneLabel->setFont(UIFont::systemFontOfSize(14));
    countryPhoneLabel->textAlignment = NSTextAlignmentCenter;
    countryPhoneLabel->userInteractionEnabled = false;
    row->addSubview(countryPhoneLabel);
    auto arrow = make<UIImageView>(UIImage::imageNamed("ic_triangle_down_gray_n"));
    arrow->setFrame(CGRectMake(50, 20, 7, 3));
    row->addSubview(arrow);
    phoneField = make<UITextField>(CGRectMake(57, 0, W - 67, 44));
    phoneField->font = UIFont::systemFontOfSize(20);
    phoneField->textColor = vx_grey_600();
    phoneField->keyboardType = UIKeyboardTypeNumberPad;
    phoneField->leftView = margin(44);
    phoneField->leftViewMode = UITextFieldViewModeAlways;
    phoneField->clearButtonMode = UITextFieldViewModeWhileEditing;
    phoneField->placeholder = "请输入您的手机号";
    phoneField->delegate = fieldDelegate;
    phoneField->addTarget(me, &RegisterViewController::textFieldDidChange, UIControlEventEditingChanged);
    row->addSubview(phoneField);
    sumitBtn = orangeButton("获取短信验证码", CGRectMake(10, 74, W - 20, 44));
    sumitBtn->addTarget(me, &RegisterViewController::sumitBtnPressed, UIControlEventTouchUpInside);
    pagedView->addSubview(sumitBtn);
    auto terms = make<UIView>(CGRectMake(0, 74 + 44 + 15, W, 20));
    pagedView->addSubview(terms);
    checkBtn = UIButton::buttonWithType(UIButtonTypeCustom);
    checkBtn->setFrame(CGRectMake(10, 0, 20, 20));
    checkBtn->setImage(UIImage::imageNamed("ic_select_nor"), UIControlStateNormal);
    checkBtn->setImage(UIImage::imageNamed("ic_select_done"), UIControlStateSelected);
    checkBtn->setImage(UIImage::imageNamed("ic_select_done"), UIControlStateSelected | UIControlStateHighlighted);
    checkBtn->setSelected(true);
    checkBtn->addTarget(me, &RegisterViewController::checkBtnPressed, UIControlEventTouchUpInside);
    terms->addSubview(checkBtn);
    auto font11 = UIFont::systemFontOfSize(11);
    double agreeWidth = NSString_utils::stringLengthWithFont("我已阅读并同意", font11);
    auto agree = make<UILabel>(CGRectMake(30, 5, agreeWidth, 11));
    agree->setText("我已阅读并同意");
    agree->setFont(font11);
    agree->textColor = vx_grey_400();
    terms->addSubview(agree);
    auto link = UIButton::buttonWithType(UIButtonTypeCustom);
    link->setFrame(CGRectMake(30 + agreeWidth, 5, NSString_utils::stringLengthWithFont("《Quorvel服务协议》", font11), 11));
    link->setTitle("《Quorvel服务协议》", UIControlStateNormal);
    link->titleLabel()->setFont(font11);
    link->setTitleColor(vx_grey_500(), UIControlStateNormal);
    link->addTarget(me, &RegisterViewController::termBtnPressed, UIControlEventTouchUpInside);
    terms->addSubview(link);

    // Step 2.
    auto box = make<UIView>(CGRectMake(screenW, 10, W, 89));
    box->setBackgroundColor(UIColor::whiteColor());
    pagedView->addSubview(box);
    codeField = stepTwoField(CGRectMake(0, 0, W, 44), "请输入短信验证码", UIKeyboardTypeNumberPad);
    auto resendHolder = make<UIView>(CGRectMake(0, 0, 110, 35));
    resetCodeBtn = UIButton::buttonWithType(UIButtonTypeCustom);
    resetCodeBtn->setFrame(CGRectMake(0, 0, 100, 35));
    resetCodeBtn->titleLabel()->setFont(UIFont::systemFontOfSize(13));
    resetCodeBtn->contentHorizontalAlignment = UIControlContentHorizontalAlignmentRight;
    resetCodeBtn->setTitleColor(vx_blue(), UIControlStateNormal);
    resetCodeBtn->layer()->cornerRadius = 4;
    resetCodeBtn->addTarget(me, &RegisterViewController::resetCodeBtnPressed, UIControlEventTouchUpInside);
    resendHolder->addSubview(resetCodeBtn);
    codeField->rightView = resendHolder;
    countdown = make<ResendCountdown>(resetCodeBtn, "%d秒后重新发送", "%d秒后重新获取", "重新发送");
    codeField->rightViewMode = UITextFieldViewModeAlways;
    codeField->delegate = fieldDelegate;
    codeField->addTarget(me, &RegisterViewController::textFieldDidChange, UIControlEventEditingChanged);
    box->addSubview(codeField);
    auto separator = make<UIView>(CGRectMake(0, 44, W, 0.5));
    separator->setBackgroundColor(UIColor::colorWithRed(0xe5 / 255.0, 0xe5 / 255.0, 0xe5 / 255.0, 1));
    box->addSubview(separator);
    pwdTextField = stepTwoField(CGRectMake(0, 44.5, W, 44), "请设置登录密码", UIKeyboardTypeASCIICapable);
    secureBtn = UIButton::buttonWithType(UIButtonTypeCustom);
    secureBtn->setFrame(CGRectMake(0, 0, 40, 44));
    secureBtn->setImage(UIImage::imageNamed("ic_closepsd"), UIControlStateNormal);
    secureBtn->setImage(UIImage::imageNamed("ic_opengpsd"), UIControlStateSelected);
    secureBtn->setImage(UIImage::imageNamed("ic_opengpsd"), UIControlStateHighlighted);
    secureBtn->setSelected(true);
    secureBtn->addTarget(me, &RegisterViewController::isSecureTextEntry, UIControlEventTouchUpInside);
    pwdTextField->rightView = secureBtn;
    pwdTextField->rightViewMode = UITextFieldViewModeAlways;
    pwdTextField->secureTextEntry = true;
    pwdTextField->delegate = fieldDelegate;
    pwdTextField->addTarget(me, &RegisterViewController::textFieldDidChange, UIControlEventEditingChanged);
    box->addSubview(pwdTextField);
    std::string ruleText = "为保证安全，密码需包含数字与字母，长度需不少于6位";
    auto ruleFont = UIFont::systemFontOfSize(scaled(11));
    double ruleHeight = NSString_utils::stringHeightWithFont(ruleText, ruleFont, CGSizeMake(W - 20, 1000));
    auto rule = make<UILabel>(CGRectMake(screenW + 10, 109, W - 20, ruleHeight));
    rule->setText(ruleText);
    rule->setFont(ruleFont);
    rule->textColor = vx_grey_400();
    rule->setNumberOfLines(0);
    pagedView->addSubview(rule);
    doneBtn = orangeButton("完成", CGRectMake(screenW + 10, 109 + ruleHeight + 20, W - 20, 44));
    doneBtn->addTarget(me, &RegisterViewController::doneBtnPressed, UIControlEventTouchUpInside);
    pagedView->addSubview(doneBtn);
    phoneCodeBtn = UIButton::buttonWithType(UIButtonTypeCustom);
    phoneCodeBtn->setFrame(CGRectMake(screenW + 10, 109 + ruleHeight + 74, 230, 20));
    phoneCodeBtn->setTitle("收不到验证码？来试试语音验证码吧！", UIControlStateNormal);
    phoneCodeBtn->titleLabel()->setFont(UIFont::systemFontOfSize(13));
    phoneCodeBtn->contentHorizontalAlignment = UIControlContentHorizontalAlignmentLeft;
    phoneCodeBtn->setTitleColor(vx_blue(), UIControlStateNormal);
    phoneCodeBtn->setTitleColor(vx_grey_400(), UIControlStateDisabled);
    phoneCodeBtn->addTarget(me, &RegisterViewController::callNumber, UIControlEventTouchUpInside);
    phoneCodeBtn->setHidden(true);
    pagedView->addSubview(phoneCodeBtn);

    Weak<RegisterViewController> weak = me;
    CaptchaStep::Rows rows;
    rows.style = ImageCodePopView::Popup;
    rows.focusDelay = 0.5;
    rows.resend = [weak](long kind) {
        auto page = weak.lock();
        if (!page) return;
        page->phoneCodeBtn->setEnabled(true);
        page->sendCode(kind == 1 ? VoiceCall : page->onStepTwo() ? Resend : StepOne);
    };
    rows.cancelled = [weak] {
        if (auto page = weak.lock()) page->phoneCodeBtn->setEnabled(true);
    };
    rows.endEditing = [weak] {
        if (auto page = weak.lock()) page->view()->endEditing(true);
    };
    captcha = make<CaptchaStep>(rows);

    AnalyticsSDK::shared()->event("Register_First");
    NSNotificationCenter::defaultCenter()->addObserver(me, &RegisterViewController::changeTheCountryNumberLabel,
                                                       kAppReturnTheCountryPhoneNumber);
    countryValue.clear();
}

void RegisterViewController::viewDidAppear(bool animated) {
    ScrollableBaseViewController::viewDidAppear(animated);
    phoneField->becomeFirstResponder();
}

void RegisterViewController::endAllEditing() {
    if (isViewLoaded()) view()->endEditing(true);
    if (captcha) captcha->vxAlertVC->endEditing(true);
}

void RegisterViewController::changeTheCountryNumberLabel(const NSNotification& note) {
    auto pick = std::dynamic_pointer_cast<CountryMobilePick>(note.object);
    if (!pick || pick->values.size() < 3) return;
    countryPhoneLabel->setText(pick->values[0]);
    countryValue = pick->values[1];
    index = pick->values[2];
}

void RegisterViewController::pushToCountryPhoneVC() {
    auto list = make<CountryMobileViewController>();
    list->selectedIndex = index;
    list->hidesBottomBarWhenPushed = true;
    if (auto nav = navigationController()) nav->pushViewController(list, true);
}

void RegisterViewController::termBtnPressed() {
    auto about = kAboutViewController.make(2);
    if (!about) return;
    about->hidesBottomBarWhenPushed = true;
    if (auto nav = navigationController()) nav->pushViewController(about, true);
}

// --- fields -------------------------------------------------------------------------------

void RegisterViewController::textFieldDidChange(const Ref<UITextField>& field) {
    unsigned long phone = TextUTF16::length(phoneField->text());
    if (phone >= 7 && checkBtn->isSelected()) sumitBtn->setEnabled(true);
    else if (phone <= 6) sumitBtn->setEnabled(false);
    doneBtn->setEnabled(TextUTF16::length(pwdTextField->text()) >= 6 && !codeField->text().empty());
    UITextField_utils::setTextFieldLimitNumber(field, field == phoneField ? kPhoneLimit : kCodeLimit);
}

void RegisterViewController::checkBtnPressed() {
    checkBtn->setSelected(!checkBtn->isSelected());
    if (!checkBtn->isSelected()) sumitBtn->setEnabled(false);
    else if (TextUTF16::length(phoneField->text()) >= 7) sumitBtn->setEnabled(true);
}

void RegisterViewController::isSecureTextEntry() {
    secureBtn->setSelected(!secureBtn->isSelected());
    pwdTextField->setEnabled(false);
    pwdTextField->secureTextEntry = secureBtn->isSelected();
    pwdTextField->setEnabled(true);
    pwdTextField->becomeFirstResponder();
}

// --- codes --------------------------------------------------------------------------------

void RegisterViewController::sumitBtnPressed() {
    endAllEditing();
    captcha->voice = 0;
    sendCode(StepOne);
}

void RegisterViewController::resetCodeBtnPressed() {
    endAllEditing();
    captcha->voice = 0;
    sendCode(Resend);
}

void RegisterViewController::callNumber() {
    captcha->voice = 1;
    Weak<RegisterViewController> weak = self<RegisterViewController>();
    shownAlert = CaptchaStep::confirmVoiceCall("验证码将通过电话通知您，请注意接听哦~", [weak] {
        if (auto page = weak.lock()) page->sendCode(VoiceCall);
    });
}

void RegisterViewController::sendCode(Request request) {
    auto hud = HUDView::showMessag("", captcha->host(view()));
    if (request == Resend) resetCodeBtn->userInteractionEnabled = false;
    auto me = self<RegisterViewController>();
    APIClient::networkSendMessageCodeWithMobile(
        phoneValue(), "register", request == VoiceCall ? "1" : "0", captcha->imageCode,
        [me, hud, request](const Ref<Response>& r, const Json&, const Ref<VXCNRequestParams>&) {
            me->captcha->replied();
            me->captcha->imageCodeView->reset();
            hud->hide(true);
            me->resetCodeBtn->userInteractionEnabled = true;
            if (r->code == 1007) return me->captcha->requestImageCode(true);
            if (r->code == 1) me->captcha->succeeded();
            if (request == StepOne && r->code == 1006) {
                me->captcha->succeeded();
                return me->showHadRedistedView();
            }
            if (r->code != 1) {
                if (request != VoiceCall) me->resetCodeBtn->setEnabled(true);
                return HUDView::showMessage(r->message, me->captcha->host(me->view()));
            }
            bool mainland = me->countryPhoneLabel->text() == "+86";
            if (request == VoiceCall) {
                if (mainland) me->phoneCodeBtn->setHidden(false);
                return HUDView::showMessage("电话拨打中，请注意接听哦！", me->view());
            }
            if (request == Resend) {
                me->countdown->start();
                return HUDView::showMessage(r->message, me->view());
            }
            if (mainland) me->phoneCodeBtn->setHidden(false);
            me->resetCodeBtn->setEnabled(false);
            me->phoneField->resignFirstResponder();
            HUDView::showMessage(r->message, me->view(), 1.5);
            AnalyticsSDK::shared()->event("Register_Second");
            Weak<RegisterViewController> weak = me;
            dispatch_after(dispatch_time(DISPATCH_TIME_NOW, 3 * NSEC_PER_SEC / 2), dispatch_get_main_queue(), [weak] {
                auto page = weak.lock();
                if (!page) return;
                page->countdown->start();
                page->pagedView->setContentOffset(CGPointMake(page->view()->bounds().size.width, 0), true);
                page->codeField->becomeFirstResponder();
            });
        },
        [me, hud](const Ref<NSError>&, const Ref<VXCNRequestParams>&) {
            hud->hide(true);
            me->resetCodeBtn->userInteractionEnabled = true;
        });
}

void RegisterViewController::showHadRedistedView() {
    Weak<RegisterViewController> weak = self<RegisterViewController>();
    shownAlert =
        showAccountAlert("手机号已注册", "该手机号已注册过，是否前去登录", "取消", nullptr, "前去登录", vx_blue(), [weak] {
            auto page = weak.lock();
            if (!page) return;
            Json record{{"countryValue", page->countryValue},
                        {"account", page->phoneField->text()},
                        {"country", page->countryPhoneLabel->text()}};
            if (page->index) record["index"] = *page->index;
            NSUserDefaults::standardUserDefaults()->setObject(record, kRegisterPhoneumberKey);
            page->backAction(nullptr);
        });
}

// --- sign-up ------------------------------------------------------------------------------

void RegisterViewController::doneBtnPressed() {
    endAllEditing();
    auto hud = HUDView::showMessag("", view());
    auto me = self<RegisterViewController>();
    APIClient::networkSignupStudent(
        phoneValue(), Json(), pwdTextField->text(), codeField->text(), Json(), 0, Json(), Json(),
        [me, hud](const Ref<Response>& r, const Json&, const Ref<VXCNRequestParams>&) {
            hud->hide(true);
            if (r->code != 1) return HUDView::showMessage(r->message, me->view());
            AnalyticsSDK::shared()->event("pwSuccess");
            AnalyticsSDK::shared()->event("PageRegisterSuccess");
            AccountSession::shareInstance()->storeLoginResult(r->result);
            AccountSession::dismissStack(me, me->dismissBlock);
        },
        [hud](const Ref<NSError>&, const Ref<VXCNRequestParams>&) { hud->hide(true); });
}

void RegisterViewController::backAction(const Ref<NSObject>& sender) {
    endAllEditing();
    if (!onStepTwo()) return ScrollableBaseViewController::backAction(sender);
    Weak<RegisterViewController> weak = self<RegisterViewController>();
    shownAlert = showAccountAlert(
        "温馨提示", "短信验证码可能会略有延迟，确定返回并重新开始?", "返回",
        [weak, sender] {
            auto page = weak.lock();
            if (!page) return;
            page->countdown->stop();
            page->ScrollableBaseViewController::backAction(sender);
        },
        "继续", vx_blue(), nullptr);
}
