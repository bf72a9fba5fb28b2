// The balance recharge: the wallet's 余额充值 opens the amount screen, whose input keeps a money
// text (no leading zeros, one point, two decimals); zero is refused before any request; an
// order is created with the amount as typed; the result screen returns by class.
#include <gtest/gtest.h>

#include "routing/VXSURLScheme.h"
#include "wallet/MyAccountViewController.h"
#include "wallet/WalletScreens.h"
#include "wallet/recharge/AddBalanceViewController.h"
#include "wallet/recharge/RechargeResultViewController.h"
#include "wallet/tests/WalletSandboxTest.h"

namespace {

class RechargeTest : public WalletSandboxTest {
protected:
    void SetUp() override {
        WalletSandboxTest::SetUp();
        registerWalletScreens();
    }
};

TEST_F(RechargeTest, TheAmountKeepsAMoneyText) {
    const struct {
        const char* keys;
        const char* shown;
    } cases[] = {
        {"05", "0"}, {"0.5", "0.5"}, {"12.345", "12.34"}, {".5", "5"}, {"1..2", "1.2"}, {"100", "100"}, {"0.00", "0.00"},
    };
    for (const auto& c : cases) {
        auto screen = make<AddBalanceViewController>();
        nav->pushViewController(screen, false);
        settle();
        typeEach(screen->money, c.keys);
        EXPECT_EQ(screen->money->text(), c.shown) << c.keys;
        EXPECT_TRUE(screen->nextButton->isEnabled()) << c.keys;
        nav->popToRootViewControllerAnimated(false);
        runUntilIdle();
    }
    // Deleting the last decimal lets a new one in; deleting everything disables 下一步.
    EXPECT_TRUE(AddBalanceViewController::acceptsAmountChange("12.3", "4"));
    EXPECT_TRUE(AddBalanceViewController::acceptsAmountChange("12.34", ""));
    EXPECT_FALSE(AddBalanceViewController::acceptsAmountChange("12.34", "5"));
}

// From the wallet: zero is refused with nothing sent; 0.01 creates an order with the text as typed.
TEST_F(RechargeTest, TheWalletsRechargeRefusesZeroAndCreatesAnOrderAsTyped) {
    VXSURLScheme::sendTotarget_handleWithUrl(root, "diziruzeziv://o.c?a=student_wallet");
    auto wallet = top<MyAccountViewController>();
    ASSERT_TRUE(wallet);
    ASSERT_TRUE(runUntil([&] { return !wallet->resultDic.empty(); }));
    settle();
    ASSERT_TRUE(tapText("余额充值"));
    settle();
    auto amount = top<AddBalanceViewController>();
    ASSERT_TRUE(amount);
    EXPECT_TRUE(amount->hidesBottomBarWhenPushed);
    EXPECT_TRUE(amount->money->isFirstResponder()) << "the keypad comes up when the screen has appeared";
    EXPECT_FALSE(amount->nextButton->isEnabled());
    typeEach(amount->money, "0.00");
    tap(amount->nextButton);
    runUntilIdle();
    EXPECT_TRUE(findViewByText("请输入正确金额"));
    EXPECT_TRUE(server.requests("/recharge_pay/createRecharge").empty());
    advance(2.5);  // the toast goes
    runUntilIdle();
    for (int i = 0; i < 4; ++i) amount->money->deleteBackward();
    runUntilIdle();
    EXPECT_FALSE(amount->nextButton->isEnabled());
    typeEach(amount->money, "0.01");
    EXPECT_EQ(amount->money->text(), "0.01");
    tap(amount->nextButton);
    ASSERT_TRUE(runUntil([&] { return !server.requests("/recharge_pay/createRecharge").empty(); }));
    EXPECT_EQ(server.requests("/recharge_pay/createRecharge").back().field("money"), "0.01");
}

// The result screen finds its way back by class: 返回钱包 and 取消充值 to the wallet, 再次充值 to the
// amount screen with its amount.
TEST_F(RechargeTest, TheResultScreenReturnsByClass) {
    for (unsigned long status : {0ul, 1ul}) {
        auto wallet = make<MyAccountViewController>();
        auto amount = make<AddBalanceViewController>();
        nav->pushViewController(wallet, false);
        nav->pushViewController(amount, false);
        settle();
        amount->money->setText("50");
        auto result = make<RechargeResultViewController>();
        result->addBalanceStatus = status;
        nav->pushViewController(result, false);
        settle();
        EXPECT_TRUE(findViewByText(status == 0 ? "充值成功!" : "充值失败!"));
        if (status == 1) {
            ASSERT_TRUE(tapText("再次充值"));
            settle();
            EXPECT_EQ(top<AddBalanceViewController>(), amount);
            EXPECT_EQ(amount->money->text(), "50");
            nav->pushViewController(result, false);
            settle();
        }
        ASSERT_TRUE(tapText(status == 0 ? "返回钱包" : "取消充值"));
        settle();
        EXPECT_EQ(top<MyAccountViewController>(), wallet) << status;
        nav->popToRootViewControllerAnimated(false);
        runUntilIdle();
    }
}

}  // namespace
