#pragma once
// The pay tables' footer: "支付有问题？拨打" and the library's customer-service number, which
// the button dials.

#include <string>

#include "platform/uikit/controls/UIButton.h"
#include "platform/uikit/views/UIView.h"

class VXPServiceCallView : public UIView {
public:
    // Screen-wide, 45 points high.
    VXPServiceCallView();
    void didInit() override;

    Ref<UIButton> callButton;

    // The library's customer-service number (a setting).
    static std::string servicePhone();
    // The call button of the library's footers, its number in the main colour.
    static Ref<UIButton> makeCallButton();
    void callAction();
};
