#pragma once
// The strip of three shortcuts under the personal tab's header: "订单" (with the count of
// orders waiting for payment as its badge), "钱包" and "优惠券". It only draws them and tells
// its delegate which one was tapped.

#include "ui/base/BaseView.h"
#include "ui/widgets/controls/TapBtn.h"

class MyProfileHeaderItemView;

class MyProfileHeaderItemViewDelegate {
public:
    virtual ~MyProfileHeaderItemViewDelegate() = default;
    virtual void pushToMyOrderVC(const Ref<MyProfileHeaderItemView>& view) { (void)view; }
    virtual void pushToMoneyClass(const Ref<MyProfileHeaderItemView>& view) { (void)view; }
    virtual void pushToConponClass(const Ref<MyProfileHeaderItemView>& view) { (void)view; }
};

class MyProfileHeaderItemView : public BaseView {
public:
    using BaseView::BaseView;
    void didInit() override;
    void setUpView() override;

    Weak<MyProfileHeaderItemViewDelegate> itemHeaderDelegate;
    long number() const { return number_; }
    // Handed to the order shortcut's badge (hidden below 1, "99+" above 99).
    void setNumber(long number);

    Ref<TapBtn> orderButton, moneyButton, couponButton;
    Ref<UILabel> firstVerticalLabel, secondVerticalLabel;

    void pushOrderClass();
    void pushMoney();
    void pushConpon();

private:
    long number_ = 0;
};
