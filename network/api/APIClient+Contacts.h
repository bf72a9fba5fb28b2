#pragma once
// Card payment, recharge and bank cards; recent contacts, IM groups, chat services and follows.

#include <string>

#include "network/api/APIClient.h"

namespace APIClient {
// Card payment, recharge and bank cards.
void networkThirdPartPayWithPurchase_id(APIArg purchase_id, APIArg money, APIArg pay_type, NetToolSuccess s,
                                        VXCNFailureHandler f);
void networkCardVerifyWithPurchase_id(APIArg purchase_id, APIArg money, APIArg pay_type, APIArg unique_id, APIArg card_name,
                                      APIArg card_type, APIArg exp, APIArg cvv, APIArg owner_name, APIArg owner_id,
                                      APIArg owner_mobile, APIArg cash_type, APIArg double_tunnel, NetToolSuccess s,
                                      VXCNFailureHandler f);
void networkAccountBankListWithSuccess(NetToolSuccess s, VXCNFailureHandler f);
void networkAccountSendBankSmsVerifyWithOwner_name(APIArg owner_name, APIArg mobile, APIArg id_number, APIArg card_num,
                                                   APIArg bank_no, APIArg region, NetToolSuccess s, VXCNFailureHandler f);
void networkAccountAddBankWithOwner_name(APIArg owner_name, APIArg mobile, APIArg id_number, APIArg card_num, APIArg bank_no,
                                         APIArg region, APIArg sms_code, APIArg Orderid, NetToolSuccess s, VXCNFailureHandler f);
void networkPayGetmotoCardListWithCard_type(APIArg card_type, NetToolSuccess s, VXCNFailureHandler f);
void networkCreateRechargeOrderWithMoney(APIArg money, NetToolSuccess s, VXCNFailureHandler f);
void networkRechargeMotoPayWithPurchase_id(APIArg purchase_id, APIArg money, APIArg unique_id, APIArg card_name,
                                           APIArg owner_name, APIArg owner_id, APIArg owner_mobile, APIArg trade_code,
                                           APIArg cash_type, APIArg third_type, APIArg token, APIArg double_tunnel,
                                           NetToolSuccess s, VXCNFailureHandler f);
void networkReceiveTeacherCouponWithSerial_num(APIArg serial_num, NetToolSuccess s, VXCNFailureHandler f);
void networkGetNewestVerisonWithSuccess(NetToolSuccess s, VXCNFailureHandler f);

// Recent contacts, IM groups and chat services.
APIOperation networkGetRecentContactsWithSuccess(NetToolSuccess s, VXCNFailureHandler f);
void networkRemoveContactWithContact_id(APIArg contact_id, APIArg contact_role, NetToolSuccess s, VXCNFailureHandler f);
void networkIMGetNotifyWitheid(APIArg eid, NetToolSuccess s, VXCNFailureHandler f);
void networkIMGetGroupDetailWithGroup_id(APIArg group_id, NetToolSuccess s, VXCNFailureHandler f);
void networkIMGetMricoGroupDetailWithGroup_id(APIArg group_id, NetToolSuccess s, VXCNFailureHandler f);
void networkIMQuitGroupWithGroup_id(APIArg group_id, NetToolSuccess s, VXCNFailureHandler f);
void networkIMSetGroupMessageStatusWithGroup_id(APIArg group_id, APIArg msg_status, NetToolSuccess s, VXCNFailureHandler f);
void networkIMPermitchatWithUser_number(APIArg user_number, APIArg user_role, unsigned long retryCount, NetToolSuccess s,
                                        VXCNFailureHandler f);
void networkIMGetKefuGreetWithSuccess(NetToolSuccess s, VXCNFailureHandler f);
APIOperation networkTreeSideCallWithNumber(APIArg to_number, APIArg call_type, APIArg green_channel, NetToolSuccess s,
                                           VXCNFailureHandler f);
APIOperation networkBell_systemCallMeBackWithTo_number(APIArg to_number, NetToolSuccess s, VXCNFailureHandler f);
APIOperation networkBell_systemCallMeBackCheckWithTo_number(APIArg to_number, NetToolSuccess s, VXCNFailureHandler f);

// Follows.
void networkAddFocusWithUserNumber(APIArg user_number, APIArg user_role, NetToolSuccess s, VXCNFailureHandler f);
void networkCancelFocusWithUserNumber(APIArg user_number, APIArg user_role, NetToolSuccess s, VXCNFailureHandler f);
void netWorkGetFouceListWith(APIArg user_number, APIArg user_role, APIArg page, NetToolSuccess s, VXCNFailureHandler f);
void netWorkGetFansListWith(APIArg user_number, APIArg user_role, APIArg page, NetToolSuccess s, VXCNFailureHandler f);
}  // namespace APIClient
