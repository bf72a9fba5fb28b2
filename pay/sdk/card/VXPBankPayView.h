#pragma once
// The bound-card pay panel's view: the card row on top, then by pay type the password row (1),
// the check-code and SMS fields with the pay button (2 credit, 3 debit), or the notice with the
// button to set a pay password (4). The SMS and check-code fields and the send button survive a
// change of type with their text and count-down; everything else is made again.

#include "pay/sdk/models/VXPPayCardModel.h"
#include "pay/sdk/password/VXPPasswordView.h"
#include "pay/sdk/ui/VXPTimeDownButton.h"
#include "platform/uikit/controls/UIButton.h"
#include "platform/uikit/images/UIImageView.h"
#include "platform/uikit/text/UILabel.h"
#include "platform/uikit/editing/UITextField.h"

class VXPBankPayView : public UIView {
public:
    using UIView::UIView;

    Ref<UIView> contentView();
    Ref<UIView> cardBtnView();
    Ref<UIImageView> bankIcon();
    Ref<UILabel> bankName();
    Ref<UIImageView> bankArror();
    Ref<UILabel> titleLbl();
    Ref<VXPPasswordView> passwordView();
    Ref<UIView> inputBgView();
    Ref<UITextField> cvsTextField();
    Ref<UITextField> smsTextField();
    Ref<VXPTimeDownButton> sendSMSBtn();
    Ref<UILabel> tipsLbl();
    Ref<UIButton> tipsHelpBtn();
    Ref<UIButton> payBtn();

    Ref<VXPPayCardModel> currCardModel;
    long payType = 0;

    void setPayType(long type, const Ref<VXPPayCardModel>& card);
    // The panel's height for its pay type at its width.
    CGFloat viewHeight() const;
    void updateConstraintsForPayType();
    void layoutSubviews() override;

private:
    Ref<UIView> contentView_, cardBtnView_, inputBgView_;
    Ref<UIImageView> bankIcon_, bankArror_;
    Ref<UILabel> bankName_, titleLbl_, tipsLbl_;
    Ref<VXPPasswordView> passwordView_;
    Ref<UITextField> cvsTextField_, smsTextField_;
    Ref<VXPTimeDownButton> sendSMSBtn_;
    Ref<UIButton> tipsHelpBtn_, payBtn_;
};
