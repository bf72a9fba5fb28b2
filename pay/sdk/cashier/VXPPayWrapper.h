#pragma once
// The pay page's requests: an order's pay information ("order/orderInfo", whose "additional"
// refreshes the pay account first) and the pay service's notice ("system/notice").

#include <functional>
#include <optional>
#include <string>

#include "pay/sdk/models/VXPPayInfoModel.h"
#include "pay/sdk/models/VXPSystemNoticeModel.h"
#include "pay/sdk/network/VXPError.h"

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
};
