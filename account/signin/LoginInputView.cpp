/*
 * Builds a two-row input block with hand-computed frames and decides, from the UTF-16 lengths of
 * the phone and code texts, when its buttons work. Typing reaches it twice: the field delegate
 * judges an edit before it lands, then the text-changed notification measures the result. Whether
 * the code button is hidden tells password mode from code mode. Taps are passed on to a weakly
 * held delegate, which answers a code request by calling initTimer to start the countdown or
 * invalidate to end it.
 */
#include "account/signin/LoginInputView.h"

#include "app/Base/NSString+utils.h"
#include "platform/foundation/NSNotificationCenter.h"
#include "platform/uikit/text/TextUTF16.h"
#include "ui/base/hud/HUDView.h"
#include "ui/widgets/categories/UIColor+VXCommon.h"
#include "ui/widgets/categories/UIImage+utils.h"

using namespace UIColor_VXCommon;

namespace {
constexpr CGFloat kRowHeight = 47;
// Two 47-point rows and the 0.5-point line between them: 47 + 0.5 + 47 = 94.5.
constexpr CGFloat kWrapperHeight = 94.5;
constexpr unsigned long kEnoughPhone = 7;  // a phone number this long enables the buttons

Ref<UIButton> textButton(const std::string& title, const Ref<UIColor>& color, CGFloat fontSize) {
    auto b = UIButton::buttonWithType(UIButtonTypeCustom);
    b->setTitle(title, UIControlStateNormal);
    b->setTitleColor(color, UIControlStateNormal);
    b->titleLabel()->setFont(UIFont::systemFontOfSize(fontSize));
    b->setBackgroundColor(UIColor::clearColor());
    return b;
}

Ref<UITextField> field(CGRect frame, const std::string& placeholder, long tag) {
    auto f = make<UITextField>(frame);
    f->borderStyle = UITextBorderStyleNone;
    f->placeholder = placeholder;
    f->textColor = vx_grey_600();
    f->font = UIFont::systemFontOfSize(14);
    f->contentVerticalAlignment = UIControlContentVerticalAlignmentCenter;
    f->tag = tag;
    return f;
}
}  // namespace

void LoginInputView::didInit() {
    BaseView::didInit();
    // The subviews have to exist before the observer is added, because TextAction reads them
    // without a null check.
    setUpView();
    // Every text field of the app re-evaluates the buttons, the captcha entry among them.
    NSNotificationCenter::defaultCenter()->addObserver(self<LoginInputView>(), &LoginInputView::TextAction,
                                                       UITextFieldTextDidChangeNotification);
}

LoginInputView::~LoginInputView() {
    if (timer_) timer_->invalidate();
    NSNotificationCenter::defaultCenter()->removeObserver(this);
}

unsigned long LoginInputView::phoneLength() const { return TextUTF16::length(accountTxt->text()); }
unsigned long LoginInputView::codeLength() const { return TextUTF16::length(codeTxt->text()); }

void LoginInputView::setUpView() {
    auto me = self<LoginInputView>();
    auto delegateSelf = std::static_pointer_cast<UITextFieldDelegate>(me);
    CGFloat W = frame().size.width;

    inputWrapper = make<UIView>(CGRectMake(0, 0, W, kWrapperHeight));
    inputWrapper->setBackgroundColor(UIColor::whiteColor());
    addSubview(inputWrapper);

    countryPhoneBtn = UIButton::buttonWithType(UIButtonTypeCustom);
    countryPhoneBtn->setFrame(CGRectMake(15, 0, 50, kRowHeight));
    countryPhoneBtn->setBackgroundColor(UIColor::clearColor());
    countryPhoneBtn->accessibilityIdentifier = "account.country";
    countryPhoneBtn->addTarget(me, &LoginInputView::pushToCountryPhoneVC, UIControlEventTouchUpInside);
    inputWrapper->addSubview(countryPhoneBtn);

    countryPhoneLabel = make<UILabel>(CGRectMake(15, 0, 40, kRowHeight));
    countryPhoneLabel->setText("+86");
    countryPhoneLabel->textColor = vx_grey_500();
    countryPhoneLabel->setFont(UIFont::systemFontOfSize(14));
    countryPhoneLabel->setBackgroundColor(UIColor::clearColor());
    countryPhoneLabel->userInteractionEnabled = false;
    inputWrapper->addSubview(countryPhoneLabel);

    auto arrow = make<UIImageView>(UIImage::imageNamed("ic_triangle_down_gray_n"));
    arrow->setFrame(CGRectMake(50, 20, 7, 3));
    arrow->contentMode = UIViewContentModeScaleAspectFill;
    inputWrapper->addSubview(arrow);

    // The 162 leaves room for the code button: at W = 320 the field runs from 67 to 225. In
    // password mode setLoginType takes off 82 instead, and the field reaches 305, 15 points from
    // the edge.
    accountTxt = field(CGRectMake(67, 0, W - 162, kRowHeight), "请输入手机号", kAccountTag);
    accountTxt->clearButtonMode = UITextFieldViewModeNever;
    accountTxt->keyboardType = UIKeyboardTypePhonePad;
    accountTxt->delegate = delegateSelf;
    accountTxt->accessibilityIdentifier = "account.phone";
    inputWrapper->addSubview(accountTxt);

    auto line = make<UIView>(CGRectMake(15, kRowHeight, W - 15, 0.5));
    line->setBackgroundColor(UIColor::colorWithRed(229 / 255.0, 229 / 255.0, 229 / 255.0, 1));
    inputWrapper->addSubview(line);

    codeTxt = field(CGRectMake(15, kRowHeight + 0.5, W - 30, kRowHeight), "请输入验证码", kCodeTag);
    codeTxt->clearButtonMode = UITextFieldViewModeWhileEditing;
    codeTxt->delegate = delegateSelf;
    codeTxt->accessibilityIdentifier = "account.code";
    inputWrapper->addSubview(codeTxt);

    resetCodeBtn = textButton("获取验证码", vx_orange(), 14);
    resetCodeBtn->setFrame(CGRectMake(W - 105, 0, 90, kRowHeight));
    resetCodeBtn->setTitleColor(vx_grey_400(), UIControlStateDisabled);
    resetCodeBtn->contentHorizontalAlignment = UIControlContentHorizontalAlignmentRight;
    resetCodeBtn->addTarget(me, &LoginInputView::resetCodeBtnAction, UIControlEventTouchUpInside);
    resetCodeBtn->setEnabled(false);
    resetCodeBtn->accessibilityIdentifier = "account.getCode";
    inputWrapper->addSubview(resetCodeBtn);

    noticeView = make<UIView>(CGRectMake(0, kWrapperHeight + 10, W, 13));
    addSubview(noticeView);
    checkBtn = UIButton::buttonWithType(UIButtonTypeCustom);
    checkBtn->setFrame(CGRectMake(15, 0, 13, 13));
    checkBtn->setImage(UIImage::imageNamed("ic_checkbox_no_n"), UIControlStateNormal);
    checkBtn->setImage(UIImage::imageNamed("ic_checkbox_n"), UIControlStateSelected);
    // A pressed, checked box is a combined state of its own; without an image for it the button
    // would fall back to the unchecked picture while touched.
    checkBtn->setImage(UIImage::imageNamed("ic_checkbox_n"), UIControlStateHighlighted | UIControlStateSelected);
    checkBtn->setSelected(true);
    checkBtn->addTarget(me, &LoginInputView::checkBtnPressed, UIControlEventTouchUpInside);
    noticeView->addSubview(checkBtn);
    auto font11 = UIFont::systemFontOfSize(11);
    std::string agree = "我已阅读并同意";
    double agreeWidth = NSString_utils::stringLengthWithFont(agree, font11);
    auto agreeLabel = make<UILabel>(CGRectMake(30, 1, agreeWidth, 11));
    agreeLabel->setText(agree);
    agreeLabel->textColor = vx_grey_400();
    agreeLabel->setFont(font11);
    agreeLabel->setBackgroundColor(UIColor::clearColor());
    noticeView->addSubview(agreeLabel);
    std::string terms = "《Quorvel服务协议》";
    auto termBtn = textButton(terms, vx_grey_500(), 11);
    termBtn->setFrame(CGRectMake(30 + agreeWidth, 1, NSString_utils::stringLengthWithFont(terms, font11), 11));
    termBtn->addTarget(me, &LoginInputView::termBtnPressed, UIControlEventTouchUpInside);
    noticeView->addSubview(termBtn);

    sureButton = UIButton::buttonWithType(UIButtonTypeCustom);
    // Leaves room for the terms line: 94.5 + 10 + 13 + 15 puts the button at 132.5.
    // updateViewlayout moves it up to 109.5 when that line is removed.
    sureButton->setFrame(CGRectMake(15, kWrapperHeight + 10 + 13 + 15, W - 30, 44));
    sureButton->setTitle("登录", UIControlStateNormal);
    sureButton->setBackgroundImage(UIImage_utils::imageWithColor(vx_orange(), 2.0), UIControlStateNormal);
    sureButton->setEnabled(false);
    sureButton->accessibilityIdentifier = "account.submit";
    sureButton->addTarget(me, &LoginInputView::doneBtnPressed, UIControlEventTouchUpInside);
    addSubview(sureButton);
}

void LoginInputView::setType(unsigned long type) {
    type_ = type;
    updateViewlayout();
}

// Types 2 and 3 take the terms line out for good: a later change to type 1 sets the title but
// neither adds the line back nor moves the button down. A type outside 1 to 3 leaves the block as
// it is.
void LoginInputView::updateViewlayout() {
    if (type_ == 3 || type_ == 2) {
        noticeView->removeFromSuperview();
        CGRect f = sureButton->frame();
        f.origin.y = kWrapperHeight + 15;
        sureButton->setFrame(f);
        sureButton->setTitle(type_ == 3 ? "登录" : "绑定", UIControlStateNormal);
    } else if (type_ == 1) {
        sureButton->setTitle("注册", UIControlStateNormal);
    }
}

// Besides the layout, this sets the hidden state of the code button, which TextAction uses as its
// mode switch. The main button is turned off below 7 characters and on when a code or password is
// also present; with a long enough number and an empty second field it keeps its current state.
void LoginInputView::setLoginType(const std::string& loginType) {
    loginType_ = loginType;
    CGRect f = accountTxt->frame();
    if (loginType == "password") {
        resetCodeBtn->setHidden(true);
        accountTxt->clearButtonMode = UITextFieldViewModeWhileEditing;
        f.size.width = inputWrapper->frame().size.width - 82;
    } else {
        accountTxt->clearButtonMode = UITextFieldViewModeNever;
        resetCodeBtn->setHidden(false);
        f.size.width = inputWrapper->frame().size.width - 162;
    }
    accountTxt->setFrame(f);
    if (phoneLength() < kEnoughPhone) sureButton->setEnabled(false);
    else if (codeLength() > 0) sureButton->setEnabled(true);
}

// Has a side effect on the main button: it is set from the phone length alone, whatever the second
// field holds.
void LoginInputView::setCodeTxtPlaceholder(const std::string& placeholder) {
    codeTxt->placeholder = placeholder;
    sureButton->setEnabled(phoneLength() >= kEnoughPhone);
}

void LoginInputView::checkInfo(const std::string& codeHint) {
    if (phoneLength() == 0) HUDView::showMessage("请输入手机号", self<LoginInputView>());
    else if (codeLength() == 0) HUDView::showMessage(codeHint, self<LoginInputView>());
}

// The notification comes from text fields anywhere in the app, so the sender is ignored and both
// fields are measured again. It runs after the text has changed, so the lengths are the new ones.
void LoginInputView::TextAction(const NSNotification&) {
    bool enoughPhone = phoneLength() >= kEnoughPhone;
    if (resetCodeBtn->isHidden()) {
        sureButton->setEnabled(enoughPhone && codeLength() > 0);
        return;
    }
    auto d = delegate.lock();
    if (!enoughPhone) {
        sureButton->setEnabled(false);
        resetCodeBtn->setEnabled(false);
        if (d) d->controlVideoButtonIsEnable(false);
        return;
    }
    if (codeLength() == 0) sureButton->setEnabled(false);
    // While the countdown runs the button must stay disabled, or typing in a field would allow a
    // new request before the wait is over.
    if (!isCounting()) resetCodeBtn->setEnabled(true);
    if (d) d->controlVideoButtonIsEnable(true);
}

// Called before the edit is applied, so the lengths are those of the old text. Deleting from a
// 7-character number gives before = 7 and leaves the main button alone here; TextAction then sees
// 6 and disables it.
bool LoginInputView::textField_shouldChangeCharactersInRange_replacementString(const Ref<UITextField>& f, NSRange,
                                                                               const std::string& s) {
    bool deletion = s.empty();
    unsigned long before = TextUTF16::length(f->text());
    // An insertion is judged by what the field already holds: a 16th character is taken, a
    // 17th refused, and a paste into a field of 15 or fewer is taken whole.
    if (f == accountTxt) {
        if (type_ == 3 && loginType_ == "password" && deletion) {
            if (before <= 6) sureButton->setEnabled(false);
            // In password sign-in, shortening the number also drops the password, as it went with
            // the number that is being changed.
            codeTxt->setText("");
            return true;
        }
        if (deletion) {
            if (before <= 6) sureButton->setEnabled(false);
            return true;
        }
        return before <= kMaxFieldLength;
    }
    // In registration with the terms box unchecked this branch is skipped, so typing a code does
    // not enable the main button; checkBtnPressed does that once the box is ticked.
    if (f == codeTxt && (type_ != 1 || checkBtn->isSelected())) {
        if (deletion) {
            if (before <= 1) sureButton->setEnabled(false);
            return true;
        }
        if (before > kMaxFieldLength) return false;
        sureButton->setEnabled(phoneLength() >= kEnoughPhone);
        return true;
    }
    return true;
}

bool LoginInputView::textFieldShouldClear(const Ref<UITextField>& f) {
    if (f == accountTxt) codeTxt->setText("");
    return true;
}

void LoginInputView::checkBtnPressed(const Ref<UIButton>&) {
    checkBtn->setSelected(!checkBtn->isSelected());
    sureButton->setEnabled(phoneLength() >= kEnoughPhone && codeLength() > 0 && checkBtn->isSelected());
}

void LoginInputView::pushToCountryPhoneVC(const Ref<UIButton>&) {
    if (auto d = delegate.lock()) d->pushToCountryPhoneWithView(self<LoginInputView>());
}

void LoginInputView::termBtnPressed(const Ref<UIButton>& sender) {
    if (auto d = delegate.lock()) d->agreeTheInfoWithButton(sender);
}

void LoginInputView::doneBtnPressed(const Ref<UIButton>&) {
    if (auto d = delegate.lock()) d->LoginButtonAction(self<LoginInputView>());
}

// Disabled at once so that a second tap cannot send another request. The current title is copied
// to the disabled state, so the caption does not jump before the page has an answer. The page then
// ends the wait with initTimer or invalidate; a text change can also re-enable the button through
// TextAction.
void LoginInputView::resetCodeBtnAction(const Ref<UIButton>&) {
    resetCodeBtn->setEnabled(false);
    resetCodeBtn->setTitle(resetCodeBtn->titleForState(UIControlStateNormal), UIControlStateDisabled);
    if (auto d = delegate.lock()) d->resetCodeBtnWithView_type(self<LoginInputView>(), type_);
}

void LoginInputView::initTimer() {
    seconds_ = 60;
    resetCodeBtn->setEnabled(false);
    resetCodeBtn->setTitle("重新发送(" + std::to_string(seconds_) + ")", UIControlStateDisabled);
    // An older timer has to stop first, or two timers would count down the same seconds_ at double
    // speed.
    if (timer_) timer_->invalidate();
    // The timer holds the view weakly: a view whose page has gone is not kept alive by it.
    Weak<LoginInputView> weak = self<LoginInputView>();
    timer_ = NSTimer::scheduledTimerWithTimeInterval(1.0, true, [weak](const Ref<NSTimer>& t) {
        if (auto view = weak.lock()) view->countSecond();
        else t->invalidate();
    });
}

// The first tick shows 59 and the 60th shows 0; the 61st finds seconds_ at 0 and calls invalidate,
// so the button returns about 61 seconds after initTimer.
void LoginInputView::countSecond() {
    resetCodeBtn->setTitle("重新发送(" + std::to_string(seconds_) + ")", UIControlStateDisabled);
    if (seconds_ <= 0) {
        resetCodeBtn->setTitle("重新发送(60)", UIControlStateDisabled);
        invalidate();
        return;
    }
    --seconds_;
    resetCodeBtn->setTitle("重新发送(" + std::to_string(seconds_) + ")", UIControlStateDisabled);
}

// Also serves as a plain reset when no countdown is running. Dropping timer_ makes isCounting
// false, so TextAction may enable the button again; here it is enabled at once if the number has 7
// characters.
void LoginInputView::invalidate() {
    if (timer_) timer_->invalidate();
    timer_ = nullptr;
    seconds_ = 60;
    resetCodeBtn->setTitle("获取验证码", UIControlStateNormal);
    resetCodeBtn->setTitle("获取验证码", UIControlStateDisabled);
    resetCodeBtn->setEnabled(phoneLength() >= kEnoughPhone);
}
