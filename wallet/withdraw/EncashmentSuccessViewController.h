#pragma once
// "提现申请已提交": the amount as typed and the card; "完成" and back lead to the wallet, the
// withdrawal path having been taken out of the stack.

#include <string>

#include "ui/base/screens/BaseViewController.h"
#include "wallet/AccountModel.h"

class EncashmentSuccessViewController : public BaseViewController {
public:
    std::string cashNum;
    Ref<CardInfo> card;

    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;
    void doneAction();
};
