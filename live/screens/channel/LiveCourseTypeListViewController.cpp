/*
 * Finds one subject's live courses through the general course search, sending an empty query with
 * the stored city and place.
 */
#include "live/screens/channel/LiveCourseTypeListViewController.h"

#include "app/Base/UserDefaultTool.h"
#include "app/Base/Model/CityModel.h"
#include "network/api/APIClient+Search.h"

void LiveCourseTypeListViewController::viewDidLoad() {
    LiveCourseListPage::viewDidLoad();
    requestServer();
    buildTableView();
}

APIOperation LiveCourseTypeListViewController::sendListRequest(Reply reply, Failure failure) {
    auto store = UserDefaultTool::shareInstance();
    // Without a stored city an empty string is sent as its id.
    auto city = store->getCity();
    // Latitude comes first here, but the search call below takes the longitude first.
    const auto [lat, lng] = store->getLocate();  // (latitude, longitude)
    Json filter{{"course_type", kLiveCourseType}};
    // Without a category or its ID no subject is sent, and the course type alone fills the filter.
    if (type && type->ID) filter["subjectId"] = static_cast<long>(*type->ID);
    // A place of (0, 0) is none: the search then leaves both out.
    return APIClient::networkSearchCourse3WithQ(
        Json(""), filter, Json(cursor()), Json(city ? std::to_string(city->city_id) : std::string()), Json(lng), Json(lat),
        Json(), [reply](const Ref<Response>& r, const Json&, const Ref<VXCNRequestParams>&) { reply(r); },
        [failure](const Ref<NSError>&, const Ref<VXCNRequestParams>&) { failure(); });
}
