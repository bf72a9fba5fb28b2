#pragma once
// Maps and location, questions and study coins, teacher pages and bookings, find-a-teacher,

#include <string>

#include "network/api/APIClient.h"

namespace APIClient {
// Maps and location.
APIOperation networkLbsGetAroundTeacherWithlng(APIArg lng, APIArg lat, APIArg radius, bool is_map, APIArg course, APIArg sex,
                                               APIArg date, APIArg approach, APIArg video, APIArg has_class, APIArg teacher_type,
                                               long next_cursor, NetToolSuccess s, VXCNFailureHandler f);
APIOperation networkLbsGetNearTeacherCountLng(APIArg lng, APIArg lat, APIArg radius, NetToolSuccess s, VXCNFailureHandler f);
void networkLbsGeoInfoWithLng(APIArg lng, APIArg lat, NetToolSuccess s, VXCNFailureHandler f);

// Sent to the marketplace's main web site.
void networkLbsGeocoderWithAddress(APIArg address, NetToolSuccess s, VXCNFailureHandler f);
void networkLbsSearchTeacherWithLng(APIArg lng, APIArg lat, APIArg radius, APIArg course, APIArg sex, APIArg has_class,
                                    APIArg date, APIArg approach, APIArg video, APIArg price_start, APIArg price_end,
                                    APIArg teacher_type, NetToolSuccess s, VXCNFailureHandler f);

// Questions, study coins and the QR check.
void networkWenDaGetAllSubjectSuccess(NetToolSuccess s, VXCNFailureHandler f);
void networkWenDaAskQuestionWithSubject_id(APIArg subject_id, APIArg content, APIArg pic, APIArg integral, NetToolSuccess s,
                                           VXCNFailureHandler f);
void networkMyQuestionListWithPage(APIArg page, NetToolSuccess s, VXCNFailureHandler f);

// `audio_length` goes only with an audio.
void networkAddAnswerWithQuesNum(APIArg question_number, APIArg teacher_number, APIArg content, APIArg pic, APIArg audio,
                                 APIArg audio_length, NetToolSuccess s, VXCNFailureHandler f);
void networkWenda_faq_getFaqWithFaq_id(APIArg faq_id, NetToolSuccess s, VXCNFailureHandler f);
void networkIntegralListWithNext_cursor(APIArg next_cursor, NetToolSuccess s, VXCNFailureHandler f);
void networkSigninWithSuccess(NetToolSuccess s, VXCNFailureHandler f);
void networkQRVerificationWithContent(APIArg content, NetToolSuccess s, VXCNFailureHandler f);

// Teacher pages, lessons and orders. The teacher-id methods send nothing without an id.
void networkTeacherDetailGetCoursesWithUserid(APIArg user_id, NetToolSuccess s, VXCNFailureHandler f);
void networkTeachingTimeWithTeacher_id(APIArg user_id, NetToolSuccess s, VXCNFailureHandler f);
void networkTeacherHistoryCourseWithTeacher_id(APIArg user_id, APIArg page, NetToolSuccess s, VXCNFailureHandler f);
void networkTeacherVideoCourseListWithNumber(APIArg number, APIArg next_cursor, NetToolSuccess s, VXCNFailureHandler f);
void networkLightningClassWithqreserve_sign(bool qreserve_sign, APIArg teacher_number, NetToolSuccess s, VXCNFailureHandler f);
void networkQreserveNoticeWithPurchase_id(APIArg purchase_id, NetToolSuccess s, VXCNFailureHandler f);
void networkStudentOrderDetailWithPurchase_id(APIArg purchase_id, NetToolSuccess s, VXCNFailureHandler f);
APIOperation networkCourseGetRecommendWithCityID(APIArg city_id, long type, NetToolSuccess s, VXCNFailureHandler f);

// Find a teacher.
void networkFindTeacherSubjeceListWithSuccess(NetToolSuccess s, VXCNFailureHandler f);
void networkFindTeacherOrderWithSubject_id(long subject_id, long teacher_sex, long lesson_type, APIArg a_city_id, APIArg location,
                                           double lng, double lat, APIArg message_txt, APIArg message_audio, long audio_length,
                                           long pay_low_bound, long pay_up_bound, bool audition, NetToolSuccess s,
                                           VXCNFailureHandler f);
void networkFindTeacherMyListWithPage(APIArg page, NetToolSuccess s, VXCNFailureHandler f);
void networkFindTeacherTeacherListWithOrderNumber(APIArg order_number, APIArg tearcherNumbers, NetToolSuccess s,
                                                  VXCNFailureHandler f);
void networkFindTeacherConfirmTeacherWithOrderNumber(APIArg order_number, APIArg apply_id, NetToolSuccess s,
                                                     VXCNFailureHandler f);

// Interests, discover, news and sign-in by SMS code.
APIOperation networkGetPreferSubjectWithSuccess(NetToolSuccess s, VXCNFailureHandler f);

// Each list of ids goes joined with ","; a missing list as the empty text.
APIOperation networkSetPreferSubjectWithPreferIds(APIArg preferIds, APIArg morePreferSubjecIds, NetToolSuccess s,
                                                  VXCNFailureHandler f);
APIOperation networkGetPreferCourseWithCity(APIArg city_id, APIArg page, NetToolSuccess s, VXCNFailureHandler f);
void networkGetPreferListWith(APIArg city_id, APIArg page, NetToolSuccess s, VXCNFailureHandler f);
void networkGetPreferListWithSuccess(NetToolSuccess s, VXCNFailureHandler f);
void networkSetPreferWithUserRole(APIArg user_role, APIArg common, APIArg more, NetToolSuccess s, VXCNFailureHandler f);
APIOperation networkStudentDiscoverWitharticle_tips_md5(APIArg article_tips_md5, NetToolSuccess s, VXCNFailureHandler f);
APIOperation networkNewsHeaderSuccess(NetToolSuccess s, VXCNFailureHandler f);
APIOperation networkNewsIndexWithChannelId(APIArg channel_id, APIArg page, NetToolSuccess s, VXCNFailureHandler f);
APIOperation networkNewsCustomChannel(APIArg channel_ids, NetToolSuccess s, VXCNFailureHandler f);
void networkCustomAdInfoWithUrl(APIArg content, NetToolSuccess s, VXCNFailureHandler f);
void networkGetLoginSMSCode(APIArg mobile, long voice, NetToolSuccess s, VXCNFailureHandler f);
void networkLoginBySMS(APIArg mobile, APIArg code, long usertype, NetToolSuccess s, VXCNFailureHandler f);
}  // namespace APIClient
