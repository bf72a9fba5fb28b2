#include "account/signin/ForgetCodeViewController.h"

#include "account/signup/CountryMobileViewController.h"
#include "network/api/APIClient+Account.h"
#include "platform/foundation/NSNotificationCenter.h"
#include "platform/uikit/text/TextUTF16.h"
#include "platform/uikit/images/UIImageView.h"
#include "platform/uikit/controllers/UINavigationController.h"
#include "platform/uikit/UIScreen.h"
#include "ui/base/hud/HUDView.h"
#include "ui/widgets/categories/UIColor+VXCommon.h"
#include "ui/widgets/categories/UIImage+utils.h"
#include "ui/widgets/categories/UITextField+utils.h"

using namespace UIColor_VXCommon;

namespace {
Ref<UIColor> rgb(unsigned v) {
    return UIColor::colorWithRed(((v >> 16) & 0xff) / 255.0, ((v >> 8) & 0xff) / 255.0, (v & 0xff) / 255.0, 1);
}
const unsigned kBorder = 0xE5E5E5, kOrange = 0xFD8C00;

Ref<UIView> whiteBox(CGRect frame) {
    auto box = make<UIView>(frame);
    box->setBackgroundColor(UIColor::whiteColor());
    box->layer()->cornerRadius = 4;
    box->layer()->borderWidth = 0.5;
    box->layer()->borderColor = rgb(kBorder);
    return box;
}

Ref<UITextField> marginField(CGRect frame, const std::string& placeholder) {
    auto f = make<UITextField>(frame);
    f->leftView = make<UIView>(CGRectMake(0, 0, 10, frame.size.height));
    f->leftViewMode = UITextFieldViewModeAlways;
    f->placeholder = placeholder;
    f->contentVerticalAlignment = UIControlContentVerticalAlignmentCenter;
    return f;
}

Ref<UIButton> orangeButton(const std::string& title, CGRect frame) {
    auto b = UIButton::buttonWithType(UIButtonTypeCustom);
    b->setFrame(frame);
    b->setTitle(title, UIControlStateNormal);
    b->setBackgroundImage(UIImage_utils::imageWithColor(rgb(kOrange), 2.0), UIControlStateNormal);
    b->setEnabled(false);
    return b;
}
}  // namespace

ForgetCodeViewController::~ForgetCodeViewController() { NSNotificationCenter::defaultCenter()->removeObserver(this); }

void ForgetCodeViewController::viewDidLoad() {
    ScrollableBaseViewController::viewDidLoad();
    auto me = self<ForgetCodeViewController>();
    setTitle("找回密码");
    setEnableBackButton(true);
    CGSize size = view()->bounds().size;
    CGFloat W = size.width, screenW = UIScreen::mainScreen()->bounds().size.width;
    pagedView = make<UIScrollView>(CGRectMake(0, kNavBarHeight, W, size.height));
    pagedView->setBackgroundColor(UIColor::clearColor());
    pagedView->setContentSize(CGSizeMake(2 * W, size.height - 61));
    pagedView->pagingEnabled = true;
    pagedView->scrollEnabled = false;
    pagedView->showsHorizontalScrollIndicator = false;
    pagedView->showsVerticalScrollIndicator = false;
    view()->addSubview(pagedView);

    auto one = whiteBox(CGRectMake(5, 10, W - 10, 44));
    pagedView->addSubview(one);
    countryPhoneBtn = UIButton::buttonWithType(UIButtonTypeCustom);
    countryPhoneBtn->setFrame(CGRectMake(10, 0, 65, 44));
    countryPhoneBtn->addTarget(me, &ForgetCodeViewController::pushToCountryPhoneVC, UIControlEventTouchUpInside);
    one->addSubview(countryPhoneBtn);
    countryPhoneLabel = make<UILabel>(CGRectMake(10, 0, 50, 44));
    countryPhoneLabel->setText("+86");
    countryPhoneLabel->setFont(UIFont::fontWithName("Helvetica-Bold", 15));
    countryPhoneLabel->textAlignment = NSTextAlignmentCenter;
    countryPhoneLabel->userInteractionEnabled = false;
    one->addSubview(countryPhoneLabel);
    auto arrow = make<UIImageView>(UIImage::imageNamed("ic_lightgray_down.png"));
    arrow->setFrame(CGRectMake(63, 20, 7, 3));
    arrow->contentMode = UIViewContentModeScaleAspectFill;
    one->addSubview(arrow);
    auto divider = make<UIView>(CGRectMake(75, 0, 0.5, 44));
    divider->setBackgroundColor(rgb(kBorder));
    one->addSubview(divider);
    phoneField = marginField(CGRectMake(80, 0, W - 10 - 100, 44), "请输入手机号");
    phoneField->clearButtonMode = UITextFieldViewModeWhileEditing;
    phoneField->font = UIFont::systemFontOfSize(14);
    phoneField->keyboardType = UIKeyboardTypeNumberPad;
    phoneField->accessibilityIdentifier = "account.forget.phone";
    phoneField->addTarget(me, &ForgetCodeViewController::textFieldDidChange, UIControlEventEditingChanged);
    one->addSubview(phoneField);
    sumitBtn = orangeButton("获取验证码", CGRectMake(5, 64, W - 10, 44));
    sumitBtn->addTarget(me, &ForgetCodeViewController::sumitBtnPressed, UIControlEventTouchUpInside);
    pagedView->addSubview(sumitBtn);

    auto two = whiteBox(CGRectMake(screenW + 5, 10, W - 10, 89));
    pagedView->addSubview(two);
    codeField = marginField(CGRectMake(0, 0, W - 10, 44), "请输入验证码");
    codeField->keyboardType = UIKeyboardTypeNumberPad;
    auto holder = make<UIView>(CGRectMake(0, 0, 90, 35));
    resetCodeBtn = UIButton::buttonWithType(UIButtonTypeCustom);
    resetCodeBtn->setFrame(CGRectMake(0, 0, 81, 35));
    resetCodeBtn->setBackgroundImage(UIImage_utils::imageWithColor(rgb(0x437CBE)), UIControlStateNormal);
    resetCodeBtn->setBackgroundImage(UIImage_utils::imageWithColor(rgb(kBorder)), UIControlStateDisabled);
    resetCodeBtn->layer()->cornerRadius = 4;
    resetCodeBtn->setClipsToBounds(true);
    resetCodeBtn->titleLabel()->setNumberOfLines(0);
    resetCodeBtn->titleLabel()->setFont(UIFont::systemFontOfSize(12));
    resetCodeBtn->setTitleColor(rgb(0x333333), UIControlStateNormal);
    resetCodeBtn->setTitleColor(rgb(0x333333), UIControlStateDisabled);
    resetCodeBtn->addTarget(me, &ForgetCodeViewController::resetCodeBtnPressed, UIControlEventTouchUpInside);
    holder->addSubview(resetCodeBtn);
    codeField->rightView = holder;
    codeField->rightViewMode = UITextFieldViewModeAlways;
    codeField->addTarget(me, &ForgetCodeViewController::textFieldDidChange, UIControlEventEditingChanged);
    two->addSubview(codeField);
    auto line = make<UIView>(CGRectMake(0, 44, W - 10, 0.5));
    line->setBackgroundColor(rgb(kBorder));
    two->addSubview(line);
    pwdTextField = marginField(CGRectMake(0, 44.5, W - 10, 44), "请输入由数字字母组合的新密码");
    pwdTextField->secureTextEntry = true;
    pwdTextField->addTarget(me, &ForgetCodeViewController::textFieldDidChange, UIControlEventEditingChanged);
    two->addSubview(pwdTextField);
    doneBtn = orangeButton("完成", CGRectMake(screenW + 5, 109, W - 10, 44));
    doneBtn->addTarget(me, &ForgetCodeViewController::doneBtnPressed, UIControlEventTouchUpInside);
    pagedView->addSubview(doneBtn);
    phoneCodeBtn = UIButton::buttonWithType(UIButtonTypeCustom);
    phoneCodeBtn->setFrame(CGRectMake(screenW + W - 115, 163, 100, 20));
    phoneCodeBtn->setTitle("获取语音验证码", UIControlStateNormal);
    phoneCodeBtn->titleLabel()->setFont(UIFont::systemFontOfSize(13));
    phoneCodeBtn->contentHorizontalAlignment = UIControlContentHorizontalAlignmentRight;
    phoneCodeBtn->setTitleColor(vx_blue(), UIControlStateNormal);
    phoneCodeBtn->setTitleColor(vx_grey_400(), UIControlStateDisabled);
    phoneCodeBtn->addTarget(me, &ForgetCodeViewController::callNumber, UIControlEventTouchUpInside);
    phoneCodeBtn->setHidden(true);
    pagedView->addSubview(phoneCodeBtn);

    countdown = make<ResendCountdown>(resetCodeBtn, "  %d秒后\n重新获取", "  %d秒后\n重新获取", "获取验证码");
    Weak<ForgetCodeViewController> weak = me;
    countdown->finished = [weak] {
        if (auto page = weak.lock()) page->resetCodeBtn->setTitleColor(UIColor::whiteColor(), UIControlStateNormal);
    };
    CaptchaStep::Rows rows;
    rows.style = ImageCodePopView::Plain;
    rows.resend = [weak](long kind) {
        auto page = weak.lock();
        if (!page) return;
        page->phoneCodeBtn->setEnabled(true);
        page->sendCode(kind == 1 ? VoiceCall : page->onStepTwo() ? Resend : First);
    };
    rows.cancelled = [weak] {
        if (auto page = weak.lock()) page->phoneCodeBtn->setEnabled(true);
    };
    rows.endEditing = [weak] {
        if (auto page = weak.lock()) page->view()->endEditing(true);
    };
    captcha = make<CaptchaStep>(rows);
    NSNotificationCenter::defaultCenter()->addObserver(me, &ForgetCodeViewController::changeTheCountryNumberLabel,
                                                       kAppReturnTheCountryPhoneNumber);
}

void ForgetCodeViewController::textFieldDidChange(const Ref<UITextField>& field) {
    sumitBtn->setEnabled(TextUTF16::length(phoneField->text()) >= 7);
    doneBtn->setEnabled(TextUTF16::length(pwdTextField->text()) >= 6 && !codeField->text().empty());
    UITextField_utils::setTextFieldLimitNumber(field, field == phoneField ? 11 : 20);
}

void ForgetCodeViewController::changeTheCountryNumberLabel(const NSNotification& note) {
    auto pick = std::dynamic_pointer_cast<CountryMobilePick>(note.object);
    if (!pick || pick->values.size() < 3) return;
    countryPhoneLabel->setText(pick->values[0]);
    countryValue = pick->values[1];
    index = pick->values[2];
}

void ForgetCodeViewController::pushToCountryPhoneVC() {
    auto list = make<CountryMobileViewController>();
    list->selectedIndex = index;
    list->hidesBottomBarWhenPushed = true;
    if (auto nav = navigationController()) nav->pushViewController(list, true);
}

void ForgetCodeViewController::sumitBtnPressed() {
    captcha->voice = 0;
    view()->endEditing(true);
    sendCode(First);
}

void ForgetCodeViewController::resetCodeBtnPressed() {
    captcha->voice = 0;
    sendCode(Resend);
}

void ForgetCodeViewController::callNumber() {
    captcha->voice = 1;
    Weak<ForgetCodeViewController> weak = self<ForgetCodeViewController>();
    voiceAlert = CaptchaStep::confirmVoiceCall("验证码将以电话形式通知您，同学请注意接听哦~", [weak] {
        if (auto page = weak.lock()) page->getCodeByPhoneCall();
    });
}

void ForgetCodeViewController::getCodeByPhoneCall() { sendCode(VoiceCall); }

void ForgetCodeViewController::sendCode(Request request) {
    auto hud = HUDView::showMessag("", captcha->host(view()));
    if (request == Resend) resetCodeBtn->userInteractionEnabled = false;
    auto me = self<ForgetCodeViewController>();
    APIClient::networkSendMessageCodeWithMobile(
        phoneValue(), "forget_password", request == VoiceCall ? "1" : "0", captcha->imageCode,
        [me, hud, request](const Ref<Response>& r, const Json&, const Ref<VXCNRequestParams>&) {
            me->captcha->replied();
            hud->hide(true);
            me->resetCodeBtn->userInteractionEnabled = true;
            if (r->code == 1007) return me->captcha->requestImageCode(true);
            if (r->code != 1) {
                me->captcha->reloadPicture();
                if (request != VoiceCall) me->resetCodeBtn->setEnabled(true);
                return HUDView::showMessage(r->message, me->captcha->host(me->view()));
            }
            me->captcha->succeeded();
            bool mainland = me->countryPhoneLabel->text() == "+86";
            if (request == VoiceCall) {
                if (mainland) me->phoneCodeBtn->setHidden(false);
                return HUDView::showMessage("电话拨打中，请注意接听哦！", me->view());
            }
            me->countdown->start();
            if (request == First && mainland) me->phoneCodeBtn->setHidden(false);
            me->pagedView->setContentOffset(CGPointMake(me->view()->bounds().size.width, 0), true);
            me->resetCodeBtn->setEnabled(false);
            HUDView::showMessage(r->message, me->view());
        },
        [me, hud](const Ref<NSError>&, const Ref<VXCNRequestParams>&) {
            hud->hide(true);
            me->resetCodeBtn->userInteractionEnabled = true;
        });
}

void ForgetCodeViewController::doneBtnPressed() {
    canceTextEdit();
    auto hud = HUDView::showMessag("", view());
    auto me = self<ForgetCodeViewController>();
    APIClient::networkSetPasswordWithMobile(
        phoneValue(), pwdTextField->text(), codeField->text(),
        [me, hud](const Ref<Response>& r, const Json&, const Ref<VXCNRequestParams>&) {
            if (r->code != 1) return hud->showError(r->message);
            hud->showSuccess(r->message);
            if (auto nav = me->navigationController()) nav->popViewControllerAnimated(true);
        },
        [hud](const Ref<NSError>&, const Ref<VXCNRequestParams>&) { hud->hide(true); });
}

void ForgetCodeViewController::backAction(const Ref<NSObject>& sender) {
    ScrollableBaseViewController::backAction(sender);
    countdown->stop();
}
