// The personal tab's account, the wallet's bank cards and withdrawals, pay results and notifications.
#include "network/api/APIClient+Pay.h"
#include "network/api/APIEndpoint.h"
#include "platform/foundation/storage/Settings.h"
#include "platform/net/NetworkReachabilityManager.h"

namespace {

using namespace api_detail;

// Student centre and account.
constexpr auto kStudentInfo = endpoint<"">("/student_center/info", Toast);
constexpr auto kStudentAccount = endpoint<"">("/account/student");
constexpr auto kCouponList = endpoint<"status, next_cursor">("/account/coupon");
constexpr auto kAccountRecordList = endpoint<"next_cursor">("/account/accountRecordList", Toast);
constexpr auto kCountryMobile = endpoint<"">("/resource/countryMobile");
constexpr auto kFeedback = endpoint<"content, contact_info, [operator], net_type*">("/message/feedback", Toast);

// Bank cards and withdrawal.
constexpr auto kBankList = endpoint<"">("/account/getBankList", Toast);
constexpr auto kAddBankCard =
    endpoint<"owner_name, bank_name, location, card_num, bank_no, region">("/account/addBankCard", Secure | Toast);
constexpr auto kUnbindBank = endpoint<"pay_password">("/account/unbindBank", Secure | Toast);
constexpr auto kDrawCash = endpoint<"card_id, pay_password, money">("/account/createDrawCash", Secure | Toast);

// Pay.
constexpr auto kMotoPay = endpoint<
    "[purchase_id], [money], [pay_type], [unique_id], [card_name], [card_type], [exp], [cvv], "
    "[owner_name], [owner_id], [owner_mobile], [cash_type], [trade_code], [third_type], "
    "[token], [double_tunnel]">("/pay/motoPay", Secure | Toast);
constexpr auto kCourseInfo = endpoint<"">("/pay/getCourseInfo", Toast);
constexpr auto kPayCoursePurchase =
    endpoint<"purchase_id, pay_type, [password], [fav_code]">("/pay/PayCoursePurchase", Secure | Toast);
constexpr auto kPayProductPurchase = endpoint<"[purchase_id]">("/pay/payProductPurchase");
constexpr auto kPurchaseDetail = endpoint<"purchase_id">("/pay/getPurchaseDetail", Toast);

constexpr auto kPaySuccessDetail = endpoint<"purchase_id">("/pay/paySuccessDetail");
constexpr auto kMotoPayBankList = endpoint<"">("/pay/getMotoPayBankList");
constexpr auto kWechatReturn = endpoint<"purchase_id">("/pay/wechatReturn", APISecureBase | APIErrorToast);
constexpr auto kUnionpayReturn = endpoint<"orderTime, orderNumber, tn">("/pay/unionpayReturn", APISecureBase | APIErrorToast);
constexpr auto kPayNotify = endpoint<"">("/pay/payNotify", APIErrorToast);

// The carrier of the device's SIM; none without one.
Json carrierName() {
    std::string name = Settings::shared()->string("device.carrierName");
    return name.empty() ? Json() : Json(name);
}

// "2G", "3G" or "4G" on a cellular connection of a known kind; "wifi" for everything else.
std::string netType() {
    if (!NetworkReachabilityManager::sharedManager()->isReachableViaWWAN()) return "wifi";
    std::string generation = Settings::shared()->string("device.cellularGeneration");
    return generation == "2G" || generation == "3G" || generation == "4G" ? generation : "wifi";
}

}  // namespace

APIOperation APIClient::networkStudent_center_infoWithSuccess(NetToolSuccess s, VXCNFailureHandler f) {
    return send(kStudentInfo, NoArguments{}, std::move(s), std::move(f));
}
void APIClient::networkGetStudentAccountSuccess(NetToolSuccess s, VXCNFailureHandler f) {
    send(kStudentAccount, NoArguments{}, std::move(s), std::move(f));
}
void APIClient::networkAccount_AccountRecordListWithStatus(APIArg status, APIArg next_cursor, NetToolSuccess s,
                                                           VXCNFailureHandler f) {
    send(kCouponList, {status, next_cursor}, std::move(s), std::move(f));
}
void APIClient::networkGetTradeRecordListWithPage(APIArg page, NetToolSuccess s, VXCNFailureHandler f) {
    send(kAccountRecordList, {page}, std::move(s), std::move(f));
}
void APIClient::networkResource_countryMobileWithSucess(NetToolSuccess s, VXCNFailureHandler f) {
    send(kCountryMobile, NoArguments{}, std::move(s), std::move(f));
}
void APIClient::networkSendFeedbackWithcontent(APIArg content, APIArg contact_info, NetToolSuccess s, VXCNFailureHandler f) {
    send(kFeedback, {content, contact_info, carrierName(), netType()}, std::move(s), std::move(f));
}

void APIClient::networkGetBankListSuccess(NetToolSuccess s, VXCNFailureHandler f) {
    send(kBankList, NoArguments{}, std::move(s), std::move(f));
}
void APIClient::networkAddBankCardWithOwner_name(APIArg owner_name, APIArg bankName, APIArg location, APIArg cardNum,
                                                 APIArg bankNo, APIArg region, NetToolSuccess s, VXCNFailureHandler f) {
    send(kAddBankCard, {owner_name, bankName, location, cardNum, bankNo, region}, std::move(s), std::move(f));
}
void APIClient::networkUnBindCardWithPwd(APIArg pay_password, NetToolSuccess s, VXCNFailureHandler f) {
    send(kUnbindBank, {pay_password}, std::move(s), std::move(f));
}
void APIClient::networkCreateDrawCashWithCardId(APIArg card_id, APIArg pay_password, APIArg money, NetToolSuccess s,
                                                VXCNFailureHandler f) {
    send(kDrawCash, {card_id, pay_password, money}, std::move(s), std::move(f));
}

void APIClient::networkMotoPayWithPurchase_id(APIArg purchase_id, APIArg money, APIArg pay_type, APIArg unique_id,
                                              APIArg card_name, APIArg card_type, APIArg exp, APIArg cvv, APIArg owner_name,
                                              APIArg owner_id, APIArg owner_mobile, APIArg cash_type, APIArg trade_code,
                                              APIArg third_type, APIArg token, APIArg double_tunnel, NetToolSuccess s,
                                              VXCNFailureHandler f) {
    send(kMotoPay,
         {purchase_id, money, pay_type, unique_id, card_name, card_type, exp, cvv, owner_name, owner_id, owner_mobile, cash_type,
          trade_code, third_type, token, double_tunnel},
         std::move(s), std::move(f));
}
void APIClient::networkGetCourseInfoSuccess(NetToolSuccess s, VXCNFailureHandler f) {
    send(kCourseInfo, NoArguments{}, std::move(s), std::move(f));
}
void APIClient::networkPayCoursePurchase(APIArg purchase_id, APIArg payType, APIArg password, APIArg fav_code, NetToolSuccess s,
                                         VXCNFailureHandler f) {
    send(kPayCoursePurchase, {purchase_id, payType, password, fav_code}, std::move(s), std::move(f));
}
void APIClient::networkPayCoursePurchaseWithPurchase_id(APIArg purchase_id, NetToolSuccess s, VXCNFailureHandler f) {
    send(kPayProductPurchase, {purchase_id}, std::move(s), std::move(f));
}
void APIClient::networkkGetPurchaseDetail(APIArg purchase_id, NetToolSuccess s, VXCNFailureHandler f) {
    send(kPurchaseDetail, {purchase_id}, std::move(s), std::move(f));
}

void APIClient::networkPayCourseResultWithPurchase_id(APIArg purchase_id, NetToolSuccess s, VXCNFailureHandler f) {
    send(kPaySuccessDetail, {purchase_id}, std::move(s), std::move(f));
}
void APIClient::networkGetMotoPayBankListSuccess(NetToolSuccess s, VXCNFailureHandler f) {
    send(kMotoPayBankList, NoArguments{}, std::move(s), std::move(f));
}
void APIClient::networkPayWechatReturnPurchase_id(APIArg purchase_id, NetToolSuccess s, VXCNFailureHandler f) {
    send(kWechatReturn, {purchase_id}, std::move(s), std::move(f));
}
void APIClient::networkPostUnionPaySuccessWithPurchase_id(APIArg purchase_id, APIArg orderTime, APIArg orderNumber, APIArg tn,
                                                          NetToolSuccess s, VXCNFailureHandler f) {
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
        if (size_t eq = pair.find('='); eq != std::string::npos && eq > 0) form[pair.substr(0, eq)] = pair.substr(eq + 1);
        if (amp == std::string::npos) break;
        start = amp + 1;
    }
    sendForm(kPayNotify, form.empty() ? Json() : form, Json(), std::move(s), std::move(f));
}
