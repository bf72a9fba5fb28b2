#pragma once
// The first page of adding a card while paying: the amount, the card number grouped by four as
// it is typed, and "下一步" to the card form once the number is plausible.

#include "pay/sdk/models/VXPOrderInfoModel.h"
#include "pay/sdk/screens/VXPBaseViewController.h"
#include "platform/uikit/controls/UIButton.h"
#include "platform/uikit/text/UILabel.h"
#include "platform/uikit/editing/UITextField.h"

class VXPBankNumViewController : public VXPBaseViewController, public UITextFieldDelegate {
public:
    explicit VXPBankNumViewController(Ref<VXPOrderInfoModel> orderInfo) : orderInfo(std::move(orderInfo)) {}
    void didInit() override;

    Ref<VXPOrderInfoModel> orderInfo;
    Ref<UITextField> numTextField;
    Ref<UILabel> moneyLabel;
    Ref<UIButton> nextButton;
    Ref<UIButton> callButton;
    // The field's text and selection just before the latest change.
    std::string bankCardText;
    NSRange bankCardSelection{0, 0};

    void viewDidLoad() override;
    void viewDidLayoutSubviews() override;
    void textFeildChangedAction(const Ref<UITextField>& field);
    void nextAction(const Ref<UIButton>& sender);
    void showBankListViewAction(const Ref<UIButton>& sender);
    void callAction();
    void touchesBegan(const UITouchSet& touches, const Ref<UIEvent>& event) override;

    bool textField_shouldChangeCharactersInRange_replacementString(const Ref<UITextField>& textField, NSRange range,
                                                                   const std::string& string) override;
    bool textFieldShouldReturn(const Ref<UITextField>& textField) override;

private:
    void createUI();
    Ref<UIButton> bankListButton_;
    Ref<UIView> strip_;
};
