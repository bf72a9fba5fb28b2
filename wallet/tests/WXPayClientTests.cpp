// The WeChat pay client: the stored values become WeChat's pay request as they stand, the time
// stamp by its leading digits, the app registered with the configured app id first.
#include <gtest/gtest.h>

#include "network/core/AppConfig.h"
#include "platform/sdk/wechat/WXApi.h"
#include "platform/sdk/wechat/WXApiObject.h"
#include "platform/uikit/testing/UIKitTest.h"
#include "wallet/WXPayClient.h"

namespace {

// Runs five payments through the one shared client and compares the last request WXApi recorded
// with the values handed in, so each round covers both the storing and the sending step.
class WXPayClientTest : public UIKitTest {};

TEST_F(WXPayClientTest, TheStoredValuesBecomeThePayRequest) {
    EXPECT_EQ(WXPayClient::shareInstance(), WXPayClient::shareInstance());
    struct Case {
        const char* timestamp;
        // Reading stops at the first non-digit: "17x5" gives 17 and ".75" is dropped, not rounded.
        // With no leading digit a request still goes out, carrying 0.
        uint32_t sent;
    } cases[] = {{"1766131200", 1766131200u}, {"1766131200.75", 1766131200u}, {"17x5", 17u}, {"abc", 0u}, {"", 0u}};
    WXApi::setAppState(WXAppInstalled);
    for (const auto& c : cases) {
        // The same object every round, so each call must overwrite the previous case's time stamp.
        auto client = WXPayClient::shareInstance();
        client->parametersWithPurchase_id("P51001", "n0nce", "1900000109", "wx2026121900001", c.timestamp, "C380BEC2BFD727A4",
                                          "Sign=WXPay", "1800");
        // The list outlives a round, hence a relative count: one payProduct adds exactly one
        // request.
        const size_t before = WXApi::shared()->sentRequests.size();
        client->payProduct();
        EXPECT_EQ(WXApi::shared()->registeredAppId, UIApplication_AppConfig::appConfig()->wxAppId());
        ASSERT_EQ(WXApi::shared()->sentRequests.size(), before + 1) << c.timestamp;
        auto pay = std::dynamic_pointer_cast<PayReq>(WXApi::shared()->sentRequests.back());
        ASSERT_TRUE(pay);
        EXPECT_EQ(pay->partnerId, "1900000109");
        EXPECT_EQ(pay->prepayId, "wx2026121900001");
        EXPECT_EQ(pay->package, "Sign=WXPay");
        EXPECT_EQ(pay->nonceStr, "n0nce");
        EXPECT_EQ(pay->sign, "C380BEC2BFD727A4");
        EXPECT_EQ(pay->timeStamp, c.sent) << c.timestamp;
        // These two are read from the client, as they must still be there after payProduct.
        EXPECT_EQ(client->purchase_id, "P51001");
        EXPECT_EQ(client->money, "1800");
    }
}

}  // namespace
