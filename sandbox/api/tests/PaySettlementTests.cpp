#include <gtest/gtest.h>

#include "platform/testing/PlatformTest.h"
#include "sandbox/api/money/OrderRoutes.h"

namespace {

class PaySettlementTest : public PlatformTest {};

// A vendor payment settles on the pay service's side as the order's data says; the confirm
// operation's later answer is what the status then reports.
TEST_F(PaySettlementTest, VendorOrdersSettleAsTheirDataSays) {
    SandboxServer server;
    OrderRoutes orders(server, false);
    struct Case {
        const char* settle;  // none: the default
        long status;
        std::string orderStatus;
    } cases[] = {
        {nullptr, 1, "pay_success"}, {"paid", 1, "pay_success"}, {"unpaid", 0, "wait_for_pay"}, {"failed", 2, "pay_failed"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.settle ? c.settle : "default");
        nlohmann::json order{{"status", "wait_for_pay"}, {"hours", "4"}};
        if (c.settle) order["vendor_settle"] = c.settle;
        std::string purchase = orders.add("tok", order);
        EXPECT_EQ(orders.payStatus("tok", purchase), 0);
        EXPECT_EQ(orders.settleVendorPay("tok", purchase), c.status);
        EXPECT_EQ(orders.payStatus("tok", purchase), c.status);
        auto listed = orders.orders("tok").front();
        EXPECT_EQ(listed["status"], c.orderStatus);
        EXPECT_EQ(listed.value("available_hours", "0"), c.status == 1 ? "4" : "0");
        // Settling again changes nothing.
        EXPECT_EQ(orders.settleVendorPay("tok", purchase), c.status);
    }
    EXPECT_EQ(orders.settleVendorPay("tok", "none"), std::nullopt);
    EXPECT_EQ(orders.settleVendorPay("other", orders.orders("tok").front()["purchase_id"]), std::nullopt);
}

}  // namespace
