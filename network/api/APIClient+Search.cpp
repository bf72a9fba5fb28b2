// Today's live lessons, video rankings, subjects and the searches.
#include <cstdlib>

#include "app/Base/UserDefaultTool.h"
#include "network/api/APIClient+Search.h"
#include "network/api/APIEndpoint.h"

namespace {

using namespace api_detail;

// Live lessons and videos.
constexpr auto kLiveToday = endpoint<"price_type, next_cursor, beg_time">("/student_center/liveToday");
constexpr auto kLiveHouse = endpoint<"next_cursor, beg_time, [date_time]">("/student_center/liveHouse");
constexpr auto kVideoRank = endpoint<"type">("/video/videorank");

// Subjects and categories.
constexpr auto kSubjectAllList = endpoint<"">("/subject/getAllList");
constexpr auto kSubjectList = endpoint<"p_id">("/subject/getAllList");
constexpr auto kSubjectFilterList = endpoint<"filter_id">("/subject/getFilterList");
constexpr auto kSearchCategory = endpoint<"">("/search/category");
constexpr auto kCategoryBanner = endpoint<"subjectid">("/search/getcategorybanner");

// Search. The four result searches share one assembly; their rows give only the list.
constexpr auto kSearchTeacher2 = endpoint<"q, next_cursor, lng, lat, city_id, [source]">("/search/teacher2");
constexpr auto kSearchCourse2 = endpoint<"q, next_cursor, source=ios, lng, lat, city_id">("/search/course2");
constexpr auto kSearchCourse3 = endpoint<"q, next_cursor, lng, lat, city_id, [source]">("/search/course3");
constexpr auto kSearchOrganization = endpoint<"q, next_cursor, lng, lat, city_id, [source]">("/search/organization");
constexpr auto kSearchTeacher = endpoint<
    "q*, sort, next_cursor, source=ios, lng, lat, [approach!], [date!], [area!], "
    "[sex!], [course!], [video!], [city_id!], [local!], [has_class!], [price_start], "
    "[price_end], [teacher_type!], [precise_match!], [dst_lng#], [dst_lat#], "
    "[source!]">("/search/teacher");
constexpr auto kRelatedTeachers = endpoint<"next_cursor">("/search/teacher", Toast);
constexpr auto kCourseSubjects = endpoint<"lng, lat, city_id, [q!], [course_type]">("/search/courseSubjects");
constexpr auto kTeacherSubjects = endpoint<"lng, lat, city_id, [q!], [course_type]">("/search/teacherSubjects");
constexpr auto kCourseNearby = endpoint<"lng, lat, city_id, [q!], [course_type]">("/search/courseNearby");
constexpr auto kTeacherNearby = endpoint<"lng, lat, city_id, [q!], [course_type]">("/search/teacherNearby");
constexpr auto kSearchSubjectList = endpoint<"q">("/search/getSearchSubjectList");
constexpr auto kSearchBusinessList = endpoint<"q">("/search/getSearchBusinessList");
constexpr auto kCourseSearchSubject = endpoint<"">("/teacher/courseSearchSubject");
constexpr auto kSearchSuggest = endpoint<"?key, ?city">("/app", APIGet | APIUnsigned, 0, "network.searchSuggestHost");

bool isZeroNumber(const Json& v) { return v.is_number() && v.get<double>() == 0; }
bool bothZero(const Json& lng, const Json& lat) { return isZeroNumber(lng) && isZeroNumber(lat); }

enum class ZeroLocation { Kept, RemovedAfterFilter, RemovedBeforeFilter };

Json searchForm(const APIEndpoint& row, std::vector<Json> args, const Json& filter, const Json& lng, const Json& lat,
                ZeroLocation zero, const Json& extra) {
    Json form = buildForm(row, args).form;
    if (!form.is_object()) form = Json::object();
    auto dropZero = [&] {
        if (zero != ZeroLocation::Kept && bothZero(lng, lat)) form.erase("lng"), form.erase("lat");
    };
    if (zero == ZeroLocation::RemovedBeforeFilter) dropZero();
    if (filter.is_object())
        for (auto it = filter.begin(); it != filter.end(); ++it) form[it.key()] = it.value();
    if (zero == ZeroLocation::RemovedAfterFilter) dropZero();
    // The extra form only adds what the form does not hold yet.
    if (extra.is_object())
        for (auto it = extra.begin(); it != extra.end(); ++it)
            if (!form.contains(it.key())) form[it.key()] = it.value();
    return form.empty() ? Json() : form;
}

// The leading integer of a text, as a number: "12元" reads 12, "x" reads 0.
long leadingInteger(const Json& v) {
    if (v.is_number()) return v.get<long>();
    return v.is_string() ? std::strtol(v.get<std::string>().c_str(), nullptr, 10) : 0;
}

APIOperation subjectsOrNearby(const APIEndpoint* byType[2], long type, APIArg course_type, APIArg q, APIArg city_id, APIArg lng,
                              APIArg lat, NetToolSuccess s, VXCNFailureHandler f) {
    if (type != 0 && type != 1) return nullptr;
    const APIEndpoint& row = *byType[type];
    Json form = buildForm(row, {lng, lat, city_id, q, course_type}).form;
    if (form.is_object() && bothZero(lng, lat)) form.erase("lng"), form.erase("lat");
    return sendForm(row, form.is_object() && !form.empty() ? form : Json(), Json(), std::move(s), std::move(f));
}

}  // namespace

APIOperation APIClient::networkRequestTodayLiveDataWithPriceType(APIArg price_type, APIArg next_cursor, APIArg beg_time,
                                                                 NetToolSuccess s, VXCNFailureHandler f) {
    return send(kLiveToday, {price_type, next_cursor, beg_time}, std::move(s), std::move(f));
}
APIOperation APIClient::networkRequestLiveHallWithDate(APIArg date_time, APIArg next_cursor, APIArg beg_time, NetToolSuccess s,
                                                       VXCNFailureHandler f) {
    return send(kLiveHouse, {next_cursor, beg_time, date_time}, std::move(s), std::move(f));
}
APIOperation APIClient::networkRequestVideoRankDataWithType(APIArg type, NetToolSuccess s, VXCNFailureHandler f) {
    return send(kVideoRank, {type}, std::move(s), std::move(f));
}

void APIClient::networkSubjectGetAllListSuccess(NetToolSuccess s, VXCNFailureHandler f) {
    send(kSubjectAllList, NoArguments{}, std::move(s), std::move(f));
}
void APIClient::networkSubjectGetListWithPid(APIArg p_id, NetToolSuccess s, VXCNFailureHandler f) {
    send(kSubjectList, {p_id}, std::move(s), std::move(f));
}
void APIClient::networkSubjectgetFilterListWithFilterId(APIArg filter_id, NetToolSuccess s, VXCNFailureHandler f) {
    send(kSubjectFilterList, {filter_id}, std::move(s), std::move(f));
}
void APIClient::networkGetSubjectCategoriesWithSuccess(NetToolSuccess s, VXCNFailureHandler f) {
    send(kSearchCategory, NoArguments{}, std::move(s), std::move(f));
}
void APIClient::networkGetCategoryBannerWithSubjectid(APIArg subjectid, NetToolSuccess s, VXCNFailureHandler f) {
    send(kCategoryBanner, {subjectid}, std::move(s), std::move(f));
}

APIOperation APIClient::networkSearchTeacherWithQ(APIArg q, APIArg filter, APIArg next_cursor, APIArg city_id, APIArg lng,
                                                  APIArg lat, APIArg source, APIArg otherDataForm, NetToolSuccess s,
                                                  VXCNFailureHandler f) {
    Json form = searchForm(kSearchTeacher2, {q, next_cursor, lng, lat, city_id, source}, filter, lng, lat,
                           ZeroLocation::RemovedAfterFilter, otherDataForm);
    return sendForm(kSearchTeacher2, form, Json(), std::move(s), std::move(f));
}
APIOperation APIClient::networkSearchCourse2WithQ(APIArg q, APIArg filter, APIArg next_cursor, APIArg city_id, APIArg lng,
                                                  APIArg lat, APIArg otherDataForm, NetToolSuccess s, VXCNFailureHandler f) {
    Json form =
        searchForm(kSearchCourse2, {q, next_cursor, lng, lat, city_id}, filter, lng, lat, ZeroLocation::Kept, otherDataForm);
    return sendForm(kSearchCourse2, form, Json(), std::move(s), std::move(f));
}
APIOperation APIClient::networkSearchCourse3WithQ(APIArg q, APIArg filter, APIArg next_cursor, APIArg city_id, APIArg lng,
                                                  APIArg lat, APIArg source, NetToolSuccess s, VXCNFailureHandler f) {
    Json form = searchForm(kSearchCourse3, {q, next_cursor, lng, lat, city_id, source}, filter, lng, lat,
                           ZeroLocation::RemovedBeforeFilter, Json());
    return sendForm(kSearchCourse3, form, Json(), std::move(s), std::move(f));
}
APIOperation APIClient::networkSearchOrgnizationWithQ(APIArg q, APIArg filter, APIArg next_cursor, APIArg city_id, APIArg lng,
                                                      APIArg lat, APIArg source, APIArg otherDataForm, NetToolSuccess s,
                                                      VXCNFailureHandler f) {
    Json form = searchForm(kSearchOrganization, {q, next_cursor, lng, lat, city_id, source}, filter, lng, lat, ZeroLocation::Kept,
                           otherDataForm);
    return sendForm(kSearchOrganization, form, Json(), std::move(s), std::move(f));
}

void APIClient::networkGetTeacherSearchWithQ(APIArg q, APIArg course, APIArg sex, APIArg area, APIArg date, APIArg approach,
                                             APIArg video, APIArg local, APIArg has_class, APIArg price_start, APIArg price_end,
                                             APIArg sort, APIArg next_cursor, APIArg city_id, APIArg teacher_type, APIArg lng,
                                             APIArg lat, APIArg des_lng, APIArg des_lat, APIArg precise_match, APIArg version,
                                             APIArg source, NetToolSuccess s, VXCNFailureHandler f) {
    (void)version;  // not sent
    Json start = isEmptyValue(price_start) ? Json() : Json(leadingInteger(price_start));
    Json end;
    if (!isEmptyValue(price_end) && leadingInteger(price_end) >= 1) end = leadingInteger(price_end);
    send(kSearchTeacher,
         {q,
          sort.is_null() ? Json("all") : sort,
          next_cursor,
          lng,
          lat,
          approach,
          date,
          area,
          sex,
          unlessText(course, "0"),
          video,
          city_id,
          local,
          has_class,
          start,
          end,
          teacher_type,
          precise_match,
          des_lng,
          des_lat,
          source},
         std::move(s), std::move(f));
}
void APIClient::networkGetRelatedTeachers(APIArg page, NetToolSuccess s, VXCNFailureHandler f) {
    send(kRelatedTeachers, {page}, std::move(s), std::move(f));
}

APIOperation APIClient::networkSearchSubjectsWithType(long type, APIArg course_type, APIArg q, APIArg city_id, APIArg lng,
                                                      APIArg lat, NetToolSuccess s, VXCNFailureHandler f) {
    const APIEndpoint* byType[2] = {&kTeacherSubjects, &kCourseSubjects};
    return subjectsOrNearby(byType, type, course_type, q, city_id, lng, lat, std::move(s), std::move(f));
}
APIOperation APIClient::networkSearchNearByWithType(long type, APIArg course_type, APIArg q, APIArg city_id, APIArg lng,
                                                    APIArg lat, NetToolSuccess s, VXCNFailureHandler f) {
    const APIEndpoint* byType[2] = {&kTeacherNearby, &kCourseNearby};
    return subjectsOrNearby(byType, type, course_type, q, city_id, lng, lat, std::move(s), std::move(f));
}
void APIClient::networkGetCourseSearchSubjectWithQ(APIArg q, NetToolSuccess s, VXCNFailureHandler f) {
    send(kSearchSubjectList, {q}, std::move(s), std::move(f));
}
void APIClient::networkGetCourseSearchBusinessWithQ(APIArg q, NetToolSuccess s, VXCNFailureHandler f) {
    send(kSearchBusinessList, {q}, std::move(s), std::move(f));
}
void APIClient::networkGetCourseSearchSubjectsWithQ(APIArg q, APIArg filterDic, NetToolSuccess s, VXCNFailureHandler f) {
    Json form = filterDic.is_object() ? filterDic : Json::object();
    if (!q.is_null()) form["q"] = q;
    auto city = UserDefaultTool::shareInstance()->getCity();
    form["city"] = city ? city->city_id : 0;
    sendForm(kCourseSearchSubject, form, Json(), std::move(s), std::move(f));
}
APIOperation APIClient::networkSearchSuggestWithKey(APIArg key, APIArg city, APIArg type, NetToolSuccess s,
                                                    VXCNFailureHandler f) {
    // The query is percent-encoded once, where the URL is formed.
    Json query = buildForm(kSearchSuggest, {key, city}).urlData;
    if (!type.is_null()) {
        if (!query.is_object()) query = Json::object();
        query["type"] = "class";
    }
    return sendForm(kSearchSuggest, Json(), query, std::move(s), std::move(f));
}
