/*
 * Provides one single-line editor for several text fields of the user model. field() supplies the
 * title, placeholder, key and member pointer, so a subclass describes its field and inherits
 * loading, limiting and saving. It is asked on load and again on save, and must name the same
 * member both times.
 */
#include "me/profile/EditNickNameViewController.h"

#include "me/profile/ProfileStyle.h"
#include "platform/foundation/NSKeyValueObserving.h"
#include "platform/uikit/text/UIFont.h"
#include "ui/widgets/categories/UITextField+utils.h"

void EditProfileTextViewController::viewDidLoad() {
    BaseViewController::viewDidLoad();
    const Field f = field();
    setTitle(f.title);
    setEnableSaveButton(true);
    view()->setBackgroundColor(profileHex(0xf2f2f2));

    textField = make<UITextField>();
    textField->setFrame({10, kNavBarHeight + 10, view()->bounds().size.width - 20, 44});
    textField->setBackgroundColor(UIColor::whiteColor());
    textField->font = UIFont::systemFontOfSize(14);
    textField->textColor = profileHex(0x333333);
    textField->borderStyle = UITextBorderStyleNone;
    // The empty 10-point view indents the text, since the borderless style adds no inset of its
    // own.
    textField->leftView = make<UIView>(CGRect{0, 0, 10, 44});
    textField->leftViewMode = UITextFieldViewModeAlways;
    textField->clearButtonMode = UITextFieldViewModeWhileEditing;
    textField->layer()->borderWidth = 0.5;
    textField->layer()->borderColor = profileHex(0xe5e5e5);
    textField->layer()->cornerRadius = 4;
    textField->placeholder = std::string(f.placeholder);
    textField->accessibilityIdentifier = std::string("profile.") + f.key;
    // The member pointer picks the field to show; an absent value, like a model already gone,
    // leaves the box empty.
    if (auto model = userModel.lock()) textField->setText(((*model).*f.member).value_or(""));
    textField->addTarget(self<EditProfileTextViewController>(), &EditProfileTextViewController::textFieldDidChanged,
                         UIControlEventEditingChanged);
    view()->addSubview(textField);
}

void EditProfileTextViewController::textFieldDidChanged(const Ref<NSObject>&) {
    // A composition still open is left whole; the cut waits for the committed text.
    UITextField_utils::setTextFieldLimitNumber(textField, kLimit, nullptr, nullptr);
}

void EditProfileTextViewController::saveBtnAction(const Ref<NSObject>&) {
    const Field f = field();
    // The model is written here alone, so leaving without saving keeps the old value.
    setValueForKey(userModel.lock(), f.key, f.member, std::optional<std::string>(textField->text()));
    backAction(nullptr);
}
