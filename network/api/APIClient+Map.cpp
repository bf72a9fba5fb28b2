// Maps and location, questions and study coins, teacher pages and bookings, find-a-teacher,
// interests, discover, news and the sign-in by SMS code.
#include "network/api/APIClient+Map.h"
#include "network/api/APIEndpoint.h"
#include "platform/foundation/storage/NSBundle.h"

namespace {

using namespace api_detail;

// Maps and location.
constexpr auto kAroundTeacher = endpoint<
    "lng, lat, radius, is_map, [next_cursor], [approach!], [date!], [sex!], [course!], "
    "[video!], [has_class!], [teacher_type!]">("/lbs/aroundTeacher");
constexpr auto kAroundSubject = endpoint<"[lng], [lat], [radius]">("/lbs/aroundSubject");
constexpr auto kGeoInfo = endpoint<"[lng], [lat]">("/lbs/geoInfo", Toast);
constexpr auto kGeocoder = endpoint<"[address]">("/lbs/geocoder", 0, 0, "network.mainSiteUrl");
constexpr auto kAroundSearch = endpoint<
    "[lng], [lat], [radius], [source=ios], [version], [course], [sex], [has_class], "
    "[date], [approach], [video], [price_start], [price_end], [teacher_type!]">("/teacher/aroundSearch", Toast);

// Questions, study coins and the QR check.
constexpr auto kAllSubject = endpoint<"">("/wenda/allSubject", Toast);
constexpr auto kAskQuestion = endpoint<"subject_id, content, integral, [pic!]">("/wenda/askQuestion");
constexpr auto kQuestionList = endpoint<"next_cursor">("/wenda/studentQuestionList");
constexpr auto kAnswer =
    endpoint<"question_number, teacher_number, [pic!], [content!], [audio!], [audio_length]">("/wenda/answer");
constexpr auto kFaq = endpoint<"[faq_id]">("/wenda_faq/getFaq", Toast);
constexpr auto kIntegralList = endpoint<"next_cursor">("/wenda/integralList");
constexpr auto kSignin = endpoint<"">("/wenda/signin");
constexpr auto kQRCodeCheck = endpoint<"content">("/student_center/QRcodeCheck", Toast);

// Teachers, lessons and orders.
constexpr auto kCourseList = endpoint<"user_id">("/teacher/courseList");
constexpr auto kUsableTime = endpoint<"user_id">("/teacher/usableTime");
constexpr auto kHistoryCourseList = endpoint<"user_id, next_cursor">("/teacher/historyCourseList");
constexpr auto kVideoCourseList = endpoint<"number, next_cursor">("/teacher/videoCourseList");
constexpr auto kQreserveLesson = endpoint<"qreserve_sign, teacher_number">("/lesson/qreserveLesson");
constexpr auto kQreserveNotice = endpoint<"purchase_id">("/lesson/qreserveNotice");
constexpr auto kStudentOrderDetail = endpoint<"purchase_id">("/order/studentOrderDetail");
constexpr auto kGetRecommend = endpoint<"[city_id], [type#]">("/recommend/getRecommend");

// Find a teacher.
constexpr auto kSeekSubjectList = endpoint<"">("/seek_teacher/subjectList", Toast);
constexpr auto kSeekNewOrder = endpoint<
    "subject_id, teacher_sex, lesson_type, audition, [location], [lng#], [lat#], "
    "[message_txt], [message_audio], [audio_length#], [pay_low_bound#], "
    "[pay_up_bound#], [a_city_id#]">("/seek_teacher/newOrder", Toast);
constexpr auto kSeekOrderList = endpoint<"[page]">("/seek_teacher/orderList", Toast);
constexpr auto kSeekTeacherList = endpoint<"[order_number!], [teacher_numbers!]">("/seek_teacher/teacherList", Toast);
constexpr auto kSeekConfirmTeacher = endpoint<"[order_number], [apply_id]">("/seek_teacher/confirmTeacher", Toast);

// Interests, discover, news and sign-in by SMS code.
constexpr auto kGetPrefer = endpoint<"">("/student_center/getPrefer", Toast);
constexpr auto kSetPrefer = endpoint<"[common], [more]">("/student_center/setPrefer", Toast);
constexpr auto kCoursePrefer = endpoint<"city_id, next_cursor">("/teacher/coursePrefer", Toast);
constexpr auto kRecommendCoursePrefer = endpoint<"[city_id], [next_cursor]">("/recommend/coursePrefer");
constexpr auto kBootGetPrefer = endpoint<"">("/boot/getprefer");
constexpr auto kBootSetPrefer = endpoint<"[user_role], [common], [more]">("/boot/setprefer");
constexpr auto kDiscover = endpoint<"article_tips_md5">("/student_center/discover");
constexpr auto kNewsHeader = endpoint<"">("/news/header");
constexpr auto kNewsBody = endpoint<"[channel_id], [next_cursor]">("/news/body");
constexpr auto kCustomChannel = endpoint<"[channel_ids]">("/news/customChannel");
constexpr auto kStartPage = endpoint<"[content]">("/ad/startPage");
constexpr auto kLoginSMSCode = endpoint<"mobile, voice">("/user/getLoginSMSCode");
constexpr auto kLoginBySMS = endpoint<"mobile, code, usertype, app_type=2, device_account_uuid=@device_account_uuid">(
    "/auth/loginBySMS", APISecureBase | APILoginCommon | Toast);

// The ids joined with "," in their order; a missing list is the empty text.
std::string joined(const Json& ids) {
    std::string text;
    if (!ids.is_array()) return text;
    for (const Json& id : ids) {
        if (!text.empty()) text += ",";
        text += jsonAsText(id).value_or("");
    }
    return text;
}

}  // namespace

APIOperation APIClient::networkLbsGetAroundTeacherWithlng(APIArg lng, APIArg lat, APIArg radius, bool is_map, APIArg course,
                                                          APIArg sex, APIArg date, APIArg approach, APIArg video,
                                                          APIArg has_class, APIArg teacher_type, long next_cursor,
                                                          NetToolSuccess s, VXCNFailureHandler f) {
    return send(kAroundTeacher,
                {lng, lat, radius, is_map, next_cursor == -1 ? Json() : Json(next_cursor), approach, date, sex,
                 unlessText(course, "0"), video, has_class, teacher_type},
                std::move(s), std::move(f));
}
APIOperation APIClient::networkLbsGetNearTeacherCountLng(APIArg lng, APIArg lat, APIArg radius, NetToolSuccess s,
                                                         VXCNFailureHandler f) {
    return send(kAroundSubject, {lng, lat, radius}, std::move(s), std::move(f));
}
void APIClient::networkLbsGeoInfoWithLng(APIArg lng, APIArg lat, NetToolSuccess s, VXCNFailureHandler f) {
    send(kGeoInfo, {lng, lat}, std::move(s), std::move(f));
}
void APIClient::networkLbsGeocoderWithAddress(APIArg address, NetToolSuccess s, VXCNFailureHandler f) {
    send(kGeocoder, {address}, std::move(s), std::move(f));
}
void APIClient::networkLbsSearchTeacherWithLng(APIArg lng, APIArg lat, APIArg radius, APIArg course, APIArg sex, APIArg has_class,
                                               APIArg date, APIArg approach, APIArg video, APIArg price_start, APIArg price_end,
                                               APIArg teacher_type, NetToolSuccess s, VXCNFailureHandler f) {
    Json version = NSBundle::mainBundle()->objectForInfoDictionaryKey("CFBundleShortVersionString");
    send(kAroundSearch,
         {lng, lat, radius, version, course, sex, has_class, date, approach, video, price_start, price_end, teacher_type},
         std::move(s), std::move(f));
}

void APIClient::networkWenDaGetAllSubjectSuccess(NetToolSuccess s, VXCNFailureHandler f) {
    send(kAllSubject, NoArguments{}, std::move(s), std::move(f));
}
void APIClient::networkWenDaAskQuestionWithSubject_id(APIArg subject_id, APIArg content, APIArg pic, APIArg integral,
                                                      NetToolSuccess s, VXCNFailureHandler f) {
    send(kAskQuestion, {subject_id, content, integral, pic}, std::move(s), std::move(f));
}
void APIClient::networkMyQuestionListWithPage(APIArg page, NetToolSuccess s, VXCNFailureHandler f) {
    send(kQuestionList, {page}, std::move(s), std::move(f));
}
void APIClient::networkAddAnswerWithQuesNum(APIArg question_number, APIArg teacher_number, APIArg content, APIArg pic,
                                            APIArg audio, APIArg audio_length, NetToolSuccess s, VXCNFailureHandler f) {
    send(kAnswer, {question_number, teacher_number, pic, content, audio, isEmptyValue(audio) ? Json() : audio_length},
         std::move(s), std::move(f));
}
void APIClient::networkWenda_faq_getFaqWithFaq_id(APIArg faq_id, NetToolSuccess s, VXCNFailureHandler f) {
    send(kFaq, {faq_id}, std::move(s), std::move(f));
}
void APIClient::networkIntegralListWithNext_cursor(APIArg next_cursor, NetToolSuccess s, VXCNFailureHandler f) {
    send(kIntegralList, {next_cursor}, std::move(s), std::move(f));
}
void APIClient::networkSigninWithSuccess(NetToolSuccess s, VXCNFailureHandler f) {
    send(kSignin, NoArguments{}, std::move(s), std::move(f));
}
void APIClient::networkQRVerificationWithContent(APIArg content, NetToolSuccess s, VXCNFailureHandler f) {
    send(kQRCodeCheck, {content}, std::move(s), std::move(f));
}

void APIClient::networkTeacherDetailGetCoursesWithUserid(APIArg user_id, NetToolSuccess s, VXCNFailureHandler f) {
    if (user_id.is_null()) return;
    send(kCourseList, {user_id}, std::move(s), std::move(f));
}
void APIClient::networkTeachingTimeWithTeacher_id(APIArg user_id, NetToolSuccess s, VXCNFailureHandler f) {
    if (user_id.is_null()) return;
    send(kUsableTime, {user_id}, std::move(s), std::move(f));
}
void APIClient::networkTeacherHistoryCourseWithTeacher_id(APIArg user_id, APIArg page, NetToolSuccess s, VXCNFailureHandler f) {
    if (user_id.is_null()) return;
    send(kHistoryCourseList, {user_id, page}, std::move(s), std::move(f));
}
void APIClient::networkTeacherVideoCourseListWithNumber(APIArg number, APIArg next_cursor, NetToolSuccess s,
                                                        VXCNFailureHandler f) {
    send(kVideoCourseList, {number, next_cursor}, std::move(s), std::move(f));
}
void APIClient::networkLightningClassWithqreserve_sign(bool qreserve_sign, APIArg teacher_number, NetToolSuccess s,
                                                       VXCNFailureHandler f) {
    send(kQreserveLesson, {qreserve_sign, teacher_number}, std::move(s), std::move(f));
}
void APIClient::networkQreserveNoticeWithPurchase_id(APIArg purchase_id, NetToolSuccess s, VXCNFailureHandler f) {
    send(kQreserveNotice, {purchase_id}, std::move(s), std::move(f));
}
void APIClient::networkStudentOrderDetailWithPurchase_id(APIArg purchase_id, NetToolSuccess s, VXCNFailureHandler f) {
    send(kStudentOrderDetail, {purchase_id}, std::move(s), std::move(f));
}
APIOperation APIClient::networkCourseGetRecommendWithCityID(APIArg city_id, long type, NetToolSuccess s, VXCNFailureHandler f) {
    return send(kGetRecommend, {city_id, type > 0 ? Json(type) : Json()}, std::move(s), std::move(f));
}

void APIClient::networkFindTeacherSubjeceListWithSuccess(NetToolSuccess s, VXCNFailureHandler f) {
    send(kSeekSubjectList, NoArguments{}, std::move(s), std::move(f));
}
void APIClient::networkFindTeacherOrderWithSubject_id(long subject_id, long teacher_sex, long lesson_type, APIArg a_city_id,
                                                      APIArg location, double lng, double lat, APIArg message_txt,
                                                      APIArg message_audio, long audio_length, long pay_low_bound,
                                                      long pay_up_bound, bool audition, NetToolSuccess s, VXCNFailureHandler f) {
    send(kSeekNewOrder,
         {std::to_string(subject_id), teacher_sex, lesson_type, audition, location, lng, lat, message_txt, message_audio,
          audio_length, pay_low_bound, pay_up_bound, a_city_id},
         std::move(s), std::move(f));
}
void APIClient::networkFindTeacherMyListWithPage(APIArg page, NetToolSuccess s, VXCNFailureHandler f) {
    send(kSeekOrderList, {page}, std::move(s), std::move(f));
}
void APIClient::networkFindTeacherTeacherListWithOrderNumber(APIArg order_number, APIArg tearcherNumbers, NetToolSuccess s,
                                                             VXCNFailureHandler f) {
    send(kSeekTeacherList, {order_number, tearcherNumbers}, std::move(s), std::move(f));
}
void APIClient::networkFindTeacherConfirmTeacherWithOrderNumber(APIArg order_number, APIArg apply_id, NetToolSuccess s,
                                                                VXCNFailureHandler f) {
    send(kSeekConfirmTeacher, {order_number, apply_id}, std::move(s), std::move(f));
}

APIOperation APIClient::networkGetPreferSubjectWithSuccess(NetToolSuccess s, VXCNFailureHandler f) {
    return send(kGetPrefer, NoArguments{}, std::move(s), std::move(f));
}
APIOperation APIClient::networkSetPreferSubjectWithPreferIds(APIArg preferIds, APIArg morePreferSubjecIds, NetToolSuccess s,
                                                             VXCNFailureHandler f) {
    return send(kSetPrefer, {joined(preferIds), joined(morePreferSubjecIds)}, std::move(s), std::move(f));
}
APIOperation APIClient::networkGetPreferCourseWithCity(APIArg city_id, APIArg page, NetToolSuccess s, VXCNFailureHandler f) {
    return send(kCoursePrefer, {city_id, page}, std::move(s), std::move(f));
}
void APIClient::networkGetPreferListWith(APIArg city_id, APIArg page, NetToolSuccess s, VXCNFailureHandler f) {
    send(kRecommendCoursePrefer, {city_id, page}, std::move(s), std::move(f));
}
void APIClient::networkGetPreferListWithSuccess(NetToolSuccess s, VXCNFailureHandler f) {
    send(kBootGetPrefer, NoArguments{}, std::move(s), std::move(f));
}
void APIClient::networkSetPreferWithUserRole(APIArg user_role, APIArg common, APIArg more, NetToolSuccess s,
                                             VXCNFailureHandler f) {
    send(kBootSetPrefer, {user_role, common, more}, std::move(s), std::move(f));
}
APIOperation APIClient::networkStudentDiscoverWitharticle_tips_md5(APIArg article_tips_md5, NetToolSuccess s,
                                                                   VXCNFailureHandler f) {
    return send(kDiscover, {article_tips_md5}, std::move(s), std::move(f));
}
APIOperation APIClient::networkNewsHeaderSuccess(NetToolSuccess s, VXCNFailureHandler f) {
    return send(kNewsHeader, NoArguments{}, std::move(s), std::move(f));
}
APIOperation APIClient::networkNewsIndexWithChannelId(APIArg channel_id, APIArg page, NetToolSuccess s, VXCNFailureHandler f) {
    return send(kNewsBody, {channel_id, page}, std::move(s), std::move(f));
}
APIOperation APIClient::networkNewsCustomChannel(APIArg channel_ids, NetToolSuccess s, VXCNFailureHandler f) {
    return send(kCustomChannel, {channel_ids}, std::move(s), std::move(f));
}
void APIClient::networkCustomAdInfoWithUrl(APIArg content, NetToolSuccess s, VXCNFailureHandler f) {
    send(kStartPage, {content}, std::move(s), std::move(f));
}
void APIClient::networkGetLoginSMSCode(APIArg mobile, long voice, NetToolSuccess s, VXCNFailureHandler f) {
    send(kLoginSMSCode, {mobile, std::to_string(voice)}, std::move(s), std::move(f));
}
void APIClient::networkLoginBySMS(APIArg mobile, APIArg code, long usertype, NetToolSuccess s, VXCNFailureHandler f) {
    send(kLoginBySMS, {mobile, code, std::to_string(usertype)}, std::move(s), std::move(f));
}
