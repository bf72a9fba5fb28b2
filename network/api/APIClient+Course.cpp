// Class courses and trial lessons, orders, lessons and the timetable, evaluations.
#include "network/api/APIClient+Course.h"
#include "network/api/APIEndpoint.h"
#include "platform/foundation/time/NSDateFormatter.h"

namespace {

using namespace api_detail;

// Courses and trial lessons.
constexpr auto kClassCourseDetail = endpoint<"course_id, [course_type!]">("/student/classCourseDetail", Toast);
constexpr auto kTrialCourse = endpoint<"course_number">("/student/trialCourse", Toast);
constexpr auto kAdvisoryCheck = endpoint<"object_number, [content_type]">("/student_advisory/check", Toast);
constexpr auto kAdvisoryCreate = endpoint<"object_number, [words!], [content_type]">("/student_advisory/create", Toast);

// Orders.
constexpr auto kStudentCourse = endpoint<"ctype, group, next_cursor">("/order/studentCourse2");
constexpr auto kStudentOrderList = endpoint<"status, next_cursor">("/order/studentOrderList3");
constexpr auto kOrderDetail = endpoint<"purchase_id, next_cursor">("/order/studentOrderDetail", Toast);
constexpr auto kCancelOrder = endpoint<"purchase_id, reason, [reason_text]">("/order/studentCancelOrder", Toast);
constexpr auto kAppealOrder = endpoint<"purchase_id, reason">("/order/studentAppealOrder", Toast);
constexpr auto kReserveNotice2 = endpoint<"purchase_id">("/lesson/qreserveNotice2", Toast);

// Lessons and the timetable.
constexpr auto kStudentSchedule = endpoint<"start_time, end_time">("/lesson/studentSchedule", Toast);
constexpr auto kLessonDetail = endpoint<"number">("/lesson/getDetail");
constexpr auto kReserveLesson =
    endpoint<"purchase_id, start_time, end_time, interval, [note!], [repeat_times]">("/lesson/setStudentReserveLesson", Toast);
constexpr auto kUpdateReserveTime =
    endpoint<"lesson_id, start_time, end_time, max_hours, force">("/lesson/updateReserveTime", Toast);
constexpr auto kCancelLesson = endpoint<"lesson_id, reason, reason_text">("/lesson/setStudentCancelLesson", Toast);
constexpr auto kAppealLesson = endpoint<"serial_number, reason, reason_text">("/lesson/studentAppeal");
constexpr auto kConfirmReserve = endpoint<"lesson_id">("/lesson/setStudentConfirmReserve", Toast);
constexpr auto kPayLesson = endpoint<"serial_number">("/lesson/setPayLesson", Toast);

// Evaluations.
constexpr auto kTeacherComments =
    endpoint<"next_cursor, teacher_number, comment_type, [comment_tag], [course_number]">("/comment/teacherComment2");
constexpr auto kCanCommentOrders = endpoint<"teacher_number">("/comment/getCanCommentOrderList");
constexpr auto kAddTeacherCommentList = endpoint<"purchase_id">("/comment/addTeacherCommentList");
constexpr auto kPostComment = endpoint<
    "teacher_number, teacher_course_id, teach_hours, face_type, desc_match, teach_result, "
    "service_attitude, lesson_way, info, photo_list">("/teacher/postComment", Toast);
constexpr auto kAddComment =
    endpoint<"purchase_id, info, score, photo_list, anonymous, [serial_number], [teacher_number]">("/comment/addComment", Toast);
constexpr auto kAddVideoComment = endpoint<"info, score, course_number, anonymous, [purchase_id]">("/comment/addComment", Toast);
constexpr auto kModifyComment = endpoint<"comment_id, info, score, anonymous, photo_list">("/comment/modifyComment", Toast);
constexpr auto kAddTeacherComment = endpoint<
    "purchase_id, info, desc_math, teach_result, service_attitude, face_type, "
    "photo_list, teacher_number">("/comment/addTeacherComment", Toast);
constexpr auto kStudentComment = endpoint<"next_cursor, [face_type]">("/comment/studentComment");

Json contentType(unsigned long courseType) {
    if (courseType == 4) return "cdb.org_course";
    if (courseType == 2) return "cdb.teacher_class_course";
    return Json();
}

std::string dayText(const NSDate& date) {
    auto formatter = make<NSDateFormatter>();
    formatter->setDateFormat("yyyy-MM-dd");
    return formatter->stringFromDate(date);
}

}  // namespace

APIOperation APIClient::networkClassCourseDetailWithCourse_id(APIArg course_id, APIArg course_type, NetToolSuccess s,
                                                              VXCNFailureHandler f) {
    return send(kClassCourseDetail, {course_id, course_type}, std::move(s), std::move(f));
}
APIOperation APIClient::networkTrialCourseWithCourse_id(APIArg course, NetToolSuccess s, VXCNFailureHandler f) {
    return send(kTrialCourse, {course}, std::move(s), std::move(f));
}
APIOperation APIClient::networkTrialCourseCheckWithCourse_id(APIArg course, unsigned long course_type, NetToolSuccess s,
                                                             VXCNFailureHandler f) {
    return send(kAdvisoryCheck, {course, contentType(course_type)}, std::move(s), std::move(f));
}
APIOperation APIClient::networkTrialCourseCreateWithCourse_id(APIArg course, unsigned long course_type, APIArg words,
                                                              NetToolSuccess s, VXCNFailureHandler f) {
    return send(kAdvisoryCreate, {course, words, contentType(course_type)}, std::move(s), std::move(f));
}

APIOperation APIClient::networkOrderStudentCourseWithCtype(APIArg ctype, APIArg group, APIArg next_cursor, NetToolSuccess s,
                                                           VXCNFailureHandler f) {
    return send(kStudentCourse, {ctype, group, next_cursor}, std::move(s), std::move(f));
}
APIOperation APIClient::networkOrderListWithStatus(APIArg status, APIArg next_cursor, NetToolSuccess s, VXCNFailureHandler f) {
    return send(kStudentOrderList, {status, next_cursor}, std::move(s), std::move(f));
}
void APIClient::networkOrderDetailWithPurchase_id(APIArg purchase_id, APIArg next_cursor, NetToolSuccess s,
                                                  VXCNFailureHandler f) {
    send(kOrderDetail, {purchase_id, next_cursor}, std::move(s), std::move(f));
}
void APIClient::networkOrderCancelWithPurchase_id(APIArg purchase_id, APIArg reason, APIArg reason_text, NetToolSuccess s,
                                                  VXCNFailureHandler f) {
    send(kCancelOrder, {purchase_id, reason, reason_text}, std::move(s), std::move(f));
}
void APIClient::networkAppealOrderWithPurchase_id(APIArg purchase_id, APIArg reason, NetToolSuccess s, VXCNFailureHandler f) {
    send(kAppealOrder, {purchase_id, reason}, std::move(s), std::move(f));
}
void APIClient::networkTeacherReserveLessonWithPurchaseId(APIArg purchase_id, NetToolSuccess s, VXCNFailureHandler f) {
    send(kReserveNotice2, {purchase_id}, std::move(s), std::move(f));
}

APIOperation APIClient::networkGetMyScheduleWithStartTime(const NSDate& start_time, const NSDate& end_time, NetToolSuccess s,
                                                          VXCNFailureHandler f) {
    return send(kStudentSchedule, {dayText(start_time), dayText(end_time)}, std::move(s), std::move(f));
}
void APIClient::networkScheduleDetailWithSerial_number(APIArg number, NetToolSuccess s, VXCNFailureHandler f) {
    send(kLessonDetail, {number}, std::move(s), std::move(f));
}
void APIClient::networkLessonSetStudentReserveLessonPurchase_id(APIArg purchase_id, APIArg start_time, APIArg end_time,
                                                                APIArg interval, APIArg repeat_times, APIArg note,
                                                                NetToolSuccess s, VXCNFailureHandler f) {
    send(kReserveLesson, {purchase_id, start_time, end_time, interval, note, unlessText(repeat_times, "0")}, std::move(s),
         std::move(f));
}
void APIClient::networkUpdateReserveTimeWithLessonid(APIArg lesson_id, APIArg start_time, APIArg end_time, APIArg max_hours,
                                                     bool force, NetToolSuccess s, VXCNFailureHandler f) {
    send(kUpdateReserveTime, {lesson_id, start_time, end_time, max_hours, force}, std::move(s), std::move(f));
}
void APIClient::networkCancelLessonWithLesson_id(APIArg lesson_id, APIArg reason, APIArg reason_text, NetToolSuccess s,
                                                 VXCNFailureHandler f) {
    send(kCancelLesson, {lesson_id, reason, reason_text}, std::move(s), std::move(f));
}
void APIClient::networkAppealScheduleWithSerial_number(APIArg serial_number, APIArg reason, APIArg reason_text, NetToolSuccess s,
                                                       VXCNFailureHandler f) {
    send(kAppealLesson, {serial_number, reason, reason_text}, std::move(s), std::move(f));
}
void APIClient::networkStudentConfirmLessonWithLesson_id(APIArg lesson_id, NetToolSuccess s, VXCNFailureHandler f) {
    send(kConfirmReserve, {lesson_id}, std::move(s), std::move(f));
}
void APIClient::networkConfirmLessonWithSerial_num(APIArg serial_number, NetToolSuccess s, VXCNFailureHandler f) {
    send(kPayLesson, {serial_number}, std::move(s), std::move(f));
}

APIOperation APIClient::networkGetTeacherCommentsWithComment_type(APIArg comment_type, APIArg teacher_number, APIArg comment_tag,
                                                                  APIArg course_number, APIArg next_cursor, NetToolSuccess s,
                                                                  VXCNFailureHandler f) {
    // A missing teacher number ends the list after `next_cursor`, so `comment_type` goes on its own.
    BuiltForm built = buildForm(kTeacherComments, {next_cursor, teacher_number, Json(), comment_tag, course_number});
    Json form = built.form.is_object() ? built.form : Json::object();
    form["comment_type"] = comment_type.is_null() ? Json("0") : comment_type;
    return sendForm(kTeacherComments, form, Json(), std::move(s), std::move(f));
}
void APIClient::networkGetCanCommentOrderListWithTeacher_number(APIArg teacher_number, NetToolSuccess s, VXCNFailureHandler f) {
    send(kCanCommentOrders, {teacher_number}, std::move(s), std::move(f));
}
void APIClient::networkPostAddTeacherCommentListWithPurchase_id(APIArg purchase_id, NetToolSuccess s, VXCNFailureHandler f) {
    send(kAddTeacherCommentList, {purchase_id}, std::move(s), std::move(f));
}
void APIClient::networkTeacherInviteCommentWithTeacherNum(APIArg teacher_number, APIArg teacher_course_id, APIArg teach_hours,
                                                          APIArg face_type, APIArg desc_math, APIArg teach_result,
                                                          APIArg service_attitude, APIArg lessonWay, APIArg info,
                                                          APIArg photo_list, NetToolSuccess s, VXCNFailureHandler f) {
    send(kPostComment,
         {teacher_number, teacher_course_id, teach_hours, face_type, desc_math, teach_result, service_attitude, lessonWay, info,
          photo_list},
         std::move(s), std::move(f));
}
APIOperation APIClient::networkAddCommentWithPurchase_id(APIArg purchase_id, APIArg info, APIArg score, APIArg photo_list,
                                                         APIArg serial_number, APIArg teacher_number, APIArg anonymous,
                                                         NetToolSuccess s, VXCNFailureHandler f) {
    return send(kAddComment, {purchase_id, info, score, photo_list, anonymous, serial_number, teacher_number}, std::move(s),
                std::move(f));
}
APIOperation APIClient::networkAddVideoCommentWithPurchase_id(APIArg purchase_id, APIArg info, APIArg score, APIArg course_number,
                                                              APIArg anonymous, NetToolSuccess s, VXCNFailureHandler f) {
    return send(kAddVideoComment, {info, score, course_number, anonymous, purchase_id}, std::move(s), std::move(f));
}
APIOperation APIClient::networkmodifyCommentWithCommentID(APIArg comment_id, APIArg info, APIArg total_score, APIArg photo_list,
                                                          APIArg anonymous, NetToolSuccess s, VXCNFailureHandler f) {
    return send(kModifyComment, {comment_id, info, total_score, anonymous, photo_list}, std::move(s), std::move(f));
}
void APIClient::O(APIArg purchase_id, APIArg info, APIArg desc_math, APIArg teach_result, APIArg service_attitude,
                  APIArg face_type, APIArg photo_list, APIArg teacher_number, NetToolSuccess s, VXCNFailureHandler f) {
    send(kAddTeacherComment,
         {purchase_id, info, desc_math, teach_result, service_attitude, face_type, photo_list, teacher_number}, std::move(s),
         std::move(f));
}
void APIClient::networkGetMyCreditWithFacetype(long face_type, APIArg page, NetToolSuccess s, VXCNFailureHandler f) {
    send(kStudentComment, {page, face_type >= 1 ? Json(std::to_string(face_type)) : Json()}, std::move(s), std::move(f));
}
