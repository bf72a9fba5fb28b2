// Teacher pages, favourites and the student's own teachers.
#include <map>

#include "network/api/APIClient.h"
#include "network/api/APIEndpoint.h"

namespace {

using namespace api_detail;
constexpr unsigned Toast = APIErrorToast;

const APIEndpoint kShowDetail3{"/teacher/showDetail3", "[user_id], [category_id], device_width, basic"};
const APIEndpoint kShowDetail2{"/teacher/showDetail2", "[user_id], device_width"};
const APIEndpoint kShowPhotos{"/teacher/showPhotos", "user_id"};
const APIEndpoint kMediaList{"/teacher/mediaList", "user_id"};
const APIEndpoint kClassCourseList{"/teacher/getClassCourseList", "number, type, next_cursor"};
const APIEndpoint kWeekWork{"/teacher/weekWork", "teacher_id, week", Toast};
const APIEndpoint kArticlesList{"/teacher/articlesList", "teacher_number, next_cursor", Toast};
const APIEndpoint kDetailUrl{"/teacher/getDetailUrl", "user_number"};
const APIEndpoint kRecommend{"/teacher/recommend", "user_name, mobile, course_name, lesson_way"};
const APIEndpoint kDailyMasterList{"/student_center/getDailyMasterList", "next_cursor, city_id"};

const APIEndpoint kAddFavouriteTeacher{"/teacher/addFavouriteTeacher", "teacher_number", Toast};
const APIEndpoint kDelFavouriteTeacher{"/teacher/delFavouriteTeacher", "teacher_number", Toast};
const APIEndpoint kAddFavouriteCourse{"/student/addFavouriteCourse", "course_number", Toast};
const APIEndpoint kDelFavouriteCourse{"/student/delFavouriteCourse", "course_number", Toast};
const APIEndpoint kNewFavoriteList{"/student_center/getFavoriteList", "next_cursor, [type!]"};
const APIEndpoint kFavouriteList{"/student_center/getFavoriteList", "next_cursor", Toast};
const APIEndpoint kAddFavorite{"/student_center/addFavorite", "", Toast};
const APIEndpoint kDelFavorite{"/student_center/delFavorite", "number, type", Toast};

const APIEndpoint kMyTeacherList{"/order/myTeacherList", ""};
const APIEndpoint kMyTeacherInfo{"/order/myTeacherInfo", "teacher_id", Toast};
const APIEndpoint kMyTeacherDetail{"/order/myTeacherDetail", "teacher_number, next_cursor"};

Json lessonWayCode(const Json& text) {
    static const std::map<std::string, std::string> codes{
        {"老师上门", "8"}, {"学生上门", "4"}, {"在线授课", "2"}, {"协商地点", "1"}};
    if (!text.is_string()) return text;
    auto it = codes.find(text.get<std::string>());
    return it == codes.end() ? text : Json(it->second);
}

}  // namespace

APIOperation APIClient::networkGetTeacherDetailWithUser_id(APIArg user_id, APIArg basic, APIArg device_width,
                                                           APIArg category_id, NetToolSuccess s,
                                                           VXCNFailureHandler f) {
    return send(kShowDetail3, {user_id, category_id, device_width, basic}, std::move(s), std::move(f));
}
void APIClient::networkGetTeacherDetailWithUser_id(APIArg user_id, APIArg device_width, NetToolSuccess s,
                                                   VXCNFailureHandler f) {
    send(kShowDetail2, {user_id, device_width}, std::move(s), std::move(f));
}
void APIClient::networkGetTeacherPhotoAlbumWithTeacherId(APIArg id, NetToolSuccess s, VXCNFailureHandler f) {
    send(kShowPhotos, {id}, std::move(s), std::move(f));
}
void APIClient::networkGetTeacherMediaListWithTeacherId(APIArg id, NetToolSuccess s, VXCNFailureHandler f) {
    send(kMediaList, {id}, std::move(s), std::move(f));
}
void APIClient::networkGetTeacherClassCourseWithTeacher_number(APIArg number, APIArg type, APIArg next_cursor,
                                                               NetToolSuccess s, VXCNFailureHandler f) {
    send(kClassCourseList, {number, type, next_cursor}, std::move(s), std::move(f));
}
void APIClient::networkGetTeacherScheduleWithTeacherid(APIArg teacher_id, APIArg week, NetToolSuccess s,
                                                       VXCNFailureHandler f) {
    send(kWeekWork, {teacher_id, week}, std::move(s), std::move(f));
}
void APIClient::networkGetTeacherArticleWithTeacher_id(APIArg teacher, APIArg next_cursor, NetToolSuccess s,
                                                       VXCNFailureHandler f) {
    send(kArticlesList, {teacher, next_cursor}, std::move(s), std::move(f));
}
void APIClient::networkGetTeacherDetailUrlWithTeacherNum(APIArg number, NetToolSuccess s, VXCNFailureHandler f) {
    send(kDetailUrl, {number}, std::move(s), std::move(f));
}
void APIClient::networkGetTeacherRecommendWithUser_name(APIArg user_name, APIArg mobile, APIArg course_name,
                                                        APIArg lesson_way, NetToolSuccess s, VXCNFailureHandler f) {
    send(kRecommend, {user_name, mobile, course_name, lessonWayCode(lesson_way)}, std::move(s), std::move(f));
}
void APIClient::networkStudent_center_getDailyMasterListWithNext_Cursor(APIArg next_cursor, APIArg city_id,
                                                                       NetToolSuccess s, VXCNFailureHandler f) {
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
void APIClient::networkPostStudentCenterGetNewFavoriteListWithNext_Cursor(APIArg next_cursor, APIArg type,
                                                                         NetToolSuccess s, VXCNFailureHandler f) {
    send(kNewFavoriteList, {next_cursor, type}, std::move(s), std::move(f));
}
void APIClient::networkStudent_center_getFavouriteListWithNext_Cursor(APIArg next_cursor, NetToolSuccess s,
                                                                     VXCNFailureHandler f) {
    send(kFavouriteList, {next_cursor}, std::move(s), std::move(f));
}
void APIClient::networkPostStudentCenterNewAddFavoriteWithPayload(APIArg payload, NetToolSuccess s,
                                                                  VXCNFailureHandler f) {
    sendForm(kAddFavorite, payload.is_object() && !payload.empty() ? payload : Json(), Json(), std::move(s),
             std::move(f));
}
void APIClient::networkPostStudentCenterNewDelFavoriteWithNumber(APIArg number, APIArg type, NetToolSuccess s,
                                                                 VXCNFailureHandler f) {
    send(kDelFavorite, {number, type}, std::move(s), std::move(f));
}

void APIClient::networkOrder_myTeacherListWithSuccess(NetToolSuccess s, VXCNFailureHandler f) {
    send(kMyTeacherList, {}, std::move(s), std::move(f));
}
void APIClient::networkOrder_myTeacherInfoWithTeacher_id(APIArg teacher_id, NetToolSuccess s, VXCNFailureHandler f) {
    send(kMyTeacherInfo, {teacher_id}, std::move(s), std::move(f));
}
void APIClient::networkOrder_myTeacherDetailWithTeacher_num(APIArg teacher_number, APIArg next_cursor,
                                                            NetToolSuccess s, VXCNFailureHandler f) {
    send(kMyTeacherDetail, {teacher_number, next_cursor}, std::move(s), std::move(f));
}
