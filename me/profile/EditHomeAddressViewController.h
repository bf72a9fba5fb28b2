#pragma once
// The home-address editor: a text view with a placeholder and no length limit that starts from
// the model's `location_addr`; the return key only closes the keyboard (a pasted text keeps its
// line breaks); "保存" writes the text into the model and pops, the back button changes nothing.

#include "app/Base/Model/UserModel.h"
#include "platform/uikit/editing/UITextView.h"
#include "ui/base/screens/BaseViewController.h"
#include "ui/widgets/labels/UIPlaceHolderTextView.h"

class EditHomeAddressViewController : public BaseViewController, public UITextViewDelegate {
public:
    void setUserModel(const Ref<UserModel>& model) { userModel = model; }
    Weak<UserModel> userModel;
    Ref<UIPlaceHolderTextView> messageTextView;

    void viewDidLoad() override;
    void saveBtnAction(const Ref<NSObject>& sender) override;
    bool textView_shouldChangeTextInRange_replacementText(const Ref<UITextView>& textView, NSRange range,
                                                          const std::string& text) override;
};
