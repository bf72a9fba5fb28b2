/*
 * Posts a receipt with its product and buyer to the pay server and reports the error together with
 * whether the receipt is settled. Incomplete input, or a buyer who is not the current user, is
 * answered straight away without a request.
 */
#include "pay/sdk/apple/VXPAppleWrapper.h"

#include "pay/sdk/account/VXPAPIUrlDeploy.h"
#include "pay/sdk/account/VXPCustomData.h"
#include "pay/sdk/network/VXPAPIManager.h"
#include "platform/foundation/Crypto.h"

namespace {
constexpr int64_t kAlreadyCredited = 2003000008;
}

void VXPAppleWrapper::submitReceiptWithProduct(const Ref<VXPAppleProductModel>& product, const Bytes& receipt,
                                               const std::string& userId, long userRole, Result result) {
    if (!result) result = [](const Ref<VXPError>&, bool) {};
    if (receipt.empty() || !product || product->productId.empty() || userId.empty())
        return result(VXPError::errorWithCode(VXPErrorCodeParameter, "参数错误"), false);
    auto data = VXPCustomData::shareInstance();
    // Both id and role must match: a purchase by user "42" in role 1 is not sent while "42" is in
    // role 2. `done` is false, so the caller keeps the record until that buyer is current again.
    if (userId != data->userId || userRole != data->userRole)
        return result(VXPError::errorWithCode(VXPErrorCodeOtherUser, "不是当前用户"), false);
    Json fields{{"receipt", NSData_base64EncodedString(receipt)},
                {"product_id", product->productId},
                {"user_id", userId},
                {"user_role", userRole},
                {"ext", product->ext},
                {"product_type", product->productType}};
    VXPAPIManager::POSTHttps(VXPAPIUrlDeploy::hostApiStr() + "/pay/iosPayPurchaseReturn", fields,
                             [result](const Ref<VXPHTTPResult>& reply) {
                                 auto error = reply->error;
                                 // Any other error leaves `done` false, so the receipt stays with
                                 // the caller for another attempt. The error is passed on even
                                 // when `done` is true.
                                 result(error, !error || error->code == kAlreadyCredited);
                             });
}
