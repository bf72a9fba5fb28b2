// The orders screen against the sandbox's orders: segments and list types, counts from the
// reply, paging, the empty view, the sign-in placeholder and what each row button does.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "account/signin/NonLoginView.h"
#include "order/lists/MyOrdersViewController.h"
#include "order/detail/OrderDetailsWebViewController.h"
#include "order/lists/OrderListViewController.h"
#include "pay/sdk/cashier/VXPOrderViewController.h"
#include "platform/foundation/coding/Json.h"
#include "platform/foundation/NSNotificationCenter.h"
#include "platform/uikit/text/NSAttributedString.h"
#include "platform/uikit/alerts/UIAlertController.h"
#include "network/lib/VXCNNetRequestOperation.h"
#include "order/tests/OrderSandboxTest.h"
#include "ui/base/screens/BaseNavigationController.h"  // kAppLoginOutNotification
#include "sandbox/api/money/OrderRoutes.h"
#include "ui/base/hud/LoadFailedView.h"
#include "ui/base/popups/SuccessAndErrorPopView.h"
#include "ui/base/testing/RecordingScreenMaker.h"
#include "ui/base/ScreenKeys.h"

namespace {

// The same token goes to the fixture's constructor and to orders->add, so that the orders a test
// adds belong to the user whose list the screen asks for.
constexpr const char* kListUser = "tok-orders";

// open() has to come first, because current(), segmentTitle() and waitForReply() all read the
// screen it sets. After that a step reads listRequests(), triggers something, and passes the
// earlier number to waitForReply(), which returns once a newer request has been answered.
class OrderListTest : public OrderSandboxTest {
protected:
    OrderListTest() : OrderSandboxTest(kListUser) {}
    void TearDown() override {
        // Without this the member would live until the fixture is destroyed, so the screen would
        // still be held here while the base class takes its own things down.
        screen.reset();
        OrderSandboxTest::TearDown();
    }
    // Returns the purchase id, which the tests use to find the order again in requests, refunds
    // and rows.
    std::string add(const std::string& status, const std::string& course = "初二数学一对一") {
        // Ten hours at 180 make the total of 1800 that the pay page is expected to show as ￥1800.
        Json order{{"status", status},        {"course_name", course},
                   {"hours", "10"},           {"price", "180"},
                   {"available_hours", "10"}, {"total_prices", "1800"},
                   {"pay_money", "1800"},     {"user", {{"number", "T 88/1"}, {"name", "王老师"}}}};
        return orders->add(kListUser, order);
    }
    // Counts what the server has received since the test began, answered or not. The number only
    // grows within the steps used here, so callers compare it with an earlier reading and not with
    // zero.
    size_t listRequests() const { return server.requests("/order/studentOrderList3").size(); }
    // Pushes the orders screen on a list type and waits until its list has applied a reply.
    Ref<OrderListViewController> open(unsigned long type) {
        // Each call replaces the screen of the call before, so a test that opens several list
        // types pops the old one off the stack itself.
        screen = make<MyOrdersViewController>();
        screen->setSegmentIndex(0);
        // The type is set after the segment, so the selected segment has to come from the type:
        // type 4 is expected to end on segment 3, not on the 0 set above.
        screen->setType(type);
        nav->pushViewController(screen, false);
        auto list = current();
        // A fatal ASSERT cannot be used in a function that returns a value. The failure is
        // recorded here, and callers stop on the null list with their own ASSERT_TRUE.
        EXPECT_TRUE(list);
        if (list) {
            // resultDic turns non-null with the first reply. It stays set afterwards, so this
            // condition suits only a fresh list; later replies need waitForReply().
            EXPECT_TRUE(runUntil([&] { return !list->resultDic.is_null(); }));
        }
        runUntilIdle();
        layout();
        return list;
    }
    // Follows the selected segment. A list fetched before a switch still points to the old
    // segment's controller, so call this again after segmentControl(). The result is null if the
    // child is not an order list.
    Ref<OrderListViewController> current() const {
        return std::dynamic_pointer_cast<OrderListViewController>(screen->currentViewController());
    }
    // Waits for one more list request to be answered and applied.
    void waitForReply(size_t before) {
        // A header refresh sends once its animation has run on the manual clock.
        for (int i = 0; i < 50 && listRequests() <= before; ++i) {
            // Moves the manual clock in steps of 0.1 for at most 50 rounds, 5 in all. The loop
            // ends as soon as the request is seen, so `before` must be read ahead of the trigger,
            // or the helper waits for a second request that does not come.
            advance(0.1);
            runUntil([&] { return listRequests() > before; }, 0.1);
        }
        // A fatal failure here leaves only this helper; the calling test goes on with its next
        // line.
        ASSERT_GT(listRequests(), before);
        auto list = current();
        // Both pointers are checked on each pass because the condition is polled and may run
        // before they are set. A finished operation does not yet mean an applied reply, which is
        // why the idle runs follow.
        EXPECT_TRUE(runUntil([&] { return list->op && list->op->httpOperation() && list->op->httpOperation()->isFinished(); }));
        runUntilIdle();
        // Lets animations that run on the manual clock reach their end; the second idle run then
        // handles what they queued, so that layout() sees the settled screen.
        advance(1);
        runUntilIdle();
        layout();
    }
    // Gives "" both for a segment without an attributed title and for one whose title is empty.
    // The index is not checked and must be the position of an existing button.
    std::string segmentTitle(long index) const {
        auto title = screen->segment->btnItems[static_cast<size_t>(index)]->attributedTitleForState(UIControlStateNormal);
        return title ? title->string() : "";
    }
    Ref<MyOrdersViewController> screen;
};

TEST_F(OrderListTest, TheListTypeChoosesTheSegmentAndIsSentAsStatus) {
    struct Case {
        unsigned long type;
        long segment;
        long sentStatus;
    };
    // Each case reads type, segment, sent status. Types and positions are numbered differently:
    // type 3 sits at segment 1 and type 2 at segment 2. Type 7 belongs to no segment, so it falls
    // back to segment 0 and is sent as status 1.
    for (const auto& c : {Case{4, 3, 4}, Case{2, 2, 2}, Case{3, 1, 3}, Case{1, 0, 1}, Case{7, 0, 1}}) {
        // Read before open(), so the check below proves that this case sent a request of its own
        // and back() does not return the one of the case before.
        const size_t before = listRequests();
        auto list = open(c.type);
        ASSERT_TRUE(list);
        // The controller and its segment control each hold an index, and the two have to agree.
        EXPECT_EQ(screen->currentSelectIndex(), c.segment) << c.type;
        EXPECT_EQ(screen->segment->currentSelectIndex(), c.segment) << c.type;
        ASSERT_GT(listRequests(), before);
        auto sent = server.requests("/order/studentOrderList3").back();
        EXPECT_EQ(sent.field("status"), std::to_string(c.sentStatus)) << c.type;
        EXPECT_EQ(sent.field("next_cursor"), "1");
        nav->popViewControllerAnimated(false);
        runUntilIdle();
    }
}

TEST_F(OrderListTest, CountsComeFromTheReplyAndAnEmptyListShowsItsViewOnce) {
    auto list = open(2);
    ASSERT_TRUE(list);
    // The first segment, which lists everything, carries no count, so it has no attributed title
    // and the helper returns "".
    EXPECT_EQ(segmentTitle(0), "");
    EXPECT_EQ(segmentTitle(2), "待支付\n(0)");
    EXPECT_EQ(findViewsOfClass<NonOrderView>(list->tableView).size(), 1u);
    EXPECT_TRUE(findViewByText("暂无订单"));

    // A pull again with still nothing keeps the one empty view.
    size_t before = listRequests();
    // Goes through the header refresh, so the request leaves only after the animation;
    // waitForReply() moves the clock for it.
    list->startRefreshView();
    waitForReply(before);
    EXPECT_EQ(findViewsOfClass<NonOrderView>(list->tableView).size(), 1u);

    add("wait_for_pay");
    add("pay_success");
    add("pay_success");
    add("wait_for_comment");
    before = listRequests();
    list->startRefreshView();
    waitForReply(before);
    EXPECT_TRUE(findViewsOfClass<NonOrderView>(list->tableView).empty());
    EXPECT_FALSE(list->emptyView);
    // The list of type 2 holds just the one unpaid order out of the four added, while the counts
    // below cover the other statuses too: two running, one to pay, one to comment.
    ASSERT_EQ(list->orderArr.size(), 1u);
    EXPECT_EQ(segmentTitle(1), "进行中\n(2)");
    EXPECT_EQ(segmentTitle(2), "待支付\n(1)");
    EXPECT_EQ(segmentTitle(3), "待评价\n(1)");

    // A reply without "additional" sets the counts to 0.
    server.route("POST", "/order/studentOrderList3", [](const SandboxRequest& r) {
        return SandboxReply::json(SandboxServer::withBase(
            R"({"code": 1, "message": "", "result": {"order_list": [{"purchase_id": "X1"}], "has_more": 0}})", r));
    });
    before = listRequests();
    list->startRefreshView();
    waitForReply(before);
    // The counts were 2 and 1 before this reply, so zeros show that old numbers are not kept when
    // the reply brings none.
    EXPECT_EQ(segmentTitle(1), "进行中\n(0)");
    EXPECT_EQ(segmentTitle(2), "待支付\n(0)");
    // ... and without "next_cursor" the next load-more sends cursor 0.
    EXPECT_EQ(list->nextCursor(), 0);
}

TEST_F(OrderListTest, PagesFollowTheCursorAndLoadMoreFollowsHasMore) {
    // Two more than a page gives exactly two pages: a full first one with more to come, and a
    // second one with two rows and nothing after it.
    for (int i = 0; i < OrderRoutes::kPageSize + 2; ++i) add("wait_for_pay", "课程" + std::to_string(i));
    auto list = open(1);
    ASSERT_TRUE(list);
    EXPECT_EQ(list->orderArr.size(), static_cast<size_t>(OrderRoutes::kPageSize));
    EXPECT_TRUE(list->tableView->canEnableLoadMore());
    EXPECT_EQ(list->nextCursor(), 2);

    size_t before = listRequests();
    // Calls the table's load-more callback directly instead of scrolling to the end.
    list->refreshViewViewDidStartLoading(list->tableView);
    waitForReply(before);
    EXPECT_EQ(server.requests("/order/studentOrderList3").back().field("next_cursor"), "2");
    // The second page is appended: the full first page plus two rows, not two rows alone.
    EXPECT_EQ(list->orderArr.size(), static_cast<size_t>(OrderRoutes::kPageSize + 2));
    EXPECT_FALSE(list->tableView->canEnableLoadMore());

    // A pull starts again from the first page and load-more comes back.
    before = listRequests();
    list->refreshViewDidStartRefreshing(list->tableView);
    waitForReply(before);
    EXPECT_EQ(server.requests("/order/studentOrderList3").back().field("next_cursor"), "1");
    // Back to one page, so a pull replaces the rows. Appending would give 2 * kPageSize + 2.
    EXPECT_EQ(list->orderArr.size(), static_cast<size_t>(OrderRoutes::kPageSize));
    EXPECT_TRUE(list->tableView->canEnableLoadMore());
}

TEST_F(OrderListTest, AFailedLoadMoreClearsTheListAndItsReloadStartsFromTheFirstPage) {
    // One order beyond the page keeps load-more available. The failing route is installed only
    // after open(), so the first page loads and just the next request fails.
    for (int i = 0; i < OrderRoutes::kPageSize + 1; ++i) add("wait_for_pay");
    auto list = open(1);
    ASSERT_TRUE(list);
    server.route("POST", "/order/studentOrderList3", [](const SandboxRequest&) {
        SandboxReply reply = SandboxReply::json("not json");
        reply.status = 500;
        return reply;
    });
    size_t before = listRequests();
    list->refreshViewViewDidStartLoading(list->tableView);
    waitForReply(before);
    // The rows of the first page go too, not only the page that failed, so a reload has nothing to
    // continue from.
    EXPECT_TRUE(list->orderArr.empty());
    auto failed = LoadFailedView::allHUDsForView(list->view());
    ASSERT_EQ(failed.size(), 1u);
    before = listRequests();
    failed[0]->reloadBtnPressed(nullptr);
    waitForReply(before);
    // The route still fails at this point; only the cursor sent matters. A reload that resumed
    // where the load-more stopped would send "2".
    EXPECT_EQ(server.requests("/order/studentOrderList3").back().field("next_cursor"), "1");
}

TEST_F(OrderListTest, AnAnonymousUserSeesThePlaceholderAndALogoutOnTopShowsItAtOnce) {
    auto list = open(1);
    ASSERT_TRUE(list);
    EXPECT_FALSE(findViewByText(MyOrdersViewController::kNotLoggedInText));
    // The stored login is cleared before the notification goes out, because observers are called
    // synchronously while it is posted and would otherwise still find a signed-in user.
    UserDefaultTool::shareInstance()->clear();
    NSNotificationCenter::defaultCenter()->postNotificationName(kAppLoginOutNotification, nullptr);
    runUntilIdle();
    layout();
    EXPECT_TRUE(findViewByText(MyOrdersViewController::kNotLoggedInText));

    // Signed in again, the next appearance takes the placeholder away and refreshes the list.
    logIn();
    // Covering the orders screen and popping the cover makes it appear again without building a
    // new one.
    auto other = make<BaseViewController>();
    nav->pushViewController(other, false);
    runUntilIdle();
    const size_t before = listRequests();
    nav->popViewControllerAnimated(false);
    waitForReply(before);
    EXPECT_FALSE(findViewByText(MyOrdersViewController::kNotLoggedInText));
}

TEST_F(OrderListTest, ALogoutUnderAnotherScreenShowsThePlaceholderWhenTheOrdersComeBack) {
    open(1);
    auto other = make<BaseViewController>();
    nav->pushViewController(other, false);
    runUntilIdle();
    UserDefaultTool::shareInstance()->clear();
    NSNotificationCenter::defaultCenter()->postNotificationName(kAppLoginOutNotification, nullptr);
    runUntilIdle();
    // The logout arrived while another screen was on top, so nothing may show yet; the placeholder
    // is due when the orders screen appears again.
    EXPECT_FALSE(findViewByText(MyOrdersViewController::kNotLoggedInText));
    nav->popViewControllerAnimated(false);
    runUntilIdle();
    layout();
    EXPECT_TRUE(findViewByText(MyOrdersViewController::kNotLoggedInText));
}

TEST_F(OrderListTest, OneOrderFromPaymentToBookingCancelAndRefund) {
    // One order is followed through the steps, so every block depends on the state the block
    // before it left on the server.
    const std::string id = add("wait_for_pay");
    auto list = open(2);
    ASSERT_TRUE(list);
    EXPECT_EQ(segmentTitle(2), "待支付\n(1)");
    ASSERT_TRUE(tapText("立即支付"));
    runUntilIdle();
    auto pay = std::dynamic_pointer_cast<VXPOrderViewController>(nav->topViewController());
    ASSERT_TRUE(pay);
    EXPECT_EQ(pay->orderId, id);
    // The pay page reads the order from the pay service: what is bought and what is left to pay.
    ASSERT_TRUE(runUntil([&] { return pay->payInfo != nullptr; }));
    runUntilIdle();
    layout();
    EXPECT_TRUE(findViewByText("初二数学一对一"));
    EXPECT_TRUE(findViewByText("￥1800"));

    // The pay service confirms; back on the orders the 进行中 list shows the order with its hours.
    ASSERT_TRUE(control(OrderRoutes::kConfirmPath, Json{{"purchase_id", id}, {"result", "pay_success"}}));
    // Read before the pop, because it is the reappearance of the orders screen that sends the
    // request waited for.
    size_t before = listRequests();
    nav->popViewControllerAnimated(false);
    waitForReply(before);
    EXPECT_EQ(segmentTitle(1), "进行中\n(1)");
    EXPECT_EQ(segmentTitle(2), "待支付\n(0)");
    before = listRequests();
    // Position 1 is the list of type 3, a different controller from `list`, hence the new call to
    // current() once its reply is in.
    screen->segmentControl(1);
    waitForReply(before);
    auto running = current();
    ASSERT_EQ(running->type(), 3);
    ASSERT_EQ(running->orderArr.size(), 1u);
    EXPECT_EQ(running->orderArr[0]->status.value_or(""), "pay_success");
    EXPECT_EQ(running->orderArr[0]->buttonType(), "reserve");
    EXPECT_EQ(running->orderArr[0]->available_hours.value_or(""), "10");

    // Cancelling the paid order refunds it.
    auto reply = control("/order/studentCancelOrder", Json{{"purchase_id", id}, {"reason", 100}});
    ASSERT_TRUE(reply);
    EXPECT_EQ(reply->code, 1);
    // Comparing the whole vector also proves that the order was refunded once and that no other
    // order was.
    EXPECT_EQ(orders->refunds(), std::vector<std::string>{id});
    EXPECT_EQ(orders->orders(kListUser)[0]["status"], "canceled");
}

TEST_F(OrderListTest, RowButtonsOpenTheirScreens) {
    // The makers are registered under the keys of the three target screens and record the
    // arguments each was built with. They must stay alive until the checks after the loop.
    RecordingScreenMaker comment(kNewCommentViewController);
    RecordingScreenMaker wallet(kMyAccountViewController);
    RecordingScreenMaker booking(kReserveCourseSelectDateViewController);
    struct Case {
        Json button;
        const char* title;
        const char* pushed;
    };
    const Case cases[] = {
        {Json{{"type", "comment"}}, "评价课程", "NewCommentViewController"},
        {Json{{"type", "reserve"}}, "发起约课", "ReserveCourseSelectDateViewController"},
        {Json{{"type", "show_account"}}, "查看钱包", "MyAccountViewController"},
    };
    for (const auto& c : cases) {
        // A closed order keeps the button it is given.
        const std::string id = orders->add(kListUser, Json{{"status", "normal_over"}, {"course_name", "书法入门"}});
        auto list = open(1);
        ASSERT_TRUE(list);
        // Only the order added in this round gets the button. Orders of earlier rounds are still
        // on the server and in the list, so the row is picked by its id.
        for (auto& order : list->orderArr)
            if (order->purchase_id == id) order->button = c.button;
        // The button was changed in the model behind the table's back, so the rows have to be
        // filled again before the title can be tapped.
        list->tableView->reloadData();
        layout();
        ASSERT_TRUE(tapText(c.title)) << c.title;
        runUntilIdle();
        ASSERT_EQ(nav->topViewController()->title(), c.pushed);
        // Removes both the opened screen and the orders screen, so that the next open() starts
        // from the root.
        nav->popToViewController(root, false);
        runUntilIdle();
    }
    // Exactly one call per screen over the three rounds shows that no button opened a neighbour's
    // target.
    ASSERT_EQ(comment.calls().size(), 1u);
    const auto& evaluation = std::get<0>(comment.calls()[0]);
    EXPECT_TRUE(evaluation.purchase_id && !evaluation.purchase_id->empty());
    EXPECT_TRUE(evaluation.isShowSuccessShareView);
    ASSERT_EQ(booking.calls().size(), 1u);
    EXPECT_EQ(std::get<1>(booking.calls()[0]), 1);
    EXPECT_EQ(wallet.calls().size(), 1u);
}

TEST_F(OrderListTest, AnAppealResultShowsItsTextAndArrangingAsksTheTeacher) {
    const std::string id = add("pay_success");
    ASSERT_TRUE(control("/order/studentAppealOrder", Json{{"purchase_id", id}, {"reason", 4}}));
    auto list = open(1);
    ASSERT_TRUE(list);
    ASSERT_EQ(list->orderArr.size(), 1u);
    // The button comes from the server this time: after the appeal the order offers its result and
    // no longer a booking.
    EXPECT_EQ(list->orderArr[0]->buttonType(), "show_appeal");
    ASSERT_TRUE(tapText("查看结果"));
    runUntilIdle();
    layout();
    EXPECT_TRUE(onAnyWindow("经核实，老师已同意退还未上课时的费用，款项将退回至原支付渠道。"));
    // The result is closed first so that it does not lie over the dialog the next step waits for.
    closeResult();

    // Asking to arrange lessons for an order without hours answers with the server's dialog.
    auto done = make<OrderModel>();
    // The server gives this order the show_appeal button, so a model with the same id and a
    // timetable button is built by hand and passed to the row callback directly, with no cell.
    done->purchase_id = id;
    done->button = Json{{"type", "timetable"}};
    list->orderTableViewCell_selectedData(nullptr, done);
    ASSERT_TRUE(runUntil([&] { return shownAlertController() != nullptr; }));
    auto alert = shownAlertController();
    EXPECT_EQ(alert->alertTitle.value_or(""), "暂时无法排课");
    EXPECT_EQ(server.requests("/lesson/qreserveNotice2").back().field("purchase_id"), id);
    EXPECT_TRUE(pressAlertButton("取消"));
    runUntilIdle();
}

}  // namespace
