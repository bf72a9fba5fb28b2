#pragma once
// The success page's footer when the card just used pays in one step but the student has no
// pay password yet: the note with its help button, then "设置支付密码" and "查看订单" side by side.

#include "platform/uikit/controls/UIButton.h"
#include "platform/uikit/text/UILabel.h"
#include "platform/uikit/scrolling/UITableViewCell.h"

class VXPPayResultPwdFooterView : public UITableViewHeaderFooterView {
public:
    using UITableViewHeaderFooterView::UITableViewHeaderFooterView;
    void didInit() override;

    Ref<UILabel> noteLabel;
    Ref<UIButton> pwdHelpButton;
    Ref<UIButton> pwdButton;
    Ref<UIButton> orderDetailButton;
};
