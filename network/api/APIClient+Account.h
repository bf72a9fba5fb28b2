#pragma once
// Sign-in, accounts, the student centre and the area lists.

#include <string>

#include "network/api/APIClient.h"

namespace APIClient {
// Sign-in, registration and passwords.
void networkLogin(APIArg value, APIArg password, APIArg baidu_cid, APIArg baidu_uid, NetToolSuccess s, VXCNFailureHandler f);
void networkSignupStudent(APIArg mobile, APIArg email, APIArg password, APIArg verifyCode, APIArg inviteCode, APIArg auto_gen_pwd,
                          APIArg baidu_cid, APIArg baidu_uid, NetToolSuccess s, VXCNFailureHandler f);
void networkRegisterVisitorSuccess(NetToolSuccess s, VXCNFailureHandler f);
void networkgetAuthTokenAnonymousSuccess(NetToolSuccess s, VXCNFailureHandler f);
APIOperation networkAuthGetAnonymousImTokenWithSuccess(NetToolSuccess s, VXCNFailureHandler f);
void networkGetRegisterSMSCode(APIArg mobile, APIArg inviteCode, APIArg voice, NetToolSuccess s, VXCNFailureHandler f);
void networkSendMessageCodeWithMobile(APIArg mobile, APIArg type, APIArg voice, APIArg captcha, NetToolSuccess s,
                                      VXCNFailureHandler f);
void networkValidateSMSCodeWithCode(APIArg smscode, NetToolSuccess s, VXCNFailureHandler f);
void networkGetPasswordSMSCodeSuccess(NetToolSuccess s, VXCNFailureHandler f);
void networkGetForgetPasswordSMSCodeWithMobile(APIArg mobile, APIArg voice, APIArg is_reg, NetToolSuccess s,
                                               VXCNFailureHandler f);
void networkSetPasswordWithPwd(APIArg password, APIArg code, NetToolSuccess s, VXCNFailureHandler f);
void networkSetPasswordWithMobile(APIArg mobile, APIArg password, APIArg code, NetToolSuccess s, VXCNFailureHandler f);
void networkGetResetPayPwdSMSCodeSuccess(NetToolSuccess s, VXCNFailureHandler f);
void networkSetPayPwdWithPwd(APIArg pay_password, APIArg code, NetToolSuccess s, VXCNFailureHandler f);
void networkUserSetPushInfoWithBaidu_cid(APIArg baidu_cid, APIArg baidu_uid, APIArg deviceToken, NetToolSuccess s,
                                         VXCNFailureHandler f);
void networkAuthLogoutSuccess(NetToolSuccess s, VXCNFailureHandler f);

// Social sign-in and binding.
void networkSnsLoginWithOpenid(APIArg openid, APIArg access_token, APIArg unionid, APIArg expires_in, APIArg sns_type,
                               APIArg usertype, NetToolSuccess s, VXCNFailureHandler f);
void networkSnsSignupWithOpenid(APIArg openid, APIArg access_token, APIArg unionid, APIArg expires_in, APIArg mobile,
                                APIArg sns_type, APIArg usertype, APIArg verifycode, APIArg code, APIArg password,
                                NetToolSuccess s, VXCNFailureHandler f);
void networkSnsBindingWithOpenid(APIArg openid, APIArg access_token, APIArg unionid, APIArg expires_in, APIArg mobile,
                                 APIArg sns_type, APIArg usertype, APIArg verifycode, NetToolSuccess s, VXCNFailureHandler f);
void networkSnsAddBindWithOpenid(APIArg openid, APIArg access_token, APIArg unionid, APIArg sns_type, APIArg expires_in,
                                 NetToolSuccess s, VXCNFailureHandler f);
void networkSnsDestroyWithSns_type(APIArg sns_type, NetToolSuccess s, VXCNFailureHandler f);
void networkSnsGetCodeWithMobile(APIArg mobile, APIArg sns_type, APIArg code, APIArg voice, NetToolSuccess s,
                                 VXCNFailureHandler f);

// Student centre and areas.
void netWorkgetStudent_centerSyncConfigWithArticle_tips_md5(APIArg article_tips_md5, NetToolSuccess s, VXCNFailureHandler f);
void networkStudent_center_updateInfoWithRealname(APIArg realname, APIArg nickname, APIArg birthday, APIArg sex,
                                                  APIArg location_addr, APIArg avatar_id, NetToolSuccess s, VXCNFailureHandler f);
void networkStudentCenterSetConfigWithNodisturb(APIArg nodisturb, APIArg traj_open, NetToolSuccess s, VXCNFailureHandler f);
void networkValidationInvitationCode(APIArg code, NetToolSuccess s, VXCNFailureHandler f);
APIOperation networkStudentCenterCourseswithSuccess(NetToolSuccess s, VXCNFailureHandler f);
APIOperation networkStudentCenterCoursesListwithSuccess(NetToolSuccess s, VXCNFailureHandler f);
void networkStudent_center_index2WithArea(APIArg area, APIArg lng, APIArg lat, NetToolSuccess s, VXCNFailureHandler f);
APIOperation networkStudent_center_index4WithCity(APIArg city, APIArg lng, APIArg lat, NetToolSuccess s, VXCNFailureHandler f);
APIOperation networkRequestVideoChannelDataWithCity(APIArg city, APIArg longitude, APIArg latitude, NetToolSuccess s,
                                                    VXCNFailureHandler f);
void networkAreaGetCurrentCityWithLat(APIArg lat, APIArg lng, NetToolSuccess s, VXCNFailureHandler f);
void networkAreaGetOrderCityListSuccess(NetToolSuccess s, VXCNFailureHandler f);
void networkAreaGetProvinceAndCityListSuccess(NetToolSuccess s, VXCNFailureHandler f);
void networkAreaGetAreaListWithp_id(APIArg p_id, APIArg level, NetToolSuccess s, VXCNFailureHandler f);
}  // namespace APIClient
