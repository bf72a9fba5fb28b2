#pragma once
// Alipay's SDK: paying an order string, and reading the result Alipay's app returns with.
//
// With the Alipay app on the device (the device setting "device.alipayApp"), paying hands the
// user over to it, and it opens the client with "<scheme>://safepay/?resultStatus=…&memo=…&result=…",
// which processOrderWithPaymentResult reads; without it the SDK's own page takes the payment
// inside the client and the payOrder callback gets the result. How the user ends the payment
// comes from a test or the driver (deliverOutcome, `vendorpay alipay paid|cancel|fail|lost|never`).
// Results are dictionaries with the texts "resultStatus" (9000 paid, 6001 cancelled, 6002
// network error, 4000 failed), "memo" and "result".

#include <functional>
#include <string>
#include <vector>

#include "platform/foundation/coding/Json.h"
#include "platform/foundation/NSObject.h"
#include "platform/foundation/NSURL.h"
#include "platform/sdk/handover/AnswerQueue.h"
#include "platform/sdk/handover/VendorPayOutcome.h"

class AlipaySDK : public NSObject {
public:
    using CompletionBlock = std::function<void(const Json& resultDic)>;

    static Ref<AlipaySDK> defaultService();
    void payOrder(const std::string& orderStr, const std::string& schemeStr, CompletionBlock completionBlock);
    // Reads a return URL of host "safepay" into the standby callback; any other URL is not
    // Alipay's and is left alone.
    void processOrderWithPaymentResult(const Ref<NSURL>& resultUrl, CompletionBlock completionBlock);

    // --- the device and the scripted user
    static bool isAppInstalled();
    static void setAppInstalled(bool installed);
    // Ends the payment waiting in Alipay, else the next one.
    void deliverOutcome(const VendorPayOutcome& outcome) { answers_.deliver(outcome); }
    size_t waitingPayments() const { return answers_.waiting(); }

    struct Order {
        std::string orderString, scheme;
    };
    // The orders paid, in order.
    const std::vector<Order>& orders() const { return orders_; }

    // The order string's trade number (out_trade_no="…"), by which Alipay's server knows it.
    static std::string tradeNumber(const std::string& orderStr);

private:
    static Json resultFor(const VendorPayOutcome& outcome);
    AnswerQueue<VendorPayOutcome> answers_;
    std::vector<Order> orders_;
};
