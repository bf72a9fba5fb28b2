#include "search/SearchCourseViewController.h"

#include "network/api/APIClient+Search.h"
#include "search/SearchCourseFilter.h"

void SearchCourseViewController::didInit() {
    SearchResultViewController::didInit();
    filter = make<SearchCourseFilter>();
}

APIOperation SearchCourseViewController::sendSearch(const Json& filterFields, const Json& city, double lng, double lat,
                                                    NetToolSuccess success, VXCNFailureHandler failure) {
    Json fields = filterFields.is_object() ? filterFields : Json::object();
    // The opener's conditions (a live or video course type) go with the filters they did not become.
    if (defaultFilterConditions.is_object())
        for (const auto& [key, value] : defaultFilterConditions.items())
            if (!fields.contains(key)) fields[key] = value;
    return APIClient::networkSearchCourse3WithQ(Json(keyword), fields, Json(next_cursor), city, Json(lng), Json(lat),
                                                source ? Json(*source) : Json(), std::move(success),
                                                std::move(failure));
}

std::string SearchCourseViewController::rowDetail(const Json& item) const {
    std::string detail = jsonText(jsonObject(item, "teacher"), "name");
    const std::string approach = jsonText(item, "approach_str");
    if (!approach.empty()) detail += (detail.empty() ? "" : "  ") + approach;
    const std::string price = jsonText(item, "min_price");
    if (!price.empty()) detail += "  ￥" + price + "起";
    return detail;
}
