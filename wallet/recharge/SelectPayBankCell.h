#pragma once
// The chosen card of the quick-pay recharge: the bank's logo, "<bank>尾号<last digits>" (or the
// title alone for a card with a bundled logo) and a check mark while selected.

#include "platform/foundation/coding/Json.h"
#include "platform/uikit/controls/UIButton.h"
#include "platform/uikit/images/UIImageView.h"
#include "platform/uikit/text/UILabel.h"

class SelectPayBankCell : public UIButton {
public:
    using UIButton::UIButton;

    Ref<UIImageView> leftImageView;
    Ref<UIImageView> rightImageView;

    const Json& dataDic() const { return dataDic_; }
    void setDataDic(const Json& card);
    void setSelected(bool selected) override;

    // The button's own title label holds the card's text, right of the logo.
    CGRect titleRectForContentRect(CGRect contentRect) override;
    void didInit() override;
    void layoutSubviews() override;

private:
    Json dataDic_ = Json::object();
};
