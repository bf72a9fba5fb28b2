#include "search/SearchOrganizationViewController.h"

#include "network/api/APIClient+Search.h"
#include "search/SearchOrgnizationFilter.h"

void SearchOrganizationViewController::didInit() {
    SearchResultViewController::didInit();
    filter = make<SearchOrgnizationFilter>();
}

APIOperation SearchOrganizationViewController::sendSearch(const Json& filterFields, const Json& city, double lng,
                                                          double lat, NetToolSuccess success,
                                                          VXCNFailureHandler failure) {
    return APIClient::networkSearchOrgnizationWithQ(Json(keyword), filterFields, Json(next_cursor), city, Json(lng),
                                                    Json(lat), source ? Json(*source) : Json(),
                                                    defaultFilterConditions, std::move(success), std::move(failure));
}

std::string SearchOrganizationViewController::rowTitle(const Json& item) const {
    const std::string campus = jsonText(item, "name_campus");
    return jsonText(item, "name") + (campus.empty() ? "" : "（" + campus + "）");
}

std::string SearchOrganizationViewController::rowDetail(const Json& item) const {
    std::string detail = jsonText(item, "number_of_teacher");
    if (!detail.empty()) detail += "名老师";
    const std::string distance = jsonText(item, "distance");
    if (!distance.empty()) detail += "  " + distance;
    return detail;
}
