#pragma once
// The catalogue of the marketplace's HTTP endpoints: one class method per endpoint, each built
// from a row of its group's table by one engine (APIEndpoint.h). Arguments are Json values:
// texts and numbers as given, null for a missing value. Handlers run on the main thread.

#include <string>

#include "network/core/NetTool.h"

using APIArg = const Json&;
using APIOperation = Ref<VXCNNetRequestOperation>;

class APIClient {
public:
    // Cancels a request handle; any other object, or none, is left alone.
    static void cancelWithObject(const Ref<NSObject>& object);
    // Adds the stored push ids "baidu_cid" / "baidu_uid" when they are stored and not empty.
    static Json addLoginCommonParameter(const Json& form);
    static void networkUpLoadImageWithAttachement(const std::string& path, NetToolSuccess success,
                                                  VXCNFailureHandler failure, VXCNProgressHandler progress);
    static void networkUpLoadAudioWithAttachement(const std::string& path, NetToolSuccess success,
                                                  VXCNFailureHandler failure, VXCNProgressHandler progress);

    // Sign-in, registration and passwords.
    static void networkLogin(APIArg value, APIArg password, APIArg baidu_cid, APIArg baidu_uid, NetToolSuccess s,
                             VXCNFailureHandler f);
    static void networkSignupStudent(APIArg mobile, APIArg email, APIArg password, APIArg verifyCode,
                                     APIArg inviteCode, APIArg auto_gen_pwd, APIArg baidu_cid, APIArg baidu_uid,
                                     NetToolSuccess s, VXCNFailureHandler f);
    static void networkRegisterVisitorSuccess(NetToolSuccess s, VXCNFailureHandler f);
    static void networkgetAuthTokenAnonymousSuccess(NetToolSuccess s, VXCNFailureHandler f);
    static APIOperation networkAuthGetAnonymousImTokenWithSuccess(NetToolSuccess s, VXCNFailureHandler f);
    static void networkGetRegisterSMSCode(APIArg mobile, APIArg inviteCode, APIArg voice, NetToolSuccess s,
                                          VXCNFailureHandler f);
    static void networkSendMessageCodeWithMobile(APIArg mobile, APIArg type, APIArg voice, APIArg captcha,
                                                 NetToolSuccess s, VXCNFailureHandler f);
    static void networkValidateSMSCodeWithCode(APIArg smscode, NetToolSuccess s, VXCNFailureHandler f);
    static void networkGetPasswordSMSCodeSuccess(NetToolSuccess s, VXCNFailureHandler f);
    static void networkGetForgetPasswordSMSCodeWithMobile(APIArg mobile, APIArg voice, APIArg is_reg,
                                                          NetToolSuccess s, VXCNFailureHandler f);
    static void networkSetPasswordWithPwd(APIArg password, APIArg code, NetToolSuccess s, VXCNFailureHandler f);
    static void networkSetPasswordWithMobile(APIArg mobile, APIArg password, APIArg code, NetToolSuccess s,
                                             VXCNFailureHandler f);
    static void networkGetResetPayPwdSMSCodeSuccess(NetToolSuccess s, VXCNFailureHandler f);
    static void networkSetPayPwdWithPwd(APIArg pay_password, APIArg code, NetToolSuccess s, VXCNFailureHandler f);
    static void networkUserSetPushInfoWithBaidu_cid(APIArg baidu_cid, APIArg baidu_uid, APIArg deviceToken,
                                                    NetToolSuccess s, VXCNFailureHandler f);
    static void networkAuthLogoutSuccess(NetToolSuccess s, VXCNFailureHandler f);

    // Social sign-in and binding.
    static void networkSnsLoginWithOpenid(APIArg openid, APIArg access_token, APIArg unionid, APIArg expires_in,
                                          APIArg sns_type, APIArg usertype, NetToolSuccess s, VXCNFailureHandler f);
    static void networkSnsSignupWithOpenid(APIArg openid, APIArg access_token, APIArg unionid, APIArg expires_in,
                                           APIArg mobile, APIArg sns_type, APIArg usertype, APIArg verifycode,
                                           APIArg code, APIArg password, NetToolSuccess s, VXCNFailureHandler f);
    static void networkSnsBindingWithOpenid(APIArg openid, APIArg access_token, APIArg unionid, APIArg expires_in,
                                            APIArg mobile, APIArg sns_type, APIArg usertype, APIArg verifycode,
                                            NetToolSuccess s, VXCNFailureHandler f);
    static void networkSnsAddBindWithOpenid(APIArg openid, APIArg access_token, APIArg unionid, APIArg sns_type,
                                            APIArg expires_in, NetToolSuccess s, VXCNFailureHandler f);
    static void networkSnsDestroyWithSns_type(APIArg sns_type, NetToolSuccess s, VXCNFailureHandler f);
    static void networkSnsGetCodeWithMobile(APIArg mobile, APIArg sns_type, APIArg code, APIArg voice,
                                            NetToolSuccess s, VXCNFailureHandler f);

    // Student centre and areas.
    static void netWorkgetStudent_centerSyncConfigWithArticle_tips_md5(APIArg article_tips_md5, NetToolSuccess s,
                                                                      VXCNFailureHandler f);
    static void networkStudent_center_updateInfoWithRealname(APIArg realname, APIArg nickname, APIArg birthday,
                                                             APIArg sex, APIArg location_addr, APIArg avatar_id,
                                                             NetToolSuccess s, VXCNFailureHandler f);
    static void networkStudentCenterSetConfigWithNodisturb(APIArg nodisturb, APIArg traj_open, NetToolSuccess s,
                                                           VXCNFailureHandler f);
    static void networkValidationInvitationCode(APIArg code, NetToolSuccess s, VXCNFailureHandler f);
    static APIOperation networkStudentCenterCourseswithSuccess(NetToolSuccess s, VXCNFailureHandler f);
    static APIOperation networkStudentCenterCoursesListwithSuccess(NetToolSuccess s, VXCNFailureHandler f);
    static void networkStudent_center_index2WithArea(APIArg area, APIArg lng, APIArg lat, NetToolSuccess s,
                                                     VXCNFailureHandler f);
    static APIOperation networkStudent_center_index4WithCity(APIArg city, APIArg lng, APIArg lat, NetToolSuccess s,
                                                             VXCNFailureHandler f);
    static APIOperation networkRequestVideoChannelDataWithCity(APIArg city, APIArg longitude, APIArg latitude,
                                                               NetToolSuccess s, VXCNFailureHandler f);
    static void networkAreaGetCurrentCityWithLat(APIArg lat, APIArg lng, NetToolSuccess s, VXCNFailureHandler f);
    static void networkAreaGetOrderCityListSuccess(NetToolSuccess s, VXCNFailureHandler f);
    static void networkAreaGetProvinceAndCityListSuccess(NetToolSuccess s, VXCNFailureHandler f);
    static void networkAreaGetAreaListWithp_id(APIArg p_id, APIArg level, NetToolSuccess s, VXCNFailureHandler f);

    // Teacher pages.
    static APIOperation networkGetTeacherDetailWithUser_id(APIArg user_id, APIArg basic, APIArg device_width,
                                                           APIArg category_id, NetToolSuccess s,
                                                           VXCNFailureHandler f);
    static void networkGetTeacherDetailWithUser_id(APIArg user_id, APIArg device_width, NetToolSuccess s,
                                                   VXCNFailureHandler f);
    static void networkGetTeacherPhotoAlbumWithTeacherId(APIArg teacherId, NetToolSuccess s, VXCNFailureHandler f);
    static void networkGetTeacherMediaListWithTeacherId(APIArg teacherId, NetToolSuccess s, VXCNFailureHandler f);
    static void networkGetTeacherClassCourseWithTeacher_number(APIArg number, APIArg type, APIArg next_cursor,
                                                               NetToolSuccess s, VXCNFailureHandler f);
    static void networkGetTeacherScheduleWithTeacherid(APIArg teacher_id, APIArg week, NetToolSuccess s,
                                                       VXCNFailureHandler f);
    static void networkGetTeacherArticleWithTeacher_id(APIArg teacher, APIArg next_cursor, NetToolSuccess s,
                                                       VXCNFailureHandler f);
    static void networkGetTeacherDetailUrlWithTeacherNum(APIArg number, NetToolSuccess s, VXCNFailureHandler f);
    // The lesson-way text ("老师上门", …) is sent as its code; any other text unchanged.
    static void networkGetTeacherRecommendWithUser_name(APIArg user_name, APIArg mobile, APIArg course_name,
                                                        APIArg lesson_way, NetToolSuccess s, VXCNFailureHandler f);
    static void networkStudent_center_getDailyMasterListWithNext_Cursor(APIArg next_cursor, APIArg city_id,
                                                                       NetToolSuccess s, VXCNFailureHandler f);

    // Favourites.
    static void networkTeacherAddFavouriteTeacher(APIArg teacher_number, NetToolSuccess s, VXCNFailureHandler f);
    static void networkTeacherDelFavouriteTeacher(APIArg teacher_number, NetToolSuccess s, VXCNFailureHandler f);
    static APIOperation networkAddFavouriteCourseWithCourse_id(APIArg course, NetToolSuccess s, VXCNFailureHandler f);
    static APIOperation networkDelFavouriteCourseWithCourse_id(APIArg course, NetToolSuccess s, VXCNFailureHandler f);
    static void networkPostStudentCenterGetNewFavoriteListWithNext_Cursor(APIArg next_cursor, APIArg type,
                                                                         NetToolSuccess s, VXCNFailureHandler f);
    static void networkStudent_center_getFavouriteListWithNext_Cursor(APIArg next_cursor, NetToolSuccess s,
                                                                     VXCNFailureHandler f);
    // The payload's entries go under their own names.
    static void networkPostStudentCenterNewAddFavoriteWithPayload(APIArg payload, NetToolSuccess s,
                                                                  VXCNFailureHandler f);
    static void networkPostStudentCenterNewDelFavoriteWithNumber(APIArg number, APIArg type, NetToolSuccess s,
                                                                 VXCNFailureHandler f);

    // My teachers.
    static void networkOrder_myTeacherListWithSuccess(NetToolSuccess s, VXCNFailureHandler f);
    static void networkOrder_myTeacherInfoWithTeacher_id(APIArg teacher_id, NetToolSuccess s, VXCNFailureHandler f);
    static void networkOrder_myTeacherDetailWithTeacher_num(APIArg teacher_number, APIArg next_cursor,
                                                            NetToolSuccess s, VXCNFailureHandler f);

    // Statistics and tracking.
    static void networkShareStatisticsWithUrl(APIArg url, APIArg channel, NetToolSuccess s, VXCNFailureHandler f);
    static void networkApiPush_callbackWithType(APIArg type, APIArg cc, NetToolSuccess s, VXCNFailureHandler f);
    static void networkArticleAnalyzeWithQid(APIArg qid, APIArg article_number, APIArg channel_id, APIArg rank,
                                             APIArg search_form, APIArg content_type, NetToolSuccess s,
                                             VXCNFailureHandler f);
    static void networkCourseAnalyzeWithType(APIArg type, APIArg subType, APIArg qid, APIArg detailId,
                                             NetToolSuccess s, VXCNFailureHandler f);
    static void networkSkuAnalyzeWithPageType(APIArg pageType, APIArg className, APIArg rpageType, APIArg rclass,
                                              APIArg skuID, NetToolSuccess s, VXCNFailureHandler f);
    static void networkLogSearchWithQ(APIArg q, APIArg qid, APIArg tid, APIArg rank, APIArg stype, APIArg c_rank,
                                      APIArg item_id, APIArg location, NetToolSuccess s, VXCNFailureHandler f);
    static void networkLogSearchWithQ(APIArg q, APIArg qid, APIArg tid, APIArg rank, APIArg stype, APIArg item_id,
                                      APIArg location, NetToolSuccess s, VXCNFailureHandler f);
    static void networkLogSearchWithQ(APIArg q, APIArg qid, APIArg tid, APIArg rank, APIArg stype, APIArg item_id,
                                      NetToolSuccess s, VXCNFailureHandler f);
    // Fetches the URL itself (GET, unsigned); nothing for a missing or empty URL.
    static void networkClickUrl(const std::optional<std::string>& url, NetToolSuccess s, VXCNFailureHandler f);

    // Pay.
    static void networkPayCourseResultWithPurchase_id(APIArg purchase_id, NetToolSuccess s, VXCNFailureHandler f);
    static void networkGetMotoPayBankListSuccess(NetToolSuccess s, VXCNFailureHandler f);
    static void networkPayWechatReturnPurchase_id(APIArg purchase_id, NetToolSuccess s, VXCNFailureHandler f);
    static void networkPostUnionPaySuccessWithPurchase_id(APIArg purchase_id, APIArg orderTime, APIArg orderNumber,
                                                          APIArg tn, NetToolSuccess s, VXCNFailureHandler f);
    // The notify text "a=1&b=2": each pair split at its first "=" only.
    static void networkPayNotify(const std::optional<std::string>& notify, NetToolSuccess s, VXCNFailureHandler f);
};
