/*
 * Two ways to enter a numeric password, both fed by a hidden text field that takes the keystrokes
 * while other views stand in for them. In VXPPasswordView the delegate method vets a change first,
 * then the editing-changed event repaints six dots and hands over a full entry. VXPPayPswInputView
 * works entirely in the delegate method, before the field changes, and mirrors the input into
 * boxes. Those boxes exist only after setInputNum has run with a positive count.
 */
#include "foundation/kit/categories/UIView+VXCKBorders.h"
#include "pay/sdk/password/VXPPasswordView.h"
#include "pay/sdk/password/VXPPayPswInputView.h"
#include "pay/sdk/ui/VXPUIApperance.h"
#include "platform/foundation/threads/Dispatch.h"
#include "platform/uikit/text/TextUTF16.h"

namespace {
constexpr long kPasswordDigits = 6;
// Each cell holds one dot under this tag, which is how layout and painting find it without a
// separate list of dots.
constexpr long kPasswordDotTag = 1000;
constexpr CGFloat kPasswordDotSize = 10;
}  // namespace

// --- the six-dot field

void VXPPasswordView::didInit() {
    UIView::didInit();
    initView();
}

void VXPPasswordView::initView() {
    auto look = VXPUIApperance::shareInstance();
    layer()->borderWidth = 1;
    layer()->borderColor = look->lightLineColor;
    layer()->cornerRadius = 4;
    setClipsToBounds(true);

    textField = make<UITextField>(bounds());
    textField->setHidden(true);
    textField->delegate = std::dynamic_pointer_cast<UITextFieldDelegate>(self<VXPPasswordView>());
    textField->autocapitalizationType = UITextAutocapitalizationTypeNone;
    textField->keyboardType = UIKeyboardTypeNumberPad;
    // The delegate sees a change before it happens and can refuse it; this event comes after, when
    // the text is final and can be counted.
    textField->addTarget(self<VXPPasswordView>(), &VXPPasswordView::textFieldValueChanged, UIControlEventEditingChanged);
    addSubview(textField);

    for (long i = 0; i < kPasswordDigits; ++i) {
        auto cell = make<UIView>();
        UIView_VXCKBorders::vxck_addRightBorderWithWidth(cell, 0.5, look->lightLineColor);
        auto dot = make<UIView>();
        dot->tag = kPasswordDotTag;
        dot->layer()->cornerRadius = kPasswordDotSize / 2;
        dot->setClipsToBounds(true);
        cell->addSubview(dot);
        addSubview(cell);
        passwordIndicatorArrary.push_back(cell);
    }
}

bool VXPPasswordView::becomeFirstResponder() { return textField->becomeFirstResponder(); }

void VXPPasswordView::layoutSubviews() {
    UIView::layoutSubviews();
    // The cells follow the view's size: one sixth of its width each, its full height.
    CGSize size = bounds().size;
    // At 300 by 35 points a cell is 50 wide, and its 10-point dot sits at x 20, y 12.5 inside it.
    CGFloat width = size.width / CGFloat(kPasswordDigits);
    for (size_t i = 0; i < passwordIndicatorArrary.size(); ++i) {
        const auto& cell = passwordIndicatorArrary[i];
        cell->setFrame({{width * CGFloat(i), 0}, {width, size.height}});
        if (auto dot = cell->viewWithTag(kPasswordDotTag))
            dot->setFrame(
                {{(width - kPasswordDotSize) / 2, (size.height - kPasswordDotSize) / 2}, {kPasswordDotSize, kPasswordDotSize}});
    }
    isFirstUpdateConstrains = true;
}

// Cells below the count turn dark and the rest clear, so 3 paints cells 0 to 2 and 0 empties the
// row.
void VXPPasswordView::setDotWithCount(long count) {
    auto dark = VXPUIApperance::shareInstance()->darkTextColor;
    for (size_t i = 0; i < passwordIndicatorArrary.size(); ++i)
        if (auto dot = passwordIndicatorArrary[i]->viewWithTag(kPasswordDotTag))
            dot->setBackgroundColor(long(i) < count ? dark : UIColor::clearColor());
}

bool VXPPasswordView::textField_shouldChangeCharactersInRange_replacementString(const Ref<UITextField>& field, NSRange range,
                                                                                const std::string& string) {
    if (string == "\n") {
        if (completeHandle) completeHandle(field->text());
        return true;
    }
    if (string.empty()) return true;
    // The limit is tested on the text as it would become: a seventh digit after 123456 is refused,
    // while typing over one selected digit leaves six and passes.
    const std::string next = TextUTF16::replace(field->text(), range.location, range.length, string);
    return long(TextUTF16::length(next)) <= kPasswordDigits;
}

void VXPPasswordView::textFieldValueChanged(const Ref<UITextField>& field) {
    const long count = long(TextUTF16::length(field->text()));
    // The dots are painted before the handle runs, because the verify page's handle clears them;
    // the other order would leave six dots over an empty field.
    setDotWithCount(count);
    if (count == kPasswordDigits && completeHandle) completeHandle(field->text());
}

// --- the row of boxes

void VXPPayPswInputView::setInputNum(int32_t count) {
    inputNum = count;
    // An existing hidden field marks the row as built, so a repeated call cannot add a second set
    // of boxes.
    if (passcodeTextField || count <= 0) return;
    auto look = VXPUIApperance::shareInstance();
    layer()->borderWidth = 1;
    layer()->borderColor = look->heavyLineColor;

    passcodeTextField = make<UITextField>(CGRectZero);
    passcodeTextField->setHidden(true);
    passcodeTextField->delegate = std::dynamic_pointer_cast<UITextFieldDelegate>(self<VXPPayPswInputView>());
    passcodeTextField->keyboardType = UIKeyboardTypeNumberPad;
    addSubview(passcodeTextField);
    passcodeTextField->becomeFirstResponder();

    for (int32_t i = 0; i < count; ++i) {
        auto box = make<UITextField>();
        box->setBackgroundColor(UIColor::clearColor());
        box->textAlignment = NSTextAlignmentCenter;
        box->textColor = look->darkTextColor;
        box->font = UIFont::systemFontOfSize(25);
        box->secureTextEntry = true;
        box->borderStyle = UITextBorderStyleNone;
        // The boxes only display: a tap on one must not take the focus from the hidden field.
        box->userInteractionEnabled = false;
        box->layer()->borderWidth = 0.5;
        box->layer()->borderColor = look->heavyLineColor;
        addSubview(box);
        textFieldArray.push_back(box);
    }
    setNeedsLayout();
}

void VXPPayPswInputView::layoutSubviews() {
    UIView::layoutSubviews();
    // Before setInputNum there are no boxes, and the width below would be divided by zero.
    if (textFieldArray.empty()) return;
    CGSize size = bounds().size;
    CGFloat width = size.width / CGFloat(textFieldArray.size());
    for (size_t i = 0; i < textFieldArray.size(); ++i)
        textFieldArray[i]->setFrame({{width * CGFloat(i), 0}, {width, size.height}});
}

void VXPPayPswInputView::resetInput() {
    if (!passcodeTextField) return;
    passcodeTextField->setText("");
    for (const auto& box : textFieldArray) box->setText("");
    if (!passcodeTextField->isFirstResponder()) passcodeTextField->becomeFirstResponder();
}

void VXPPayPswInputView::setString(const std::string& string) {
    const std::u16string units = TextUTF16::fromUTF8(string);
    // Text longer than the row is dropped whole, not cut to fit.
    if (long(units.size()) > inputNum) return;
    // The block runs later, so it holds the row weakly and carries its own copy of the text. Boxes
    // past the end of the text keep their content: "42" writes boxes 0 and 1 only.
    Weak<VXPPayPswInputView> weak = weakSelf<VXPPayPswInputView>();
    dispatch_async(dispatch_get_main_queue(), [weak, units] {
        auto me = weak.lock();
        if (!me) return;
        for (size_t i = 0; i < units.size() && i < me->textFieldArray.size(); ++i)
            me->textFieldArray[i]->setText(TextUTF16::toUTF8(units.substr(i, 1)));
    });
}

bool VXPPayPswInputView::textField_shouldChangeCharactersInRange_replacementString(const Ref<UITextField>& field, NSRange range,
                                                                                   const std::string& string) {
    if (string == "\n") return false;
    const std::string next = TextUTF16::replace(field->text(), range.location, range.length, string);
    const long length = long(TextUTF16::length(next));
    if (length > inputNum) return false;
    if (changeBlock) changeBlock(next);
    auto showInBox = [&] {
        // The box is chosen by the position of the edit. Deleting the last of three digits arrives
        // as location 2 with an empty string, which blanks box 2.
        if (range.location < textFieldArray.size()) textFieldArray[range.location]->setText(string);
    };
    if (length == inputNum) {
        // The last digit is shown before finishBlock, since that closure may call resetInput;
        // shown afterwards, the digit would reappear in a cleared row.
        showInBox();
        if (finishBlock) finishBlock(next);
        // Refusing the change keeps the last digit out of the hidden field: 13579 plus 2 reports
        // 135792 and leaves 13579. It also means a field emptied by finishBlock stays empty.
        return false;
    }
    showInBox();
    return true;
}
