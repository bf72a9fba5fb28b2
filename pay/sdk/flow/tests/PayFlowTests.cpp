/*
 * Drives the exits of the payment flow through a real navigation stack in a window and checks
 * three things for each: the return value, the screen left on top and what reaches the payment
 * result callback. The callback and finishPayPopVC both live on shared managers, so a test sets
 * them before calling an exit and sets them again before the next step that depends on them. The
 * last test covers the alert helper of the same manager, working by the texts on screen.
 */
#include <gtest/gtest.h>

#include "pay/sdk/flow/VXPPayActionManager.h"
#include "pay/sdk/flow/VXPViewControllerManager.h"
#include "platform/sdk/alertview/CustomAlertView.h"
#include "platform/uikit/testing/UIKitTest.h"

namespace paytest {
// Stands for the pay page, which the navigator finds by its class.
class VXPOrderViewController : public UIViewController {};
}  // namespace paytest

namespace {

// One call of the result callback, flattened so that a whole sequence can be compared with a
// single equality check.
struct Delivered {
    long type;
    long code;  // -1 without an error
    std::optional<std::string> action;
    bool operator==(const Delivered&) const = default;
};

class PayFlowTest : public UIKitTest {
protected:
    void SetUp() override {
        UIKitTest::SetUp();
        root = make<UIViewController>();
        navigation = make<UINavigationController>(root);
        showWindow(navigation);
    }
    // A test that expects deliveries must call this first, because the fixture does not install
    // the callback in SetUp.
    void listen() {
        VXPPayActionManager::shareInstance()->payResultCallback = [this](long type, const Ref<VXPError>& error,
                                                                         const std::optional<std::string>& action) {
            delivered.push_back({type, error ? long(error->code) : -1, action});
        };
    }
    // Pushes without animation and drains the queue, so the stack is settled before the next push
    // or exit.
    void push(const Ref<UIViewController>& c) {
        navigation->pushViewController(c, false);
        runUntilIdle();
    }
    Ref<UIViewController> root;
    Ref<UINavigationController> navigation;
    std::vector<Delivered> delivered;
};

// The stack holds three screens before each finish: root, middle and a fresh one. With a callback
// and middle as the pop target it shrinks to two; with the target but no callback the finish
// returns false and the stack stays at three, so nobody listening also means no pop.
TEST_F(PayFlowTest, FinishingDeliversOnceAndPopsOnlyForADirectPayment) {
    auto middle = make<UIViewController>();
    struct Case {
        bool closure, popScreen;
        bool answered;
        size_t stackAfter;
    } cases[] = {{false, false, false, 3}, {false, true, false, 3}, {true, false, true, 3}, {true, true, true, 2}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.closure) + std::to_string(c.popScreen));
        // The same middle controller is pushed in each round, so it has to leave the stack first.
        navigation->popToRootViewControllerAnimated(false);
        push(middle);
        push(make<UIViewController>());
        delivered.clear();
        VXPPayActionManager::shareInstance()->payResultCallback = nullptr;
        if (c.closure) listen();
        VXPViewControllerManager::sharedInstance()->finishPayPopVC = c.popScreen ? middle : nullptr;
        EXPECT_EQ(VXPViewControllerManager::finishPayResult(2, VXPError::errorWithCode(7, "x"), std::nullopt), c.answered);
        advance(1);
        std::vector<Delivered> expected;
        if (c.answered) expected.push_back({2, 7, std::nullopt});
        EXPECT_EQ(delivered, expected);
        EXPECT_EQ(navigation->viewControllers().size(), c.stackAfter);
    }
}

TEST_F(PayFlowTest, TheExitsOfAPayment) {
    listen();
    // Back to the lowest pay page of the stack.
    auto lower = make<paytest::VXPOrderViewController>();
    // The stack becomes root, lower, plain, upper, plain. Going to the pay home must pass over
    // upper and stop at lower, and since the payment goes on, nothing is delivered.
    auto upper = make<paytest::VXPOrderViewController>();
    push(lower);
    push(make<UIViewController>());
    push(upper);
    push(make<UIViewController>());
    EXPECT_TRUE(VXPViewControllerManager::toPayHomeViewWithNavi(navigation));
    advance(1);
    EXPECT_EQ(navigation->topViewController(), lower);
    EXPECT_TRUE(delivered.empty());

    // Without one the payment ends cancelled, popping to where a direct payment began.
    navigation->popToRootViewControllerAnimated(false);
    push(make<UIViewController>());
    VXPViewControllerManager::sharedInstance()->finishPayPopVC = root;
    EXPECT_TRUE(VXPViewControllerManager::toPayHomeViewWithNavi(navigation));
    advance(1);
    EXPECT_EQ(navigation->topViewController(), root);
    // With the pop target cleared, the exits below are checked for their deliveries alone.
    VXPViewControllerManager::sharedInstance()->finishPayPopVC = nullptr;

    EXPECT_TRUE(VXPViewControllerManager::cancelPayWithNavi(nullptr));
    EXPECT_TRUE(VXPViewControllerManager::toOrderDetailViewWithNavi(navigation, ""));
    // Finishing without a navigation controller is refused, whereas cancelling without one, two
    // lines above, is accepted. Five exits since the first check thus leave four deliveries,
    // compared in call order.
    EXPECT_FALSE(VXPViewControllerManager::finishPayWithNavi(nullptr, 0, nullptr));
    EXPECT_TRUE(VXPViewControllerManager::finishPayWithNavi(navigation, 0, nullptr));
    EXPECT_EQ(
        delivered,
        (std::vector<Delivered>{
            {2, -1, std::nullopt}, {1, -1, std::nullopt}, {0, -1, std::string(kVXPActionToOrderDetail)}, {0, -1, std::nullopt}}));
}

TEST_F(PayFlowTest, TheTwoButtonAlertCallsOnlyFromItsActionButton) {
    std::vector<bool> answers;
    // Absent button titles fall back to 取消 and 确定, which the lookups below rely on.
    VXPViewControllerManager::showAlertWithTitle("提示", "确定放弃本次支付吗？", std::nullopt, std::nullopt,
                                                 [&](bool yes) { answers.push_back(yes); });
    runUntilIdle();
    ASSERT_TRUE(findViewByText("取消"));
    ASSERT_TRUE(findViewByText("确定"));
    EXPECT_TRUE(tapText("取消"));
    advance(1);
    // The cancel button closes the alert without calling the block, so a caller cannot wait for a
    // false answer from it.
    EXPECT_TRUE(answers.empty());
    EXPECT_FALSE(findViewByText("确定放弃本次支付吗？"));

    VXPViewControllerManager::showAlertWithTitle("提示", "确定放弃本次支付吗？", "再想想", "放弃",
                                                 [&](bool yes) { answers.push_back(yes); });
    runUntilIdle();
    EXPECT_TRUE(tapText("放弃"));
    advance(1);
    EXPECT_EQ(answers, std::vector<bool>{true});

    // The shorter form takes one button title and no block; its missing title falls back to 确定 as
    // well.
    VXPViewControllerManager::showAlertWithTitle("提示", "支付失败", std::nullopt);
    runUntilIdle();
    EXPECT_TRUE(tapText("确定"));
    advance(1);
    EXPECT_FALSE(findViewByText("支付失败"));
}

}  // namespace
