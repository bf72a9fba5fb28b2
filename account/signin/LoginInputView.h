#pragma once
// The phone-and-code block of the sign-in, registration and phone-binding pages: calling-code
// button, phone field, a code or password field, the code button with its 60-second
// countdown, the terms line (registration only) and the main button. It decides when its
// buttons are enabled, limits what can be typed and shows the empty-field toasts; requests,
// navigation and the meaning of the main button belong to the page (its delegate).

#include <string>

#include "platform/foundation/threads/NSRunLoop.h"
#include "platform/uikit/controls/UIButton.h"
#include "platform/uikit/images/UIImageView.h"
#include "platform/uikit/text/UILabel.h"
#include "platform/uikit/editing/UITextField.h"
#include "ui/base/BaseView.h"

class LoginInputView;
struct NSNotification;

class LoginInputViewDelegate {
public:
    virtual ~LoginInputViewDelegate() = default;
    virtual void resetCodeBtnWithView_type(const Ref<LoginInputView>& view, unsigned long type) { (void)view, (void)type; }
    virtual void pushToCountryPhoneWithView(const Ref<LoginInputView>& view) { (void)view; }
    virtual void controlVideoButtonIsEnable(bool enable) { (void)enable; }
    virtual void LoginButtonAction(const Ref<LoginInputView>& view) { (void)view; }
    virtual void agreeTheInfoWithButton(const Ref<UIButton>& button) { (void)button; }
};

class LoginInputView : public BaseView, public UITextFieldDelegate {
public:
    // A field holding more than this takes no further insertion.
    static constexpr unsigned long kMaxFieldLength = 15;
    static constexpr long kAccountTag = 678;
    static constexpr long kCodeTag = 679;

    using BaseView::BaseView;
    ~LoginInputView() override;
    void didInit() override;

    Ref<UIButton> countryPhoneBtn;
    Ref<UILabel> countryPhoneLabel;
    Ref<UITextField> accountTxt;
    Ref<UITextField> codeTxt;
    Ref<UIButton> resetCodeBtn;
    Ref<UIButton> sureButton;
    Ref<UIView> inputWrapper;
    Ref<UIView> noticeView;
    Ref<UIButton> checkBtn;
    Weak<LoginInputViewDelegate> delegate;

    unsigned long type() const { return type_; }
    void setType(unsigned long type);
    const std::string& loginType() const { return loginType_; }
    void setLoginType(const std::string& loginType);
    void setCodeTxtPlaceholder(const std::string& placeholder);
    // Toast for an empty field ("请输入手机号", else `codeHint`); blocks nothing.
    void checkInfo(const std::string& codeHint);

    void initTimer();
    void invalidate();
    bool isCounting() const { return timer_ && timer_->isValid(); }
    long seconds() const { return seconds_; }

    void setUpView() override;

    // --- text field delegate
    bool textField_shouldChangeCharactersInRange_replacementString(const Ref<UITextField>& field, NSRange range,
                                                                   const std::string& string) override;
    bool textFieldShouldClear(const Ref<UITextField>& field) override;

private:
    void updateViewlayout();
    void TextAction(const NSNotification& note);
    void countSecond();
    void pushToCountryPhoneVC(const Ref<UIButton>& sender);
    void resetCodeBtnAction(const Ref<UIButton>& sender);
    void doneBtnPressed(const Ref<UIButton>& sender);
    void checkBtnPressed(const Ref<UIButton>& sender);
    void termBtnPressed(const Ref<UIButton>& sender);
    unsigned long phoneLength() const;
    unsigned long codeLength() const;

    unsigned long type_ = 0;
    std::string loginType_ = "code";
    Ref<NSTimer> timer_;
    long seconds_ = 60;
};
