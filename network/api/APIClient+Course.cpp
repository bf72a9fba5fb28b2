// Class courses and trial lessons, orders, lessons and the timetable, evaluations.
#include "network/api/APIClient.h"
#include "network/api/APIEndpoint.h"
#include "platform/foundation/NSDateFormatter.h"

namespace {

using namespace api_detail;
constexpr unsigned Toast = APIErrorToast;

// Courses and trial lessons.
const APIEndpoint kClassCourseDetail{"/student/classCourseDetail", "course_id, [course_type!]", Toast};
const APIEndpoint kTrialCourse{"/student/trialCourse", "course_number", Toast};
const APIEndpoint kAdvisoryCheck{"/student_advisory/check", "object_number, [content_type]", Toast};
const APIEndpoint kAdvisoryCreate{"/student_advisory/create", "object_number, [words!], [content_type]", Toast};

// Orders.
const APIEndpoint kStudentCourse{"/order/studentCourse2", "ctype, group, next_cursor"};
const APIEndpoint kStudentOrderList{"/order/studentOrderList3", "status, next_cursor"};
const APIEndpoint kOrderDetail{"/order/studentOrderDetail", "purchase_id, next_cursor", Toast};
const APIEndpoint kCancelOrder{"/order/studentCancelOrder", "purchase_id, reason, [reason_text]", Toast};
const APIEndpoint kAppealOrder{"/order/studentAppealOrder", "purchase_id, reason", Toast};
const APIEndpoint kReserveNotice2{"/lesson/qreserveNotice2", "purchase_id", Toast};

// Lessons and the timetable.
const APIEndpoint kStudentSchedule{"/lesson/studentSchedule", "start_time, end_time", Toast};
const APIEndpoint kLessonDetail{"/lesson/getDetail", "number"};
const APIEndpoint kReserveLesson{"/lesson/setStudentReserveLesson",
                                 "purchase_id, start_time, end_time, interval, [note!], [repeat_times]", Toast};
const APIEndpoint kUpdateReserveTime{"/lesson/updateReserveTime", "lesson_id, start_time, end_time, max_hours, force",
                                     Toast};
const APIEndpoint kCancelLesson{"/lesson/setStudentCancelLesson", "lesson_id, reason, reason_text", Toast};
const APIEndpoint kAppealLesson{"/lesson/studentAppeal", "serial_number, reason, reason_text"};
const APIEndpoint kConfirmReserve{"/lesson/setStudentConfirmReserve", "lesson_id", Toast};
const APIEndpoint kPayLesson{"/lesson/setPayLesson", "serial_number", Toast};

// Evaluations.
const APIEndpoint kTeacherComments{"/comment/teacherComment2",
                                   "next_cursor, teacher_number, comment_type, [comment_tag], [course_number]"};
const APIEndpoint kCanCommentOrders{"/comment/getCanCommentOrderList", "teacher_number"};
const APIEndpoint kAddTeacherCommentList{"/comment/addTeacherCommentList", "purchase_id"};
const APIEndpoint kPostComment{"/teacher/postComment",
                               "teacher_number, teacher_course_id, teach_hours, face_type, desc_match, teach_result, "
                               "service_attitude, lesson_way, info, photo_list",
                               Toast};
const APIEndpoint kAddComment{"/comment/addComment",
                              "purchase_id, info, score, photo_list, anonymous, [serial_number], [teacher_number]",
                              Toast};
const APIEndpoint kAddVideoComment{"/comment/addComment", "info, score, course_number, anonymous, [purchase_id]",
                                   Toast};
const APIEndpoint kModifyComment{"/comment/modifyComment", "comment_id, info, score, anonymous, photo_list", Toast};
const APIEndpoint kAddTeacherComment{"/comment/addTeacherComment",
                                     "purchase_id, info, desc_math, teach_result, service_attitude, face_type, "
                                     "photo_list, teacher_number",
                                     Toast};
const APIEndpoint kStudentComment{"/comment/studentComment", "next_cursor, [face_type]"};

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

APIOperation APIClient::networkClassCourseDetailWithCourse_id(APIArg course_id, APIArg course_type,
                                                              NetToolSuccess s, VXCNFailureHandler f) {
    return send(kClassCourseDetail, {course_id, course_type}, std::move(s), std::move(f));
}
APIOperation APIClient::networkTrialCourseWithCourse_id(APIArg course, NetToolSuccess s, VXCNFailureHandler f) {
    return send(kTrialCourse, {course}, std::move(s), std::move(f));
}
APIOperation APIClient::networkTrialCourseCheckWithCourse_id(APIArg course, unsigned long course_type,
                                                             NetToolSuccess s, VXCNFailureHandler f) {
    return send(kAdvisoryCheck, {course, contentType(course_type)}, std::move(s), std::move(f));
}
APIOperation APIClient::networkTrialCourseCreateWithCourse_id(APIArg course, unsigned long course_type, APIArg words,
                                                              NetToolSuccess s, VXCNFailureHandler f) {
    return send(kAdvisoryCreate, {course, words, contentType(course_type)}, std::move(s), std::move(f));
}

APIOperation APIClient::networkOrderStudentCourseWithCtype(APIArg ctype, APIArg group, APIArg next_cursor,
                                                           NetToolSuccess s, VXCNFailureHandler f) {
    return send(kStudentCourse, {ctype, group, next_cursor}, std::move(s), std::move(f));
}
APIOperation APIClient::networkOrderListWithStatus(APIArg status, APIArg next_cursor, NetToolSuccess s,
                                                   VXCNFailureHandler f) {
    return send(kStudentOrderList, {status, next_cursor}, std::move(s), std::move(f));
}
void APIClient::networkOrderDetailWithPurchase_id(APIArg purchase_id, APIArg next_cursor, NetToolSuccess s,
                                                  VXCNFailureHandler f) {
    send(kOrderDetail, {purchase_id, next_cursor}, std::move(s), std::move(f));
}
void APIClient::networkOrderCancelWithPurchase_id(APIArg purchase_id, APIArg reason, APIArg reason_text,
                                                  NetToolSuccess s, VXCNFailureHandler f) {
    send(kCancelOrder, {purchase_id, reason, reason_text}, std::move(s), std::move(f));
}
void APIClient::networkAppealOrderWithPurchase_id(APIArg purchase_id, APIArg reason, NetToolSuccess s,
                                                  VXCNFailureHandler f) {
    send(kAppealOrder, {purchase_id, reason}, std::move(s), std::move(f));
}
void APIClient::networkTeacherReserveLessonWithPurchaseId(APIArg purchase_id, NetToolSuccess s,
                                                          VXCNFailureHandler f) {
    send(kReserveNotice2, {purchase_id}, std::move(s), std::move(f));
}

APIOperation APIClient::networkGetMyScheduleWithStartTime(const NSDate& start_time, const NSDate& end_time,
                                                          NetToolSuccess s, VXCNFailureHandler f) {
    return send(kStudentSchedule, {dayText(start_time), dayText(end_time)}, std::move(s), std::move(f));
}
void APIClient::networkScheduleDetailWithSerial_number(APIArg number, NetToolSuccess s, VXCNFailureHandler f) {
    send(kLessonDetail, {number}, std::move(s), std::move(f));
}
void APIClient::networkLessonSetStudentReserveLessonPurchase_id(APIArg purchase_id, APIArg start_time,
                                                                APIArg end_time, APIArg interval,
                                                                APIArg repeat_times, APIArg note, NetToolSuccess s,
                                                                VXCNFailureHandler f) {
    send(kReserveLesson, {purchase_id, start_time, end_time, interval, note, unlessText(repeat_times, "0")},
         std::move(s), std::move(f));
}
void APIClient::networkUpdateReserveTimeWithLessonid(APIArg lesson_id, APIArg start_time, APIArg end_time,
                                                     APIArg max_hours, bool force, NetToolSuccess s,
                                                     VXCNFailureHandler f) {
    send(kUpdateReserveTime, {lesson_id, start_time, end_time, max_hours, force}, std::move(s), std::move(f));
}
void APIClient::networkCancelLessonWithLesson_id(APIArg lesson_id, APIArg reason, APIArg reason_text,
                                                 NetToolSuccess s, VXCNFailureHandler f) {
    send(kCancelLesson, {lesson_id, reason, reason_text}, std::move(s), std::move(f));
}
void APIClient::networkAppealScheduleWithSerial_number(APIArg serial_number, APIArg reason, APIArg reason_text,
                                                       NetToolSuccess s, VXCNFailureHandler f) {
    send(kAppealLesson, {serial_number, reason, reason_text}, std::move(s), std::move(f));
}
void APIClient::networkStudentConfirmLessonWithLesson_id(APIArg lesson_id, NetToolSuccess s, VXCNFailureHandler f) {
    send(kConfirmReserve, {lesson_id}, std::move(s), std::move(f));
}
void APIClient::networkConfirmLessonWithSerial_num(APIArg serial_number, NetToolSuccess s, VXCNFailureHandler f) {
    send(kPayLesson, {serial_number}, std::move(s), std::move(f));
}

APIOperation APIClient::networkGetTeacherCommentsWithComment_type(APIArg comment_type, APIArg teacher_number,
                                                                  APIArg comment_tag, APIArg course_number,
                                                                  APIArg next_cursor, NetToolSuccess s,
                                                                  VXCNFailureHandler f) {
    // A missing teacher number ends the list after `next_cursor`, so `comment_type` goes on its own.
    BuiltForm built = buildForm(kTeacherComments, {next_cursor, teacher_number, Json(), comment_tag, course_number});
    Json form = built.form.is_object() ? built.form : Json::object();
    form["comment_type"] = comment_type.is_null() ? Json("0") : comment_type;
    return sendForm(kTeacherComments, form, Json(), std::move(s), std::move(f));
}
void APIClient::networkGetCanCommentOrderListWithTeacher_number(APIArg teacher_number, NetToolSuccess s,
                                                                VXCNFailureHandler f) {
    send(kCanCommentOrders, {teacher_number}, std::move(s), std::move(f));
}
void APIClient::networkPostAddTeacherCommentListWithPurchase_id(APIArg purchase_id, NetToolSuccess s,
                                                                VXCNFailureHandler f) {
    send(kAddTeacherCommentList, {purchase_id}, std::move(s), std::move(f));
}
void APIClient::networkTeacherInviteCommentWithTeacherNum(APIArg teacher_number, APIArg teacher_course_id,
                                                          APIArg teach_hours, APIArg face_type, APIArg desc_math,
                                                          APIArg teach_result, APIArg service_attitude,
                                                          APIArg lessonWay, APIArg info, APIArg photo_list,
                                                          NetToolSuccess s, VXCNFailureHandler f) {
    send(kPostComment,
         {teacher_number, teacher_course_id, teach_hours, face_type, desc_math, teach_result, service_attitude,
          lessonWay, info, photo_list},
         std::move(s), std::move(f));
}
APIOperation APIClient::networkAddCommentWithPurchase_id(APIArg purchase_id, APIArg info, APIArg score,
                                                         APIArg photo_list, APIArg serial_number,
                                                         APIArg teacher_number, APIArg anonymous, NetToolSuccess s,
                                                         VXCNFailureHandler f) {
    return send(kAddComment, {purchase_id, info, score, photo_list, anonymous, serial_number, teacher_number},
                std::move(s), std::move(f));
}
APIOperation APIClient::networkAddVideoCommentWithPurchase_id(APIArg purchase_id, APIArg info, APIArg score,
                                                              APIArg course_number, APIArg anonymous,
                                                              NetToolSuccess s, VXCNFailureHandler f) {
    return send(kAddVideoComment, {info, score, course_number, anonymous, purchase_id}, std::move(s), std::move(f));
}
APIOperation APIClient::networkmodifyCommentWithCommentID(APIArg comment_id, APIArg info, APIArg total_score,
                                                          APIArg photo_list, APIArg anonymous, NetToolSuccess s,
                                                          VXCNFailureHandler f) {
    return send(kModifyComment, {comment_id, info, total_score, anonymous, photo_list}, std::move(s), std::move(f));
}
void APIClient::O(APIArg purchase_id, APIArg info, APIArg desc_math, APIArg teach_result, APIArg service_attitude,
                  APIArg face_type, APIArg photo_list, APIArg teacher_number, NetToolSuccess s,
                  VXCNFailureHandler f) {
    send(kAddTeacherComment,
         {purchase_id, info, desc_math, teach_result, service_attitude, face_type, photo_list, teacher_number},
         std::move(s), std::move(f));
}
void APIClient::networkGetMyCreditWithFacetype(long face_type, APIArg page, NetToolSuccess s, VXCNFailureHandler f) {
    send(kStudentComment, {page, face_type >= 1 ? Json(std::to_string(face_type)) : Json()}, std::move(s),
         std::move(f));
}
