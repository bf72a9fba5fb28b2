/*
 * Posts the three requests of the set-password flow: send the SMS code, check it, save the
 * password with it. No state is kept between the steps, so the caller has to hold on to the
 * checked code and pass it again when saving.
 */
#include "pay/sdk/password/VXPPasswordWrapper.h"

#include "pay/sdk/account/VXPAPIUrlDeploy.h"
#include "pay/sdk/account/VXPAccountManager.h"
#include "pay/sdk/network/VXPAPIManager.h"

namespace {
// Sends the form and hands the answer's error on (nothing without a closure to hear it).
void postPasswordStep(const std::string& path, const Json& fields, VXPPasswordWrapper::Result result,
                      bool marksPassword = false) {
    VXPAPIManager::POSTHttps(VXPAPIUrlDeploy::hostApiStr() + "/" + path, fields,
                             [result, marksPassword](const Ref<VXPHTTPResult>& reply) {
                                 // Only the saving step passes marksPassword; a failed reply
                                 // leaves the account's flag as it was.
                                 if (marksPassword && !reply->error) VXPAccountManager::shareInstance()->hasPayPwd = true;
                                 if (result) result(reply->error);
                             });
}

// True means the value was empty and the result, if there is one, has already heard the error, so
// the caller must return without posting.
bool refusedEmpty(const std::string& value, const char* reason, const VXPPasswordWrapper::Result& result) {
    if (!value.empty()) return false;
    if (result) result(VXPError::errorWithCode(VXPErrorCodeParameter, reason));
    return true;
}
}  // namespace

void VXPPasswordWrapper::sendMobileVerify(Result result) { postPasswordStep("auth/sendMobileVerify", Json::object(), result); }

void VXPPasswordWrapper::verifyMobileCode(const std::string& code, Result result) {
    if (refusedEmpty(code, "验证码不能为空", result)) return;
    postPasswordStep("auth/mobileVerify", Json{{"sms_code", code}}, result);
}

void VXPPasswordWrapper::setPayPwd(const std::string& password, const std::string& verifyCode, Result result) {
    // The || stops at the first refusal, so the result is called once; with both values empty it
    // hears about the code.
    if (refusedEmpty(verifyCode, "验证码不能为空", result) || refusedEmpty(password, "密码不能为空", result)) return;
    postPasswordStep("pay/setPayPassword", Json{{"sms_code", verifyCode}, {"pay_password", password}}, result, true);
}
