// Sign-in, accounts, the student centre and the area lists.
#include "network/api/APIClient+Account.h"
#include "network/api/APIEndpoint.h"

namespace {

using namespace api_detail;

// Sign-in, registration and passwords.
constexpr auto kLogin = endpoint<"value, password, usertype=2, uuid=@uuid">("/auth/login", Secure | Login | Toast);
constexpr auto kSignupStudent = endpoint<
    "mobile, verifycode, uuid=@uuid, [password], [code], [email], [auto_gen_pwd], "
    "[device_account_uuid=@device_account_uuid], [app_type=2]">("/auth/signupStudent", Secure | Login | Toast);
constexpr auto kRegisterVisitor = endpoint<"device_account_uuid=@device_account_uuid, app_type=2">("/device_account/bind");
constexpr auto kAnonymousToken = endpoint<"">("/auth/anonymous", APIUnsigned);
constexpr auto kAnonymousImToken = endpoint<"[app_type=2], [user_type=2]">("/auth/getAnonymousImToken");
constexpr auto kRegisterSMSCode = endpoint<"mobile, voice, [code]">("/user/getRegisterSMSCode", Toast);
constexpr auto kSendSmsCode = endpoint<"[mobile!], [type!], [voice!], [captcha!]">("/auth/sendSmsCode", Toast);
constexpr auto kCheckSMSCode = endpoint<"smscode">("/account/checkSMSCode", Toast);
constexpr auto kPasswordSMSCode = endpoint<"">("/user/sendPassWordSMSCode", Toast);
constexpr auto kForgetPasswordSMSCode = endpoint<"mobile, voice, [is_reg#]">("/auth/sendNormalSMSCode", Toast);
constexpr auto kSetPassword = endpoint<"password, verify_code">("/user/setPassword", Secure | Toast);
constexpr auto kSetPasswordByMobile = endpoint<"mobile, password, verify_code">("/user/setPasswordByMobile", Secure | Toast);
constexpr auto kResetPayPwdSMSCode = endpoint<"">("/auth/sendResetPayPwdSMSCode", Toast);
constexpr auto kSetPayPwd = endpoint<"pay_password, code">("/account/setPayPwd", Secure | Toast);
constexpr auto kSetPushInfo = endpoint<"[app_type=2], [device_token]">("/user/setPushInfo", Login | Toast);
constexpr auto kLogout = endpoint<"uuid=@uuid, timestamp=@timestamp, [im_token=@imToken]">("/auth/logout", Toast);

// Social sign-in and binding.
constexpr auto kSnsLogin =
    endpoint<"openid, access_token, unionid?, expires_in, sns_type, usertype">("/sns/login", Secure | Login | Toast);
constexpr auto kSnsSignup = endpoint<
    "openid, access_token, unionid?, expires_in, mobile, sns_type, usertype, verifycode, "
    "code, password, [device_account_uuid=@device_account_uuid], [app_type=2]">("/sns/signup", Secure | Login | Toast);
constexpr auto kSnsBinding = endpoint<"openid, access_token, unionid?, expires_in, mobile, sns_type, usertype, verifycode">(
    "/sns/binding", Secure | Login | Toast);
constexpr auto kSnsAddBind = endpoint<"openid, access_token, unionid?, sns_type, expires_in">("/sns/addBind", Secure | Toast);
constexpr auto kSnsDestroy = endpoint<"sns_type">("/sns/destroyBind", Toast);
constexpr auto kSnsGetCode = endpoint<"mobile, sns_type, code, voice">("/sns/getCode", Toast);

// Student centre and areas.
constexpr auto kSyncConfig = endpoint<
    "uuid=@uuid, timestamp=@timestamp, user_type=2, [device_token=@deviceToken], "
    "[article_tips_md5]">("/student_center/syncConfig");
constexpr auto kUpdateInfo =
    endpoint<"[realname], [nickname], [birthday], [sex], [location_addr], [avatar_id]">("/student_center/updateInfo", Toast);
constexpr auto kSetConfig = endpoint<"[nodisturb!], [traj_open!]">("/student_center/setConfig", Toast);
constexpr auto kUseInviteCode = endpoint<"code">("/student_center/useInviteCode", Toast);
constexpr auto kFutureCourses = endpoint<"">("/student_center/getFutureAndProcessingCourses");
constexpr auto kFutureCoursesList = endpoint<"">("/student_center/getFutureAndProcessingCoursesList");
constexpr auto kIndex2 = endpoint<"city_id, lng, lat">("/student_center/index2", Toast);
constexpr auto kIndex4 = endpoint<"?city_id, lng, lat">("/student_center/index4");
constexpr auto kVideoClass = endpoint<"?city_id, lng, lat">("/student_center/videoClass");
constexpr auto kCurrentCity = endpoint<"lat, lng">("/area/getCurrentCity", Toast);
constexpr auto kCityList = endpoint<"">("/area/getCityListV2");
constexpr auto kProvinceList = endpoint<"">("/area/getProvinceList");
constexpr auto kAreaList = endpoint<"p_id, level">("/area/getList", Toast);

}  // namespace

// Each row reads its arguments in the order of its fields; a method whose name orders them
// otherwise puts them in place.
void APIClient::networkLogin(APIArg value, APIArg password, APIArg cid, APIArg uid, NetToolSuccess s, VXCNFailureHandler f) {
    (void)cid, (void)uid;  // not sent
    send(kLogin, {value, password}, std::move(s), std::move(f));
}
void APIClient::networkSignupStudent(APIArg mobile, APIArg email, APIArg password, APIArg verifyCode, APIArg inviteCode,
                                     APIArg auto_gen_pwd, APIArg cid, APIArg uid, NetToolSuccess s, VXCNFailureHandler f) {
    (void)cid, (void)uid;  // not sent
    send(kSignupStudent, {mobile, verifyCode, password, inviteCode, email, auto_gen_pwd}, std::move(s), std::move(f));
}
void APIClient::networkRegisterVisitorSuccess(NetToolSuccess s, VXCNFailureHandler f) {
    send(kRegisterVisitor, NoArguments{}, std::move(s), std::move(f));
}
void APIClient::networkgetAuthTokenAnonymousSuccess(NetToolSuccess s, VXCNFailureHandler f) {
    sendForm(kAnonymousToken, NetTool::getAnonymousAuthForm(), Json(), std::move(s), std::move(f));
}
APIOperation APIClient::networkAuthGetAnonymousImTokenWithSuccess(NetToolSuccess s, VXCNFailureHandler f) {
    return send(kAnonymousImToken, NoArguments{}, std::move(s), std::move(f));
}
void APIClient::networkGetRegisterSMSCode(APIArg mobile, APIArg inviteCode, APIArg voice, NetToolSuccess s,
                                          VXCNFailureHandler f) {
    send(kRegisterSMSCode, {mobile, voice, inviteCode}, std::move(s), std::move(f));
}
void APIClient::networkSendMessageCodeWithMobile(APIArg mobile, APIArg type, APIArg voice, APIArg captcha, NetToolSuccess s,
                                                 VXCNFailureHandler f) {
    send(kSendSmsCode, {mobile, type, voice, captcha}, std::move(s), std::move(f));
}
void APIClient::networkValidateSMSCodeWithCode(APIArg smscode, NetToolSuccess s, VXCNFailureHandler f) {
    send(kCheckSMSCode, {smscode}, std::move(s), std::move(f));
}
void APIClient::networkGetPasswordSMSCodeSuccess(NetToolSuccess s, VXCNFailureHandler f) {
    send(kPasswordSMSCode, NoArguments{}, std::move(s), std::move(f));
}
void APIClient::networkGetForgetPasswordSMSCodeWithMobile(APIArg mobile, APIArg voice, APIArg is_reg, NetToolSuccess s,
                                                          VXCNFailureHandler f) {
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
    send(kResetPayPwdSMSCode, NoArguments{}, std::move(s), std::move(f));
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
    send(kLogout, NoArguments{}, std::move(s), std::move(f));
}

void APIClient::networkSnsLoginWithOpenid(APIArg openid, APIArg access_token, APIArg unionid, APIArg expires_in, APIArg sns_type,
                                          APIArg usertype, NetToolSuccess s, VXCNFailureHandler f) {
    send(kSnsLogin, {openid, access_token, unionid, expires_in, sns_type, usertype}, std::move(s), std::move(f));
}
void APIClient::networkSnsSignupWithOpenid(APIArg openid, APIArg access_token, APIArg unionid, APIArg expires_in, APIArg mobile,
                                           APIArg sns_type, APIArg usertype, APIArg verifycode, APIArg code, APIArg password,
                                           NetToolSuccess s, VXCNFailureHandler f) {
    send(kSnsSignup, {openid, access_token, unionid, expires_in, mobile, sns_type, usertype, verifycode, code, password},
         std::move(s), std::move(f));
}
void APIClient::networkSnsBindingWithOpenid(APIArg openid, APIArg access_token, APIArg unionid, APIArg expires_in, APIArg mobile,
                                            APIArg sns_type, APIArg usertype, APIArg verifycode, NetToolSuccess s,
                                            VXCNFailureHandler f) {
    send(kSnsBinding, {openid, access_token, unionid, expires_in, mobile, sns_type, usertype, verifycode}, std::move(s),
         std::move(f));
}
void APIClient::networkSnsAddBindWithOpenid(APIArg openid, APIArg access_token, APIArg unionid, APIArg sns_type,
                                            APIArg expires_in, NetToolSuccess s, VXCNFailureHandler f) {
    send(kSnsAddBind, {openid, access_token, unionid, sns_type, expires_in}, std::move(s), std::move(f));
}
void APIClient::networkSnsDestroyWithSns_type(APIArg sns_type, NetToolSuccess s, VXCNFailureHandler f) {
    send(kSnsDestroy, {sns_type}, std::move(s), std::move(f));
}
void APIClient::networkSnsGetCodeWithMobile(APIArg mobile, APIArg sns_type, APIArg code, APIArg voice, NetToolSuccess s,
                                            VXCNFailureHandler f) {
    send(kSnsGetCode, {mobile, sns_type, code, voice}, std::move(s), std::move(f));
}

void APIClient::netWorkgetStudent_centerSyncConfigWithArticle_tips_md5(APIArg md5, NetToolSuccess s, VXCNFailureHandler f) {
    send(kSyncConfig, {md5}, std::move(s), std::move(f));
}
void APIClient::networkStudent_center_updateInfoWithRealname(APIArg realname, APIArg nickname, APIArg birthday, APIArg sex,
                                                             APIArg location_addr, APIArg avatar_id, NetToolSuccess s,
                                                             VXCNFailureHandler f) {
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
    return send(kFutureCourses, NoArguments{}, std::move(s), std::move(f));
}
APIOperation APIClient::networkStudentCenterCoursesListwithSuccess(NetToolSuccess s, VXCNFailureHandler f) {
    return send(kFutureCoursesList, NoArguments{}, std::move(s), std::move(f));
}
void APIClient::networkStudent_center_index2WithArea(APIArg area, APIArg lng, APIArg lat, NetToolSuccess s,
                                                     VXCNFailureHandler f) {
    send(kIndex2, {area, lng, lat}, std::move(s), std::move(f));
}
APIOperation APIClient::networkStudent_center_index4WithCity(APIArg city, APIArg lng, APIArg lat, NetToolSuccess s,
                                                             VXCNFailureHandler f) {
    return send(kIndex4, {city, lng, lat}, std::move(s), std::move(f));
}
APIOperation APIClient::networkRequestVideoChannelDataWithCity(APIArg city, APIArg longitude, APIArg latitude, NetToolSuccess s,
                                                               VXCNFailureHandler f) {
    return send(kVideoClass, {city, longitude, latitude}, std::move(s), std::move(f));
}
void APIClient::networkAreaGetCurrentCityWithLat(APIArg lat, APIArg lng, NetToolSuccess s, VXCNFailureHandler f) {
    send(kCurrentCity, {lat, lng}, std::move(s), std::move(f));
}
void APIClient::networkAreaGetOrderCityListSuccess(NetToolSuccess s, VXCNFailureHandler f) {
    send(kCityList, NoArguments{}, std::move(s), std::move(f));
}
void APIClient::networkAreaGetProvinceAndCityListSuccess(NetToolSuccess s, VXCNFailureHandler f) {
    send(kProvinceList, NoArguments{}, std::move(s), std::move(f));
}
void APIClient::networkAreaGetAreaListWithp_id(APIArg p_id, APIArg level, NetToolSuccess s, VXCNFailureHandler f) {
    send(kAreaList, {p_id, level}, std::move(s), std::move(f));
}
