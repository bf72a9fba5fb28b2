#pragma once
// The pay page's requests: an order's pay information ("order/orderInfo", whose "additional"
// refreshes the pay account first) and the pay service's notice ("system/notice").

#include <functional>
#include <optional>
#include <string>

#include "pay/sdk/models/VXPCardInfoModel.h"
#include "pay/sdk/models/VXPPayCardModel.h"
#include "pay/sdk/models/VXPPayInfoModel.h"
#include "pay/sdk/models/VXPSystemNoticeModel.h"
#include "pay/sdk/models/VXPVendorPayModels.h"
#include "pay/sdk/network/VXPError.h"
#include "pay/sdk/result/VXPPayResultModel.h"

class VXPPayWrapper {
public:
    // An empty order id answers at once with 1003013002 "参数错误 订单不能为空".
    static void getOrderWithOrderId(const std::string& orderId,
                                    std::function<void(const Ref<VXPPayInfoModel>&, const Ref<VXPError>&)> result);
    static void getSystemNotice(std::function<void(const Ref<VXPSystemNoticeModel>&, const Ref<VXPError>&)> result);

    // "pay/thirdPay": the vendor's pay order by method ("weixinpay", "alipay", "unionpay"); for
    // "coinpay" (which alone sends the password) nothing and no error means paid.
    using VendorOrderResult = std::function<void(const Ref<VXPDataModel>& vendorOrder, const Ref<VXPError>& error)>;
    static void thirdPayByOrderId(const std::string& orderId, const std::string& orderPrice, const std::string& payMethod,
                                  const std::optional<std::string>& pwd, VendorOrderResult result);
    static void thirdPayByOrderId(const std::string& orderId, const std::string& orderPrice, const std::string& payMethod,
                                  VendorOrderResult result);
    // "order/getPurchase": the order's pay status (1 paid, 2 failed), 0 with an error.
    static void getOrderPayStatusWithOrderId(const std::string& orderId,
                                             std::function<void(long status, const Ref<VXPError>&)> result);
    // "pay/unionReturn" after a UnionPay success; other vendors send nothing.
    static void reportVendorPayStatus(const Ref<VXPDataModel>& vendorOrder);

    // A bound card confirmed by SMS: "pay/fastPayVerify" sends the code and answers the third type
    // and token the pay request needs; "pay/fastPay" pays with them (debit "D", credit "C" with its
    // check code). Missing inputs are refused with 1003013002 and nothing is sent.
    using SmsVerifyResult = std::function<void(const std::optional<std::string>& thirdType,
                                               const std::optional<std::string>& token, const Ref<VXPError>& error)>;
    using PayResult = std::function<void(const Ref<VXPPayResultModel>& result)>;
    static void verifyPaySmsWithCardInfo(const Ref<VXPPayCardModel>& card, const Ref<VXPOrderInfoModel>& order, bool isCredit,
                                         SmsVerifyResult result);
    static void smsPayWithCardInfo(const Ref<VXPPayCardModel>& card, const Ref<VXPOrderInfoModel>& order,
                                   const std::optional<std::string>& thirdType, const std::optional<std::string>& token,
                                   const std::string& smsCode, PayResult result);
    static void cvsAndSmsPayWithCardInfo(const Ref<VXPPayCardModel>& card, const Ref<VXPOrderInfoModel>& order,
                                         const std::optional<std::string>& thirdType, const std::optional<std::string>& token,
                                         const std::string& smsCode, const std::string& cvv, PayResult result);
    // A bound card confirmed by the pay password ("pay/keyPay"): the password travels in that
    // form only.
    static void passwordPayWithOrderInfo(const Ref<VXPOrderInfoModel>& order, const Ref<VXPPayCardModel>& card,
                                         const std::string& pwd,
                                         std::function<void(const Ref<VXPPayResultModel>&, const Ref<VXPError>&)> result);

    // A new card's form, checked before any request: none when it passes, else 1003013002 with
    // the first failed check (holder, phone, bank and number; a credit card also its check code
    // and expiry).
    static Ref<VXPError> checkCardInfo(const Ref<VXPCardInfoModel>& cardInfo);
    // A new card confirmed by SMS: "pay/bankPayVerify" has the code sent and answers the third
    // type and token; "pay/bankPay" pays with them and the code.
    static void getBankPayVerify(const Ref<VXPOrderInfoModel>& order, const Ref<VXPCardInfoModel>& cardInfo,
                                 SmsVerifyResult result);
    static void payWithCardInfo(const Ref<VXPCardInfoModel>& cardInfo, const Ref<VXPOrderInfoModel>& order,
                                const std::string& smsCode, const std::optional<std::string>& thirdType,
                                const std::optional<std::string>& bankToken, PayResult result);
    // The POS order of a purchase ("pay/posPay"); one without purchase id is 1003013200.
    static void posPayByOrderId(const std::string& orderId,
                                std::function<void(const Ref<VXPVendorPayPosModel>&, const Ref<VXPError>&)> result);
    // A bound card's details ("pay/cardInfo"), its bank's type "D" unless the reply says.
    static void getPayCardInfo(int64_t cardId, std::function<void(const Ref<VXPCardInfoModel>&, const Ref<VXPError>&)> result);
};

class VXPPayUtils {
public:
    // The card's per-payment limit covers the amount, or there is none (−1).
    static bool canSupportPayWithEachPay(double eachPay, double willPay) { return eachPay == -1 || eachPay >= willPay; }
};
