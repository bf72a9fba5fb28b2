#pragma once
// The card form's section header (the note on encryption; for a credit card also where expiry
// and check code stand on a card) and its footer (the agreement, the pay button, the hotline).

#include "platform/uikit/controls/UIButton.h"
#include "platform/uikit/text/UILabel.h"
#include "platform/uikit/views/UIView.h"

class VXPAddBankCardHeaderView : public UIView {
public:
    using UIView::UIView;
    void didInit() override;
    static constexpr double kCreditHeight = 65;
    static constexpr double kDebitHeight = 33;
};

class VXPBankInfoFooterView : public UIView {
public:
    static constexpr double kHeight = 155;
    VXPBankInfoFooterView();
    void didInit() override;
    Ref<UIButton> agressButton;
    Ref<UILabel> agreeLabel;
    Ref<UIButton> protocolButton;
    Ref<UIButton> payButton;
    Ref<UIButton> callButton;
};
