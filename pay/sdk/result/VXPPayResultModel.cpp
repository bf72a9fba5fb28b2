#include "pay/sdk/result/VXPPayResultModel.h"

#include "pay/sdk/account/VXPAccountManager.h"

Ref<VXPPayResultModel> VXPPayResultModel::payResultWithVXPError(const Ref<VXPError>& error) {
    auto result = make<VXPPayResultModel>();
    result->error_ = error;
    return result;
}

Ref<VXPPayResultModel> VXPPayResultModel::payResultWithPayFlag(long payFlag) {
    auto result = make<VXPPayResultModel>();
    result->needPayPwd_ = payFlag == 1 && !VXPAccountManager::shareInstance()->hasPayPwd;
    return result;
}

void VXPPayResultModel::writeOtherProperties(Json& out) const {
    out["error"] = error_ ? Json{{"code", error_->code},
                                 {"reason", error_->reason},
                                 {"domain", error_->domain},
                                 {"originalCode", error_->originalCode},
                                 {"originalReason", error_->originalReason}}
                          : Json();
    out["needPayPwd"] = needPayPwd_;
    out["orderInfo"] = orderInfo ? orderInfo->properties() : Json();
}

void VXPPayResultModel::readOtherProperties(const Json& byName) {
    const Json error = jsonValue(byName, "error");
    if (error.is_object()) {
        error_ = VXPError::errorWithDomain(jsonString(error, "domain"), jsonLong(error, "code"), jsonString(error, "reason"));
        error_->originalCode = jsonLong(error, "originalCode");
        error_->originalReason = jsonString(error, "originalReason");
    }
    needPayPwd_ = jsonBool(byName, "needPayPwd");
    const Json order = jsonValue(byName, "orderInfo");
    if (order.is_object()) {
        orderInfo = make<VXPOrderInfoModel>();
        orderInfo->setProperties(order);
    }
}
