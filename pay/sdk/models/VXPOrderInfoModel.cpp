/*
 * Creates an order from its parts, prints it for logs, and carries productId through the hooks for
 * properties outside the schema.
 */
#include "pay/sdk/models/VXPOrderInfoModel.h"

#include "foundation/base/log/VXCFLog.h"

// The second argument here is the in-app product, but in orderInfoWithOrderId it is productId and
// the in-app product comes third. All are strings, so the compiler will not notice a swap.
VXPOrderInfoModel::VXPOrderInfoModel(std::string orderId, std::string appleProductId, std::string productName,
                                     std::string productPrice)
    : orderId(std::move(orderId)),
      productName(std::move(productName)),
      productPrice(std::move(productPrice)),
      appleProductId(std::move(appleProductId)) {}

Ref<VXPOrderInfoModel> VXPOrderInfoModel::orderInfoWithOrderId(const std::string& orderId, const std::string& productId,
                                                               const std::string& appleProductId, const std::string& productName,
                                                               const std::string& productPrice) {
    if (orderId.empty()) {
        VXCFLog::error("错误订单不能为空");
        return nullptr;
    }
    auto order = make<VXPOrderInfoModel>(orderId, appleProductId, productName, productPrice);
    order->productId = productId;
    return order;
}

std::string VXPOrderInfoModel::description() const {
    return "orderId:" + orderId.value_or("(null)") + ",appleProductId:" + appleProductId.value_or("(null)") +
           ",productId:" + productId.value_or("(null)") + ",productName:" + productName.value_or("(null)") +
           ",productPrice:" + productPrice.value_or("(null)") + ",notice:" + notice.value_or("(null)");
}

// An unset productId is written as null, and the reader below accepts a string alone, so it comes
// back unset.
void VXPOrderInfoModel::writeOtherProperties(Json& out) const { out["productId"] = productId ? Json(*productId) : Json(); }

// A missing or non-string entry leaves the current value untouched.
void VXPOrderInfoModel::readOtherProperties(const Json& byName) {
    auto it = byName.find("productId");
    if (it != byName.end() && it->is_string()) productId = it->get<std::string>();
}
