// Paying an order hands it to the pay page on the opener's navigation stack.
#include "pay/PayPlaceholderViewController.h"
#include "pay/VXPayTool.h"
#include "platform/uikit/UILabel.h"
#include "platform/uikit/UINavigationController.h"
#include "platform/uikit/testing/UIKitTest.h"

namespace {

class PayHandOverTest : public UIKitTest {};

TEST_F(PayHandOverTest, PushesThePayPageForTheOrderWithoutTheBottomBar) {
    auto orders = make<UIViewController>();
    auto navigation = make<UINavigationController>(orders);
    showWindow(navigation);
    VXPayTool::shareInstance()->createPayControllerWithOrderid("2024061800001", orders);
    runUntilIdle();
    auto page = std::dynamic_pointer_cast<PayPlaceholderViewController>(navigation->topViewController());
    ASSERT_TRUE(page);
    EXPECT_EQ(page->orderid, "2024061800001");
    EXPECT_TRUE(page->hidesBottomBarWhenPushed);
    layout();
    EXPECT_TRUE(findViewByText("订单号：2024061800001"));
}

TEST_F(PayHandOverTest, NothingWithoutANavigationController) {
    auto alone = make<UIViewController>();
    showWindow(alone);
    VXPayTool::shareInstance()->createPayControllerWithOrderid("2024061800001", alone);
    VXPayTool::shareInstance()->createPayControllerWithOrderid("2024061800001", nullptr);
    runUntilIdle();
    EXPECT_TRUE(presentedControllers().empty());
}

}  // namespace
