// Teacher pages, favourites and the student's own teachers.
#include <map>

#include "network/api/APIClient+Teacher.h"
#include "network/api/APIEndpoint.h"

namespace {

using namespace api_detail;

constexpr auto kShowDetail3 = endpoint<"[user_id], [category_id], device_width, basic">("/teacher/showDetail3");
constexpr auto kShowDetail2 = endpoint<"[user_id], device_width">("/teacher/showDetail2");
constexpr auto kShowPhotos = endpoint<"user_id">("/teacher/showPhotos");
constexpr auto kMediaList = endpoint<"user_id">("/teacher/mediaList");
constexpr auto kClassCourseList = endpoint<"number, type, next_cursor">("/teacher/getClassCourseList");
constexpr auto kWeekWork = endpoint<"teacher_id, week">("/teacher/weekWork", Toast);
constexpr auto kArticlesList = endpoint<"teacher_number, next_cursor">("/teacher/articlesList", Toast);
constexpr auto kDetailUrl = endpoint<"user_number">("/teacher/getDetailUrl");
constexpr auto kRecommend = endpoint<"user_name, mobile, course_name, lesson_way">("/teacher/recommend");
constexpr auto kDailyMasterList = endpoint<"next_cursor, city_id">("/student_center/getDailyMasterList");

constexpr auto kAddFavouriteTeacher = endpoint<"teacher_number">("/teacher/addFavouriteTeacher", Toast);
constexpr auto kDelFavouriteTeacher = endpoint<"teacher_number">("/teacher/delFavouriteTeacher", Toast);
constexpr auto kAddFavouriteCourse = endpoint<"course_number">("/student/addFavouriteCourse", Toast);
constexpr auto kDelFavouriteCourse = endpoint<"course_number">("/student/delFavouriteCourse", Toast);
constexpr auto kNewFavoriteList = endpoint<"next_cursor, [type!]">("/student_center/getFavoriteList");
constexpr auto kFavouriteList = endpoint<"next_cursor">("/student_center/getFavoriteList", Toast);
constexpr auto kAddFavorite = endpoint<"">("/student_center/addFavorite", Toast);
constexpr auto kDelFavorite = endpoint<"number, type">("/student_center/delFavorite", Toast);

constexpr auto kMyTeacherList = endpoint<"">("/order/myTeacherList");
constexpr auto kMyTeacherInfo = endpoint<"teacher_id">("/order/myTeacherInfo", Toast);
constexpr auto kMyTeacherDetail = endpoint<"teacher_number, next_cursor">("/order/myTeacherDetail");

Json lessonWayCode(const Json& text) {
    static const std::map<std::string, std::string> codes{
        {"老师上门", "8"}, {"学生上门", "4"}, {"在线授课", "2"}, {"协商地点", "1"}};
    if (!text.is_string()) return text;
    auto it = codes.find(text.get<std::string>());
    return it == codes.end() ? text : Json(it->second);
}

}  // namespace

APIOperation APIClient::networkGetTeacherDetailWithUser_id(APIArg user_id, APIArg basic, APIArg device_width, APIArg category_id,
                                                           NetToolSuccess s, VXCNFailureHandler f) {
    return send(kShowDetail3, {user_id, category_id, device_width, basic}, std::move(s), std::move(f));
}
void APIClient::networkGetTeacherDetailWithUser_id(APIArg user_id, APIArg device_width, NetToolSuccess s, VXCNFailureHandler f) {
    send(kShowDetail2, {user_id, device_width}, std::move(s), std::move(f));
}
void APIClient::networkGetTeacherPhotoAlbumWithTeacherId(APIArg id, NetToolSuccess s, VXCNFailureHandler f) {
    send(kShowPhotos, {id}, std::move(s), std::move(f));
}
void APIClient::networkGetTeacherMediaListWithTeacherId(APIArg id, NetToolSuccess s, VXCNFailureHandler f) {
    send(kMediaList, {id}, std::move(s), std::move(f));
}
void APIClient::networkGetTeacherClassCourseWithTeacher_number(APIArg number, APIArg type, APIArg next_cursor, NetToolSuccess s,
                                                               VXCNFailureHandler f) {
    send(kClassCourseList, {number, type, next_cursor}, std::move(s), std::move(f));
}
void APIClient::networkGetTeacherScheduleWithTeacherid(APIArg teacher_id, APIArg week, NetToolSuccess s, VXCNFailureHandler f) {
    send(kWeekWork, {teacher_id, week}, std::move(s), std::move(f));
}
void APIClient::networkGetTeacherArticleWithTeacher_id(APIArg teacher, APIArg next_cursor, NetToolSuccess s,
                                                       VXCNFailureHandler f) {
    send(kArticlesList, {teacher, next_cursor}, std::move(s), std::move(f));
}
void APIClient::networkGetTeacherDetailUrlWithTeacherNum(APIArg number, NetToolSuccess s, VXCNFailureHandler f) {
    send(kDetailUrl, {number}, std::move(s), std::move(f));
}
void APIClient::networkGetTeacherRecommendWithUser_name(APIArg user_name, APIArg mobile, APIArg course_name, APIArg lesson_way,
                                                        NetToolSuccess s, VXCNFailureHandler f) {
    send(kRecommend, {user_name, mobile, course_name, lessonWayCode(lesson_way)}, std::move(s), std::move(f));
}
void APIClient::networkStudent_center_getDailyMasterListWithNext_Cursor(APIArg next_cursor, APIArg city_id, NetToolSuccess s,
                                                                        VXCNFailureHandler f) {
    send(kDailyMasterList, {next_cursor, city_id}, std::move(s), std::move(f));
}

void APIClient::networkTeacherAddFavouriteTeacher(APIArg number, NetToolSuccess s, VXCNFailureHandler f) {
    send(kAddFavouriteTeacher, {number}, std::move(s), std::move(f));
}
void APIClient::networkTeacherDelFavouriteTeacher(APIArg number, NetToolSuccess s, VXCNFailureHandler f) {
    send(kDelFavouriteTeacher, {number}, std::move(s), std::move(f));
}
APIOperation APIClient::networkAddFavouriteCourseWithCourse_id(APIArg course, NetToolSuccess s, VXCNFailureHandler f) {
    return send(kAddFavouriteCourse, {course}, std::move(s), std::move(f));
}
APIOperation APIClient::networkDelFavouriteCourseWithCourse_id(APIArg course, NetToolSuccess s, VXCNFailureHandler f) {
    return send(kDelFavouriteCourse, {course}, std::move(s), std::move(f));
}
void APIClient::networkPostStudentCenterGetNewFavoriteListWithNext_Cursor(APIArg next_cursor, APIArg type, NetToolSuccess s,
                                                                          VXCNFailureHandler f) {
    send(kNewFavoriteList, {next_cursor, type}, std::move(s), std::move(f));
}
void APIClient::networkStudent_center_getFavouriteListWithNext_Cursor(APIArg next_cursor, NetToolSuccess s,
                                                                      VXCNFailureHandler f) {
    send(kFavouriteList, {next_cursor}, std::move(s), std::move(f));
}
void APIClient::networkPostStudentCenterNewAddFavoriteWithPayload(APIArg payload, NetToolSuccess s, VXCNFailureHandler f) {
    sendForm(kAddFavorite, payload.is_object() && !payload.empty() ? payload : Json(), Json(), std::move(s), std::move(f));
}
void APIClient::networkPostStudentCenterNewDelFavoriteWithNumber(APIArg number, APIArg type, NetToolSuccess s,
                                                                 VXCNFailureHandler f) {
    send(kDelFavorite, {number, type}, std::move(s), std::move(f));
}

void APIClient::networkOrder_myTeacherListWithSuccess(NetToolSuccess s, VXCNFailureHandler f) {
    send(kMyTeacherList, NoArguments{}, std::move(s), std::move(f));
}
void APIClient::networkOrder_myTeacherInfoWithTeacher_id(APIArg teacher_id, NetToolSuccess s, VXCNFailureHandler f) {
    send(kMyTeacherInfo, {teacher_id}, std::move(s), std::move(f));
}
void APIClient::networkOrder_myTeacherDetailWithTeacher_num(APIArg teacher_number, APIArg next_cursor, NetToolSuccess s,
                                                            VXCNFailureHandler f) {
    send(kMyTeacherDetail, {teacher_number, next_cursor}, std::move(s), std::move(f));
}
