// Card payment, recharge and bank cards; recent contacts, IM groups, chat services and follows.
#include "app/Base/UserDefaultTool.h"
#include "network/api/APIClient+Contacts.h"
#include "network/api/APIEndpoint.h"

namespace {

using namespace api_detail;

// Pay, bank cards and recharge: whatever carries card or holder data goes to the secure base.
constexpr auto kThirdPartPay = endpoint<"purchase_id, money, pay_type">("/pay/thirdPartPay", Secure | Toast);
constexpr auto kCardVerify = endpoint<
    "[purchase_id], [money], [pay_type], [unique_id], [card_name], [card_type], [exp], "
    "[cvv], [owner_name], [owner_id], [owner_mobile], [cash_type], [double_tunnel]">("/pay/cardVerify", Secure | Toast);
constexpr auto kAccountBankList = endpoint<"">("/account/bankList", Secure);
constexpr auto kSendBankSmsVerify =
    endpoint<"owner_name, mobile, id_number, card_num, bank_no, region">("/account/sendBankSmsVerify", Secure);
constexpr auto kAddBank = endpoint<
    "[owner_name!], [mobile!], [id_number!], [card_num!], [bank_no!], [region!], [sms_code!], "
    "[id!]">("/account/addBank", Secure);
constexpr auto kMotoCardList = endpoint<"card_type">("/pay/getMotoCardList");
constexpr auto kCreateRecharge = endpoint<"money">("/recharge_pay/createRecharge");
constexpr auto kRechargeMotoPay = endpoint<
    "[purchase_id!], [money!], [unique_id!], [card_name!], [owner_name!], [owner_id!], "
    "[owner_mobile!], [trade_code!], [cash_type!], [third_type], [token], "
    "[double_tunnel]">("/recharge_pay/rechargeMotoPay", Secure);
constexpr auto kReceiveCoupon = endpoint<"serial_num">("/teacher_activity/receiveCoupon");
constexpr auto kReviewVersion = endpoint<"">("/resource/iosReviewVersion");

// Recent contacts, IM groups and chat services.
constexpr auto kRecentContacts = endpoint<"[auth_token]">("/im/getRecentContacts", Toast);
constexpr auto kRemoveRecentContact = endpoint<"contact_id, contact_role">("/im/removeRecentContact", Toast);
constexpr auto kGetNotify = endpoint<"eid">("/im/getNotify");
constexpr auto kGroupDetail = endpoint<"im_group_id">("/im/getGroupDetail");
constexpr auto kMricoGroupDetail = endpoint<"im_group_id">("/im/getMricoGroupDetail", Toast);
constexpr auto kQuitGroup = endpoint<"im_group_id">("/im/quitGroup");
constexpr auto kGroupMessageStatus = endpoint<"im_group_id, msg_status">("/im/setGroupMessageStatus");
constexpr auto kPermitChat = endpoint<"user_number, user_role">("/im/permitChat");
constexpr auto kKefuGreet = endpoint<"">("/im/getKefuGreet");
constexpr auto kBellCall = endpoint<"[to_number], [green_channel!], [call_type]">("/bell_system/call", Toast);
constexpr auto kCallMeBack = endpoint<"to_number">("/bell_system/callMeBack", Toast);
constexpr auto kCallMeBackCheck = endpoint<"to_number">("/bell_system/callMeBackCheck", Toast);

// Follows.
constexpr auto kAddFocus = endpoint<"user_number, user_role">("/focus/addFocus");
constexpr auto kRemoveFocus = endpoint<"user_number, user_role">("/focus/removeFocus");
constexpr auto kFocusList = endpoint<"user_number, user_role, page">("/focus/getFocusList");
constexpr auto kFansList = endpoint<"user_number, user_role, page">("/focus/getFansList");

}  // namespace

void APIClient::networkThirdPartPayWithPurchase_id(APIArg purchase_id, APIArg money, APIArg pay_type, NetToolSuccess s,
                                                   VXCNFailureHandler f) {
    send(kThirdPartPay, {purchase_id, money, pay_type}, std::move(s), std::move(f));
}
void APIClient::networkCardVerifyWithPurchase_id(APIArg purchase_id, APIArg money, APIArg pay_type, APIArg unique_id,
                                                 APIArg card_name, APIArg card_type, APIArg exp, APIArg cvv, APIArg owner_name,
                                                 APIArg owner_id, APIArg owner_mobile, APIArg cash_type, APIArg double_tunnel,
                                                 NetToolSuccess s, VXCNFailureHandler f) {
    send(kCardVerify,
         {purchase_id, money, pay_type, unique_id, card_name, card_type, exp, cvv, owner_name, owner_id, owner_mobile, cash_type,
          double_tunnel},
         std::move(s), std::move(f));
}
void APIClient::networkAccountBankListWithSuccess(NetToolSuccess s, VXCNFailureHandler f) {
    send(kAccountBankList, NoArguments{}, std::move(s), std::move(f));
}
void APIClient::networkAccountSendBankSmsVerifyWithOwner_name(APIArg owner_name, APIArg mobile, APIArg id_number, APIArg card_num,
                                                              APIArg bank_no, APIArg region, NetToolSuccess s,
                                                              VXCNFailureHandler f) {
    send(kSendBankSmsVerify, {owner_name, mobile, id_number, card_num, bank_no, region}, std::move(s), std::move(f));
}
void APIClient::networkAccountAddBankWithOwner_name(APIArg owner_name, APIArg mobile, APIArg id_number, APIArg card_num,
                                                    APIArg bank_no, APIArg region, APIArg sms_code, APIArg Orderid,
                                                    NetToolSuccess s, VXCNFailureHandler f) {
    send(kAddBank, {owner_name, mobile, id_number, card_num, bank_no, region, sms_code, Orderid}, std::move(s), std::move(f));
}
void APIClient::networkPayGetmotoCardListWithCard_type(APIArg card_type, NetToolSuccess s, VXCNFailureHandler f) {
    send(kMotoCardList, {card_type}, std::move(s), std::move(f));
}
void APIClient::networkCreateRechargeOrderWithMoney(APIArg money, NetToolSuccess s, VXCNFailureHandler f) {
    send(kCreateRecharge, {money}, std::move(s), std::move(f));
}
void APIClient::networkRechargeMotoPayWithPurchase_id(APIArg purchase_id, APIArg money, APIArg unique_id, APIArg card_name,
                                                      APIArg owner_name, APIArg owner_id, APIArg owner_mobile, APIArg trade_code,
                                                      APIArg cash_type, APIArg third_type, APIArg token, APIArg double_tunnel,
                                                      NetToolSuccess s, VXCNFailureHandler f) {
    send(kRechargeMotoPay,
         {purchase_id, money, unique_id, card_name, owner_name, owner_id, owner_mobile, trade_code, cash_type, third_type, token,
          double_tunnel},
         std::move(s), std::move(f));
}
void APIClient::networkReceiveTeacherCouponWithSerial_num(APIArg serial_num, NetToolSuccess s, VXCNFailureHandler f) {
    send(kReceiveCoupon, {serial_num}, std::move(s), std::move(f));
}
void APIClient::networkGetNewestVerisonWithSuccess(NetToolSuccess s, VXCNFailureHandler f) {
    send(kReviewVersion, NoArguments{}, std::move(s), std::move(f));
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
    auto row = kPermitChat;
    row.retryCount = retryCount;
    send(row, {user_number, user_role}, std::move(s), std::move(f));
}
void APIClient::networkIMGetKefuGreetWithSuccess(NetToolSuccess s, VXCNFailureHandler f) {
    send(kKefuGreet, NoArguments{}, std::move(s), std::move(f));
}
APIOperation APIClient::networkTreeSideCallWithNumber(APIArg to_number, APIArg call_type, APIArg green_channel, NetToolSuccess s,
                                                      VXCNFailureHandler f) {
    return send(kBellCall, {to_number, green_channel, call_type.is_null() ? Json(0) : call_type}, std::move(s), std::move(f));
}
APIOperation APIClient::networkBell_systemCallMeBackWithTo_number(APIArg to_number, NetToolSuccess s, VXCNFailureHandler f) {
    return send(kCallMeBack, {to_number}, std::move(s), std::move(f));
}
APIOperation APIClient::networkBell_systemCallMeBackCheckWithTo_number(APIArg to_number, NetToolSuccess s, VXCNFailureHandler f) {
    return send(kCallMeBackCheck, {to_number}, std::move(s), std::move(f));
}

void APIClient::networkAddFocusWithUserNumber(APIArg user_number, APIArg user_role, NetToolSuccess s, VXCNFailureHandler f) {
    send(kAddFocus, {user_number, user_role}, std::move(s), std::move(f));
}
void APIClient::networkCancelFocusWithUserNumber(APIArg user_number, APIArg user_role, NetToolSuccess s, VXCNFailureHandler f) {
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
