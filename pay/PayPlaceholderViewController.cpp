/*
 * Shows a single centred label with the order number under the payment title, built once when the
 * view loads.
 */
#include "pay/PayPlaceholderViewController.h"

#include "platform/uikit/UIFont.h"
#include "platform/uikit/UILabel.h"
#include "ui/widgets/UIColor+VXCommon.h"

void PayPlaceholderViewController::viewDidLoad() {
    BaseViewController::viewDidLoad();
    setTitle("支付");
    view()->setBackgroundColor(UIColor_VXCommon::vx_grey_100());
    // The label's width comes from the bounds at load time, 15 points free on each side: 375 gives
    // 345.
    const CGRect b = view()->bounds();
    orderLabel_ = make<UILabel>(CGRectMake(15, 120, b.size.width - 30, 60));
    orderLabel_->setFont(UIFont::systemFontOfSize(15));
    orderLabel_->textColor = UIColor_VXCommon::vx_grey_600();
    orderLabel_->textAlignment = NSTextAlignmentCenter;
    // Zero lifts the line limit, so a long order number wraps.
    orderLabel_->setNumberOfLines(0);
    orderLabel_->setText("订单号：" + orderid);
    view()->addSubview(orderLabel_);
}
