#include "pay/sdk/network/VXPHTTPResult.h"

#include "pay/sdk/utils/NSDictionary+VXPJsonUtils.h"

Ref<VXPHTTPResult> VXPHTTPResult::initWithResponse(const Json& response) {
    using namespace NSDictionary_VXPResponseParse;
    auto result = make<VXPHTTPResult>();
    const Json reply = response.is_object() ? response : Json::object();
    result->rid = vxp_rid(reply);
    result->timestamp = vxp_timestamp(reply);
    result->data = vxp_data(reply);
    if (long long code = vxp_errorCode(reply); code != 0) result->error = VXPError::errorWithCode(code, vxp_message(reply));
    return result;
}

Ref<VXPHTTPResult> VXPHTTPResult::initWithError(const Ref<NSError>& error) {
    return initWithVXPError(VXPError::errorWithError(error));
}

Ref<VXPHTTPResult> VXPHTTPResult::initWithVXPError(const Ref<VXPError>& error) {
    auto result = make<VXPHTTPResult>();
    result->error = error;
    return result;
}
