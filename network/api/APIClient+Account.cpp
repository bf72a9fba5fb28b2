// Sign-in, accounts, the student centre and the area lists.
#include "network/api/APIClient.h"
#include "network/api/APIEndpoint.h"

namespace {

using namespace api_detail;
constexpr unsigned Toast = APIErrorToast, Secure = APISecureBase, Login = APILoginCommon;

// Sign-in, registration and passwords.
const APIEndpoint kLogin{"/auth/login", "value, password, usertype=2, uuid=@uuid", Secure | Login | Toast};
const APIEndpoint kSignupStudent{"/auth/signupStudent",
                                 "mobile, verifycode, uuid=@uuid, [password], [code], [email], [auto_gen_pwd], "
                                 "[device_account_uuid=@device_account_uuid], [app_type=2]",
                                 Secure | Login | Toast};
const APIEndpoint kRegisterVisitor{"/device_account/bind", "device_account_uuid=@device_account_uuid, app_type=2"};
const APIEndpoint kAnonymousToken{"/auth/anonymous", "", APIUnsigned};
const APIEndpoint kAnonymousImToken{"/auth/getAnonymousImToken", "[app_type=2], [user_type=2]"};
const APIEndpoint kRegisterSMSCode{"/user/getRegisterSMSCode", "mobile, voice, [code]", Toast};
const APIEndpoint kSendSmsCode{"/auth/sendSmsCode", "[mobile!], [type!], [voice!], [captcha!]", Toast};
const APIEndpoint kCheckSMSCode{"/account/checkSMSCode", "smscode", Toast};
const APIEndpoint kPasswordSMSCode{"/user/sendPassWordSMSCode", "", Toast};
const APIEndpoint kForgetPasswordSMSCode{"/auth/sendNormalSMSCode", "mobile, voice, [is_reg#]", Toast};
const APIEndpoint kSetPassword{"/user/setPassword", "password, verify_code", Secure | Toast};
const APIEndpoint kSetPasswordByMobile{"/user/setPasswordByMobile", "mobile, password, verify_code", Secure | Toast};
const APIEndpoint kResetPayPwdSMSCode{"/auth/sendResetPayPwdSMSCode", "", Toast};
const APIEndpoint kSetPayPwd{"/account/setPayPwd", "pay_password, code", Secure | Toast};
const APIEndpoint kSetPushInfo{"/user/setPushInfo", "[app_type=2], [device_token]", Login | Toast};
const APIEndpoint kLogout{"/auth/logout", "uuid=@uuid, timestamp=@timestamp, [im_token=@imToken]", Toast};

// Social sign-in and binding.
const APIEndpoint kSnsLogin{"/sns/login", "openid, access_token, unionid?, expires_in, sns_type, usertype",
                            Login | Toast};
const APIEndpoint kSnsSignup{"/sns/signup",
                             "openid, access_token, unionid?, expires_in, mobile, sns_type, usertype, verifycode, "
                             "code, password, [device_account_uuid=@device_account_uuid], [app_type=2]",
                             Secure | Login | Toast};
const APIEndpoint kSnsBinding{"/sns/binding",
                              "openid, access_token, unionid?, expires_in, mobile, sns_type, usertype, verifycode",
                              Login | Toast};
const APIEndpoint kSnsAddBind{"/sns/addBind", "openid, access_token, unionid?, sns_type, expires_in", Toast};
const APIEndpoint kSnsDestroy{"/sns/destroyBind", "sns_type", Toast};
const APIEndpoint kSnsGetCode{"/sns/getCode", "mobile, sns_type, code, voice", Toast};

// Student centre and areas.
const APIEndpoint kSyncConfig{"/student_center/syncConfig",
                              "uuid=@uuid, timestamp=@timestamp, user_type=2, [device_token=@deviceToken], "
                              "[article_tips_md5]"};
const APIEndpoint kUpdateInfo{"/student_center/updateInfo",
                              "[realname], [nickname], [birthday], [sex], [location_addr], [avatar_id]", Toast};
const APIEndpoint kSetConfig{"/student_center/setConfig", "[nodisturb!], [traj_open!]", Toast};
const APIEndpoint kUseInviteCode{"/student_center/useInviteCode", "code", Toast};
const APIEndpoint kFutureCourses{"/student_center/getFutureAndProcessingCourses", ""};
const APIEndpoint kFutureCoursesList{"/student_center/getFutureAndProcessingCoursesList", ""};
const APIEndpoint kIndex2{"/student_center/index2", "city_id, lng, lat", Toast};
const APIEndpoint kIndex4{"/student_center/index4", "?city_id, lng, lat"};
const APIEndpoint kVideoClass{"/student_center/videoClass", "?city_id, lng, lat"};
const APIEndpoint kCurrentCity{"/area/getCurrentCity", "lat, lng", Toast};
const APIEndpoint kCityList{"/area/getCityListV2", ""};
const APIEndpoint kProvinceList{"/area/getProvinceList", ""};
const APIEndpoint kAreaList{"/area/getList", "p_id, level", Toast};

}  // namespace

// Each row reads its arguments in the order of its fields; a method whose name orders them
// otherwise puts them in place.
void APIClient::networkLogin(APIArg value, APIArg password, APIArg cid, APIArg uid, NetToolSuccess s,
                             VXCNFailureHandler f) {
    (void)cid, (void)uid;  // not sent
    send(kLogin, {value, password}, std::move(s), std::move(f));
}
void APIClient::networkSignupStudent(APIArg mobile, APIArg email, APIArg password, APIArg verifyCode,
                                     APIArg inviteCode, APIArg auto_gen_pwd, APIArg cid, APIArg uid,
                                     NetToolSuccess s, VXCNFailureHandler f) {
    (void)cid, (void)uid;  // not sent
    send(kSignupStudent, {mobile, verifyCode, password, inviteCode, email, auto_gen_pwd}, std::move(s),
         std::move(f));
}
void APIClient::networkRegisterVisitorSuccess(NetToolSuccess s, VXCNFailureHandler f) {
    send(kRegisterVisitor, {}, std::move(s), std::move(f));
}
void APIClient::networkgetAuthTokenAnonymousSuccess(NetToolSuccess s, VXCNFailureHandler f) {
    sendForm(kAnonymousToken, NetTool::getAnonymousAuthForm(), Json(), std::move(s), std::move(f));
}
APIOperation APIClient::networkAuthGetAnonymousImTokenWithSuccess(NetToolSuccess s, VXCNFailureHandler f) {
    return send(kAnonymousImToken, {}, std::move(s), std::move(f));
}
void APIClient::networkGetRegisterSMSCode(APIArg mobile, APIArg inviteCode, APIArg voice, NetToolSuccess s,
                                          VXCNFailureHandler f) {
    send(kRegisterSMSCode, {mobile, voice, inviteCode}, std::move(s), std::move(f));
}
void APIClient::networkSendMessageCodeWithMobile(APIArg mobile, APIArg type, APIArg voice, APIArg captcha,
                                                 NetToolSuccess s, VXCNFailureHandler f) {
    send(kSendSmsCode, {mobile, type, voice, captcha}, std::move(s), std::move(f));
}
void APIClient::networkValidateSMSCodeWithCode(APIArg smscode, NetToolSuccess s, VXCNFailureHandler f) {
    send(kCheckSMSCode, {smscode}, std::move(s), std::move(f));
}
void APIClient::networkGetPasswordSMSCodeSuccess(NetToolSuccess s, VXCNFailureHandler f) {
    send(kPasswordSMSCode, {}, std::move(s), std::move(f));
}
void APIClient::networkGetForgetPasswordSMSCodeWithMobile(APIArg mobile, APIArg voice, APIArg is_reg,
                                                          NetToolSuccess s, VXCNFailureHandler f) {
    send(kForgetPasswordSMSCode, {mobile, voice, is_reg}, std::move(s), std::move(f));
}
void APIClient::networkSetPasswordWithPwd(APIArg password, APIArg code, NetToolSuccess s, VXCNFailureHandler f) {
    send(kSetPassword, {password, code}, std::move(s), std::move(f));
}
void APIClient::networkSetPasswordWithMobile(APIArg mobile, APIArg password, APIArg code, NetToolSuccess s,
                                             VXCNFailureHandler f) {
    send(kSetPasswordByMobile, {mobile, password, code}, std::move(s), std::move(f));
}
void APIClient::networkGetResetPayPwdSMSCodeSuccess(NetToolSuccess s, VXCNFailureHandler f) {
    send(kResetPayPwdSMSCode, {}, std::move(s), std::move(f));
}
void APIClient::networkSetPayPwdWithPwd(APIArg pay_password, APIArg code, NetToolSuccess s, VXCNFailureHandler f) {
    send(kSetPayPwd, {pay_password, code}, std::move(s), std::move(f));
}
void APIClient::networkUserSetPushInfoWithBaidu_cid(APIArg cid, APIArg uid, APIArg deviceToken, NetToolSuccess s,
                                                    VXCNFailureHandler f) {
    (void)cid, (void)uid;  // not sent
    send(kSetPushInfo, {deviceToken}, std::move(s), std::move(f));
}
void APIClient::networkAuthLogoutSuccess(NetToolSuccess s, VXCNFailureHandler f) {
    send(kLogout, {}, std::move(s), std::move(f));
}

void APIClient::networkSnsLoginWithOpenid(APIArg openid, APIArg access_token, APIArg unionid, APIArg expires_in,
                                          APIArg sns_type, APIArg usertype, NetToolSuccess s, VXCNFailureHandler f) {
    send(kSnsLogin, {openid, access_token, unionid, expires_in, sns_type, usertype}, std::move(s), std::move(f));
}
void APIClient::networkSnsSignupWithOpenid(APIArg openid, APIArg access_token, APIArg unionid, APIArg expires_in,
                                           APIArg mobile, APIArg sns_type, APIArg usertype, APIArg verifycode,
                                           APIArg code, APIArg password, NetToolSuccess s, VXCNFailureHandler f) {
    send(kSnsSignup, {openid, access_token, unionid, expires_in, mobile, sns_type, usertype, verifycode, code, password},
         std::move(s), std::move(f));
}
void APIClient::networkSnsBindingWithOpenid(APIArg openid, APIArg access_token, APIArg unionid, APIArg expires_in,
                                            APIArg mobile, APIArg sns_type, APIArg usertype, APIArg verifycode,
                                            NetToolSuccess s, VXCNFailureHandler f) {
    send(kSnsBinding, {openid, access_token, unionid, expires_in, mobile, sns_type, usertype, verifycode},
         std::move(s), std::move(f));
}
void APIClient::networkSnsAddBindWithOpenid(APIArg openid, APIArg access_token, APIArg unionid, APIArg sns_type,
                                            APIArg expires_in, NetToolSuccess s, VXCNFailureHandler f) {
    send(kSnsAddBind, {openid, access_token, unionid, sns_type, expires_in}, std::move(s), std::move(f));
}
void APIClient::networkSnsDestroyWithSns_type(APIArg sns_type, NetToolSuccess s, VXCNFailureHandler f) {
    send(kSnsDestroy, {sns_type}, std::move(s), std::move(f));
}
void APIClient::networkSnsGetCodeWithMobile(APIArg mobile, APIArg sns_type, APIArg code, APIArg voice,
                                            NetToolSuccess s, VXCNFailureHandler f) {
    send(kSnsGetCode, {mobile, sns_type, code, voice}, std::move(s), std::move(f));
}

void APIClient::netWorkgetStudent_centerSyncConfigWithArticle_tips_md5(APIArg md5, NetToolSuccess s,
                                                                      VXCNFailureHandler f) {
    send(kSyncConfig, {md5}, std::move(s), std::move(f));
}
void APIClient::networkStudent_center_updateInfoWithRealname(APIArg realname, APIArg nickname, APIArg birthday,
                                                             APIArg sex, APIArg location_addr, APIArg avatar_id,
                                                             NetToolSuccess s, VXCNFailureHandler f) {
    send(kUpdateInfo, {realname, nickname, birthday, sex, location_addr, avatar_id}, std::move(s), std::move(f));
}
void APIClient::networkStudentCenterSetConfigWithNodisturb(APIArg nodisturb, APIArg traj_open, NetToolSuccess s,
                                                           VXCNFailureHandler f) {
    send(kSetConfig, {nodisturb, traj_open}, std::move(s), std::move(f));
}
void APIClient::networkValidationInvitationCode(APIArg code, NetToolSuccess s, VXCNFailureHandler f) {
    send(kUseInviteCode, {code}, std::move(s), std::move(f));
}
APIOperation APIClient::networkStudentCenterCourseswithSuccess(NetToolSuccess s, VXCNFailureHandler f) {
    return send(kFutureCourses, {}, std::move(s), std::move(f));
}
APIOperation APIClient::networkStudentCenterCoursesListwithSuccess(NetToolSuccess s, VXCNFailureHandler f) {
    return send(kFutureCoursesList, {}, std::move(s), std::move(f));
}
void APIClient::networkStudent_center_index2WithArea(APIArg area, APIArg lng, APIArg lat, NetToolSuccess s,
                                                     VXCNFailureHandler f) {
    send(kIndex2, {area, lng, lat}, std::move(s), std::move(f));
}
APIOperation APIClient::networkStudent_center_index4WithCity(APIArg city, APIArg lng, APIArg lat, NetToolSuccess s,
                                                             VXCNFailureHandler f) {
    return send(kIndex4, {city, lng, lat}, std::move(s), std::move(f));
}
APIOperation APIClient::networkRequestVideoChannelDataWithCity(APIArg city, APIArg longitude, APIArg latitude,
                                                               NetToolSuccess s, VXCNFailureHandler f) {
    return send(kVideoClass, {city, longitude, latitude}, std::move(s), std::move(f));
}
void APIClient::networkAreaGetCurrentCityWithLat(APIArg lat, APIArg lng, NetToolSuccess s, VXCNFailureHandler f) {
    send(kCurrentCity, {lat, lng}, std::move(s), std::move(f));
}
void APIClient::networkAreaGetOrderCityListSuccess(NetToolSuccess s, VXCNFailureHandler f) {
    send(kCityList, {}, std::move(s), std::move(f));
}
void APIClient::networkAreaGetProvinceAndCityListSuccess(NetToolSuccess s, VXCNFailureHandler f) {
    send(kProvinceList, {}, std::move(s), std::move(f));
}
void APIClient::networkAreaGetAreaListWithp_id(APIArg p_id, APIArg level, NetToolSuccess s, VXCNFailureHandler f) {
    send(kAreaList, {p_id, level}, std::move(s), std::move(f));
}
