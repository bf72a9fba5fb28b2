/*
 * Edits the home address in a text view and writes it to the user model only on save. The model is
 * held weakly, so whoever opens the screen must keep it alive and set it before the view loads, as
 * the text is read once.
 */
#include "me/profile/EditHomeAddressViewController.h"

#include "me/profile/ProfileStyle.h"
#include "platform/foundation/NSKeyValueObserving.h"

void EditHomeAddressViewController::viewDidLoad() {
    BaseViewController::viewDidLoad();
    setTitle("编辑家庭地址");
    setEnableSaveButton(true);
    view()->setBackgroundColor(profileHex(0xf2f2f2));

    messageTextView = make<UIPlaceHolderTextView>(CGRect{10, kNavBarHeight + 20, view()->bounds().size.width - 20, 130});
    messageTextView->setBackgroundColor(UIColor::whiteColor());
    messageTextView->layer()->borderWidth = 0.5;
    messageTextView->layer()->borderColor = profileHex(0xe5e5e5);
    messageTextView->layer()->cornerRadius = 4;
    messageTextView->setPlaceholder(std::string("请输入家庭地址..."));
    if (auto model = userModel.lock()) messageTextView->setText(model->location_addr.value_or(""));
    // The delegate is weak because the controller already owns the text view.
    messageTextView->delegate = weakSelf<EditHomeAddressViewController>();
    view()->addSubview(messageTextView);
}

bool EditHomeAddressViewController::textView_shouldChangeTextInRange_replacementText(const Ref<UITextView>& textView, NSRange,
                                                                                     const std::string& text) {
    // Only a change that is exactly one line break matches; returning false keeps it out of the
    // text.
    if (text != "\n") return true;
    textView->resignFirstResponder();
    return false;
}

void EditHomeAddressViewController::saveBtnAction(const Ref<NSObject>&) {
    setValueForKey(userModel.lock(), "location_addr", &UserModel::location_addr,
                   std::optional<std::string>(messageTextView->text()));
    backAction(nullptr);
}
