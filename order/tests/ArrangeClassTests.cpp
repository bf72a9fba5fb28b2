// The arrange-lessons page: the lightning-booking switch and confirm button against the
// sandbox, and the way back to the order's detail web page.
#include <gtest/gtest.h>

#include "order/detail/ArrangeClassViewController.h"
#include "order/detail/OrderDetailsWebViewController.h"
#include "order/tests/OrderSandboxTest.h"
#include "platform/foundation/NSNotificationCenter.h"
#include "platform/net/HTTPClient.h"

namespace {

// Identifies the user to the fixture and is also the key for reading the lightning setting back
// from the sandbox.
constexpr const char* kArrangeUser = "tok-arrange";

class ArrangeClassTest : public OrderSandboxTest {
protected:
    ArrangeClassTest() : OrderSandboxTest(kArrangeUser) {}
    Ref<OrderDetailsWebViewController> detail;
    // Puts the detail page under the arrange page, so that going back has somewhere to land. The
    // detail loads no web content of its own. An empty teacher number makes the sandbox refuse the
    // change.
    Ref<ArrangeClassViewController> open(bool on, const std::string& teacher) {
        detail = make<OrderDetailsWebViewController>();
        detail->isAutoLoadWeb = false;
        detail->setUrl(std::string("about:blank"));
        nav->pushViewController(detail, false);
        auto page = make<ArrangeClassViewController>();
        page->data = Json{{"order_detail_url", server.baseURL() + "/m/order/detail?purchase_id=P1"}, {"teacher_number", teacher}};
        page->isLightingClass = on;
        nav->pushViewController(page, false);
        runUntilIdle();
        return page;
    }
    // The count covers all requests since the test began, not new ones. Arrival at the server is
    // not enough: the client must also be idle and the queued work done before the page can be
    // checked. A failed ASSERT leaves this helper, not the calling test.
    void waitForReply(size_t count) {
        ASSERT_TRUE(runUntil([&] { return server.requests("/lesson/qreserveLesson").size() >= count; }));
        ASSERT_TRUE(runUntil([&] { return HTTPClient::sharedClient()->activeCount() == 0; }));
        runUntilIdle();
    }
    void flip(const Ref<ArrangeClassViewController>& page, bool on) {
        // Setting the switch in code sends no event, so the change a user's tap would cause is
        // sent by hand.
        page->customSwitch->setOn(on);
        page->customSwitch->sendActionsForControlEvents(UIControlEventValueChanged);
    }
};

TEST_F(ArrangeClassTest, TurningOnWaitsForTheConfirmThenGoesBackToTheDetailWhichReloads) {
    auto page = open(false, "883202");
    EXPECT_FALSE(page->customSwitch->isOn());
    EXPECT_FALSE(page->btn->isEnabled());
    EXPECT_TRUE(page->closeLabel->textColor->isEqual(UIColor::blackColor()));
    flip(page, true);
    EXPECT_TRUE(page->btn->isEnabled());
    EXPECT_TRUE(page->openLabel->textColor->isEqual(UIColor::blackColor()));
    runUntilIdle();
    // Turning on just enables the button; nothing may reach the server before it is tapped.
    EXPECT_TRUE(server.requests("/lesson/qreserveLesson").empty());

    long reloads = 0;
    auto observer = make<NSObject>();
    NSNotificationCenter::defaultCenter()->addObserver(
        observer, [&](const NSNotification&) { ++reloads; }, kAppOrderVCRefreshNotification, nullptr);
    tap(page->btn);
    waitForReply(1);
    const auto sent = server.requests("/lesson/qreserveLesson").back();
    EXPECT_EQ(sent.field("qreserve_sign"), "1");
    EXPECT_EQ(sent.field("teacher_number"), "883202");
    EXPECT_EQ(orders->lightning(kArrangeUser, "883202"), true);
    EXPECT_TRUE(findViewByText("已开启闪电约课"));
    // The page remains while the success message shows; the return to the detail is checked after
    // a further 0.6 and 1 seconds.
    EXPECT_EQ(nav->topViewController(), page);
    advance(0.6);
    runUntilIdle();
    advance(1);
    EXPECT_EQ(nav->topViewController(), detail);
    EXPECT_EQ(reloads, 1);
    EXPECT_EQ(detail->teacherNumber, "883202");
    // The observer's closure refers to the local counter, so it must be removed before the test
    // returns.
    NSNotificationCenter::defaultCenter()->removeObserver(observer.get());
}

TEST_F(ArrangeClassTest, TurningOffSendsZeroAndARefusalPutsTheSwitchBack) {
    auto page = open(true, "883204");
    EXPECT_TRUE(page->btn->isEnabled());
    flip(page, false);
    // No button is tapped here: unlike turning on, turning off sends its request at once.
    waitForReply(1);
    EXPECT_EQ(server.requests("/lesson/qreserveLesson").back().field("qreserve_sign"), "0");
    EXPECT_FALSE(page->customSwitch->isOn());
    EXPECT_FALSE(page->btn->isEnabled());
    advance(3);
    // Clears the stack so the second open starts from the root with a new detail page.
    nav->popToRootViewControllerAnimated(false);

    auto refused = open(true, "");
    flip(refused, false);
    // Two, because the accepted request from the first half is counted as well.
    waitForReply(2);
    EXPECT_TRUE(findViewByText("参数错误"));
    EXPECT_TRUE(refused->customSwitch->isOn());
    EXPECT_TRUE(refused->btn->isEnabled());
    // The order detail is a tap away, with nothing sent.
    refused->detailBtnClicked();
    advance(1);
    runUntilIdle();
    EXPECT_EQ(nav->topViewController(), detail);
    // Still two requests, so opening the detail did not send the setting again.
    EXPECT_EQ(server.requests("/lesson/qreserveLesson").size(), 2u);
}

}  // namespace
