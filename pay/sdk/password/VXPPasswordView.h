#pragma once
// The six-dot pay-password field: a hidden text field takes the digits, one dot shows per digit,
// and the password is handed over each time the sixth digit is typed (or the return key comes).

#include <functional>
#include <string>
#include <vector>

#include "platform/uikit/editing/UITextField.h"

class VXPPasswordView : public UIView, public UITextFieldDelegate {
public:
    using UIView::UIView;
    void didInit() override;

    std::function<void(const std::string& password)> completeHandle;
    Ref<UITextField> textField;
    std::vector<Ref<UIView>> passwordIndicatorArrary;
    bool isFirstUpdateConstrains = false;

    void setCompleteHandle(std::function<void(const std::string&)> handle) { completeHandle = std::move(handle); }
    // The focus goes to the hidden field, so the number pad opens.
    bool becomeFirstResponder() override;
    void layoutSubviews() override;

    void setDotWithCount(long count);
    bool textField_shouldChangeCharactersInRange_replacementString(const Ref<UITextField>& field, NSRange range,
                                                                   const std::string& string) override;
    void textFieldValueChanged(const Ref<UITextField>& field);

private:
    void initView();
};
