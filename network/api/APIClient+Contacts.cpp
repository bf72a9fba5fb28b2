// Card payment, recharge and bank cards; recent contacts, IM groups, chat services and follows.
#include "app/UserDefaultTool.h"
#include "network/api/APIClient.h"
#include "network/api/APIEndpoint.h"

namespace {

using namespace api_detail;
constexpr unsigned Toast = APIErrorToast, Secure = APISecureBase;

// Pay, bank cards and recharge: whatever carries card or holder data goes to the secure base.
const APIEndpoint kThirdPartPay{"/pay/thirdPartPay", "purchase_id, money, pay_type", Secure | Toast};
const APIEndpoint kCardVerify{"/pay/cardVerify",
                              "[purchase_id], [money], [pay_type], [unique_id], [card_name], [card_type], [exp], "
                              "[cvv], [owner_name], [owner_id], [owner_mobile], [cash_type], [double_tunnel]",
                              Secure | Toast};
const APIEndpoint kAccountBankList{"/account/bankList", "", Secure};
const APIEndpoint kSendBankSmsVerify{"/account/sendBankSmsVerify",
                                     "owner_name, mobile, id_number, card_num, bank_no, region", Secure};
const APIEndpoint kAddBank{"/account/addBank",
                           "[owner_name!], [mobile!], [id_number!], [card_num!], [bank_no!], [region!], [sms_code!], "
                           "[id!]",
                           Secure};
const APIEndpoint kMotoCardList{"/pay/getMotoCardList", "card_type"};
const APIEndpoint kCreateRecharge{"/recharge_pay/createRecharge", "money"};
const APIEndpoint kRechargeMotoPay{"/recharge_pay/rechargeMotoPay",
                                   "[purchase_id!], [money!], [unique_id!], [card_name!], [owner_name!], [owner_id!], "
                                   "[owner_mobile!], [trade_code!], [cash_type!], [third_type], [token], "
                                   "[double_tunnel]",
                                   Secure};
const APIEndpoint kReceiveCoupon{"/teacher_activity/receiveCoupon", "serial_num"};
const APIEndpoint kReviewVersion{"/resource/iosReviewVersion", ""};

// Recent contacts, IM groups and chat services.
const APIEndpoint kRecentContacts{"/im/getRecentContacts", "[auth_token]", Toast};
const APIEndpoint kRemoveRecentContact{"/im/removeRecentContact", "contact_id, contact_role", Toast};
const APIEndpoint kGetNotify{"/im/getNotify", "eid"};
const APIEndpoint kGroupDetail{"/im/getGroupDetail", "im_group_id"};
const APIEndpoint kMricoGroupDetail{"/im/getMricoGroupDetail", "im_group_id", Toast};
const APIEndpoint kQuitGroup{"/im/quitGroup", "im_group_id"};
const APIEndpoint kGroupMessageStatus{"/im/setGroupMessageStatus", "im_group_id, msg_status"};
const APIEndpoint kPermitChat{"/im/permitChat", "user_number, user_role"};
const APIEndpoint kKefuGreet{"/im/getKefuGreet", ""};
const APIEndpoint kBellCall{"/bell_system/call", "[to_number], [green_channel!], [call_type]", Toast};
const APIEndpoint kCallMeBack{"/bell_system/callMeBack", "to_number", Toast};
const APIEndpoint kCallMeBackCheck{"/bell_system/callMeBackCheck", "to_number", Toast};

// Follows.
const APIEndpoint kAddFocus{"/focus/addFocus", "user_number, user_role"};
const APIEndpoint kRemoveFocus{"/focus/removeFocus", "user_number, user_role"};
const APIEndpoint kFocusList{"/focus/getFocusList", "user_number, user_role, page"};
const APIEndpoint kFansList{"/focus/getFansList", "user_number, user_role, page"};

}  // namespace

void APIClient::networkThirdPartPayWithPurchase_id(APIArg purchase_id, APIArg money, APIArg pay_type,
                                                   NetToolSuccess s, VXCNFailureHandler f) {
    send(kThirdPartPay, {purchase_id, money, pay_type}, std::move(s), std::move(f));
}
void APIClient::networkCardVerifyWithPurchase_id(APIArg purchase_id, APIArg money, APIArg pay_type, APIArg unique_id,
                                                 APIArg card_name, APIArg card_type, APIArg exp, APIArg cvv,
                                                 APIArg owner_name, APIArg owner_id, APIArg owner_mobile,
                                                 APIArg cash_type, APIArg double_tunnel, NetToolSuccess s,
                                                 VXCNFailureHandler f) {
    send(kCardVerify,
         {purchase_id, money, pay_type, unique_id, card_name, card_type, exp, cvv, owner_name, owner_id, owner_mobile,
          cash_type, double_tunnel},
         std::move(s), std::move(f));
}
void APIClient::networkAccountBankListWithSuccess(NetToolSuccess s, VXCNFailureHandler f) {
    send(kAccountBankList, {}, std::move(s), std::move(f));
}
void APIClient::networkAccountSendBankSmsVerifyWithOwner_name(APIArg owner_name, APIArg mobile, APIArg id_number,
                                                              APIArg card_num, APIArg bank_no, APIArg region,
                                                              NetToolSuccess s, VXCNFailureHandler f) {
    send(kSendBankSmsVerify, {owner_name, mobile, id_number, card_num, bank_no, region}, std::move(s), std::move(f));
}
void APIClient::networkAccountAddBankWithOwner_name(APIArg owner_name, APIArg mobile, APIArg id_number,
                                                    APIArg card_num, APIArg bank_no, APIArg region, APIArg sms_code,
                                                    APIArg Orderid, NetToolSuccess s, VXCNFailureHandler f) {
    send(kAddBank, {owner_name, mobile, id_number, card_num, bank_no, region, sms_code, Orderid}, std::move(s),
         std::move(f));
}
void APIClient::networkPayGetmotoCardListWithCard_type(APIArg card_type, NetToolSuccess s, VXCNFailureHandler f) {
    send(kMotoCardList, {card_type}, std::move(s), std::move(f));
}
void APIClient::networkCreateRechargeOrderWithMoney(APIArg money, NetToolSuccess s, VXCNFailureHandler f) {
    send(kCreateRecharge, {money}, std::move(s), std::move(f));
}
void APIClient::networkRechargeMotoPayWithPurchase_id(APIArg purchase_id, APIArg money, APIArg unique_id,
                                                      APIArg card_name, APIArg owner_name, APIArg owner_id,
                                                      APIArg owner_mobile, APIArg trade_code, APIArg cash_type,
                                                      APIArg third_type, APIArg token, APIArg double_tunnel,
                                                      NetToolSuccess s, VXCNFailureHandler f) {
    send(kRechargeMotoPay,
         {purchase_id, money, unique_id, card_name, owner_name, owner_id, owner_mobile, trade_code, cash_type,
          third_type, token, double_tunnel},
         std::move(s), std::move(f));
}
void APIClient::networkReceiveTeacherCouponWithSerial_num(APIArg serial_num, NetToolSuccess s, VXCNFailureHandler f) {
    send(kReceiveCoupon, {serial_num}, std::move(s), std::move(f));
}
void APIClient::networkGetNewestVerisonWithSuccess(NetToolSuccess s, VXCNFailureHandler f) {
    send(kReviewVersion, {}, std::move(s), std::move(f));
}

APIOperation APIClient::networkGetRecentContactsWithSuccess(NetToolSuccess s, VXCNFailureHandler f) {
    auto token = UserDefaultTool::shareInstance()->getAuth_token();
    return send(kRecentContacts, {token ? Json(*token) : Json()}, std::move(s), std::move(f));
}
void APIClient::networkRemoveContactWithContact_id(APIArg contact_id, APIArg contact_role, NetToolSuccess s,
                                                   VXCNFailureHandler f) {
    send(kRemoveRecentContact, {contact_id, contact_role}, std::move(s), std::move(f));
}
void APIClient::networkIMGetNotifyWitheid(APIArg eid, NetToolSuccess s, VXCNFailureHandler f) {
    send(kGetNotify, {eid}, std::move(s), std::move(f));
}
void APIClient::networkIMGetGroupDetailWithGroup_id(APIArg group_id, NetToolSuccess s, VXCNFailureHandler f) {
    send(kGroupDetail, {group_id}, std::move(s), std::move(f));
}
void APIClient::networkIMGetMricoGroupDetailWithGroup_id(APIArg group_id, NetToolSuccess s, VXCNFailureHandler f) {
    send(kMricoGroupDetail, {group_id}, std::move(s), std::move(f));
}
void APIClient::networkIMQuitGroupWithGroup_id(APIArg group_id, NetToolSuccess s, VXCNFailureHandler f) {
    send(kQuitGroup, {group_id}, std::move(s), std::move(f));
}
void APIClient::networkIMSetGroupMessageStatusWithGroup_id(APIArg group_id, APIArg msg_status, NetToolSuccess s,
                                                           VXCNFailureHandler f) {
    send(kGroupMessageStatus, {group_id, msg_status}, std::move(s), std::move(f));
}
void APIClient::networkIMPermitchatWithUser_number(APIArg user_number, APIArg user_role, unsigned long retryCount,
                                                   NetToolSuccess s, VXCNFailureHandler f) {
    APIEndpoint row = kPermitChat;
    row.retryCount = retryCount;
    send(row, {user_number, user_role}, std::move(s), std::move(f));
}
void APIClient::networkIMGetKefuGreetWithSuccess(NetToolSuccess s, VXCNFailureHandler f) {
    send(kKefuGreet, {}, std::move(s), std::move(f));
}
APIOperation APIClient::networkTreeSideCallWithNumber(APIArg to_number, APIArg call_type, APIArg green_channel,
                                                      NetToolSuccess s, VXCNFailureHandler f) {
    return send(kBellCall, {to_number, green_channel, call_type.is_null() ? Json(0) : call_type}, std::move(s),
                std::move(f));
}
APIOperation APIClient::networkBell_systemCallMeBackWithTo_number(APIArg to_number, NetToolSuccess s,
                                                                  VXCNFailureHandler f) {
    return send(kCallMeBack, {to_number}, std::move(s), std::move(f));
}
APIOperation APIClient::networkBell_systemCallMeBackCheckWithTo_number(APIArg to_number, NetToolSuccess s,
                                                                       VXCNFailureHandler f) {
    return send(kCallMeBackCheck, {to_number}, std::move(s), std::move(f));
}

void APIClient::networkAddFocusWithUserNumber(APIArg user_number, APIArg user_role, NetToolSuccess s,
                                              VXCNFailureHandler f) {
    send(kAddFocus, {user_number, user_role}, std::move(s), std::move(f));
}
void APIClient::networkCancelFocusWithUserNumber(APIArg user_number, APIArg user_role, NetToolSuccess s,
                                                 VXCNFailureHandler f) {
    send(kRemoveFocus, {user_number, user_role}, std::move(s), std::move(f));
}
void APIClient::netWorkGetFouceListWith(APIArg user_number, APIArg user_role, APIArg page, NetToolSuccess s,
                                        VXCNFailureHandler f) {
    send(kFocusList, {user_number, user_role, page}, std::move(s), std::move(f));
}
void APIClient::netWorkGetFansListWith(APIArg user_number, APIArg user_role, APIArg page, NetToolSuccess s,
                                       VXCNFailureHandler f) {
    send(kFansList, {user_number, user_role, page}, std::move(s), std::move(f));
}
