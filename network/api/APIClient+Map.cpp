// Maps and location, questions and study coins, teacher pages and bookings, find-a-teacher,
// interests, discover, news and the sign-in by SMS code.
#include "network/api/APIClient.h"
#include "network/api/APIEndpoint.h"
#include "platform/foundation/NSBundle.h"

namespace {

using namespace api_detail;
constexpr unsigned Toast = APIErrorToast;

// Maps and location.
const APIEndpoint kAroundTeacher{"/lbs/aroundTeacher",
                                 "lng, lat, radius, is_map, [next_cursor], [approach!], [date!], [sex!], [course!], "
                                 "[video!], [has_class!], [teacher_type!]"};
const APIEndpoint kAroundSubject{"/lbs/aroundSubject", "[lng], [lat], [radius]"};
const APIEndpoint kGeoInfo{"/lbs/geoInfo", "[lng], [lat]", Toast};
const APIEndpoint kGeocoder{"/lbs/geocoder", "[address]", 0, 0, "network.mainSiteUrl"};
const APIEndpoint kAroundSearch{"/teacher/aroundSearch",
                                "[lng], [lat], [radius], [source=ios], [version], [course], [sex], [has_class], "
                                "[date], [approach], [video], [price_start], [price_end], [teacher_type!]",
                                Toast};

// Questions, study coins and the QR check.
const APIEndpoint kAllSubject{"/wenda/allSubject", "", Toast};
const APIEndpoint kAskQuestion{"/wenda/askQuestion", "subject_id, content, integral, [pic!]"};
const APIEndpoint kQuestionList{"/wenda/studentQuestionList", "next_cursor"};
const APIEndpoint kAnswer{"/wenda/answer",
                          "question_number, teacher_number, [pic!], [content!], [audio!], [audio_length]"};
const APIEndpoint kFaq{"/wenda_faq/getFaq", "[faq_id]", Toast};
const APIEndpoint kIntegralList{"/wenda/integralList", "next_cursor"};
const APIEndpoint kSignin{"/wenda/signin", ""};
const APIEndpoint kQRCodeCheck{"/student_center/QRcodeCheck", "content", Toast};

// Teachers, lessons and orders.
const APIEndpoint kCourseList{"/teacher/courseList", "user_id"};
const APIEndpoint kUsableTime{"/teacher/usableTime", "user_id"};
const APIEndpoint kHistoryCourseList{"/teacher/historyCourseList", "user_id, next_cursor"};
const APIEndpoint kVideoCourseList{"/teacher/videoCourseList", "number, next_cursor"};
const APIEndpoint kQreserveLesson{"/lesson/qreserveLesson", "qreserve_sign, teacher_number"};
const APIEndpoint kQreserveNotice{"/lesson/qreserveNotice", "purchase_id"};
const APIEndpoint kStudentOrderDetail{"/order/studentOrderDetail", "purchase_id"};
const APIEndpoint kGetRecommend{"/recommend/getRecommend", "[city_id], [type#]"};

// Find a teacher.
const APIEndpoint kSeekSubjectList{"/seek_teacher/subjectList", "", Toast};
const APIEndpoint kSeekNewOrder{"/seek_teacher/newOrder",
                                "subject_id, teacher_sex, lesson_type, audition, [location], [lng#], [lat#], "
                                "[message_txt], [message_audio], [audio_length#], [pay_low_bound#], "
                                "[pay_up_bound#], [a_city_id#]",
                                Toast};
const APIEndpoint kSeekOrderList{"/seek_teacher/orderList", "[page]", Toast};
const APIEndpoint kSeekTeacherList{"/seek_teacher/teacherList", "[order_number!], [teacher_numbers!]", Toast};
const APIEndpoint kSeekConfirmTeacher{"/seek_teacher/confirmTeacher", "[order_number], [apply_id]", Toast};

// Interests, discover, news and sign-in by SMS code.
const APIEndpoint kGetPrefer{"/student_center/getPrefer", "", Toast};
const APIEndpoint kSetPrefer{"/student_center/setPrefer", "[common], [more]", Toast};
const APIEndpoint kCoursePrefer{"/teacher/coursePrefer", "city_id, next_cursor", Toast};
const APIEndpoint kRecommendCoursePrefer{"/recommend/coursePrefer", "[city_id], [next_cursor]"};
const APIEndpoint kBootGetPrefer{"/boot/getprefer", ""};
const APIEndpoint kBootSetPrefer{"/boot/setprefer", "[user_role], [common], [more]"};
const APIEndpoint kDiscover{"/student_center/discover", "article_tips_md5"};
const APIEndpoint kNewsHeader{"/news/header", ""};
const APIEndpoint kNewsBody{"/news/body", "[channel_id], [next_cursor]"};
const APIEndpoint kCustomChannel{"/news/customChannel", "[channel_ids]"};
const APIEndpoint kStartPage{"/ad/startPage", "[content]"};
const APIEndpoint kLoginSMSCode{"/user/getLoginSMSCode", "mobile, voice"};
const APIEndpoint kLoginBySMS{"/auth/loginBySMS",
                              "mobile, code, usertype, app_type=2, device_account_uuid=@device_account_uuid",
                              APILoginCommon | Toast};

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

APIOperation APIClient::networkLbsGetAroundTeacherWithlng(APIArg lng, APIArg lat, APIArg radius, bool is_map,
                                                          APIArg course, APIArg sex, APIArg date, APIArg approach,
                                                          APIArg video, APIArg has_class, APIArg teacher_type,
                                                          long next_cursor, NetToolSuccess s, VXCNFailureHandler f) {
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
void APIClient::networkLbsSearchTeacherWithLng(APIArg lng, APIArg lat, APIArg radius, APIArg course, APIArg sex,
                                               APIArg has_class, APIArg date, APIArg approach, APIArg video,
                                               APIArg price_start, APIArg price_end, APIArg teacher_type,
                                               NetToolSuccess s, VXCNFailureHandler f) {
    Json version = NSBundle::mainBundle()->objectForInfoDictionaryKey("CFBundleShortVersionString");
    send(kAroundSearch,
         {lng, lat, radius, version, course, sex, has_class, date, approach, video, price_start, price_end,
          teacher_type},
         std::move(s), std::move(f));
}

void APIClient::networkWenDaGetAllSubjectSuccess(NetToolSuccess s, VXCNFailureHandler f) {
    send(kAllSubject, {}, std::move(s), std::move(f));
}
void APIClient::networkWenDaAskQuestionWithSubject_id(APIArg subject_id, APIArg content, APIArg pic,
                                                      APIArg integral, NetToolSuccess s, VXCNFailureHandler f) {
    send(kAskQuestion, {subject_id, content, integral, pic}, std::move(s), std::move(f));
}
void APIClient::networkMyQuestionListWithPage(APIArg page, NetToolSuccess s, VXCNFailureHandler f) {
    send(kQuestionList, {page}, std::move(s), std::move(f));
}
void APIClient::networkAddAnswerWithQuesNum(APIArg question_number, APIArg teacher_number, APIArg content,
                                            APIArg pic, APIArg audio, APIArg audio_length, NetToolSuccess s,
                                            VXCNFailureHandler f) {
    send(kAnswer,
         {question_number, teacher_number, pic, content, audio, isEmptyValue(audio) ? Json() : audio_length},
         std::move(s), std::move(f));
}
void APIClient::networkWenda_faq_getFaqWithFaq_id(APIArg faq_id, NetToolSuccess s, VXCNFailureHandler f) {
    send(kFaq, {faq_id}, std::move(s), std::move(f));
}
void APIClient::networkIntegralListWithNext_cursor(APIArg next_cursor, NetToolSuccess s, VXCNFailureHandler f) {
    send(kIntegralList, {next_cursor}, std::move(s), std::move(f));
}
void APIClient::networkSigninWithSuccess(NetToolSuccess s, VXCNFailureHandler f) {
    send(kSignin, {}, std::move(s), std::move(f));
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
void APIClient::networkTeacherHistoryCourseWithTeacher_id(APIArg user_id, APIArg page, NetToolSuccess s,
                                                          VXCNFailureHandler f) {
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
APIOperation APIClient::networkCourseGetRecommendWithCityID(APIArg city_id, long type, NetToolSuccess s,
                                                            VXCNFailureHandler f) {
    return send(kGetRecommend, {city_id, type > 0 ? Json(type) : Json()}, std::move(s), std::move(f));
}

void APIClient::networkFindTeacherSubjeceListWithSuccess(NetToolSuccess s, VXCNFailureHandler f) {
    send(kSeekSubjectList, {}, std::move(s), std::move(f));
}
void APIClient::networkFindTeacherOrderWithSubject_id(long subject_id, long teacher_sex, long lesson_type,
                                                      APIArg a_city_id, APIArg location, double lng, double lat,
                                                      APIArg message_txt, APIArg message_audio, long audio_length,
                                                      long pay_low_bound, long pay_up_bound, bool audition,
                                                      NetToolSuccess s, VXCNFailureHandler f) {
    send(kSeekNewOrder,
         {std::to_string(subject_id), teacher_sex, lesson_type, audition, location, lng, lat, message_txt,
          message_audio, audio_length, pay_low_bound, pay_up_bound, a_city_id},
         std::move(s), std::move(f));
}
void APIClient::networkFindTeacherMyListWithPage(APIArg page, NetToolSuccess s, VXCNFailureHandler f) {
    send(kSeekOrderList, {page}, std::move(s), std::move(f));
}
void APIClient::networkFindTeacherTeacherListWithOrderNumber(APIArg order_number, APIArg tearcherNumbers,
                                                             NetToolSuccess s, VXCNFailureHandler f) {
    send(kSeekTeacherList, {order_number, tearcherNumbers}, std::move(s), std::move(f));
}
void APIClient::networkFindTeacherConfirmTeacherWithOrderNumber(APIArg order_number, APIArg apply_id,
                                                                NetToolSuccess s, VXCNFailureHandler f) {
    send(kSeekConfirmTeacher, {order_number, apply_id}, std::move(s), std::move(f));
}

APIOperation APIClient::networkGetPreferSubjectWithSuccess(NetToolSuccess s, VXCNFailureHandler f) {
    return send(kGetPrefer, {}, std::move(s), std::move(f));
}
APIOperation APIClient::networkSetPreferSubjectWithPreferIds(APIArg preferIds, APIArg morePreferSubjecIds,
                                                             NetToolSuccess s, VXCNFailureHandler f) {
    return send(kSetPrefer, {joined(preferIds), joined(morePreferSubjecIds)}, std::move(s), std::move(f));
}
APIOperation APIClient::networkGetPreferCourseWithCity(APIArg city_id, APIArg page, NetToolSuccess s,
                                                       VXCNFailureHandler f) {
    return send(kCoursePrefer, {city_id, page}, std::move(s), std::move(f));
}
void APIClient::networkGetPreferListWith(APIArg city_id, APIArg page, NetToolSuccess s, VXCNFailureHandler f) {
    send(kRecommendCoursePrefer, {city_id, page}, std::move(s), std::move(f));
}
void APIClient::networkGetPreferListWithSuccess(NetToolSuccess s, VXCNFailureHandler f) {
    send(kBootGetPrefer, {}, std::move(s), std::move(f));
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
    return send(kNewsHeader, {}, std::move(s), std::move(f));
}
APIOperation APIClient::networkNewsIndexWithChannelId(APIArg channel_id, APIArg page, NetToolSuccess s,
                                                      VXCNFailureHandler f) {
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
