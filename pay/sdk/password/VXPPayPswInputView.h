#pragma once
// A row of boxes for a code of `inputNum` digits, fed by a hidden text field: each change is
// reported, and the full entry too (the hidden field then keeps one character less).

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "platform/uikit/editing/UITextField.h"

class VXPPayPswInputView : public UIView, public UITextFieldDelegate {
public:
    using UIView::UIView;

    int32_t inputNum = 0;
    std::function<void(const std::string&)> changeBlock;
    std::function<void(const std::string&)> finishBlock;
    Ref<UITextField> passcodeTextField;
    std::vector<Ref<UITextField>> textFieldArray;

    // Builds the boxes once and opens the number pad.
    void setInputNum(int32_t count);
    void setChangeBlock(std::function<void(const std::string&)> block) { changeBlock = std::move(block); }
    void setFinishBlock(std::function<void(const std::string&)> block) { finishBlock = std::move(block); }
    void resetInput();
    // Shows the string's characters in the boxes (on the main queue); the hidden field stays.
    void setString(const std::string& string);
    void layoutSubviews() override;

    bool textField_shouldChangeCharactersInRange_replacementString(const Ref<UITextField>& field, NSRange range,
                                                                   const std::string& string) override;
};
