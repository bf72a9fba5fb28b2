/*
 * Runs the success and failure pages inside a real navigation controller and checks what they show
 * and what they report. The fixture puts a navigation stack in a window and records every call of
 * the payment callback in delivered, which the tests compare with the expected type, error code
 * and action. Pages are opened through VXPViewControllerManager, as in a payment, and then driven
 * by tapping their visible texts. Screenshots are written along the way but not compared with
 * anything.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "pay/sdk/account/VXPAccountManager.h"
#include "pay/sdk/flow/VXPPayActionManager.h"
#include "pay/sdk/flow/VXPViewControllerManager.h"
#include "pay/sdk/result/VXPPayFailViewController.h"
#include "pay/sdk/result/VXPPayResultPwdFooterView.h"
#include "pay/sdk/result/VXPPaySucViewController.h"
#include "pay/sdk/table/VXPTableViewButtonFooterView.h"
#include "pay/sdk/ui/VXPUIApperance.h"
#include "platform/render/ScreenDump.h"
#include "platform/render/ViewRenderer.h"
#include "platform/uikit/text/NSAttributedString.h"
#include "platform/uikit/controllers/UINavigationController.h"
#include "platform/uikit/testing/UIKitTest.h"

namespace payresulttest {
// Stands for the pay page, which the navigator finds by its class.
class VXPOrderViewController : public UIViewController {};
}  // namespace payresulttest

namespace {

// One call of the payment callback, flattened into plain values so that whole lists can be
// compared with ==.
struct ResultDelivered {
    long type;
    long code;  // -1 without an error
    std::optional<std::string> action;
    bool operator==(const ResultDelivered&) const = default;
};

class PayResultPagesTest : public UIKitTest {
protected:
    void SetUp() override {
        UIKitTest::SetUp();
        root = make<UIViewController>();
        navigation = make<UINavigationController>(root);
        showWindow(navigation);
        // The callback writes into this fixture, so delivered holds the reports in the order they
        // came.
        VXPPayActionManager::shareInstance()->payResultCallback = [this](long type, const Ref<VXPError>& error,
                                                                         const std::optional<std::string>& action) {
            delivered.push_back({type, error ? long(error->code) : -1, action});
        };
    }
    // The defaults give a complete order; a test passes an empty product to see how the page copes
    // without a name.
    static Ref<VXPOrderInfoModel> order(const std::string& product = "初二数学一对一", const std::string& price = "128.00") {
        auto o = VXPOrderInfoModel::orderInfoWithOrderId("P20261219", "", "", product, price);
        o->sellerName = "王老师";
        return o;
    }
    static Ref<VXPPayResultModel> paid(long flag, const Ref<VXPOrderInfoModel>& o) {
        auto result = VXPPayResultModel::payResultWithPayFlag(flag);
        result->orderInfo = o;
        return result;
    }
    // Joins an error with the default order, so a failure page has both a reason and an order
    // number to show. The code turns up again in the report made by the back button.
    static Ref<VXPPayResultModel> failed(const std::string& reason) {
        auto result = VXPPayResultModel::payResultWithVXPError(VXPError::errorWithCode(2003000010, reason));
        result->orderInfo = order();
        return result;
    }
    // Lets the transition run before reading the top of the stack. The result is null when the top
    // page is of another class, so callers check it first.
    template <class Page> Ref<Page> shown() {
        advance(1);
        return std::dynamic_pointer_cast<Page>(navigation->topViewController());
    }
    // ASSERT_TRUE returns from this helper alone, so a failed rendering is recorded as a failure
    // while the calling test goes on.
    void shoot(const std::string& name) {
        auto image = ViewRenderer::renderScreen(2);
        ASSERT_TRUE(image);
        std::filesystem::create_directories(home() + "/shots");
        EXPECT_TRUE(ViewRenderer::writePNG(image, home() + "/shots/" + name));
    }
    Ref<UIViewController> root;
    Ref<UINavigationController> navigation;
    std::vector<ResultDelivered> delivered;
};

TEST_F(PayResultPagesTest, TheSuccessPageShowsTheOrderAndItsFooterFollowsThePayFlag) {
    // Stays false for the whole test, so the pay flag alone decides the footer: 0 gives the single
    // button at 84 points, 1 the password footer at 97.
    VXPAccountManager::shareInstance()->hasPayPwd = false;
    ASSERT_TRUE(VXPViewControllerManager::toPaySucViewWithResulModel(paid(0, order()), navigation));
    auto page = shown<VXPPaySucViewController>();
    ASSERT_TRUE(page);
    EXPECT_TRUE(findViewByText("支付结果"));
    EXPECT_TRUE(findViewByText("支付成功"));
    auto table = page->tableView();
    EXPECT_EQ(table->rectForFooterInSection(1).size.height, 84);
    EXPECT_TRUE(std::dynamic_pointer_cast<VXPTableViewButtonFooterView>(table->footerViewForSection(1)));

    // The amount: the sign in the small font, sign and price in the main colour.
    auto look = VXPUIApperance::shareInstance();
    auto text = table->cellForRowAtIndexPath(NSIndexPath::indexPathForRow(0, 1))->textLabel()->attributedText();
    ASSERT_TRUE(text);
    EXPECT_EQ(text->string(), "支付总额：￥128.00");
    EXPECT_EQ(text->attributesAtIndex(5).text.font, look->smallFont);
    EXPECT_EQ(text->attributesAtIndex(5).text.foregroundColor, look->mainColor);
    // Indexes 6 to 11 are the six characters of "128.00". They take the main colour but keep the
    // middle font, unlike the sign at 5.
    for (unsigned long i = 6; i < 12; ++i) {
        EXPECT_EQ(text->attributesAtIndex(i).text.foregroundColor, look->mainColor) << i;
        EXPECT_EQ(text->attributesAtIndex(i).text.font, look->midFont) << i;
    }
    // Index 4 is the colon just before the sign, which shows that the coloured range does not
    // start too early.
    EXPECT_EQ(text->attributesAtIndex(4).text.foregroundColor, look->darkTextColor);
    auto description =
        std::dynamic_pointer_cast<VXPPayResultTableViewCell>(table->cellForRowAtIndexPath(NSIndexPath::indexPathForRow(0, 0)))
            ->describeLabel()
            ->attributedText();
    EXPECT_EQ(description->string(), "订单号：P20261219 \n购买课程：初二数学一对一\n上课老师：王老师");
    shoot("pay-success.png");
    EXPECT_NE(ScreenDump::dumpScreen().find("查看订单"), std::string::npos);

    EXPECT_TRUE(tapText("查看订单"));
    // Opening the order reports success with an action; the back button afterwards reports success
    // again, this time without one.
    EXPECT_EQ(delivered, (std::vector<ResultDelivered>{{0, -1, std::string("toOrderDetail")}}));
    tapBack();
    EXPECT_EQ(delivered.back(), (ResultDelivered{0, -1, std::nullopt}));

    // Flag 1 without a pay password: the note and both buttons in a 97-point footer; no name, no failure.
    navigation->popToRootViewControllerAnimated(false);
    // The empty product also takes the path where there is nothing to colour; the description must
    // still have its "购买课程：" line, checked below.
    VXPViewControllerManager::toPaySucViewWithResulModel(paid(1, order("")), navigation);
    page = shown<VXPPaySucViewController>();
    ASSERT_TRUE(page);
    EXPECT_EQ(page->tableView()->rectForFooterInSection(1).size.height, 97);
    auto footer = std::dynamic_pointer_cast<VXPPayResultPwdFooterView>(page->tableView()->footerViewForSection(1));
    ASSERT_TRUE(footer);
    EXPECT_TRUE(findViewByText("此卡已开通一键支付，您尚未开通平台支付密码"));
    EXPECT_TRUE(findViewByText("设置支付密码"));
    // The equal widths come from a constraint between the two buttons, not from their titles,
    // which differ.
    EXPECT_DOUBLE_EQ(footer->pwdButton->frame().size.width, footer->orderDetailButton->frame().size.width);
    description = std::dynamic_pointer_cast<VXPPayResultTableViewCell>(
                      page->tableView()->cellForRowAtIndexPath(NSIndexPath::indexPathForRow(0, 0)))
                      ->describeLabel()
                      ->attributedText();
    EXPECT_NE(description->string().find("购买课程：\n"), std::string::npos);
    shoot("pay-success-password.png");
}

// The app skips the success page: the payment ends at once, even when no navi came with it.
TEST_F(PayResultPagesTest, SkippingTheSuccessPageEndsThePaymentWithToResultSuc) {
    // With this set, both calls return true and report at once without pushing a page, so two
    // equal entries are expected and root is still on top.
    VXPViewControllerManager::sharedInstance()->notShowResultSucView = true;
    EXPECT_TRUE(VXPViewControllerManager::toPaySucViewWithResulModel(paid(0, order()), navigation));
    EXPECT_TRUE(VXPViewControllerManager::toPaySucViewWithResulModel(paid(0, order()), nullptr));
    EXPECT_EQ(delivered, (std::vector<ResultDelivered>(2, {0, -1, std::string(kVXPActionToResultSuc)})));
    advance(1);
    EXPECT_EQ(navigation->topViewController(), root);
}

// Covers the failure page in two parts: first the row height and the three ways out with no pay
// page below, then a retry that has a pay page to return to.
TEST_F(PayResultPagesTest, TheFailurePageGrowsWithItsReasonAndEachWayOutReportsItsType) {
    // Goes back to the root before each push, so the stack does not pile up and the page measured
    // is the one just opened. Gives 0 if no failure page appears.
    auto heightFor = [&](const std::string& reason) {
        navigation->popToRootViewControllerAnimated(false);
        VXPViewControllerManager::toPayFailViewWithResulModel(failed(reason), navigation);
        auto page = shown<VXPPayFailViewController>();
        return page ? page->tableView()->rectForRowAtIndexPath(NSIndexPath::indexPathForRow(0, 0)).size.height : 0.0;
    };
    CGFloat shortRow = heightFor("余额不足");
    CGFloat longRow =
        heightFor("银行卡余额不足，或者本卡单笔支付限额低于本次支付金额，请换一张银行卡或者选择其他的支付方式后重新支付");
    EXPECT_GT(longRow, shortRow);
    auto page = std::dynamic_pointer_cast<VXPPayFailViewController>(navigation->topViewController());
    auto cell = std::dynamic_pointer_cast<VXPPayResultTableViewCell>(
        page->tableView()->cellForRowAtIndexPath(NSIndexPath::indexPathForRow(0, 0)));
    ASSERT_TRUE(cell);
    // Checks the label itself, so a taller row with a cut-off description would not pass.
    EXPECT_GT(cell->describeLabel()->frame().size.height, 3 * cell->describeLabel()->font()->lineHeight());
    EXPECT_TRUE(findViewByText("支付失败"));
    shoot("pay-failure.png");
    EXPECT_NE(ScreenDump::dumpScreen().find("订单号：P20261219"), std::string::npos);

    tapBack();
    EXPECT_TRUE(tapText("取消支付"));
    EXPECT_TRUE(tapText("重新支付"));  // no pay page in the stack
    // In tap order: back gives type 2 with the error's code, "取消支付" gives type 1, and "重新支付" gives
    // type 2 without an error because there is no page to go back to.
    EXPECT_EQ(delivered,
              (std::vector<ResultDelivered>{{2, 2003000010, std::nullopt}, {1, -1, std::nullopt}, {2, -1, std::nullopt}}));

    // Started on the pay page: "重新支付" goes back to it and reports nothing.
    delivered.clear();
    auto payPage = make<payresulttest::VXPOrderViewController>();
    // Pushed before the failure page so that it lies beneath it in the stack, where the retry can
    // find it.
    navigation->pushViewController(payPage, false);
    // Neither an error nor an order is given here, so the page must manage with a blank order
    // number, as the next check expects.
    VXPViewControllerManager::toPayFailViewWithResulModel(VXPPayResultModel::payResultWithVXPError(nullptr), navigation);
    advance(1);
    EXPECT_TRUE(findViewByText("订单号：\n"));
    EXPECT_TRUE(tapText("重新支付"));
    advance(1);
    EXPECT_EQ(navigation->topViewController(), payPage);
    EXPECT_TRUE(delivered.empty());
    // A failure page cannot be shown without a navigation controller, and the call says so by
    // returning false.
    EXPECT_FALSE(VXPViewControllerManager::toPayFailViewWithResulModel(failed("x"), nullptr));
}

}  // namespace
