#pragma once
// "余额充值": the amount in yuan, at most two decimals, creates a recharge order on the server,
// which the quick-pay screen pays.

#include <string>

#include "platform/foundation/coding/Json.h"
#include "platform/foundation/NSNotificationCenter.h"
#include "platform/uikit/editing/UITextField.h"
#include "ui/base/screens/BaseViewController.h"

class HUDView;

class AddBalanceViewController : public BaseViewController, public UITextFieldDelegate {
public:
    Ref<UITextField> money;
    Ref<UIButton> nextButton;
    Ref<HUDView> hud;

    ~AddBalanceViewController() override;
    void viewDidLoad() override;
    void viewDidAppear(bool animated) override;

    // Whether an edit of the amount keeps it a money text (no leading zeros, one point, two decimals).
    static bool acceptsAmountChange(const std::string& current, const std::string& replacement);

    void nextAction();
    void amountChanged(const NSNotification& notification);
    void endEditingAction();

    bool textField_shouldChangeCharactersInRange_replacementString(const Ref<UITextField>& field, NSRange range,
                                                                   const std::string& string) override;

private:
    void createOrder(const std::string& amount);
    void openQuickPay(const Json& order);
};
