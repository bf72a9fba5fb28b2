#pragma once
// The general result and confirmation pop-up: an icon over a white card with a message, an
// optional description and one or two buttons whose tap is reported through one callback
// (1 for the first, 2 for the second) before the pop-up closes.

#include <functional>
#include <string>

#include "platform/uikit/controls/UIButton.h"
#include "platform/uikit/images/UIImageView.h"
#include "platform/uikit/text/UILabel.h"
#include "ui/base/popups/CustomPopView.h"

class SuccessAndErrorPopView : public CustomPopView {
public:
    using BtnActionBlock = std::function<void(long index)>;
    enum : long { kStrokeStyle = 0, kOrangeStyle = 1 };

    void showErrorWithMessage(const std::string& message, const std::string& btnName, BtnActionBlock block);
    void showSuccessWithMessage(const std::string& message, const std::string& btnName, BtnActionBlock block);
    void showResultWithMessage(const std::string& message, const std::string& btnName, BtnActionBlock block);
    void showWithMessage(const std::string& message, const std::string& btnName, BtnActionBlock block);
    void showWithMessage(const std::string& message, const std::string& firstbtnName, const std::string& secbtnName,
                         BtnActionBlock block);
    void showSuccessWithMessage(const std::string& message, const std::string& description, const std::string& btnName,
                                BtnActionBlock block);
    // The callback is left as it is.
    void showWithMessage(const std::string& message, const std::string& btnName, const Ref<UIImage>& image);
    void showWithMessage(const std::string& message, const std::string& description, const std::string& btnName,
                         const Ref<UIImage>& image);

    void setSecondBtnTitle(const std::string& title);
    void setMessageFontSize(long size);
    void setDescMsg(const std::string& text);
    void loadBtnStyle(const Ref<UIButton>& button, long style);
    void firstBtnAction(const Ref<UIButton>& sender);

    BtnActionBlock btnActionBlock;
    const Ref<UIButton>& firstBtn() const { return firstBtn_; }
    // Made on first use.
    Ref<UIButton> secondBtn();
    Ref<UILabel> desctiptionLabel();
    const Ref<UIView>& card() const { return card_; }
    const Ref<UIImageView>& icon() const { return icon_; }
    const Ref<UILabel>& messageLabel() const { return messageLabel_; }
    bool hasSecondBtn() const { return secondBtn_ != nullptr; }
    bool hasDesctiptionLabel() const { return desctiptionLabel_ != nullptr; }

    void didInit() override;

private:
    Ref<UIButton> makeButton(CGRect frame, long tag);
    Ref<UIView> card_;
    Ref<UIImageView> icon_;
    Ref<UILabel> messageLabel_;
    Ref<UIButton> firstBtn_;
    Ref<UIButton> secondBtn_;
    Ref<UILabel> desctiptionLabel_;
    std::string descMsg_;
};
