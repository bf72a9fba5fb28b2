#pragma once
// "我的优惠券": four coupon pages (全部, 未使用, 已使用, 已过期) under a segment bar, the last three
// with their counts; coming back to the screen reloads the current page.

#include <string>

#include "platform/foundation/coding/Json.h"
#include "ui/base/screens/SegmentSwitchBaseViewController.h"
#include "ui/widgets/controls/CustomSegmentControl.h"

class CouponListViewController;

class MyCouponViewController : public SegmentSwitchBaseViewController {
public:
    unsigned long type = 0;  // the page opened first
    unsigned long segmentIndex = 0;
    Ref<CustomSegmentControl> segment;

    Ref<CouponListViewController> pageAt(long index) const;
    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;
    void updateSegmentView(const Json& count);
    void setSegmentControl_Title_num_index(const Ref<CustomSegmentControl>& control, const std::string& title, long num,
                                           long index);

private:
    bool firstAppear_ = true;
};
