#include <gtest/gtest.h>

#include "pay/sdk/account/VXPAccountManager.h"
#include "pay/sdk/models/VXPOrderInfoModel.h"
#include "pay/sdk/result/VXPPayResultModel.h"
#include "platform/foundation/NSKeyedArchiver.h"
#include "platform/foundation/NSKeyedUnarchiver.h"
#include "platform/testing/PlatformTest.h"

namespace {

class PayModelTest : public PlatformTest {};

Ref<VXPOrderInfoModel> orderFrom(const Json& data) { return VXPOrderInfoModel::initWithDictionary(data); }

TEST_F(PayModelTest, AnOrderReadsItsKeysTheAmountAsTextAndNothingUnmapped) {
    struct Case {
        Json money;
        std::optional<std::string> price;
    } cases[] = {{0, "0"}, {120, "120"}, {99.5, "99.5"}, {"128.00", "128.00"}, {nullptr, std::nullopt}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.money.dump());
        auto order = orderFrom({{"purchase_id", "P1"}, {"need_pay_money", c.money}});
        ASSERT_TRUE(order);
        EXPECT_EQ(order->productPrice, c.price);
    }
    auto order = orderFrom({{"purchase_id", "P2"}, {"course_name", "数学"}, {"teacher_name", "王老师"},
                            {"product_id", "com.quorvel.coin6"}, {"is_xb_pay_course", 1}, {"coin_money", 300},
                            {"productId", "never read"}});
    EXPECT_EQ(order->orderId, "P2");
    EXPECT_EQ(order->productName, "数学");
    EXPECT_EQ(order->sellerName, "王老师");
    EXPECT_EQ(order->appleProductId, "com.quorvel.coin6");
    EXPECT_TRUE(order->tryStudyCoinPay);
    EXPECT_EQ(order->coinMoney, "300");
    EXPECT_EQ(order->productId, std::nullopt);
    EXPECT_EQ(order->notice, std::nullopt);

    EXPECT_FALSE(VXPOrderInfoModel::orderInfoWithOrderId("", "p", "a", "n", "1"));
    auto made = VXPOrderInfoModel::orderInfoWithOrderId("P3", "prod", "apple", "课", "5");
    EXPECT_EQ(made->appleProductId, "apple");
    EXPECT_EQ(made->productId, "prod");
    EXPECT_EQ(made->description(),
              "orderId:P3,appleProductId:apple,productId:prod,productName:课,productPrice:5,notice:(null)");
}

// Equality sees every property, mapped or not, and an archive brings every one of them back.
TEST_F(PayModelTest, ModelsAreEqualOnAllTheirPropertiesAndComeBackWholeFromAnArchive) {
    NSKeyedUnarchiver::setClass<VXPOrderInfoModel>();
    NSKeyedUnarchiver::setClass<VXPPayResultModel>();
    auto a = VXPOrderInfoModel::orderInfoWithOrderId("P1", "prod", "apple", "数学", "128.00");
    auto b = VXPOrderInfoModel::orderInfoWithOrderId("P1", "prod", "apple", "数学", "128.00");
    EXPECT_TRUE(a->isEqual(*b));
    b->productId = "other";
    EXPECT_FALSE(a->isEqual(*b));
    b->productId = "prod";
    b->tryStudyCoinPay = true;
    EXPECT_FALSE(a->isEqual(*b));

    auto data = NSKeyedArchiver::archivedDataWithRootObject(a);
    ASSERT_TRUE(data);
    auto back = cast<VXPOrderInfoModel>(NSKeyedUnarchiver::unarchiveObjectWithData(*data));
    ASSERT_TRUE(back);
    EXPECT_TRUE(back->isEqual(*a));
    EXPECT_EQ(back->productId, "prod");

    auto failed = VXPPayResultModel::payResultWithVXPError(VXPError::errorWithCode(2003000009, "卡已失效"));
    failed->orderInfo = a;
    auto archived = NSKeyedArchiver::archivedDataWithRootObject(failed);
    ASSERT_TRUE(archived);
    auto result = cast<VXPPayResultModel>(NSKeyedUnarchiver::unarchiveObjectWithData(*archived));
    ASSERT_TRUE(result);
    EXPECT_TRUE(result->isEqual(*failed));
    ASSERT_TRUE(result->error());
    EXPECT_EQ(result->error()->code, 2003000009);
    ASSERT_TRUE(result->orderInfo);
    EXPECT_TRUE(result->orderInfo->isEqual(*a));
    EXPECT_FALSE(result->isEqual(*VXPPayResultModel::payResultWithVXPError(nullptr)));
}

TEST_F(PayModelTest, OnlyFlagOneWithoutAPayPasswordAsksForOne) {
    struct Case {
        long flag;
        bool hasPwd;
        bool need;
    } cases[] = {{1, false, true}, {1, true, false}, {0, false, false}, {2, false, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.flag) + (c.hasPwd ? " with" : " without"));
        VXPAccountManager::shareInstance()->hasPayPwd = c.hasPwd;
        auto result = VXPPayResultModel::payResultWithPayFlag(c.flag);
        EXPECT_EQ(result->needPayPwd(), c.need);
        EXPECT_FALSE(result->error());
    }
    EXPECT_FALSE(VXPPayResultModel::payResultWithVXPError(nullptr)->needPayPwd());
}

}  // namespace
