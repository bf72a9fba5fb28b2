// Pay results and notifications.
#include "network/api/APIClient.h"
#include "network/api/APIEndpoint.h"

namespace {

using namespace api_detail;

const APIEndpoint kPaySuccessDetail{"/pay/paySuccessDetail", "purchase_id"};
const APIEndpoint kMotoPayBankList{"/pay/getMotoPayBankList", ""};
const APIEndpoint kWechatReturn{"/pay/wechatReturn", "purchase_id", APISecureBase | APIErrorToast};
const APIEndpoint kUnionpayReturn{"/pay/unionpayReturn", "orderTime, orderNumber, tn", APISecureBase | APIErrorToast};
const APIEndpoint kPayNotify{"/pay/payNotify", "", APIErrorToast};

}  // namespace

void APIClient::networkPayCourseResultWithPurchase_id(APIArg purchase_id, NetToolSuccess s, VXCNFailureHandler f) {
    send(kPaySuccessDetail, {purchase_id}, std::move(s), std::move(f));
}
void APIClient::networkGetMotoPayBankListSuccess(NetToolSuccess s, VXCNFailureHandler f) {
    send(kMotoPayBankList, {}, std::move(s), std::move(f));
}
void APIClient::networkPayWechatReturnPurchase_id(APIArg purchase_id, NetToolSuccess s, VXCNFailureHandler f) {
    send(kWechatReturn, {purchase_id}, std::move(s), std::move(f));
}
void APIClient::networkPostUnionPaySuccessWithPurchase_id(APIArg purchase_id, APIArg orderTime, APIArg orderNumber,
                                                          APIArg tn, NetToolSuccess s, VXCNFailureHandler f) {
    (void)purchase_id;  // not sent
    send(kUnionpayReturn, {orderTime, orderNumber, tn}, std::move(s), std::move(f));
}

void APIClient::networkPayNotify(const std::optional<std::string>& notify, NetToolSuccess s, VXCNFailureHandler f) {
    Json form = Json::object();
    std::string text = notify.value_or("");
    size_t start = 0;
    while (start <= text.size() && !text.empty()) {
        size_t amp = text.find('&', start);
        std::string pair = text.substr(start, amp == std::string::npos ? std::string::npos : amp - start);
        // Only the first "=" separates: a value such as a Base64 signature keeps its own "=".
        if (size_t eq = pair.find('='); eq != std::string::npos && eq > 0)
            form[pair.substr(0, eq)] = pair.substr(eq + 1);
        if (amp == std::string::npos) break;
        start = amp + 1;
    }
    sendForm(kPayNotify, form.empty() ? Json() : form, Json(), std::move(s), std::move(f));
}
