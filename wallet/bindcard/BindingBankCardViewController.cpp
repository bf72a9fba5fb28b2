/*
 * Takes the card number for a chosen bank and passes it on to the card form. Each edit first saves
 * the old text and selection, then numberChanged regroups the digits in fours, or puts the saved
 * state back when there are too many, and enables the next button once there are enough. The
 * opener must set type, studentName and bankName before the view loads, since viewDidLoad builds
 * the page from them; the other values are read when the next button is tapped.
 */
#include "wallet/bindcard/BindingBankCardViewController.h"

#include "platform/uikit/text/TextUTF16.h"
#include "platform/uikit/images/UIImage.h"
#include "platform/uikit/controllers/UINavigationController.h"
#include "ui/base/hud/HUDView.h"
#include "wallet/bindcard/TheExtractionOfCashViewController.h"
#include "wallet/common/WalletForm.h"

using namespace WalletForm;

// Works in two passes: the first keeps the digits and turns the cursor into a count of digits
// before it, the second puts a space before every fifth digit and moves the cursor past those it
// crosses. "12345" with the cursor at 5 becomes "1234 5" with the cursor at 6.
BindingBankCardViewController::Grouped BindingBankCardViewController::groupedCardNumber(const std::string& text,
                                                                                        unsigned long cursor) {
    const std::u16string units = TextUTF16::fromUTF8(text);
    std::u16string digits;
    // Counted in UTF-16 units like the field's selection, and held to the text's length.
    unsigned long at = std::min<unsigned long>(cursor, units.size());
    for (unsigned long i = 0; i < units.size(); ++i) {
        // Everything but 0 to 9 is dropped, old spaces and pasted letters alike; one that stood
        // before the cursor pulls it back by one.
        if (units[i] >= u'0' && units[i] <= u'9') digits.push_back(units[i]);
        else if (i < cursor && at > 0) --at;
    }
    Grouped out;
    out.digits = digits.size();
    // Too many digits: just the count and the refusal are filled in, so the caller must check
    // refused before using the text or cursor.
    if (digits.size() > kMostDigits) {
        out.refused = true;
        return out;
    }
    std::u16string grouped;
    unsigned long moved = at;
    for (unsigned long i = 0; i < digits.size(); ++i) {
        if (i > 0 && i % 4 == 0) {
            grouped.push_back(u' ');
            // A cursor right at a group's end stays before the space. Deleting the space of "1234
            // 5678" leaves the cursor at 4, the space comes back and the cursor is still at 4.
            if (i < at) ++moved;
        }
        grouped.push_back(digits[i]);
    }
    out.text = TextUTF16::toUTF8(grouped);
    out.cursor = moved;
    return out;
}

void BindingBankCardViewController::viewDidLoad() {
    BaseViewController::viewDidLoad();
    auto me = self<BindingBankCardViewController>();
    setTitle("绑定银行卡");
    setEnableBackButton(true);
    view()->setBackgroundColor(UIColor::whiteColor());
    const CGFloat w = view()->bounds().size.width;
    auto banner = make<UIView>(CGRectMake(0, kNavBarHeight, w, 33));
    banner->setBackgroundColor(hex(0xFFFBEC));
    banner->addSubview(label({10, 8, w - 20, 17}, "为保护你的账号资金安全，只能提现到本人的储蓄卡", 12, 0xFA6500));
    auto line = make<UIView>(CGRectMake(0, 32.5, w, 0.5));
    line->setBackgroundColor(hex(0xF7CD78));
    banner->addSubview(line);
    view()->addSubview(banner);

    // The banner is 33 high and the gap 10. With the name row the field moves down by another 20 +
    // 10.
    CGFloat fieldTop = kNavBarHeight + 43;
    if (type == 1) {
        nameTitleLabel = label({20, fieldTop, 50, 20}, "姓名:", 15, 0x333333);
        view()->addSubview(nameTitleLabel);
        nameLabel = label({75, fieldTop, w - 50 - 45, 20}, studentName, 15, 0x333333);
        view()->addSubview(nameLabel);
        doubtBtn = UIButton::buttonWithType(UIButtonTypeCustom);
        doubtBtn->setFrame({w - 30 - 20, fieldTop, 20, 20});
        doubtBtn->setImage(UIImage::imageNamed("ic_doubt.png"), UIControlStateNormal);
        doubtBtn->addTarget(me, &BindingBankCardViewController::doubtAction, UIControlEventTouchUpInside);
        view()->addSubview(doubtBtn);
        fieldTop += 20 + 10;
    }
    // Made once and shown again on each tap of the question mark; the title argument selects the
    // one-button form.
    popView = make<BankNoticePopView>("为保证你的账户资金安全，只能提现到本人的储蓄卡。", std::string("知道了"));

    bankCardField = make<UITextField>(CGRectMake(10, fieldTop, w - 20, 45));
    bankCardField->borderStyle = UITextBorderStyleRoundedRect;
    bankCardField->setBackgroundColor(UIColor::whiteColor());
    bankCardField->placeholder = bankName + "储蓄卡卡号";
    bankCardField->font = UIFont::systemFontOfSize(18);
    bankCardField->textColor = hex(0x333333);
    bankCardField->clearsOnBeginEditing = true;
    bankCardField->keyboardType = UIKeyboardTypePhonePad;
    bankCardField->accessibilityIdentifier = "wallet.bindCard.number";
    bankCardField->delegate = std::static_pointer_cast<UITextFieldDelegate>(me);
    bankCardField->addTarget(me, &BindingBankCardViewController::numberChanged, UIControlEventEditingChanged);
    view()->addSubview(bankCardField);

    nextBtn = UIButton::buttonWithType(UIButtonTypeCustom);
    nextBtn->setFrame({10, CGRectGetMaxY(bankCardField->frame()) + 10, w - 20, 45});
    nextBtn->layer()->cornerRadius = 2;
    nextBtn->setClipsToBounds(true);
    nextBtn->setBackgroundColor(hex(0xFD860B));
    nextBtn->setTitle("下一步", UIControlStateNormal);
    nextBtn->setTitleColor(UIColor::whiteColor(), UIControlStateNormal);
    nextBtn->titleLabel()->setFont(UIFont::systemFontOfSize(15));
    // Stays off until numberChanged has counted enough digits.
    nextBtn->setEnabled(false);
    nextBtn->addTarget(me, &BindingBankCardViewController::nextAction, UIControlEventTouchUpInside);
    view()->addSubview(nextBtn);
}

// The field takes the focus once, when the screen first comes up.
void BindingBankCardViewController::viewWillAppear(bool animated) {
    BaseViewController::viewWillAppear(animated);
    // Taking the focus again on the way back from the card form would empty the field, as it
    // clears when editing begins.
    if (focused_) return;
    focused_ = true;
    bankCardField->becomeFirstResponder();
}

void BindingBankCardViewController::doubtAction() {
    view()->endEditing(true);
    popView->show();
}

bool BindingBankCardViewController::textField_shouldChangeCharactersInRange_replacementString(const Ref<UITextField>& field,
                                                                                              NSRange, const std::string&) {
    // Saved before the edit goes through, for numberChanged to restore; the edit itself is let in,
    // since the digits can be counted only in the resulting text.
    bankCardText = field->text();
    bankCardSelection = field->selectedRange();
    return true;
}

void BindingBankCardViewController::numberChanged() {
    const Grouped grouped = groupedCardNumber(bankCardField->text(), bankCardField->selectedRange().location);
    // The edit is undone as a whole, cursor included. The button is left alone, as its state still
    // fits the restored text.
    if (grouped.refused) {
        bankCardField->setText(bankCardText);
        bankCardField->setSelectedRange(bankCardSelection);
        return;
    }
    nextBtn->setEnabled(grouped.digits >= kFewestDigits);
    bankCardField->setText(grouped.text);
    bankCardField->setSelectedRange({grouped.cursor, 0});
}

bool BindingBankCardViewController::textFieldShouldReturn(const Ref<UITextField>& field) {
    field->resignFirstResponder();
    return true;
}

void BindingBankCardViewController::nextAction() {
    std::string number = bankCardField->text();
    if (number.empty()) {
        HUDView::showMessage("银行卡号不能为空！", view());
        return;
    }
    // The spaces are for display; the form gets "1234 5678" as "12345678".
    number.erase(std::remove(number.begin(), number.end(), ' '), number.end());
    auto nav = navigationController();
    if (!nav) return;
    view()->endEditing(true);
    auto form = make<TheExtractionOfCashViewController>();
    if (isPassVerify) {
        // With isPassVerify the form gets type 1 for a quick-pay bank and 2 for another, along
        // with the holder's name and certificate number; otherwise it gets type 0 and neither of
        // them.
        form->type = isPayFast ? 1 : 2;
        form->studentName = studentName;
        form->idNumber = certificateNumber;
    } else {
        form->type = 0;
    }
    form->bankIconUrl = bankIconUrl;
    form->bankCardNumber = number;
    form->bankName = bankName;
    form->code = code;
    form->isPasstPord = isPasstPord;
    form->accountModel = accountModel;
    form->hidesBottomBarWhenPushed = true;
    nav->pushViewController(form, true);
}
