// Paying an order hands it to the pay page on the opener's navigation stack.
#include "wallet/VXPayTool.h"
#include "app/Base/UserDefaultTool.h"
#include "pay/sdk/PayScreens.h"
#include "pay/sdk/account/VOVevUze.h"
#include "pay/sdk/cashier/VXPOrderViewController.h"
#include "platform/foundation/storage/Settings.h"
#include "platform/uikit/text/UILabel.h"
#include "platform/uikit/controllers/UINavigationController.h"
#include "platform/uikit/testing/UIKitTest.h"

namespace {

class PayHandOverTest : public UIKitTest {
protected:
    // The pay library's pages, as the app's launch registers them.
    void SetUp() override {
        UIKitTest::SetUp();
        registerPayScreens();
    }
};

TEST_F(PayHandOverTest, PushesThePayPageForTheOrderWithoutTheBottomBarAndTakesItAwayOnItsResult) {
    auto orders = make<UIViewController>();
    auto navigation = make<UINavigationController>(orders);
    showWindow(navigation);
    // Not registered with the pay library: no page.
    VXPayTool::shareInstance()->createPayControllerWithOrderid("2024061800001", orders);
    runUntilIdle();
    EXPECT_EQ(navigation->topViewController(), orders);

    // Nothing answers there: the page's own loading is not what this test looks at.
    Settings::shared()->set("pay.host.production", "http://127.0.0.1:9");
    ASSERT_TRUE(VOVevUze::registerAppType(2, Settings::shared()->string("pay.appKey")));
    // The bridge registers the stored student before every pay page (and clears the library's
    // user when none is stored), so the student is stored, not registered by hand.
    UserDefaultTool::shareInstance()->fillInfoToken("tok", "im-S9", false, Json{{"number", "S9"}});
    // Opened from a list that is a child of the screen on the stack.
    auto list = make<UIViewController>();
    orders->addChildViewController(list);
    VXPayTool::shareInstance()->createPayControllerWithOrderid("2024061800001", list);
    runUntilIdle();
    auto page = std::dynamic_pointer_cast<VXPOrderViewController>(navigation->topViewController());
    ASSERT_TRUE(page);
    EXPECT_EQ(page->orderId, "2024061800001");
    EXPECT_TRUE(page->hidesBottomBarWhenPushed);
    EXPECT_TRUE(page->tryStudyCoinPay);
    // Its back button ends the payment, and the opener is on top again.
    tapBack();
    advance(1);
    EXPECT_EQ(navigation->topViewController(), orders);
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
