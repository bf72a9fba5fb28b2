/*
 * Builds and runs the form of a page that asks for a phone number and a code: an input view, a
 * voice-code link and a captcha step. buildPhoneForm() has to run first, because the notification
 * handler and the captcha calls use the objects it makes. A country chosen in the pushed list
 * comes back as a notification, which updates the label, the calling prefix and the entry to
 * preselect next time. The destructor ends that observation.
 */
#include "account/codes/AccountPhonePage.h"

#include "account/signup/CountryMobileViewController.h"
#include "platform/foundation/NSNotificationCenter.h"
#include "platform/uikit/controllers/UINavigationController.h"
#include "ui/widgets/categories/UIColor+VXCommon.h"

using namespace UIColor_VXCommon;

AccountPhonePage::~AccountPhonePage() { NSNotificationCenter::defaultCenter()->removeObserver(this); }

void AccountPhonePage::buildPhoneForm(const std::string& title, unsigned long type, CGFloat height,
                                      std::function<void(long)> resend) {
    auto me = self<AccountPhonePage>();
    setTitle(title);
    setTitleColor(vx_grey_600());
    if (titleLabel) titleLabel->setFont(UIFont::systemFontOfSize(17));
    setEnableBackButton(true);
    CGFloat W = view()->bounds().size.width;
    inputView = make<LoginInputView>(CGRectMake(0, 74, W, height));
    inputView->setType(type);
    inputView->delegate = std::static_pointer_cast<LoginInputViewDelegate>(me);
    inputView->codeTxt->keyboardType = UIKeyboardTypeNumberPad;
    view()->addSubview(inputView);

    voiceCodeBtn = UIButton::buttonWithType(UIButtonTypeCustom);
    // The link ends 15 points from the right edge and starts 10 below the input view: a height of
    // 100 puts it at y 184.
    voiceCodeBtn->setFrame(CGRectMake(W - 115, 74 + height + 10, 100, 20));
    voiceCodeBtn->setBackgroundColor(UIColor::clearColor());
    voiceCodeBtn->setTitle("获取语音验证码", UIControlStateNormal);
    voiceCodeBtn->titleLabel()->setFont(UIFont::systemFontOfSize(13));
    voiceCodeBtn->contentHorizontalAlignment = UIControlContentHorizontalAlignmentRight;
    voiceCodeBtn->setTitleColor(vx_blue(), UIControlStateNormal);
    voiceCodeBtn->setTitleColor(vx_grey_400(), UIControlStateDisabled);
    voiceCodeBtn->addTarget(me, &AccountPhonePage::callNumber, UIControlEventTouchUpInside);
    voiceCodeBtn->setEnabled(false);
    view()->addSubview(voiceCodeBtn);

    // The page owns the captcha step and the step keeps these closures, so they hold the page
    // weakly; a strong reference would make a cycle and neither would be freed.
    Weak<AccountPhonePage> weak = me;
    CaptchaStep::Rows rows;
    rows.style = ImageCodePopView::Plain;
    rows.resend = std::move(resend);
    rows.cancelled = [weak] {
        auto page = weak.lock();
        if (!page) return;
        page->voiceCodeBtn->setEnabled(true);
        page->inputView->invalidate();
    };
    rows.endEditing = [weak] {
        if (auto page = weak.lock()) page->view()->endEditing(true);
    };
    captcha = make<CaptchaStep>(rows);
    NSNotificationCenter::defaultCenter()->addObserver(me, &AccountPhonePage::changeTheCountryNumberLabel,
                                                       kAppReturnTheCountryPhoneNumber);
    // Until a country is picked the prefix is empty, and phoneValue() gives the typed number
    // alone.
    countryValue.clear();
}

void AccountPhonePage::viewWillAppear(bool animated) {
    BaseViewController::viewWillAppear(animated);
    if (inputView) inputView->invalidate();
}

void AccountPhonePage::endAllEditing() {
    if (isViewLoaded()) view()->endEditing(true);
    if (captcha) captcha->vxAlertVC->endEditing(true);
}

void AccountPhonePage::changeTheCountryNumberLabel(const NSNotification& note) {
    auto pick = std::dynamic_pointer_cast<CountryMobilePick>(note.object);
    // Three values are read below: the label's text, the prefix and the list's selected index. A
    // note with another object or a shorter list changes nothing.
    if (!pick || pick->values.size() < 3) return;
    inputView->countryPhoneLabel->setText(pick->values[0]);
    countryValue = pick->values[1];
    index = pick->values[2];
    // The voice link is offered for +86 only; picking +86 again brings it back.
    voiceCodeBtn->setHidden(pick->values[0] != "+86");
}

void AccountPhonePage::pushToCountryPhoneWithView(const Ref<LoginInputView>&) {
    endAllEditing();
    auto list = make<CountryMobileViewController>();
    list->selectedIndex = index;
    list->hidesBottomBarWhenPushed = true;
    if (auto nav = navigationController()) nav->pushViewController(list, true);
}
