#pragma once
// Stands where the pay library's pay page will be: titled "支付", it names the order being paid.

#include <string>

#include "ui/base/BaseViewController.h"

class UILabel;

class PayPlaceholderViewController : public BaseViewController {
public:
    explicit PayPlaceholderViewController(std::string orderid) : orderid(std::move(orderid)) {}
    const std::string orderid;
    void viewDidLoad() override;
    const Ref<UILabel>& orderLabel() const { return orderLabel_; }

private:
    Ref<UILabel> orderLabel_;
};
