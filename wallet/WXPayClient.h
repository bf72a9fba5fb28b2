#pragma once
// Hands a payment prepared elsewhere (prepay id, nonce, time stamp and the signature over them)
// to the WeChat app. It holds no key and computes nothing; WeChat's answer goes to the app's
// response callback, not here.

#include <string>

#include "platform/foundation/NSObject.h"

class WXPayClient : public NSObject {
public:
    static Ref<WXPayClient> shareInstance();

    std::string purchase_id, noncestr, partnerid, prepayid, timestamp, sign, packageValue, money;

    void parametersWithPurchase_id(const std::string& purchase_id, const std::string& noncestr, const std::string& partnerid,
                                   const std::string& prepayid, const std::string& timestamp, const std::string& sign,
                                   const std::string& packageValue, const std::string& money);
    // Registers with WeChat and sends the pay request; the send's result is not examined.
    void payProduct();
    // The time stamp's leading digits as seconds; 0 without any.
    static uint32_t timeStampValue(const std::string& timestamp);
};
