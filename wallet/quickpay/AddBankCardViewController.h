#pragma once
// "添加储蓄卡" / "添加信用卡": the new quick-pay card's number, shown in groups of four digits each
// with a space in front; 下一步 from the sixteenth digit on.

#include <string>

#include "platform/foundation/coding/Json.h"
#include "platform/uikit/editing/UITextField.h"
#include "ui/base/screens/BaseViewController.h"
#include "wallet/bank/bankCardInfoModel.h"

class AddBankCardViewController : public BaseViewController, public UITextFieldDelegate {
public:
    static constexpr unsigned long kLongestText = 25;  // five groups, 20 digits
    static constexpr unsigned long kShortestNumber = 16;

    Ref<bankCardInfoModel> data;  // the bank
    std::string operationType;
    Json pData = Json::object();  // the order
    std::string type;             // "D" or "C"
    Ref<UIView> bankCardView;
    Ref<UITextField> textField;
    Ref<UIButton> nextBtn;

    // The field's text after a proposed change, and whether the change itself goes through
    // (the grouping spaces and the cap are applied either way).
    struct Edit {
        std::string text;
        bool accepted;
    };
    static Edit groupedEdit(const std::string& current, NSRange range, const std::string& replacement);
    // The number without its spaces.
    static std::string digitsOf(const std::string& text);

    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;
    void viewWillDisappear(bool animated) override;
    void nextAction();
    void endEditingAction();
    void numberChanged();

    bool textField_shouldChangeCharactersInRange_replacementString(const Ref<UITextField>& field, NSRange range,
                                                                   const std::string& string) override;
};
