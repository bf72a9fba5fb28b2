#pragma once
// After a sign-up: an optional invite code (student_center/useInviteCode), then the sign-up's
// login-activity page or the dismissal of the registration stack.

#include "platform/foundation/coding/Json.h"
#include "platform/uikit/controls/UIButton.h"
#include "platform/uikit/editing/UITextField.h"
#include "ui/base/screens/BaseViewController.h"

struct NSNotification;

class InviteCodeViewController : public BaseViewController, public UITextFieldDelegate {
public:
    ~InviteCodeViewController() override;
    Json resultDic = Json::object();
    void setResultDic(const Json& result) { resultDic = result; }

    Ref<UIView> contentView;
    Ref<UITextField> textField;
    Ref<UIButton> sureButton, skipButton;
    CGFloat keyboardOverlap = 0;

    void viewDidLoad() override;
    void sendCode();
    void skip();
    void showActivity(const Json& result);

    bool textFieldShouldReturn(const Ref<UITextField>& field) override;
    void touchesBegan(const UITouchSet& touches, const Ref<UIEvent>& event) override;

private:
    void sureTapped(const Ref<UIButton>&) { sendCode(); }
    void skipTapped(const Ref<UIButton>&) { skip(); }
    void keyboardWillShow(const NSNotification& note);
    void keyboardWillHide(const NSNotification& note);
    void restoreContent();
};
