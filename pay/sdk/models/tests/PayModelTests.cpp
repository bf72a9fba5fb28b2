/*
 * Checks the pay models from server JSON to typed properties, and from there through equality and
 * the archive. The first part covers orders and payment results, the second the nested pay
 * information with its method groups and cards. Expected values are written out by hand, so a
 * changed key or conversion shows up here. The password test also depends on the shared account,
 * whose flag it sets for each case.
 */
#include <gtest/gtest.h>

#include "pay/sdk/account/VXPAccountManager.h"
#include "pay/sdk/models/VXPOrderInfoModel.h"
#include "pay/sdk/result/VXPPayResultModel.h"
#include "platform/foundation/coding/NSKeyedArchiver.h"
#include "platform/foundation/coding/NSKeyedUnarchiver.h"
#include "platform/testing/PlatformTest.h"

namespace {

class PayModelTest : public PlatformTest {};

Ref<VXPOrderInfoModel> orderFrom(const Json& data) { return VXPOrderInfoModel::initWithDictionary(data); }

// The amount may arrive as a number or a text and is kept as text: 120 gives "120", 99.5 gives
// "99.5", and "128.00" keeps its zeros. A null gives no price, which differs from the "0" of a
// free order.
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
    // The reply's "product_id" feeds appleProductId. The entry spelled like the property,
    // "productId", must be ignored, because that property is outside the schema. The numbers 1 and
    // 300 also show the conversion to a boolean and to text.
    auto order = orderFrom({{"purchase_id", "P2"},
                            {"course_name", "数学"},
                            {"teacher_name", "王老师"},
                            {"product_id", "com.quorvel.coin6"},
                            {"is_xb_pay_course", 1},
                            {"coin_money", 300},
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
    // Distinct values for the two products would expose a swap between the factory's argument
    // order and the constructor's.
    auto made = VXPOrderInfoModel::orderInfoWithOrderId("P3", "prod", "apple", "课", "5");
    EXPECT_EQ(made->appleProductId, "apple");
    EXPECT_EQ(made->productId, "prod");
    EXPECT_EQ(made->description(), "orderId:P3,appleProductId:apple,productId:prod,productName:课,productPrice:5,notice:(null)");
}

// Equality sees every property, mapped or not, and an archive brings every one of them back.
TEST_F(PayModelTest, ModelsAreEqualOnAllTheirPropertiesAndComeBackWholeFromAnArchive) {
    // The unarchiver is told of both classes first, since the second archive holds an order inside
    // a result.
    NSKeyedUnarchiver::setClass<VXPOrderInfoModel>();
    NSKeyedUnarchiver::setClass<VXPPayResultModel>();
    auto a = VXPOrderInfoModel::orderInfoWithOrderId("P1", "prod", "apple", "数学", "128.00");
    auto b = VXPOrderInfoModel::orderInfoWithOrderId("P1", "prod", "apple", "数学", "128.00");
    EXPECT_TRUE(a->isEqual(*b));
    // Unmapped productId must count in equality; it is then put back, so that the next difference
    // is tryStudyCoinPay alone.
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
    // Checked on its own because this property travels through the order's extra read and write
    // hooks, not through the schema.
    EXPECT_EQ(back->productId, "prod");

    // A result with both an error and an order shows that nested objects survive the archive, not
    // just plain fields.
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

// Flag 1 asks for a pay password if the account has none. Flag 2 does not, so the comparison is
// with 1 and not with any nonzero value.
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
    // The last case left the account without a password, so this shows that a missing password is
    // not enough without the flag.
    EXPECT_FALSE(VXPPayResultModel::payResultWithVXPError(nullptr)->needPayPwd());
}

}  // namespace

#include "pay/sdk/models/VXPPayInfoModel.h"

namespace {

// Follows one full reply through the nested models, after checking the action codes on their own.
// The wrong-case "Alipay" and the unknown "coinpay" both give 0, and codes outside 1 to 6 have no
// text.
TEST_F(PayModelTest, PayInformationMapsItsGroupsMethodsAndCards) {
    struct ActionCase {
        const char* text;
        long code;
    } actions[] = {{"alipay", 1},    {"weixinpay", 2}, {"unionpay", 3}, {"bankpay", 4},
                   {"addandpay", 5}, {"pospay", 6},    {"Alipay", 0},   {"coinpay", 0}};
    for (const auto& a : actions) {
        EXPECT_EQ(VXPPayMethodBankModel::actionType(a.text), a.code) << a.text;
        if (a.code) {
            EXPECT_EQ(VXPPayMethodBankModel::actionString(a.code), a.text);
        }
    }
    EXPECT_EQ(VXPPayMethodBankModel::actionString(0), std::nullopt);
    EXPECT_EQ(VXPPayMethodBankModel::actionString(7), std::nullopt);

    // The reply mixes types on purpose: the method id is the text "17" and must become a number,
    // and pay_flag appears as text, number, boolean and not at all.
    auto info = VXPPayInfoModel::initWithDictionary(Json::parse(R"({
        "order": {"purchase_id": "P1", "need_pay_money": 4500, "course_name": "雅思口语7分计划"},
        "master": {"title": "第三方支付", "list": [{"action": "weixinpay", "name": "微信支付", "icon": "u"},
                                                   {"action": "Alipay", "name": "?"}]},
        "other": {"title": "银行卡支付", "close": true, "help": {"title": "一键支付", "content": "说明"},
                  "list": [{"action": "bankpay", "name": "招商银行 尾号1234", "id": "17"}]},
        "bank_list": [{"card_id": 17, "pay_flag": "1", "pay_each": -1, "card_type": "C"},
                      {"card_id": 18, "pay_flag": 2}, {"card_id": 19, "pay_flag": "0"}, {"card_id": 20, "pay_flag": false},
                      {"card_id": 21}]
    })"));
    ASSERT_TRUE(info);
    EXPECT_EQ(info->orderInfoModel->productPrice, "4500");
    ASSERT_TRUE(info->masterPayMethodModel);
    EXPECT_FALSE(info->masterPayMethodModel->helpTitle);
    ASSERT_EQ(info->masterPayMethodModel->payMethodList.size(), 2u);
    EXPECT_EQ(info->masterPayMethodModel->payMethodList[0]->action, VXPPayActionWeixin);
    // A method with an unknown action stays in the list with code 0, so the page has to deal with
    // it rather than count on it being dropped.
    EXPECT_EQ(info->masterPayMethodModel->payMethodList[1]->action, VXPPayActionUnsupported);
    ASSERT_TRUE(info->otherPayMethodModel);
    EXPECT_TRUE(info->otherPayMethodModel->isClose);
    EXPECT_EQ(info->otherPayMethodModel->helpTitle, "一键支付");
    EXPECT_EQ(info->otherPayMethodModel->payMethodList[0]->cardId, 17);
    std::vector<int64_t> flags;
    for (const auto& card : info->bankInfoList) flags.push_back(card->payFlag);
    // Flags are reduced to a truth value: "1" and 2 give 1, while "0", false and a missing key
    // give 0. A card therefore cannot report 2, even if the server sent it.
    EXPECT_EQ(flags, (std::vector<int64_t>{1, 1, 0, 0, 0}));
    EXPECT_EQ(info->bankInfoList[0]->payEach, -1);

    // With just an order in the reply, the card list is empty and the method group is null, so
    // callers must test the group before reading it.
    auto bare = VXPPayInfoModel::initWithDictionary(Json{{"order", {{"purchase_id", "P2"}}}});
    ASSERT_TRUE(bare);
    EXPECT_TRUE(bare->bankInfoList.empty());
    EXPECT_FALSE(bare->masterPayMethodModel);
}

}  // namespace
