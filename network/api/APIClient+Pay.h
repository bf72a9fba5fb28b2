#pragma once
// The personal tab's account, the wallet's bank cards and withdrawals, pay results and notifications.

#include <string>

#include "network/api/APIClient.h"

namespace APIClient {
// Pay.
void networkPayCourseResultWithPurchase_id(APIArg purchase_id, NetToolSuccess s, VXCNFailureHandler f);
void networkGetMotoPayBankListSuccess(NetToolSuccess s, VXCNFailureHandler f);
void networkPayWechatReturnPurchase_id(APIArg purchase_id, NetToolSuccess s, VXCNFailureHandler f);
void networkPostUnionPaySuccessWithPurchase_id(APIArg purchase_id, APIArg orderTime, APIArg orderNumber, APIArg tn,
                                               NetToolSuccess s, VXCNFailureHandler f);

// The notify text "a=1&b=2": each pair split at its first "=" only.
void networkPayNotify(const std::optional<std::string>& notify, NetToolSuccess s, VXCNFailureHandler f);

// Account, wallet and bank cards.
APIOperation networkStudent_center_infoWithSuccess(NetToolSuccess s, VXCNFailureHandler f);
void networkGetStudentAccountSuccess(NetToolSuccess s, VXCNFailureHandler f);
void networkAccount_AccountRecordListWithStatus(APIArg status, APIArg next_cursor, NetToolSuccess s, VXCNFailureHandler f);
void networkGetTradeRecordListWithPage(APIArg page, NetToolSuccess s, VXCNFailureHandler f);
void networkResource_countryMobileWithSucess(NetToolSuccess s, VXCNFailureHandler f);

// Adds the carrier ("operator") when there is a SIM and the connection kind ("net_type").
void networkSendFeedbackWithcontent(APIArg content, APIArg contact_info, NetToolSuccess s, VXCNFailureHandler f);
void networkGetBankListSuccess(NetToolSuccess s, VXCNFailureHandler f);
void networkAddBankCardWithOwner_name(APIArg owner_name, APIArg bankName, APIArg location, APIArg cardNum, APIArg bankNo,
                                      APIArg region, NetToolSuccess s, VXCNFailureHandler f);
void networkUnBindCardWithPwd(APIArg pay_password, NetToolSuccess s, VXCNFailureHandler f);
void networkCreateDrawCashWithCardId(APIArg card_id, APIArg pay_password, APIArg money, NetToolSuccess s, VXCNFailureHandler f);
void networkMotoPayWithPurchase_id(APIArg purchase_id, APIArg money, APIArg pay_type, APIArg unique_id, APIArg card_name,
                                   APIArg card_type, APIArg exp, APIArg cvv, APIArg owner_name, APIArg owner_id,
                                   APIArg owner_mobile, APIArg cash_type, APIArg trade_code, APIArg third_type, APIArg token,
                                   APIArg double_tunnel, NetToolSuccess s, VXCNFailureHandler f);
void networkGetCourseInfoSuccess(NetToolSuccess s, VXCNFailureHandler f);
void networkPayCoursePurchase(APIArg purchase_id, APIArg payType, APIArg password, APIArg fav_code, NetToolSuccess s,
                              VXCNFailureHandler f);
void networkPayCoursePurchaseWithPurchase_id(APIArg purchase_id, NetToolSuccess s, VXCNFailureHandler f);
void networkkGetPurchaseDetail(APIArg purchase_id, NetToolSuccess s, VXCNFailureHandler f);
}  // namespace APIClient
