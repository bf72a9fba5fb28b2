#pragma once
// The group pages' confirmation: at most three lines of text over "取消" and "确定", each
// closing the dialog before its closure runs.

#include <functional>
#include <string>

#include "contacts/dialog/IMPopup.h"

class IMDialog : public IMPopup {
public:
    static constexpr long kMaxLines = 3;
    Ref<UIView> contentView;
    Ref<UIButton> cancelBtn;
    Ref<UIButton> comfireBtn;
    std::function<void()> comfire;
    std::function<void()> cancel;

    void showWithContent(const std::string& content, std::function<void()> selectBlock, std::function<void()> cancelBlock);
    void cancelBtnAction() override;
    void comfireBtnAction() override;
};
