#pragma once
// One screen, three modes by `action`: 0 sets a new six-digit pay password (after the phone
// check), 1 asks for it before a withdrawal or the unbinding of the card, 2 changes the login
// password with an SMS code. It never leaves by itself after a request: the delegate hears the
// outcome and decides where the user goes.

#include <array>
#include <string>

#include "platform/uikit/alerts/UIAlertView.h"
#include "platform/uikit/images/UIImageView.h"
#include "ui/base/screens/ScrollableBaseViewController.h"
#include "wallet/password/SetPasswordViewControllerDelegate.h"

class HUDView;
class ResendCountdown;

class SetPasswordViewController : public ScrollableBaseViewController, public UIAlertViewDelegate {
public:
    static constexpr long kDigits = 6;
    static constexpr double kToastReportDelay = 2.4;  // mode 0 lets its toast be read first
    static constexpr double kReportDelay = 0.4;

    int32_t action = 0;
    std::string mobileNum;
    std::string code;     // the SMS code the phone check accepted (mode 0)
    std::string card_id;  // mode 1, withdrawal
    std::string money;    // mode 1, withdrawal, as typed
    bool isEncash = false;
    bool isUnBindCard = false;  // wins over isEncash
    bool isEncashFromSetToEnter = false;
    Weak<SetPasswordViewControllerDelegate> delegate;

    Ref<UITextField> pwdField;
    Ref<UITextField> codeField;
    Ref<UIButton> codeBtn;
    Ref<UIButton> doneBtn;
    Ref<UILabel> phoneLabel;
    Ref<UILabel> promptLabel;
    Ref<UIView> headView;
    Ref<UIView> pwdView;
    Ref<UIView> digitPanel;
    std::array<Ref<UIImageView>, kDigits> digitImageViews;
    Ref<ResendCountdown> countdown;
    Ref<HUDView> hud;

    ~SetPasswordViewController() override;
    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;
    void viewDidAppear(bool animated) override;
    void backAction(const Ref<NSObject>& sender) override;

    // The title, prompt and done text of the mode.
    struct Texts {
        std::string title, prompt, done;
    };
    Texts texts() const;

    void textChanged(const Ref<UITextField>& field);
    void clearDigits();
    void getCodeAction();
    void doneAction();
    void forgetPasswordAction();
    void focusDigits();

    bool textField_shouldChangeCharactersInRange_replacementString(const Ref<UITextField>& field, NSRange range,
                                                                   const std::string& string) override;
    bool textFieldShouldReturn(const Ref<UITextField>& field) override;
    void textFieldDidBeginEditing(const Ref<UITextField>& field) override;
    void alertView_clickedButtonAtIndex(const Ref<UIAlertView>& alert, long index) override;

private:
    void buildSmsPart(CGFloat width);
    void buildPasswordPart(CGFloat width, CGFloat top);
    void handleReply(long code, const std::string& message);
    void report(bool success, double delay);
    void rewriteHistoryRecord();
};
