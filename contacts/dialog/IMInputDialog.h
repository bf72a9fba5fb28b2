#pragma once
// A centred box with one text field (a file name) over "取消" and "确定"; "确定" hands the text on
// exactly as typed.

#include <functional>
#include <string>

#include "contacts/dialog/IMPopup.h"
#include "platform/uikit/editing/UITextField.h"

class IMInputDialog : public IMPopup {
public:
    Ref<UIView> contentView;
    Ref<UITextField> textField;
    Ref<UIButton> cancelBtn;
    Ref<UIButton> comfireBtn;
    std::function<void(const std::string&)> userComplete;
    std::function<void()> userCancel;

    void showWithDefaultContent(const std::string& content, std::function<void(const std::string&)> complete,
                                std::function<void()> cancel);
    void cancelBtnAction() override;
    void comfireBtnAction() override;
};
