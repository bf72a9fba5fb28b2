#pragma once
// The orders screen: a segment control over four order lists (全部, 进行中, 待支付, 待评价) with the
// counts of the last reply in the titles, behind the sign-in placeholder while the user is
// anonymous.

#include <string>

#include "platform/foundation/coding/JsonFwd.h"
#include "ui/base/screens/SegmentSwitchBaseViewController.h"
#include "ui/widgets/controls/CustomSegmentControl.h"

struct NSNotification;
class OrderListViewController;

class MyOrdersViewController : public SegmentSwitchBaseViewController {
public:
    static constexpr const char* kNotLoggedInText = "登录后，就可以查看我的订单啦~";
    ~MyOrdersViewController() override;

    unsigned long type() const { return type_; }
    // The list type asked for; its segment is selected (an unknown type keeps the segment).
    void setType(unsigned long type);
    unsigned long segmentIndex() const { return segmentIndex_; }
    void setSegmentIndex(unsigned long index) { segmentIndex_ = index; }

    Ref<CustomSegmentControl> segment;
    // The list at a segment position; nil out of range.
    Ref<OrderListViewController> listAt(long position) const;

    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;
    void updateSegmentView(const Json& additional);
    void setSegmentControl_Title_num_index(const Ref<CustomSegmentControl>& control, const std::string& title, long num,
                                           long index);
    void checkLogin();
    void segmentControl(long index);

private:
    void loggedOut(const NSNotification& notification);
    unsigned long type_ = 1;
    unsigned long segmentIndex_ = 0;
    bool firstAppear_ = true;
};
