#include "pay/sdk/cashier/VXPPayWrapper.h"

#include "foundation/foundation/log/VXCFLog.h"
#include "pay/sdk/account/VXPAPIUrlDeploy.h"
#include "pay/sdk/account/VXPAccountManager.h"
#include "pay/sdk/account/VXPCustomData.h"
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
