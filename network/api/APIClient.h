#pragma once
// The catalogue of the marketplace's HTTP endpoints: one class method per endpoint, each built
// from a row of its group's table by one engine (APIEndpoint.h). Arguments are Json values:
// texts and numbers as given, null for a missing value. Handlers run on the main thread.

#include <string>

#include "network/core/NetTool.h"
#include "platform/foundation/NSDate.h"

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

    // Live lessons, videos, subjects and search.
    static APIOperation networkRequestTodayLiveDataWithPriceType(APIArg price_type, APIArg next_cursor,
                                                                 APIArg beg_time, NetToolSuccess s,
                                                                 VXCNFailureHandler f);
    static APIOperation networkRequestLiveHallWithDate(APIArg date_time, APIArg next_cursor, APIArg beg_time,
                                                       NetToolSuccess s, VXCNFailureHandler f);
    static APIOperation networkRequestVideoRankDataWithType(APIArg type, NetToolSuccess s, VXCNFailureHandler f);
    static void networkSubjectGetAllListSuccess(NetToolSuccess s, VXCNFailureHandler f);
    static void networkSubjectGetListWithPid(APIArg p_id, NetToolSuccess s, VXCNFailureHandler f);
    static void networkSubjectgetFilterListWithFilterId(APIArg filter_id, NetToolSuccess s, VXCNFailureHandler f);
    static void networkGetSubjectCategoriesWithSuccess(NetToolSuccess s, VXCNFailureHandler f);
    static void networkGetCategoryBannerWithSubjectid(APIArg subjectid, NetToolSuccess s, VXCNFailureHandler f);
    // The four result searches: the filter's entries replace fields, the extra form only adds new ones.
    static APIOperation networkSearchTeacherWithQ(APIArg q, APIArg filter, APIArg next_cursor, APIArg city_id,
                                                  APIArg lng, APIArg lat, APIArg source, APIArg otherDataForm,
                                                  NetToolSuccess s, VXCNFailureHandler f);
    static APIOperation networkSearchCourse2WithQ(APIArg q, APIArg filter, APIArg next_cursor, APIArg city_id,
                                                  APIArg lng, APIArg lat, APIArg otherDataForm, NetToolSuccess s,
                                                  VXCNFailureHandler f);
    static APIOperation networkSearchCourse3WithQ(APIArg q, APIArg filter, APIArg next_cursor, APIArg city_id,
                                                  APIArg lng, APIArg lat, APIArg source, NetToolSuccess s,
                                                  VXCNFailureHandler f);
    static APIOperation networkSearchOrgnizationWithQ(APIArg q, APIArg filter, APIArg next_cursor, APIArg city_id,
                                                      APIArg lng, APIArg lat, APIArg source, APIArg otherDataForm,
                                                      NetToolSuccess s, VXCNFailureHandler f);
    // Teacher search by conditions; `version` is not sent.
    static void networkGetTeacherSearchWithQ(APIArg q, APIArg course, APIArg sex, APIArg area, APIArg date,
                                             APIArg approach, APIArg video, APIArg local, APIArg has_class,
                                             APIArg price_start, APIArg price_end, APIArg sort, APIArg next_cursor,
                                             APIArg city_id, APIArg teacher_type, APIArg lng, APIArg lat,
                                             APIArg des_lng, APIArg des_lat, APIArg precise_match, APIArg version,
                                             APIArg source, NetToolSuccess s, VXCNFailureHandler f);
    static void networkGetRelatedTeachers(APIArg page, NetToolSuccess s, VXCNFailureHandler f);
    // Type 1 asks the course path, 0 the teacher path; any other type sends nothing (null handle).
    static APIOperation networkSearchSubjectsWithType(long type, APIArg course_type, APIArg q, APIArg city_id,
                                                      APIArg lng, APIArg lat, NetToolSuccess s,
                                                      VXCNFailureHandler f);
    static APIOperation networkSearchNearByWithType(long type, APIArg course_type, APIArg q, APIArg city_id,
                                                    APIArg lng, APIArg lat, NetToolSuccess s, VXCNFailureHandler f);
    static void networkGetCourseSearchSubjectWithQ(APIArg q, NetToolSuccess s, VXCNFailureHandler f);
    static void networkGetCourseSearchBusinessWithQ(APIArg q, NetToolSuccess s, VXCNFailureHandler f);
    static void networkGetCourseSearchSubjectsWithQ(APIArg q, APIArg filterDic, NetToolSuccess s,
                                                    VXCNFailureHandler f);
    static APIOperation networkSearchSuggestWithKey(APIArg key, APIArg city, APIArg type, NetToolSuccess s,
                                                    VXCNFailureHandler f);

    // Courses, trial lessons and orders.
    static APIOperation networkClassCourseDetailWithCourse_id(APIArg course_id, APIArg course_type,
                                                              NetToolSuccess s, VXCNFailureHandler f);
    static APIOperation networkTrialCourseWithCourse_id(APIArg course, NetToolSuccess s, VXCNFailureHandler f);
    // Course type 4 and 2 name the content type; any other sends none.
    static APIOperation networkTrialCourseCheckWithCourse_id(APIArg course, unsigned long course_type,
                                                             NetToolSuccess s, VXCNFailureHandler f);
    static APIOperation networkTrialCourseCreateWithCourse_id(APIArg course, unsigned long course_type, APIArg words,
                                                              NetToolSuccess s, VXCNFailureHandler f);
    static APIOperation networkOrderStudentCourseWithCtype(APIArg ctype, APIArg group, APIArg next_cursor,
                                                           NetToolSuccess s, VXCNFailureHandler f);
    static APIOperation networkOrderListWithStatus(APIArg status, APIArg next_cursor, NetToolSuccess s,
                                                   VXCNFailureHandler f);
    static void networkOrderDetailWithPurchase_id(APIArg purchase_id, APIArg next_cursor, NetToolSuccess s,
                                                  VXCNFailureHandler f);
    static void networkOrderCancelWithPurchase_id(APIArg purchase_id, APIArg reason, APIArg reason_text,
                                                  NetToolSuccess s, VXCNFailureHandler f);
    static void networkAppealOrderWithPurchase_id(APIArg purchase_id, APIArg reason, NetToolSuccess s,
                                                  VXCNFailureHandler f);
    static void networkTeacherReserveLessonWithPurchaseId(APIArg purchase_id, NetToolSuccess s,
                                                          VXCNFailureHandler f);

    // Lessons and the timetable; schedule dates go as "yyyy-MM-dd" in the device's time zone.
    static APIOperation networkGetMyScheduleWithStartTime(const NSDate& start_time, const NSDate& end_time,
                                                          NetToolSuccess s, VXCNFailureHandler f);
    static void networkScheduleDetailWithSerial_number(APIArg number, NetToolSuccess s, VXCNFailureHandler f);
    static void networkLessonSetStudentReserveLessonPurchase_id(APIArg purchase_id, APIArg start_time,
                                                                APIArg end_time, APIArg interval,
                                                                APIArg repeat_times, APIArg note, NetToolSuccess s,
                                                                VXCNFailureHandler f);
    static void networkUpdateReserveTimeWithLessonid(APIArg lesson_id, APIArg start_time, APIArg end_time,
                                                     APIArg max_hours, bool force, NetToolSuccess s,
                                                     VXCNFailureHandler f);
    static void networkCancelLessonWithLesson_id(APIArg lesson_id, APIArg reason, APIArg reason_text,
                                                 NetToolSuccess s, VXCNFailureHandler f);
    static void networkAppealScheduleWithSerial_number(APIArg serial_number, APIArg reason, APIArg reason_text,
                                                       NetToolSuccess s, VXCNFailureHandler f);
    static void networkStudentConfirmLessonWithLesson_id(APIArg lesson_id, NetToolSuccess s, VXCNFailureHandler f);
    static void networkConfirmLessonWithSerial_num(APIArg serial_number, NetToolSuccess s, VXCNFailureHandler f);

    // Evaluations of teachers and courses.
    static APIOperation networkGetTeacherCommentsWithComment_type(APIArg comment_type, APIArg teacher_number,
                                                                  APIArg comment_tag, APIArg course_number,
                                                                  APIArg next_cursor, NetToolSuccess s,
                                                                  VXCNFailureHandler f);
    static void networkGetCanCommentOrderListWithTeacher_number(APIArg teacher_number, NetToolSuccess s,
                                                                VXCNFailureHandler f);
    static void networkPostAddTeacherCommentListWithPurchase_id(APIArg purchase_id, NetToolSuccess s,
                                                                VXCNFailureHandler f);
    static void networkTeacherInviteCommentWithTeacherNum(APIArg teacher_number, APIArg teacher_course_id,
                                                          APIArg teach_hours, APIArg face_type, APIArg desc_math,
                                                          APIArg teach_result, APIArg service_attitude,
                                                          APIArg lessonWay, APIArg info, APIArg photo_list,
                                                          NetToolSuccess s, VXCNFailureHandler f);
    static APIOperation networkAddCommentWithPurchase_id(APIArg purchase_id, APIArg info, APIArg score,
                                                         APIArg photo_list, APIArg serial_number,
                                                         APIArg teacher_number, APIArg anonymous, NetToolSuccess s,
                                                         VXCNFailureHandler f);
    static APIOperation networkAddVideoCommentWithPurchase_id(APIArg purchase_id, APIArg info, APIArg score,
                                                              APIArg course_number, APIArg anonymous,
                                                              NetToolSuccess s, VXCNFailureHandler f);
    static APIOperation networkmodifyCommentWithCommentID(APIArg comment_id, APIArg info, APIArg total_score,
                                                          APIArg photo_list, APIArg anonymous, NetToolSuccess s,
                                                          VXCNFailureHandler f);
    // The teacher evaluation of a purchase, under the name the catalogue gives it.
    static void O(APIArg purchase_id, APIArg info, APIArg desc_math, APIArg teach_result, APIArg service_attitude,
                  APIArg face_type, APIArg photo_list, APIArg teacher_number, NetToolSuccess s,
                  VXCNFailureHandler f);
    static void networkGetMyCreditWithFacetype(long face_type, APIArg page, NetToolSuccess s, VXCNFailureHandler f);

    // Account, wallet and bank cards.
    static APIOperation networkStudent_center_infoWithSuccess(NetToolSuccess s, VXCNFailureHandler f);
    static void networkGetStudentAccountSuccess(NetToolSuccess s, VXCNFailureHandler f);
    static void networkAccount_AccountRecordListWithStatus(APIArg status, APIArg next_cursor, NetToolSuccess s,
                                                           VXCNFailureHandler f);
    static void networkGetTradeRecordListWithPage(APIArg page, NetToolSuccess s, VXCNFailureHandler f);
    static void networkResource_countryMobileWithSucess(NetToolSuccess s, VXCNFailureHandler f);
    // Adds the carrier ("operator") when there is a SIM and the connection kind ("net_type").
    static void networkSendFeedbackWithcontent(APIArg content, APIArg contact_info, NetToolSuccess s,
                                               VXCNFailureHandler f);
    static void networkGetBankListSuccess(NetToolSuccess s, VXCNFailureHandler f);
    static void networkAddBankCardWithOwner_name(APIArg owner_name, APIArg bankName, APIArg location, APIArg cardNum,
                                                 APIArg bankNo, APIArg region, NetToolSuccess s,
                                                 VXCNFailureHandler f);
    static void networkUnBindCardWithPwd(APIArg pay_password, NetToolSuccess s, VXCNFailureHandler f);
    static void networkCreateDrawCashWithCardId(APIArg card_id, APIArg pay_password, APIArg money, NetToolSuccess s,
                                                VXCNFailureHandler f);
    static void networkMotoPayWithPurchase_id(APIArg purchase_id, APIArg money, APIArg pay_type, APIArg unique_id,
                                              APIArg card_name, APIArg card_type, APIArg exp, APIArg cvv,
                                              APIArg owner_name, APIArg owner_id, APIArg owner_mobile,
                                              APIArg cash_type, APIArg trade_code, APIArg third_type, APIArg token,
                                              APIArg double_tunnel, NetToolSuccess s, VXCNFailureHandler f);
    static void networkGetCourseInfoSuccess(NetToolSuccess s, VXCNFailureHandler f);
    static void networkPayCoursePurchase(APIArg purchase_id, APIArg payType, APIArg password, APIArg fav_code,
                                         NetToolSuccess s, VXCNFailureHandler f);
    static void networkPayCoursePurchaseWithPurchase_id(APIArg purchase_id, NetToolSuccess s, VXCNFailureHandler f);
    static void networkkGetPurchaseDetail(APIArg purchase_id, NetToolSuccess s, VXCNFailureHandler f);

    // Card payment, recharge and bank cards.
    static void networkThirdPartPayWithPurchase_id(APIArg purchase_id, APIArg money, APIArg pay_type,
                                                   NetToolSuccess s, VXCNFailureHandler f);
    static void networkCardVerifyWithPurchase_id(APIArg purchase_id, APIArg money, APIArg pay_type, APIArg unique_id,
                                                 APIArg card_name, APIArg card_type, APIArg exp, APIArg cvv,
                                                 APIArg owner_name, APIArg owner_id, APIArg owner_mobile,
                                                 APIArg cash_type, APIArg double_tunnel, NetToolSuccess s,
                                                 VXCNFailureHandler f);
    static void networkAccountBankListWithSuccess(NetToolSuccess s, VXCNFailureHandler f);
    static void networkAccountSendBankSmsVerifyWithOwner_name(APIArg owner_name, APIArg mobile, APIArg id_number,
                                                              APIArg card_num, APIArg bank_no, APIArg region,
                                                              NetToolSuccess s, VXCNFailureHandler f);
    static void networkAccountAddBankWithOwner_name(APIArg owner_name, APIArg mobile, APIArg id_number,
                                                    APIArg card_num, APIArg bank_no, APIArg region, APIArg sms_code,
                                                    APIArg Orderid, NetToolSuccess s, VXCNFailureHandler f);
    static void networkPayGetmotoCardListWithCard_type(APIArg card_type, NetToolSuccess s, VXCNFailureHandler f);
    static void networkCreateRechargeOrderWithMoney(APIArg money, NetToolSuccess s, VXCNFailureHandler f);
    static void networkRechargeMotoPayWithPurchase_id(APIArg purchase_id, APIArg money, APIArg unique_id,
                                                      APIArg card_name, APIArg owner_name, APIArg owner_id,
                                                      APIArg owner_mobile, APIArg trade_code, APIArg cash_type,
                                                      APIArg third_type, APIArg token, APIArg double_tunnel,
                                                      NetToolSuccess s, VXCNFailureHandler f);
    static void networkReceiveTeacherCouponWithSerial_num(APIArg serial_num, NetToolSuccess s, VXCNFailureHandler f);
    static void networkGetNewestVerisonWithSuccess(NetToolSuccess s, VXCNFailureHandler f);

    // Recent contacts, IM groups and chat services.
    static APIOperation networkGetRecentContactsWithSuccess(NetToolSuccess s, VXCNFailureHandler f);
    static void networkRemoveContactWithContact_id(APIArg contact_id, APIArg contact_role, NetToolSuccess s,
                                                   VXCNFailureHandler f);
    static void networkIMGetNotifyWitheid(APIArg eid, NetToolSuccess s, VXCNFailureHandler f);
    static void networkIMGetGroupDetailWithGroup_id(APIArg group_id, NetToolSuccess s, VXCNFailureHandler f);
    static void networkIMGetMricoGroupDetailWithGroup_id(APIArg group_id, NetToolSuccess s, VXCNFailureHandler f);
    static void networkIMQuitGroupWithGroup_id(APIArg group_id, NetToolSuccess s, VXCNFailureHandler f);
    static void networkIMSetGroupMessageStatusWithGroup_id(APIArg group_id, APIArg msg_status, NetToolSuccess s,
                                                           VXCNFailureHandler f);
    static void networkIMPermitchatWithUser_number(APIArg user_number, APIArg user_role, unsigned long retryCount,
                                                   NetToolSuccess s, VXCNFailureHandler f);
    static void networkIMGetKefuGreetWithSuccess(NetToolSuccess s, VXCNFailureHandler f);
    static APIOperation networkTreeSideCallWithNumber(APIArg to_number, APIArg call_type, APIArg green_channel,
                                                      NetToolSuccess s, VXCNFailureHandler f);
    static APIOperation networkBell_systemCallMeBackWithTo_number(APIArg to_number, NetToolSuccess s,
                                                                  VXCNFailureHandler f);
    static APIOperation networkBell_systemCallMeBackCheckWithTo_number(APIArg to_number, NetToolSuccess s,
                                                                       VXCNFailureHandler f);

    // Follows.
    static void networkAddFocusWithUserNumber(APIArg user_number, APIArg user_role, NetToolSuccess s,
                                              VXCNFailureHandler f);
    static void networkCancelFocusWithUserNumber(APIArg user_number, APIArg user_role, NetToolSuccess s,
                                                 VXCNFailureHandler f);
    static void netWorkGetFouceListWith(APIArg user_number, APIArg user_role, APIArg page, NetToolSuccess s,
                                        VXCNFailureHandler f);
    static void netWorkGetFansListWith(APIArg user_number, APIArg user_role, APIArg page, NetToolSuccess s,
                                       VXCNFailureHandler f);

    // Maps and location.
    static APIOperation networkLbsGetAroundTeacherWithlng(APIArg lng, APIArg lat, APIArg radius, bool is_map,
                                                          APIArg course, APIArg sex, APIArg date, APIArg approach,
                                                          APIArg video, APIArg has_class, APIArg teacher_type,
                                                          long next_cursor, NetToolSuccess s, VXCNFailureHandler f);
    static APIOperation networkLbsGetNearTeacherCountLng(APIArg lng, APIArg lat, APIArg radius, NetToolSuccess s,
                                                         VXCNFailureHandler f);
    static void networkLbsGeoInfoWithLng(APIArg lng, APIArg lat, NetToolSuccess s, VXCNFailureHandler f);
    // Sent to the marketplace's main web site.
    static void networkLbsGeocoderWithAddress(APIArg address, NetToolSuccess s, VXCNFailureHandler f);
    static void networkLbsSearchTeacherWithLng(APIArg lng, APIArg lat, APIArg radius, APIArg course, APIArg sex,
                                               APIArg has_class, APIArg date, APIArg approach, APIArg video,
                                               APIArg price_start, APIArg price_end, APIArg teacher_type,
                                               NetToolSuccess s, VXCNFailureHandler f);

    // Questions, study coins and the QR check.
    static void networkWenDaGetAllSubjectSuccess(NetToolSuccess s, VXCNFailureHandler f);
    static void networkWenDaAskQuestionWithSubject_id(APIArg subject_id, APIArg content, APIArg pic,
                                                      APIArg integral, NetToolSuccess s, VXCNFailureHandler f);
    static void networkMyQuestionListWithPage(APIArg page, NetToolSuccess s, VXCNFailureHandler f);
    // `audio_length` goes only with an audio.
    static void networkAddAnswerWithQuesNum(APIArg question_number, APIArg teacher_number, APIArg content,
                                            APIArg pic, APIArg audio, APIArg audio_length, NetToolSuccess s,
                                            VXCNFailureHandler f);
    static void networkWenda_faq_getFaqWithFaq_id(APIArg faq_id, NetToolSuccess s, VXCNFailureHandler f);
    static void networkIntegralListWithNext_cursor(APIArg next_cursor, NetToolSuccess s, VXCNFailureHandler f);
    static void networkSigninWithSuccess(NetToolSuccess s, VXCNFailureHandler f);
    static void networkQRVerificationWithContent(APIArg content, NetToolSuccess s, VXCNFailureHandler f);

    // Teacher pages, lessons and orders. The teacher-id methods send nothing without an id.
    static void networkTeacherDetailGetCoursesWithUserid(APIArg user_id, NetToolSuccess s, VXCNFailureHandler f);
    static void networkTeachingTimeWithTeacher_id(APIArg user_id, NetToolSuccess s, VXCNFailureHandler f);
    static void networkTeacherHistoryCourseWithTeacher_id(APIArg user_id, APIArg page, NetToolSuccess s,
                                                          VXCNFailureHandler f);
    static void networkTeacherVideoCourseListWithNumber(APIArg number, APIArg next_cursor, NetToolSuccess s,
                                                        VXCNFailureHandler f);
    static void networkLightningClassWithqreserve_sign(bool qreserve_sign, APIArg teacher_number, NetToolSuccess s,
                                                       VXCNFailureHandler f);
    static void networkQreserveNoticeWithPurchase_id(APIArg purchase_id, NetToolSuccess s, VXCNFailureHandler f);
    static void networkStudentOrderDetailWithPurchase_id(APIArg purchase_id, NetToolSuccess s, VXCNFailureHandler f);
    static APIOperation networkCourseGetRecommendWithCityID(APIArg city_id, long type, NetToolSuccess s,
                                                            VXCNFailureHandler f);

    // Find a teacher.
    static void networkFindTeacherSubjeceListWithSuccess(NetToolSuccess s, VXCNFailureHandler f);
    static void networkFindTeacherOrderWithSubject_id(long subject_id, long teacher_sex, long lesson_type,
                                                      APIArg a_city_id, APIArg location, double lng, double lat,
                                                      APIArg message_txt, APIArg message_audio, long audio_length,
                                                      long pay_low_bound, long pay_up_bound, bool audition,
                                                      NetToolSuccess s, VXCNFailureHandler f);
    static void networkFindTeacherMyListWithPage(APIArg page, NetToolSuccess s, VXCNFailureHandler f);
    static void networkFindTeacherTeacherListWithOrderNumber(APIArg order_number, APIArg tearcherNumbers,
                                                             NetToolSuccess s, VXCNFailureHandler f);
    static void networkFindTeacherConfirmTeacherWithOrderNumber(APIArg order_number, APIArg apply_id,
                                                                NetToolSuccess s, VXCNFailureHandler f);

    // Interests, discover, news and sign-in by SMS code.
    static APIOperation networkGetPreferSubjectWithSuccess(NetToolSuccess s, VXCNFailureHandler f);
    // Each list of ids goes joined with ","; a missing list as the empty text.
    static APIOperation networkSetPreferSubjectWithPreferIds(APIArg preferIds, APIArg morePreferSubjecIds,
                                                             NetToolSuccess s, VXCNFailureHandler f);
    static APIOperation networkGetPreferCourseWithCity(APIArg city_id, APIArg page, NetToolSuccess s,
                                                       VXCNFailureHandler f);
    static void networkGetPreferListWith(APIArg city_id, APIArg page, NetToolSuccess s, VXCNFailureHandler f);
    static void networkGetPreferListWithSuccess(NetToolSuccess s, VXCNFailureHandler f);
    static void networkSetPreferWithUserRole(APIArg user_role, APIArg common, APIArg more, NetToolSuccess s,
                                             VXCNFailureHandler f);
    static APIOperation networkStudentDiscoverWitharticle_tips_md5(APIArg article_tips_md5, NetToolSuccess s,
                                                                   VXCNFailureHandler f);
    static APIOperation networkNewsHeaderSuccess(NetToolSuccess s, VXCNFailureHandler f);
    static APIOperation networkNewsIndexWithChannelId(APIArg channel_id, APIArg page, NetToolSuccess s,
                                                      VXCNFailureHandler f);
    static APIOperation networkNewsCustomChannel(APIArg channel_ids, NetToolSuccess s, VXCNFailureHandler f);
    static void networkCustomAdInfoWithUrl(APIArg content, NetToolSuccess s, VXCNFailureHandler f);
    static void networkGetLoginSMSCode(APIArg mobile, long voice, NetToolSuccess s, VXCNFailureHandler f);
    static void networkLoginBySMS(APIArg mobile, APIArg code, long usertype, NetToolSuccess s, VXCNFailureHandler f);

    // Video courses and the play history.
    static APIOperation networkVideoCourseDetail_videoCourseId(APIArg number, NetToolSuccess s,
                                                               VXCNFailureHandler f);
    static APIOperation networkVideoCourseItemList_videoCourseId(APIArg number, NetToolSuccess s,
                                                                 VXCNFailureHandler f);
    static APIOperation networkVideoCourseAddFree_videoCourseId(APIArg number, NetToolSuccess s,
                                                                VXCNFailureHandler f);
    static APIOperation networkgetVideoLessonListWithCoueseNumber(APIArg number, NetToolSuccess s,
                                                                  VXCNFailureHandler f);
    static APIOperation networkRecordVideo_fetchSectionId(APIArg section_id, APIArg numberId, APIArg video_type,
                                                          APIArg index, NetToolSuccess s, VXCNFailureHandler f);
    static APIOperation networkRecordVideo_decodeVideoPlayinfo(APIArg playinfo, APIArg sectionId, APIArg numberId,
                                                               NetToolSuccess s, VXCNFailureHandler f);
    static APIOperation networkVideoCourseRecommendWithCityID(APIArg city_id, NetToolSuccess s,
                                                              VXCNFailureHandler f);
    static void networkMyVideoClassListWithNext_cursor(APIArg next_cursor, NetToolSuccess s, VXCNFailureHandler f);
    static void networkStudentVideoClassListWithNext_cursor(APIArg next_cursor, NetToolSuccess s,
                                                            VXCNFailureHandler f);
    static APIOperation networkGetVideoPlayHistorySuccess(NetToolSuccess s, VXCNFailureHandler f);
    // The list goes as pretty-printed JSON text in the one field `data`.
    static APIOperation networkUploadVideoPlayHistory_courseNumbers(APIArg list, NetToolSuccess s,
                                                                   VXCNFailureHandler f);
    static APIOperation networkRemoveVideoPlayHistory_courseNumbers(APIArg list, NetToolSuccess s,
                                                                   VXCNFailureHandler f);

    // Live lessons and replays.
    static APIOperation networkApi_liveCourseBannerList(APIArg date_time, NetToolSuccess s, VXCNFailureHandler f);
    // Without a failure handler the error toast alone.
    static APIOperation networkLiveCategoryWithPage_type(APIArg page_type, NetToolSuccess s, VXCNFailureHandler f);
    // A missing or empty price type goes as "1".
    static APIOperation networkApi_liveCourseDaily(APIArg date_time, APIArg price_type, APIArg begin_time,
                                                   APIArg next_cursor, NetToolSuccess s, VXCNFailureHandler f);
    static APIOperation networkLiveCourseRecommendWithCityID(APIArg city_id, NetToolSuccess s, VXCNFailureHandler f);
    static APIOperation networkLiveCoursePlayBackListWithCourseNum(APIArg course_number, NetToolSuccess s,
                                                                   VXCNFailureHandler f);
    static APIOperation networkLiveCoursePlayBackPlayInfoWithCourseNum(APIArg course_number, APIArg media_id,
                                                                       APIArg video_type, NetToolSuccess s,
                                                                       VXCNFailureHandler f);

    // Evaluations given and received.
    static void networkOrderCommentWithPurchase_id(APIArg purchase_id, NetToolSuccess s, VXCNFailureHandler f);
    static void networkSupportCommentWithComment_id(APIArg comment_id, NetToolSuccess s, VXCNFailureHandler f);
    static void networkStudentAddCommentAddition(APIArg comment_id, APIArg info, NetToolSuccess s,
                                                 VXCNFailureHandler f);
    static APIOperation networkMyGiveCommentListWithNext_cursor(APIArg next_cursor, NetToolSuccess s,
                                                                VXCNFailureHandler f);
    // A negative `anonymous` is left out.
    static APIOperation networkMyGiveCommentListWithUser_id(APIArg user_id, APIArg course_number, long anonymous,
                                                            APIArg next_cursor, NetToolSuccess s,
                                                            VXCNFailureHandler f);
    static APIOperation networkVideoCommentListWithCourseNumber(APIArg course_number, APIArg comment_tag,
                                                                APIArg next_cursor, NetToolSuccess s,
                                                                VXCNFailureHandler f);
    static void networkMyTeacherCommentListWithTeacher_number(APIArg teacher_number, APIArg next_cursor,
                                                              NetToolSuccess s, VXCNFailureHandler f);
};
