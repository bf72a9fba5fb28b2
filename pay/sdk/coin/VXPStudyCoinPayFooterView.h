#pragma once
// The footer the pay page puts under its study-coin table: the pay (or recharge) button and
// the customer-service call button, placed by constraints in a screen-wide 139-point view.

#include "platform/uikit/controls/UIButton.h"
#include "platform/uikit/scrolling/UITableViewCell.h"

class VXPStudyCoinPayFooterView : public UITableViewHeaderFooterView {
public:
    VXPStudyCoinPayFooterView();
    void didInit() override;

    Ref<UIButton> purchaseBtn;
    Ref<UIButton> callButton;
    // Dials the library's customer-service number.
    void callAction();
};
