#pragma once
// The pay page's requests: an order's pay information ("order/orderInfo", whose "additional"
// refreshes the pay account first) and the pay service's notice ("system/notice").

#include <functional>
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
};
