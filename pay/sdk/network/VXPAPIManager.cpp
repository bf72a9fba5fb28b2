#include "pay/sdk/network/VXPAPIManager.h"

#include <vector>

#include "foundation/base/log/VXCFLog.h"
#include "network/lib/VXCNNetworkUtil.h"
#include "pay/sdk/account/VXPAPIUrlDeploy.h"
#include "pay/sdk/account/VXPAccountManager.h"
#include "pay/sdk/account/VXPCustomData.h"
#include "pay/sdk/network/VXPApiCommonParams.h"
#include "pay/sdk/network/VXPApiSignature.h"
#include "platform/foundation/Crypto.h"

namespace {
// The pay login under way: who waits for it, the app token it was started for, whether its
// request is out. Main thread only.
class VXPPayLoginState : public NSObject {
public:
    static Ref<VXPPayLoginState> shared() { return Singletons::shared<VXPPayLoginState>(); }
    std::vector<std::function<void(const Ref<VXPError>&)>> waiting;
    std::optional<std::string> lastToken;
    bool inFlight = false;

    void deliver(const Ref<VXPError>& error) {
        auto callers = std::move(waiting);
        waiting.clear();
        inFlight = false;
        for (auto& c : callers) c(error);
    }
};
}  // namespace

Json VXPAPIManager::commonHeaderParamsWithPostParams(const Json& params, const std::string& url) {
    auto data = VXPCustomData::shareInstance();
    std::string payToken = VXPAccountManager::shareInstance()->authToken();
    Json headers = Json::object();
    if (!data->appAuthToken.empty()) headers["qvlthird"] = md5Hex(data->appAuthToken);
    else VXCFLog::error("错误app Token 不能为空 %s", "commonHeaderParamsWithPostParams:url:");
    if (!payToken.empty()) headers["qvltoken"] = payToken;
    if (!data->appType.empty()) headers["qvlapptype"] = data->appType;
    else VXCFLog::error("错误app type 不能为空 %s", "commonHeaderParamsWithPostParams:url:");
    headers["qvlsign"] = VXPApiSignature::signatureWithUrl(url, params, payToken, data->privateKey);
    return headers;
}

void VXPAPIManager::POSTHttpsWithoutToken(const std::string& url, const Json& parameter, VXPHTTPResultBlock result) {
    auto request = make<VXCNRequestParams>(url, 1);
    Json params = parameter.is_object() ? parameter : Json::object();
    // A common field replaces a caller's of the same name; booleans travel as 0 / 1.
    const Json common = VXPApiCommonParams::commonParams();
    for (const auto& [key, value] : common.items()) params[key] = value;
    for (auto& [key, value] : params.items())
        if (value.is_boolean()) value = value.get<bool>() ? 1 : 0;
    const Json headers = commonHeaderParamsWithPostParams(params, url);
    for (const auto& [key, value] : headers.items()) request->setRequestHeaderValue(value.get<std::string>(), key);
    if (!params.empty()) request->appendPostParams(params);
    VXCNNetworkUtil::sharedInstance()->doNetworkRequest(
        request,
        [result](const Json& reply, const Json&, const Ref<VXCNRequestParams>&) {
            if (result) result(VXPHTTPResult::initWithResponse(reply));
        },
        [result](const Ref<NSError>& error, const Ref<VXCNRequestParams>&) {
            if (result) result(VXPHTTPResult::initWithError(error));
        });
}

void VXPAPIManager::POSTHttps(const std::string& url, const Json& parameter, VXPHTTPResultBlock result) {
    loginComplition([url, parameter, result](const Ref<VXPError>& error) {
        if (error) {
            if (result) result(VXPHTTPResult::initWithVXPError(error));
            return;
        }
        POSTHttpsWithoutToken(url, parameter, result);
    });
}

void VXPAPIManager::loginComplition(std::function<void(const Ref<VXPError>&)> completion) {
    if (!completion) completion = [](const Ref<VXPError>&) {};
    if (VXPAccountManager::shareInstance()->isLogin()) return completion(nullptr);
    auto state = VXPPayLoginState::shared();
    const std::string token = VXPCustomData::shareInstance()->appAuthToken;
    if (!state->lastToken || *state->lastToken != token) {
        // A new app login: whoever waited for the old one is told it was cancelled.
        state->lastToken = token;
        state->deliver(VXPError::errorWithCode(VXPErrorCodeLoginCancelled, "登录状态失效，请求被取消"));
    }
    state->waiting.push_back(std::move(completion));
    if (state->inFlight) return;
    state->inFlight = true;
    Weak<VXPPayLoginState> weak = state;
    Json fields{{"third_token", token}, {"app_type", VXPCustomData::shareInstance()->appType}};
    POSTHttpsWithoutToken(VXPAPIUrlDeploy::hostApiStr() + "/auth/login", fields, [weak, token](const Ref<VXPHTTPResult>& reply) {
        auto state = weak.lock();
        if (!state) return;
        Ref<VXPError> error = reply->error;
        if (!error) {
            if (token == VXPCustomData::shareInstance()->appAuthToken)
                VXPAccountManager::shareInstance()->loginAndUpdateCache(reply->data, token);
            else error = VXPError::errorWithCode(VXPErrorCodeOtherAccount, "账号错误，和当前不是同一个账号");
        }
        state->deliver(error);
    });
}
