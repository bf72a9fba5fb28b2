#pragma once
// Today's live lessons, video rankings, subjects and the searches.

#include <string>

#include "network/api/APIClient.h"

namespace APIClient {
// Live lessons, videos, subjects and search.
APIOperation networkRequestTodayLiveDataWithPriceType(APIArg price_type, APIArg next_cursor, APIArg beg_time, NetToolSuccess s,
                                                      VXCNFailureHandler f);
APIOperation networkRequestLiveHallWithDate(APIArg date_time, APIArg next_cursor, APIArg beg_time, NetToolSuccess s,
                                            VXCNFailureHandler f);
APIOperation networkRequestVideoRankDataWithType(APIArg type, NetToolSuccess s, VXCNFailureHandler f);
void networkSubjectGetAllListSuccess(NetToolSuccess s, VXCNFailureHandler f);
void networkSubjectGetListWithPid(APIArg p_id, NetToolSuccess s, VXCNFailureHandler f);
void networkSubjectgetFilterListWithFilterId(APIArg filter_id, NetToolSuccess s, VXCNFailureHandler f);
void networkGetSubjectCategoriesWithSuccess(NetToolSuccess s, VXCNFailureHandler f);
void networkGetCategoryBannerWithSubjectid(APIArg subjectid, NetToolSuccess s, VXCNFailureHandler f);

// The four result searches: the filter's entries replace fields, the extra form only adds new ones.
APIOperation networkSearchTeacherWithQ(APIArg q, APIArg filter, APIArg next_cursor, APIArg city_id, APIArg lng, APIArg lat,
                                       APIArg source, APIArg otherDataForm, NetToolSuccess s, VXCNFailureHandler f);
APIOperation networkSearchCourse2WithQ(APIArg q, APIArg filter, APIArg next_cursor, APIArg city_id, APIArg lng, APIArg lat,
                                       APIArg otherDataForm, NetToolSuccess s, VXCNFailureHandler f);
APIOperation networkSearchCourse3WithQ(APIArg q, APIArg filter, APIArg next_cursor, APIArg city_id, APIArg lng, APIArg lat,
                                       APIArg source, NetToolSuccess s, VXCNFailureHandler f);
APIOperation networkSearchOrgnizationWithQ(APIArg q, APIArg filter, APIArg next_cursor, APIArg city_id, APIArg lng, APIArg lat,
                                           APIArg source, APIArg otherDataForm, NetToolSuccess s, VXCNFailureHandler f);

// Teacher search by conditions; `version` is not sent.
void networkGetTeacherSearchWithQ(APIArg q, APIArg course, APIArg sex, APIArg area, APIArg date, APIArg approach, APIArg video,
                                  APIArg local, APIArg has_class, APIArg price_start, APIArg price_end, APIArg sort,
                                  APIArg next_cursor, APIArg city_id, APIArg teacher_type, APIArg lng, APIArg lat, APIArg des_lng,
                                  APIArg des_lat, APIArg precise_match, APIArg version, APIArg source, NetToolSuccess s,
                                  VXCNFailureHandler f);
void networkGetRelatedTeachers(APIArg page, NetToolSuccess s, VXCNFailureHandler f);

// Type 1 asks the course path, 0 the teacher path; any other type sends nothing (null handle).
APIOperation networkSearchSubjectsWithType(long type, APIArg course_type, APIArg q, APIArg city_id, APIArg lng, APIArg lat,
                                           NetToolSuccess s, VXCNFailureHandler f);
APIOperation networkSearchNearByWithType(long type, APIArg course_type, APIArg q, APIArg city_id, APIArg lng, APIArg lat,
                                         NetToolSuccess s, VXCNFailureHandler f);
void networkGetCourseSearchSubjectWithQ(APIArg q, NetToolSuccess s, VXCNFailureHandler f);
void networkGetCourseSearchBusinessWithQ(APIArg q, NetToolSuccess s, VXCNFailureHandler f);
void networkGetCourseSearchSubjectsWithQ(APIArg q, APIArg filterDic, NetToolSuccess s, VXCNFailureHandler f);
APIOperation networkSearchSuggestWithKey(APIArg key, APIArg city, APIArg type, NetToolSuccess s, VXCNFailureHandler f);
}  // namespace APIClient
