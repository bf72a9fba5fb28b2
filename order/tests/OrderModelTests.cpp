// The order record as the lists and the detail reply carry it, the status texts and the list
// numbering of the orders screen.
#include <gtest/gtest.h>

#include "order/OrderModel.h"
#include "platform/foundation/coding/Json.h"

namespace {

// A status outside the table gives a text too, so a row never needs a separate check for an
// unknown one.
TEST(OrderStatusText, EveryStatusAndUnknowns) {
    struct Case {
        std::optional<std::string> status;
        const char* text;
    };
    // The match is exact and case-sensitive: "canceled" gives 已取消, but "Canceled" gives 未知, the
    // same as an empty or absent status.
    for (const auto& c : std::vector<Case>{{"wait_for_pay", "待支付"},
                                           {"pay_success", "进行中"},
                                           {"wait_for_comment", "待评价"},
                                           {"normal_over", "已结束"},
                                           {"canceled", "已取消"},
                                           {"closed", "已关闭"},
                                           {"pay_failed", "支付失败"},
                                           {"appealing", "申诉中"},
                                           {"appeal_over", "已处理"},
                                           {"Canceled", "未知"},
                                           {"", "未知"},
                                           {std::nullopt, "未知"}})
        EXPECT_EQ(OrderStatus::textForStatus(c.status), c.text) << c.status.value_or("(none)");
}

TEST(OrderListTabs, SegmentsAndListTypes) {
    struct Case {
        long position;
        long listType;
        const char* title;
        const char* countKey;
    };
    // Positions and list types are two numberings: position 1 is type 3, 2 is type 2 and 3 is type
    // 4. The digit of the count key is the position plus one, so position 1 reads t2. Position 0
    // has no key and shows no count.
    const Case cases[] = {{0, 1, "全部", nullptr}, {1, 3, "进行中", "t2"}, {2, 2, "待支付", "t3"}, {3, 4, "待评价", "t4"}};
    for (const auto& c : cases) {
        const auto& tab = OrderStatus::listTabs()[c.position];
        EXPECT_STREQ(tab.title, c.title);
        EXPECT_EQ(tab.countKey == nullptr, c.countKey == nullptr);
        if (c.countKey) {
            EXPECT_STREQ(tab.countKey, c.countKey);
        }
        // Both directions are checked on each row, so the two functions have to stay inverse to
        // each other for types 1 to 4.
        EXPECT_EQ(OrderStatus::listTypeForPosition(c.position), c.listType);
        EXPECT_EQ(OrderStatus::positionForListType(c.listType), c.position);
    }
    // The fallbacks differ. An unknown type yields no position, and the caller must choose one,
    // whereas a position out of range yields list type 1.
    EXPECT_FALSE(OrderStatus::positionForListType(0));
    EXPECT_FALSE(OrderStatus::positionForListType(5));
    EXPECT_EQ(OrderStatus::listTypeForPosition(-1), 1);
    EXPECT_EQ(OrderStatus::listTypeForPosition(4), 1);
}

TEST(OrderModel, FromAListSkippingWhatCannotBeBuilt) {
    const Json list = Json::parse(R"([
      {"purchase_id": "2024061800001", "status": "wait_for_pay", "hours": "10.0", "course_name": "初二数学一对一",
       "user": {"number": "883201", "name": "王老师"},
       "button": {"type": "pay", "disabled": false}, "unknown_key": 3},
      "not an order",
      {"purchase_id": "2024061800002", "status": "pay_success", "hours": "0.0"}
    ])");
    // The plain string in the middle is skipped and unknown_key is ignored, so three entries give
    // two orders and orders[1] is the third entry. Indexes in the result need not match those of
    // the reply.
    auto orders = OrderModel::initWithNSArrayDic(list);
    ASSERT_EQ(orders.size(), 2u);
    EXPECT_EQ(orders[0]->purchase_id.value_or(""), "2024061800001");
    EXPECT_EQ(orders[0]->buttonType(), "pay");
    EXPECT_FALSE(orders[0]->buttonDisabled());
    EXPECT_TRUE(orders[0]->hasHours());
    ASSERT_TRUE(orders[0]->user);
    EXPECT_EQ(orders[0]->user->name.value_or(""), "王老师");
    // No button: the row offers no action.
    EXPECT_EQ(orders[1]->buttonType(), "");
    EXPECT_FALSE(orders[1]->buttonDisabled());
    // A null value and an empty array both give an empty vector, so callers need no check of their
    // own.
    EXPECT_TRUE(OrderModel::initWithNSArrayDic(Json()).empty());
    EXPECT_TRUE(OrderModel::initWithNSArrayDic(Json::array()).empty());
}

TEST(OrderModel, HoursCountOnlyAboveZero) {
    struct Case {
        std::optional<std::string> hours;
        bool has;
    };
    // The whole text has to be a number above zero. "3小时" starts with a 3 and still counts as no
    // hours, as do "-2", the empty string and an absent value.
    for (const auto& c : std::vector<Case>{{"10.0", true},
                                           {"0.5", true},
                                           {"0.0", false},
                                           {"0", false},
                                           {"", false},
                                           {"-2", false},
                                           {"abc", false},
                                           {"3小时", false},
                                           {std::nullopt, false}}) {
        OrderModel order;
        order.hours = c.hours;
        EXPECT_EQ(order.hasHours(), c.has) << c.hours.value_or("(none)");
    }
}

TEST(OrderTabModel, CountsByPosition) {
    // Keys t1 to t4 stand for positions 0 to 3. A count may be a number (7) or a numeric string
    // ("2"). An entry without a count (t4), an absent entry (t2) and a position outside the four
    // all read as 0.
    auto tabs = OrderTabModel::initWithDic(Json::parse(R"({"t1": {"count": 7}, "t3": {"count": "2"}, "t4": {}})"));
    ASSERT_TRUE(tabs);
    EXPECT_EQ(tabs->countAt(0), 7);
    EXPECT_EQ(tabs->countAt(1), 0);
    EXPECT_EQ(tabs->countAt(2), 2);
    EXPECT_EQ(tabs->countAt(3), 0);
    EXPECT_EQ(tabs->countAt(4), 0);
    EXPECT_EQ(tabs->countAt(-1), 0);
}

}  // namespace
