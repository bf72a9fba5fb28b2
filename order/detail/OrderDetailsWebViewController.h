#pragma once
// The detail of one order as a web page, with 再次购买 to the teacher's mobile page. It reloads
// when an order changes, leaves pay results and other web pages off the stack under it, and its
// back button returns to the teacher's detail page or the orders screen when one is there.

#include <string>

#include "routing/BaseWebViewController.h"
#include "order/OrderNotifications.h"

// Posted when an order changed elsewhere (lessons arranged, an evaluation sent).

class OrderDetailsWebViewController : public BaseWebViewController {
public:
    std::string teacherNumber;
    bool isHideBuy = false;

    // The teacher's mobile page: the number goes in as one path segment.
    static std::string teacherPageURL(const std::string& teacherNumber);

    void viewDidLoad() override;
    void viewDidAppear(bool animated) override;
    void buyBtnPressed();
    void backAction(const Ref<NSObject>& sender) override;
};
