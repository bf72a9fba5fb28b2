#pragma once
// Teacher pages, favourites and the student's own teachers.

#include <string>

#include "network/api/APIClient.h"

namespace APIClient {
// Teacher pages.
APIOperation networkGetTeacherDetailWithUser_id(APIArg user_id, APIArg basic, APIArg device_width, APIArg category_id,
                                                NetToolSuccess s, VXCNFailureHandler f);
void networkGetTeacherDetailWithUser_id(APIArg user_id, APIArg device_width, NetToolSuccess s, VXCNFailureHandler f);
void networkGetTeacherPhotoAlbumWithTeacherId(APIArg teacherId, NetToolSuccess s, VXCNFailureHandler f);
void networkGetTeacherMediaListWithTeacherId(APIArg teacherId, NetToolSuccess s, VXCNFailureHandler f);
void networkGetTeacherClassCourseWithTeacher_number(APIArg number, APIArg type, APIArg next_cursor, NetToolSuccess s,
                                                    VXCNFailureHandler f);
void networkGetTeacherScheduleWithTeacherid(APIArg teacher_id, APIArg week, NetToolSuccess s, VXCNFailureHandler f);
void networkGetTeacherArticleWithTeacher_id(APIArg teacher, APIArg next_cursor, NetToolSuccess s, VXCNFailureHandler f);
void networkGetTeacherDetailUrlWithTeacherNum(APIArg number, NetToolSuccess s, VXCNFailureHandler f);

// The lesson-way text ("老师上门", …) is sent as its code; any other text unchanged.
void networkGetTeacherRecommendWithUser_name(APIArg user_name, APIArg mobile, APIArg course_name, APIArg lesson_way,
                                             NetToolSuccess s, VXCNFailureHandler f);
void networkStudent_center_getDailyMasterListWithNext_Cursor(APIArg next_cursor, APIArg city_id, NetToolSuccess s,
                                                             VXCNFailureHandler f);

// Favourites.
void networkTeacherAddFavouriteTeacher(APIArg teacher_number, NetToolSuccess s, VXCNFailureHandler f);
void networkTeacherDelFavouriteTeacher(APIArg teacher_number, NetToolSuccess s, VXCNFailureHandler f);
APIOperation networkAddFavouriteCourseWithCourse_id(APIArg course, NetToolSuccess s, VXCNFailureHandler f);
APIOperation networkDelFavouriteCourseWithCourse_id(APIArg course, NetToolSuccess s, VXCNFailureHandler f);
void networkPostStudentCenterGetNewFavoriteListWithNext_Cursor(APIArg next_cursor, APIArg type, NetToolSuccess s,
                                                               VXCNFailureHandler f);
void networkStudent_center_getFavouriteListWithNext_Cursor(APIArg next_cursor, NetToolSuccess s, VXCNFailureHandler f);

// The payload's entries go under their own names.
void networkPostStudentCenterNewAddFavoriteWithPayload(APIArg payload, NetToolSuccess s, VXCNFailureHandler f);
void networkPostStudentCenterNewDelFavoriteWithNumber(APIArg number, APIArg type, NetToolSuccess s, VXCNFailureHandler f);

// My teachers.
void networkOrder_myTeacherListWithSuccess(NetToolSuccess s, VXCNFailureHandler f);
void networkOrder_myTeacherInfoWithTeacher_id(APIArg teacher_id, NetToolSuccess s, VXCNFailureHandler f);
void networkOrder_myTeacherDetailWithTeacher_num(APIArg teacher_number, APIArg next_cursor, NetToolSuccess s,
                                                 VXCNFailureHandler f);
}  // namespace APIClient
