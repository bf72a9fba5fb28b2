#pragma once
// Class courses and trial lessons, orders, lessons and the timetable, evaluations.

#include <string>

#include "network/api/APIClient.h"

namespace APIClient {
// Courses, trial lessons and orders.
APIOperation networkClassCourseDetailWithCourse_id(APIArg course_id, APIArg course_type, NetToolSuccess s, VXCNFailureHandler f);
APIOperation networkTrialCourseWithCourse_id(APIArg course, NetToolSuccess s, VXCNFailureHandler f);

// Course type 4 and 2 name the content type; any other sends none.
APIOperation networkTrialCourseCheckWithCourse_id(APIArg course, unsigned long course_type, NetToolSuccess s,
                                                  VXCNFailureHandler f);
APIOperation networkTrialCourseCreateWithCourse_id(APIArg course, unsigned long course_type, APIArg words, NetToolSuccess s,
                                                   VXCNFailureHandler f);
APIOperation networkOrderStudentCourseWithCtype(APIArg ctype, APIArg group, APIArg next_cursor, NetToolSuccess s,
                                                VXCNFailureHandler f);
APIOperation networkOrderListWithStatus(APIArg status, APIArg next_cursor, NetToolSuccess s, VXCNFailureHandler f);
void networkOrderDetailWithPurchase_id(APIArg purchase_id, APIArg next_cursor, NetToolSuccess s, VXCNFailureHandler f);
void networkOrderCancelWithPurchase_id(APIArg purchase_id, APIArg reason, APIArg reason_text, NetToolSuccess s,
                                       VXCNFailureHandler f);
void networkAppealOrderWithPurchase_id(APIArg purchase_id, APIArg reason, NetToolSuccess s, VXCNFailureHandler f);
void networkTeacherReserveLessonWithPurchaseId(APIArg purchase_id, NetToolSuccess s, VXCNFailureHandler f);

// Lessons and the timetable; schedule dates go as "yyyy-MM-dd" in the device's time zone.
APIOperation networkGetMyScheduleWithStartTime(const NSDate& start_time, const NSDate& end_time, NetToolSuccess s,
                                               VXCNFailureHandler f);
void networkScheduleDetailWithSerial_number(APIArg number, NetToolSuccess s, VXCNFailureHandler f);
void networkLessonSetStudentReserveLessonPurchase_id(APIArg purchase_id, APIArg start_time, APIArg end_time, APIArg interval,
                                                     APIArg repeat_times, APIArg note, NetToolSuccess s, VXCNFailureHandler f);
void networkUpdateReserveTimeWithLessonid(APIArg lesson_id, APIArg start_time, APIArg end_time, APIArg max_hours, bool force,
                                          NetToolSuccess s, VXCNFailureHandler f);
void networkCancelLessonWithLesson_id(APIArg lesson_id, APIArg reason, APIArg reason_text, NetToolSuccess s,
                                      VXCNFailureHandler f);
void networkAppealScheduleWithSerial_number(APIArg serial_number, APIArg reason, APIArg reason_text, NetToolSuccess s,
                                            VXCNFailureHandler f);
void networkStudentConfirmLessonWithLesson_id(APIArg lesson_id, NetToolSuccess s, VXCNFailureHandler f);
void networkConfirmLessonWithSerial_num(APIArg serial_number, NetToolSuccess s, VXCNFailureHandler f);

// Evaluations of teachers and courses.
APIOperation networkGetTeacherCommentsWithComment_type(APIArg comment_type, APIArg teacher_number, APIArg comment_tag,
                                                       APIArg course_number, APIArg next_cursor, NetToolSuccess s,
                                                       VXCNFailureHandler f);
void networkGetCanCommentOrderListWithTeacher_number(APIArg teacher_number, NetToolSuccess s, VXCNFailureHandler f);
void networkPostAddTeacherCommentListWithPurchase_id(APIArg purchase_id, NetToolSuccess s, VXCNFailureHandler f);
void networkTeacherInviteCommentWithTeacherNum(APIArg teacher_number, APIArg teacher_course_id, APIArg teach_hours,
                                               APIArg face_type, APIArg desc_math, APIArg teach_result, APIArg service_attitude,
                                               APIArg lessonWay, APIArg info, APIArg photo_list, NetToolSuccess s,
                                               VXCNFailureHandler f);
APIOperation networkAddCommentWithPurchase_id(APIArg purchase_id, APIArg info, APIArg score, APIArg photo_list,
                                              APIArg serial_number, APIArg teacher_number, APIArg anonymous, NetToolSuccess s,
                                              VXCNFailureHandler f);
APIOperation networkAddVideoCommentWithPurchase_id(APIArg purchase_id, APIArg info, APIArg score, APIArg course_number,
                                                   APIArg anonymous, NetToolSuccess s, VXCNFailureHandler f);
APIOperation networkmodifyCommentWithCommentID(APIArg comment_id, APIArg info, APIArg total_score, APIArg photo_list,
                                               APIArg anonymous, NetToolSuccess s, VXCNFailureHandler f);

// The teacher evaluation of a purchase, under the name the catalogue gives it.
void O(APIArg purchase_id, APIArg info, APIArg desc_math, APIArg teach_result, APIArg service_attitude, APIArg face_type,
       APIArg photo_list, APIArg teacher_number, NetToolSuccess s, VXCNFailureHandler f);
void networkGetMyCreditWithFacetype(long face_type, APIArg page, NetToolSuccess s, VXCNFailureHandler f);
}  // namespace APIClient
