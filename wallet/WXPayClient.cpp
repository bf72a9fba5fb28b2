/*
 * Keeps one set of payment fields on a shared instance and turns them into a WeChat request.
 * parametersWithPurchase_id must run before payProduct, which sends whatever was stored last.
 */
#include "wallet/WXPayClient.h"

#include <cctype>

#include "network/core/AppConfig.h"
#include "platform/sdk/wechat/WXApi.h"
#include "platform/sdk/wechat/WXApiObject.h"

Ref<WXPayClient> WXPayClient::shareInstance() { return Singletons::shared<WXPayClient>(); }

void WXPayClient::parametersWithPurchase_id(const std::string& purchase, const std::string& nonce, const std::string& partner,
                                            const std::string& prepay, const std::string& stamp, const std::string& signature,
                                            const std::string& package, const std::string& amount) {
    // Nothing is checked here; purchase_id and money are kept but do not go into the request.
    purchase_id = purchase;
    noncestr = nonce;
    partnerid = partner;
    prepayid = prepay;
    timestamp = stamp;
    sign = signature;
    packageValue = package;
    money = amount;
}

// " 12ab" gives 12, "-5" gives 0, and "4294967296" is held at 4294967295.
uint32_t WXPayClient::timeStampValue(const std::string& text) {
    size_t i = 0;
    while (i < text.size() && std::isspace(static_cast<unsigned char>(text[i]))) ++i;
    uint64_t value = 0;
    for (; i < text.size() && std::isdigit(static_cast<unsigned char>(text[i])); ++i) {
        value = value * 10 + static_cast<uint64_t>(text[i] - '0');
        // Checking after each digit also keeps the 64-bit value from overflowing on long input.
        if (value > UINT32_MAX) return UINT32_MAX;  // the request's field is 32 bits
    }
    return static_cast<uint32_t>(value);
}

void WXPayClient::payProduct() {
    WXApi::registerApp(UIApplication_AppConfig::appConfig()->wxAppId());
    auto request = make<PayReq>();
    request->partnerId = partnerid;
    request->prepayId = prepayid;
    request->package = packageValue;
    request->nonceStr = noncestr;
    request->timeStamp = timeStampValue(timestamp);
    request->sign = sign;
    WXApi::sendReq(request);
}
