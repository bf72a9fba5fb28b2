#pragma once
// The pay panel of the pay alert: close button, title, the card row, the verification code
// field with its button, the pay button. Its actions are left empty: no screen opens the alert.

#include "platform/uikit/controls/UIButton.h"
#include "platform/uikit/controls/UIControl.h"
#include "platform/uikit/images/UIImageView.h"
#include "platform/uikit/text/UILabel.h"
#include "platform/uikit/editing/UITextField.h"
#include "wallet/bank/bankCardInfoModel.h"

// The card row: a logo at the left, the row's text, an indicator at the right edge.
class _PayCardButton : public UIControl {
public:
    using UIControl::UIControl;
    Ref<UIImageView> imageView;
    Ref<UILabel> titleLabel;
    Ref<UIImageView> indicatorImageView;

    void didInit() override;
    void layoutSubviews() override;
    void setHighlighted(bool highlighted) override;
};

class VXPayPanelView : public UIView {
public:
    using UIView::UIView;
    static CGFloat heightForView() { return 221; }

    Ref<bankCardInfoModel> cardInfo;
    Ref<UIButton> closeBtn;
    Ref<UILabel> titleLabel;
    Ref<_PayCardButton> cardBtn;
    Ref<UITextField> verifyTextField;
    Ref<UIButton> verifyBtn;
    Ref<UIButton> payBtn;

    void setCardInfo(const Ref<bankCardInfoModel>& card) { cardInfo = card; }
    // Answer for the verification code field.
    bool isFirstResponder() const;
    bool becomeFirstResponder() override;

    void clickCardBtn(const Ref<UIControl>& sender);
    void clickVerifyBtn(const Ref<UIButton>& sender);
    void clickPayBtn(const Ref<UIButton>& sender);

    void didInit() override;
    void layoutSubviews() override;
};
