// The cancel and appeal pop-up against the sandbox's orders, and the order detail web page's
// navigation stack, back target and teacher page.
#include <gtest/gtest.h>

#include <memory>

#include "network/core/AppConfig.h"
#include "order/detail/CancelOrderPopView.h"
#include "order/lists/MyOrdersViewController.h"
#include "order/detail/OrderDetailsWebViewController.h"
#include "platform/foundation/coding/Json.h"
#include "order/tests/OrderSandboxTest.h"
#include "ui/base/popups/SuccessAndErrorPopView.h"

// Screens of other libraries, known to the detail page by their class names.
namespace stand_in {
// The detail page finds these screens by class name, and className() gives the name without its
// namespace, so empty classes with the right names are enough to steer it.
class TeacherDetailsAViewController : public BaseViewController {};
class NewPayResultViewController : public BaseViewController {};
}  // namespace stand_in

namespace {

constexpr const char* kPopUser = "tok-pop";

// showPop() and detailPage() prepare the two subjects of these tests. The pop-up goes over root
// without being pushed; a detail page is only built, and the test pushes it onto nav on top of the
// stack it wants examined.
class OrderPopTest : public OrderSandboxTest {
protected:
    OrderPopTest() : OrderSandboxTest(kPopUser) {}
    Ref<CancelOrderPopView> showPop(unsigned long type, const std::string& id) {
        auto pop = make<CancelOrderPopView>(type);
        // The id is set before the pop-up is shown, since it is what the request will carry as
        // purchase_id.
        pop->setPurchase_id(id);
        pop->showWithVC(root);
        advance(1);
        runUntilIdle();
        layout();
        return pop;
    }
    static Ref<OrderDetailsWebViewController> detailPage() {
        auto page = make<OrderDetailsWebViewController>();
        // Keeps the page from loading by itself, so the tests deal with its buttons and its place
        // in the stack and need no web content.
        page->isAutoLoadWeb = false;
        page->setUrl(std::string("about:blank"));
        return page;
    }
};

TEST_F(OrderPopTest, ReasonCodesByRow) {
    struct Case {
        unsigned long type;
        long row;
        const char* text;
        long code;
    };
    // A code is the row plus one, except that the last row, 其他, is 100 in both lists. The same row
    // can thus differ by type: row 3 sends 100 when cancelling and 4 when appealing.
    const Case cases[] = {
        {0, 0, "下错订单了", 1},
        {0, 1, "无法与老师达成一致", 2},
        {0, 2, "课程终止", 3},
        {0, 3, "其他", 100},
        {1, 0, "无法与老师联系", 1},
        {1, 1, "老师无故取消课程", 2},
        {1, 2, "对老师教授态度不满意", 3},
        {1, 3, "已自动支付未上课", 4},
        {1, 4, "其他", 100},
    };
    auto cancel = make<CancelOrderPopView>(0);
    auto appeal = make<CancelOrderPopView>(1);
    for (const auto& c : cases) {
        const auto& pop = c.type == 0 ? cancel : appeal;
        EXPECT_EQ(pop->items().at(static_cast<size_t>(c.row)), c.text);
        EXPECT_EQ(pop->reasonCodeAt(c.row), c.code) << c.text;
    }
    // Cancelling has rows 0 to 3 and appealing rows 0 to 4, so 4 and 5 are the first rows past the
    // end. The code 0 belongs to no reason.
    EXPECT_EQ(cancel->reasonCodeAt(-1), 0);
    EXPECT_EQ(cancel->reasonCodeAt(4), 0);
    EXPECT_EQ(appeal->reasonCodeAt(5), 0);
    EXPECT_EQ(cancel->titleLabel->text(), "取消订单");
    EXPECT_EQ(appeal->tipLabel->text(), "请选择申诉原因");
}

TEST_F(OrderPopTest, CancelWithOtherSendsCode100AndTheFixedTextThenTellsTheRefund) {
    const std::string id = orders->add(kPopUser, Json{{"status", "pay_success"}, {"hours", "10"}});
    auto pop = showPop(CancelOrderPopView::kTypeCancel, id);
    EXPECT_FALSE(pop->doneButton->isEnabled());
    // No reason is chosen yet, so the button is disabled and a tap on it must not reach the
    // server.
    tap(pop->doneButton);
    runUntilIdle();
    EXPECT_TRUE(server.requests("/order/studentCancelOrder").empty());

    ASSERT_TRUE(tap(findViewByText("其他", pop)));
    EXPECT_EQ(pop->selectedIndex(), 3);
    EXPECT_TRUE(pop->doneButton->isEnabled());
    tap(pop->doneButton);
    // The result is looked for on any window, because it need not be in the one that held the
    // pop-up.
    ASSERT_TRUE(runUntil([&] { return onAnyWindow(CancelOrderPopView::kRefundDescription) != nullptr; }));
    auto sent = server.requests("/order/studentCancelOrder").back();
    EXPECT_EQ(sent.field("purchase_id"), id);
    EXPECT_EQ(sent.field("reason"), "100");
    EXPECT_EQ(sent.field("reason_text"), CancelOrderPopView::kCancelReasonText);
    // The order was already paid, so cancelling it has to produce a refund.
    EXPECT_EQ(orders->refunds(), std::vector<std::string>{id});
    closeResult();
}

TEST_F(OrderPopTest, AnAppealSendsItsReasonAndARefusalShowsTheServersMessage) {
    const std::string id = orders->add(kPopUser, Json{{"status", "pay_success"}});
    auto pop = showPop(CancelOrderPopView::kTypeAppeal, id);
    // This is row 3 of the appeal list, which goes out as reason 4.
    ASSERT_TRUE(tap(findViewByText("已自动支付未上课", pop)));
    tap(pop->doneButton);
    ASSERT_TRUE(runUntil([&] { return onAnyWindow("申诉已提交") != nullptr; }));
    EXPECT_EQ(server.requests("/order/studentAppealOrder").back().field("reason"), "4");
    EXPECT_EQ(orders->orders(kPopUser)[0]["status"], "closed");
    closeResult();

    // The order is closed now: a second appeal is refused and the order stays as it is.
    auto again = showPop(CancelOrderPopView::kTypeAppeal, id);
    ASSERT_TRUE(tap(findViewByText("其他", again)));
    tap(again->doneButton);
    ASSERT_TRUE(runUntil([&] { return onAnyWindow("该订单当前不能申诉") != nullptr; }));
    // The second appeal is really sent, with 其他 as 100. The refusal comes from the server; the
    // pop-up does not check the order's state beforehand.
    EXPECT_EQ(server.requests("/order/studentAppealOrder").back().field("reason"), "100");
    EXPECT_EQ(orders->orders(kPopUser)[0]["status"], "closed");
    closeResult();
}

TEST_F(OrderPopTest, TheDetailPageDropsPayResultsAndWebPagesUnderIt) {
    // This local hides the fixture's `orders`, the sandbox's order store, for the rest of the
    // test.
    auto orders = make<MyOrdersViewController>();
    nav->pushViewController(orders, false);
    nav->pushViewController(make<stand_in::NewPayResultViewController>(), false);
    auto web = make<BaseWebViewController>();
    web->isAutoLoadWeb = false;
    nav->pushViewController(web, false);
    auto page = detailPage();
    nav->pushViewController(page, false);
    runUntilIdle();
    // Five screens were on the stack. The pay result and the web page between the orders and the
    // detail page are gone; the root, the orders and the page itself remain in their order.
    EXPECT_EQ(navigationStackClassNames(),
              (std::vector<std::string>{"BaseViewController", "MyOrdersViewController", "OrderDetailsWebViewController"}));
    EXPECT_TRUE(page->isNeedAppearRefresh);
}

TEST_F(OrderPopTest, BackGoesToTheTeacherFirstThenTheOrdersThenOneScreen) {
    struct Case {
        bool teacher;
        bool orders;
        const char* top;
    };
    // The teacher page wins even when the orders screen lies nearer the top, as in the first case.
    // Without it the orders screen is the target, and the plain screen in between is skipped. With
    // neither, back goes down by one screen.
    for (const auto& c : {Case{true, true, "TeacherDetailsAViewController"}, Case{false, true, "MyOrdersViewController"},
                          Case{false, false, "BaseViewController"}}) {
        if (c.teacher) nav->pushViewController(make<stand_in::TeacherDetailsAViewController>(), false);
        if (c.orders) nav->pushViewController(make<MyOrdersViewController>(), false);
        nav->pushViewController(make<BaseViewController>(), false);
        auto page = detailPage();
        nav->pushViewController(page, false);
        runUntilIdle();
        page->backAction(nullptr);
        // Gives an animated pop its time on the manual clock before the top of the stack is read.
        advance(1);
        runUntilIdle();
        EXPECT_EQ(nav->topViewController()->className(), c.top);
        // Clears whatever back left standing, so the next case builds its stack on the bare root.
        nav->popToViewController(root, false);
        runUntilIdle();
    }
}

TEST_F(OrderPopTest, BuyAgainOpensTheTeachersPageUnlessHidden) {
    // The space becomes %20 and the slash %2F, so a number containing a slash stays a single path
    // segment.
    EXPECT_EQ(OrderDetailsWebViewController::teacherPageURL("T 88/1"),
              UIApplication_AppConfig::appConfig()->mobileUrl().value_or("") + "/T%2088%2F1");
    auto hidden = detailPage();
    hidden->isHideBuy = true;
    nav->pushViewController(hidden, false);
    runUntilIdle();
    layout();
    EXPECT_FALSE(findViewByText("再次购买"));
    nav->popToViewController(root, false);

    auto page = detailPage();
    page->teacherNumber = "883201";
    nav->pushViewController(page, false);
    runUntilIdle();
    layout();
    ASSERT_TRUE(tapText("再次购买"));
    advance(1);
    runUntilIdle();
    auto teacher = std::dynamic_pointer_cast<BaseWebViewController>(nav->topViewController());
    ASSERT_TRUE(teacher);
    // A tap that opened nothing could leave the detail page itself on top, so the new screen has
    // to be a different object.
    ASSERT_NE(teacher, page);
    EXPECT_EQ(teacher->url().value_or(""), OrderDetailsWebViewController::teacherPageURL("883201"));
}

}  // namespace
