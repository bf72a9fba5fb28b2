#pragma once
// "充值结果": the end of every recharge attempt. It has no back button: "返回钱包" and "取消充值"
// return to the wallet, "再次充值" to the amount screen.

#include "platform/uikit/images/UIImageView.h"
#include "ui/base/screens/BaseViewController.h"

class RechargeResultViewController : public BaseViewController {
public:
    unsigned long addBalanceStatus = 0;  // 0 succeeded, 1 failed
    Ref<UIView> bgView;
    Ref<UIView> payBgView;
    Ref<UIImageView> payResultImgView;
    Ref<UILabel> payResultLabel;

    void viewDidLoad() override;
    void backToWallet();
    void rechargeAgain();
};
