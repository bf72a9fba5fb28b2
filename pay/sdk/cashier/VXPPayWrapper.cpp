#include "pay/sdk/cashier/VXPPayWrapper.h"

#include "foundation/foundation/log/VXCFLog.h"
#include "pay/sdk/account/VXPAPIUrlDeploy.h"
#include "pay/sdk/account/VXPAccountManager.h"
#include "pay/sdk/account/VXPCustomData.h"
#include "pay/sdk/models/VXPVendorPayModels.h"
#include "pay/sdk/network/VXPAPIManager.h"

namespace {
// A mapping failure as the library's error.
Ref<VXPError> vxpMappingError(const Ref<NSError>& error) {
    return error ? VXPError::errorWithError(error) : VXPError::errorWithCode(VXPErrorCodeGeneral, "未知错误");
}
}  // namespace

void VXPPayWrapper::getOrderWithOrderId(const std::string& orderId,
                                        std::function<void(const Ref<VXPPayInfoModel>&, const Ref<VXPError>&)> result) {
    if (!result) return;
    if (orderId.empty()) {
        VXCFLog::error("错误订单不能为空：%s", orderId.c_str());
        return result(nullptr, VXPError::errorWithCode(VXPErrorCodeParameter, "参数错误 订单不能为空"));
    }
    // The pay account is refreshed only for the app login the request was sent for.
    const std::string appToken = VXPCustomData::shareInstance()->appAuthToken;
    VXPAPIManager::POSTHttps(VXPAPIUrlDeploy::hostApiStr() + "/order/orderInfo", Json{{"purchase_id", orderId}},
                             [result, appToken](const Ref<VXPHTTPResult>& reply) {
                                 if (reply->error) return result(nullptr, reply->error);
                                 const Json& additional = jsonValue(reply->data, "additional");
                                 if (additional.is_object())
                                     VXPAccountManager::shareInstance()->updateWithAddtional(additional, appToken);
                                 Ref<NSError> error;
                                 auto info = VXPPayInfoModel::initWithDictionary(reply->data, &error);
                                 result(info, info ? nullptr : vxpMappingError(error));
                             });
}

void VXPPayWrapper::getSystemNotice(std::function<void(const Ref<VXPSystemNoticeModel>&, const Ref<VXPError>&)> result) {
    if (!result) return;
    VXPAPIManager::POSTHttps(VXPAPIUrlDeploy::hostApiStr() + "/system/notice", Json::object(),
                             [result](const Ref<VXPHTTPResult>& reply) {
                                 if (reply->error) return result(nullptr, reply->error);
                                 Ref<NSError> error;
                                 auto notice = VXPSystemNoticeModel::initWithDictionary(reply->data, &error);
                                 result(notice, notice ? nullptr : vxpMappingError(error));
                             });
}

namespace {
template <class M> Ref<VXPDataModel> vxpVendorOrder(const Json& data, Ref<VXPError>& error) {
    Ref<NSError> mapping;
    auto order = M::initWithDictionary(data, &mapping);
    if (!order) error = vxpMappingError(mapping);
    return order;
}

Ref<VXPError> vxpEmptyOrderError(const std::string& orderId) {
    VXCFLog::error("错误订单不能为空：%s", orderId.c_str());
    return VXPError::errorWithCode(VXPErrorCodeParameter, "参数错误 订单不能为空");
}
}  // namespace

void VXPPayWrapper::thirdPayByOrderId(const std::string& orderId, const std::string& orderPrice,
                                      const std::string& payMethod, VendorOrderResult result) {
    thirdPayByOrderId(orderId, orderPrice, payMethod, std::nullopt, std::move(result));
}

void VXPPayWrapper::thirdPayByOrderId(const std::string& orderId, const std::string& orderPrice,
                                      const std::string& payMethod, const std::optional<std::string>& pwd,
                                      VendorOrderResult result) {
    if (orderId.empty()) {
        if (result) result(nullptr, vxpEmptyOrderError(orderId));
        return;
    }
    Json fields{{"purchase_id", orderId}, {"money", orderPrice}, {"pay_method", payMethod}};
    if (payMethod == "coinpay") fields["pay_password"] = pwd.value_or("");
    VXPAPIManager::POSTHttps(VXPAPIUrlDeploy::hostApiStr() + "/pay/thirdPay", fields,
                             [result, payMethod](const Ref<VXPHTTPResult>& reply) {
                                 if (!result) return;
                                 if (reply->error) return result(nullptr, reply->error);
                                 Ref<VXPError> error;
                                 Ref<VXPDataModel> order;
                                 if (payMethod == "weixinpay") order = vxpVendorOrder<VXPVendorPayWXModel>(reply->data, error);
                                 else if (payMethod == "alipay") order = vxpVendorOrder<VXPVendorPayAliModel>(reply->data, error);
                                 else if (payMethod == "unionpay") order = vxpVendorOrder<VXPVendorPayUPModel>(reply->data, error);
                                 result(order, error);
                             });
}

void VXPPayWrapper::getOrderPayStatusWithOrderId(const std::string& orderId,
                                                 std::function<void(long, const Ref<VXPError>&)> result) {
    if (orderId.empty()) {
        if (result) result(0, vxpEmptyOrderError(orderId));
        return;
    }
    VXPAPIManager::POSTHttps(VXPAPIUrlDeploy::hostApiStr() + "/order/getPurchase", Json{{"purchase_id", orderId}},
                             [result](const Ref<VXPHTTPResult>& reply) {
                                 if (!result) return;
                                 if (reply->error) return result(0, reply->error);
                                 result(jsonLong(reply->data, "status"), nullptr);
                             });
}

void VXPPayWrapper::reportVendorPayStatus(const Ref<VXPDataModel>& vendorOrder) {
    auto union_ = cast<VXPVendorPayUPModel>(vendorOrder);
    if (!union_) return;
    VXPAPIManager::POSTHttps(VXPAPIUrlDeploy::hostApiStr() + "/pay/unionReturn",
                             Json{{"orderNumber", union_->orderNumber.value_or("")},
                                  {"orderTime", union_->orderTime.value_or("")}},
                             nullptr);
}
