#include "wallet/quickpay/AddBankCardViewController.h"

#include <algorithm>

#include "platform/foundation/text/NSString.h"
#include "platform/uikit/text/TextUTF16.h"
#include "platform/uikit/controllers/UINavigationController.h"
#include "platform/uikit/events/UISwipeGestureRecognizer.h"
#include "platform/uikit/events/UITapGestureRecognizer.h"
#include "wallet/common/WalletForm.h"
#include "wallet/quickpay/AddBankCardNextViewController.h"

using namespace WalletForm;

AddBankCardViewController::Edit AddBankCardViewController::groupedEdit(const std::string& current, NSRange range,
                                                                       const std::string& replacement) {
    std::string text = current;
    unsigned long length = TextUTF16::length(text);
    range.location = std::min(range.location, length);
    range.length = std::min(range.length, length - range.location);
    if (!replacement.empty() && length % 5 == 0) {
        // A group starts: its space first, the typed text after it.
        const bool atEnd = range.location == length;
        text += " ";
        ++length;
        if (atEnd) range.location = length;
    } else if (replacement.empty() && length >= 2 && (length - 2) % 5 == 0 && range.location + range.length == length) {
        // The group's first digit goes with the space in front of it.
        text = NSString_substringToIndex(text, length - 1);
        --length;
        range.location = std::min(range.location, length - std::min(length, range.length));
    }
    const std::string result =
        TextUTF16::replace(text, range.location, std::min(range.length, length - range.location), replacement);
    if (replacement != "\n" && TextUTF16::length(result) >= kLongestText + 1)
        return {NSString_substringToIndex(result, kLongestText), false};
    return {result, true};
}

std::string AddBankCardViewController::digitsOf(const std::string& text) {
    std::string digits = text;
    digits.erase(std::remove(digits.begin(), digits.end(), ' '), digits.end());
    return digits;
}

void AddBankCardViewController::viewDidLoad() {
    BaseViewController::viewDidLoad();
    auto me = self<AddBankCardViewController>();
    setTitle(type == "D" ? "添加储蓄卡" : "添加信用卡");
    setEnableBackButton(true);
    view()->setBackgroundColor(hex(0xF8F8F9));
    const CGFloat w = view()->bounds().size.width;
    bankCardView = whiteBox({10, kNavBarHeight + 10, w - 20, 44});
    textField = make<UITextField>(CGRectMake(10, 10, w - 40, 24));
    textField->placeholder = "银行卡号";
    textField->font = UIFont::systemFontOfSize(15);
    textField->keyboardType = UIKeyboardTypeNumberPad;
    textField->clearButtonMode = UITextFieldViewModeWhileEditing;
    textField->delegate = std::static_pointer_cast<UITextFieldDelegate>(me);
    textField->accessibilityIdentifier = "wallet.newCard.number";
    textField->addTarget(me, &AddBankCardViewController::numberChanged, UIControlEventEditingChanged);
    bankCardView->addSubview(textField);
    view()->addSubview(bankCardView);
    nextBtn = orangeButton("下一步", {10, CGRectGetMaxY(bankCardView->frame()) + 10, w - 20, 44}, 4);
    nextBtn->addTarget(me, &AddBankCardViewController::nextAction, UIControlEventTouchUpInside);
    view()->addSubview(nextBtn);

    view()->addGestureRecognizer(make<UITapGestureRecognizer>(me, &AddBankCardViewController::endEditingAction));
    for (auto direction : {UISwipeGestureRecognizerDirectionUp, UISwipeGestureRecognizerDirectionDown}) {
        auto swipe = make<UISwipeGestureRecognizer>(me, &AddBankCardViewController::endEditingAction);
        swipe->direction = direction;
        view()->addGestureRecognizer(swipe);
    }
}

void AddBankCardViewController::viewWillAppear(bool animated) {
    BaseViewController::viewWillAppear(animated);
    textField->becomeFirstResponder();
}

void AddBankCardViewController::viewWillDisappear(bool animated) {
    BaseViewController::viewWillDisappear(animated);
    view()->endEditing(true);
}

void AddBankCardViewController::endEditingAction() { view()->endEditing(true); }

// The grouping rewrites the text itself, so the field gets the result and the change is
// reported here.
bool AddBankCardViewController::textField_shouldChangeCharactersInRange_replacementString(const Ref<UITextField>& field,
                                                                                          NSRange range,
                                                                                          const std::string& string) {
    if (field != textField) return true;
    const Edit edit = groupedEdit(field->text(), range, string);
    if (edit.text != field->text()) {
        field->setText(edit.text);
        numberChanged();
    }
    return false;
}

void AddBankCardViewController::numberChanged() {
    nextBtn->setEnabled(TextUTF16::length(digitsOf(textField->text())) > kShortestNumber - 1);
}

void AddBankCardViewController::nextAction() {
    view()->endEditing(true);
    auto next = make<AddBankCardNextViewController>();
    next->cardNum = digitsOf(textField->text());
    next->operationType = operationType;
    next->data = data;
    next->Type = type;
    next->pData = pData;
    if (auto nav = navigationController()) nav->pushViewController(next, true);
}
