#pragma once
// "我的银行卡": a page of fixed content (the bank, the card holder rule, the unbinding note and a
// "解除绑定" button without an action). No screen of the client opens it; the bound card and its
// unbinding are the bound-card screen's.

#include "platform/uikit/controls/UIButton.h"
#include "ui/base/screens/BaseViewController.h"

class MyCardViewController : public BaseViewController {
public:
    Ref<UIButton> unbindButton;

    void viewDidLoad() override;

private:
    struct Layout {
        static constexpr CGFloat kMargin = 20, kTop = 84, kLogo = 50, kMark = 20, kGap = 20, kButtonHeight = 50;
    };
};
