#pragma once
// The minus / number / plus control of a number of lesson hours: never below its minimum, no
// maximum of its own, at most three digits typed, every change by the user told to the owner.

#include <functional>

#include "platform/uikit/controls/UIButton.h"
#include "platform/uikit/editing/UITextField.h"

class CustomStepView : public UIView, public UITextFieldDelegate {
public:
    using Changed = std::function<void(unsigned long num)>;

    explicit CustomStepView(CGRect frame, Changed changedAction = nullptr)
        : UIView(frame),
          customStepChanged(std::move(changedAction)) {}
    void didInit() override;

    unsigned long num = 0;
    unsigned long defaultNum() const { return defaultNum_; }
    // Shows the value without telling the owner.
    void setDefaultNum(unsigned long value);
    unsigned long minNum() const { return minNum_; }
    void setMinNum(unsigned long value) { minNum_ = value; }
    Changed customStepChanged;

    Ref<UIButton> subButton, addButton;
    Ref<UITextField> inputTextFieldView;

    void subAction(const Ref<UIButton>& sender);
    void addAction(const Ref<UIButton>& sender);
    void textChanged(const Ref<UITextField>& sender);

    bool textField_shouldChangeCharactersInRange_replacementString(const Ref<UITextField>& textField, NSRange range,
                                                                   const std::string& string) override;
    bool textFieldShouldReturn(const Ref<UITextField>& textField) override;
    void textFieldDidEndEditing(const Ref<UITextField>& textField) override;

private:
    void show(unsigned long value);
    void tell();
    unsigned long defaultNum_ = 0;
    unsigned long minNum_ = 0;
};
