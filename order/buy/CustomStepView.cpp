/*
 * Builds a minus / number / plus control and keeps its number in step with the text field between
 * the two buttons. Button taps change the number, redraw the field and tell the owner. Typing goes
 * the other way: the delegate filters each edit, the changed text is read into the number, and the
 * minimum is enforced once editing ends. The field is created in didInit, so anything that shows a
 * number has to run after it.
 */
#include "order/buy/CustomStepView.h"

#include <charconv>

#include "order/OrderColors.h"
#include "platform/uikit/images/UIImage.h"

namespace {

constexpr size_t kMaxDigits = 3;
constexpr unsigned long kTypedLimit = 1000;

// The integer a field's text reads as: its leading digits, 0 when there are none.
unsigned long valueOf(const std::string& text) {
    // from_chars leaves the value untouched when it finds no digits or the number overflows, so
    // this 0 is the answer in both cases: "12a" reads as 12, "" as 0.
    unsigned long value = 0;
    std::from_chars(text.data(), text.data() + text.size(), value);
    return value;
}

Ref<UIButton> stepButton(CGRect frame, const char* normal, const char* pressed) {
    auto button = UIButton::buttonWithType(UIButtonTypeCustom);
    button->setFrame(frame);
    button->setTitle(std::string(), UIControlStateNormal);
    button->titleLabel()->setFont(UIFont::systemFontOfSize(14));
    button->setTitleColor(UIColor::whiteColor(), UIControlStateNormal);
    button->setBackgroundImage(UIImage::imageNamed(normal), UIControlStateNormal);
    button->setBackgroundImage(UIImage::imageNamed(pressed), UIControlStateHighlighted);
    return button;
}

}  // namespace

void CustomStepView::didInit() {
    UIView::didInit();
    // The buttons are squares as high as the control and the field takes the rest: at 120 by 30
    // the field starts at 30 and is 60 wide.
    const CGFloat w = frame().size.width, h = frame().size.height;
    auto me = self<CustomStepView>();
    subButton = stepButton(CGRectMake(0, 0, h, h), "btn_subtract_normal", "btn_subtract_pressed");
    subButton->addTarget(me, &CustomStepView::subAction, UIControlEventTouchUpInside);
    addSubview(subButton);
    addButton = stepButton(CGRectMake(w - h, 0, h, h), "btn_plus_normal", "btn_plus_pressed");
    addButton->addTarget(me, &CustomStepView::addAction, UIControlEventTouchUpInside);
    addSubview(addButton);

    inputTextFieldView = make<UITextField>(CGRectMake(h, 0, w - 2 * h, h));
    inputTextFieldView->borderStyle = UITextBorderStyleNone;
    auto input = UIImage::imageNamed("btn_input");
    // The 4-point edges keep their size while the middle of the image stretches to the field.
    if (input) input = input->resizableImageWithCapInsets(UIEdgeInsetsMake(4, 4, 4, 4));
    auto background = make<UIImageView>(inputTextFieldView->bounds());
    background->setImage(input);
    inputTextFieldView->background = background;
    inputTextFieldView->font = UIFont::boldSystemFontOfSize(14);
    inputTextFieldView->textColor = orderRGB(255, 127, 2);
    inputTextFieldView->textAlignment = NSTextAlignmentCenter;
    inputTextFieldView->contentVerticalAlignment = UIControlContentVerticalAlignmentCenter;
    inputTextFieldView->placeholder = std::string();
    inputTextFieldView->keyboardType = UIKeyboardTypeNumberPad;
    inputTextFieldView->returnKeyType = UIReturnKeyDone;
    inputTextFieldView->delegate = std::static_pointer_cast<UITextFieldDelegate>(me);
    inputTextFieldView->addTarget(me, &CustomStepView::textChanged, UIControlEventEditingChanged);
    addSubview(inputTextFieldView);
    show(num);
}

void CustomStepView::setDefaultNum(unsigned long value) {
    defaultNum_ = value;
    num = value;
    show(value);
}

void CustomStepView::show(unsigned long value) { inputTextFieldView->setText(std::to_string(value)); }

void CustomStepView::tell() {
    if (customStepChanged) customStepChanged(num);
}

void CustomStepView::subAction(const Ref<UIButton>&) {
    // The number is unsigned, so with a minimum of 0 this check also keeps it from wrapping round.
    if (num <= minNum_) return;
    --num;
    show(num);
    tell();
}

void CustomStepView::addAction(const Ref<UIButton>&) {
    ++num;
    show(num);
    tell();
}

void CustomStepView::textChanged(const Ref<UITextField>& sender) {
    // The minimum is not applied while the user types: a field emptied on the way to a new number
    // reports 0, and its text is left alone.
    num = valueOf(sender->text());
    tell();
}

bool CustomStepView::textField_shouldChangeCharactersInRange_replacementString(const Ref<UITextField>& textField, NSRange,
                                                                               const std::string& string) {
    // An empty replacement is a deletion and must pass, or the field could not be cleared.
    if (string.empty()) return true;
    const std::string current = textField->text();
    // Refuses a zero as the first digit of an empty field.
    if (current.empty() && string == "0") return false;
    const std::string typed = current + string;
    // "99" plus "9" passes as 999; "100" plus "0" fails at four digits.
    return typed.size() <= kMaxDigits && valueOf(typed) < kTypedLimit;
}

bool CustomStepView::textFieldShouldReturn(const Ref<UITextField>& textField) {
    if (textField->text().empty() || textField->text() == "0") {
        num = 1;
        textField->setText("1");
    }
    num = valueOf(textField->text());
    tell();
    // Giving up the focus ends editing, so textFieldDidEndEditing then applies the minimum: with a
    // minimum of 5, a typed "0" is told as 1 first, then as 5.
    textField->resignFirstResponder();
    return true;
}

void CustomStepView::textFieldDidEndEditing(const Ref<UITextField>& textField) {
    const std::string text = textField->text();
    // Empty text needs its own test, because it reads as 0 and would pass a minimum of 0, leaving
    // the field blank.
    if (!text.empty() && valueOf(text) >= minNum_) {
        num = valueOf(text);
    } else {
        show(minNum_);
        num = minNum_;
    }
    tell();
}
