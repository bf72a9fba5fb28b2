#include "search/SearchTeacherViewController.h"

#include "network/api/APIClient+Search.h"
#include "search/SearchTeacherFilter.h"

void SearchTeacherViewController::didInit() {
    SearchResultViewController::didInit();
    filter = make<SearchTeacherFilter>();
}

APIOperation SearchTeacherViewController::sendSearch(const Json& filterFields, const Json& city, double lng, double lat,
                                                     NetToolSuccess success, VXCNFailureHandler failure) {
    return APIClient::networkSearchTeacherWithQ(Json(keyword), filterFields, Json(next_cursor), city, Json(lng),
                                                Json(lat), source ? Json(*source) : Json(), defaultFilterConditions,
                                                std::move(success), std::move(failure));
}

std::string SearchTeacherViewController::rowDetail(const Json& item) const {
    std::string detail = jsonText(item, "short_introduce");
    const Json& courses = jsonArray(item, "courses");
    if (courses.is_array() && !courses.empty()) detail += "  " + std::to_string(courses.size()) + "门课程";
    return detail;
}
