/*
 * Supplies the list screen of one category with its own search request, while the inherited class
 * keeps the paging cursor and the table. The reply and failure closures are handed through to the
 * search, which reports its outcome through them.
 */
#include "video/lists/VideoCourseTypeViewController.h"

#include <cmath>

#include "app/Base/UserDefaultTool.h"
#include "app/Base/Model/CityModel.h"
#include "network/api/APIClient+Search.h"
#include "network/core/Response.h"
#include "ui/base/refresh/UIRefreshTableView.h"

void VideoCourseTypeViewController::viewDidLoad() {
    VideoCourseRowsViewController::viewDidLoad();
    resetPaging();
    requestServer();
    buildTableView();
    tableView->accessibilityIdentifier = "video.category-list";
}

APIOperation VideoCourseTypeViewController::sendListRequest(Reply reply, Failure failure) {
    auto store = UserDefaultTool::shareInstance();
    auto city = store->getCity();
    const auto [lat, lng] = store->getLocate();
    Json filter = {{"course_type", kVideoCourseType}};
    // The category id is rounded to a whole number, so 12.0 goes out as 12; without an id the
    // filter holds just the course type.
    if (type && type->ID) filter["subjectId"] = static_cast<long long>(std::llround(*type->ID));
    // Both coordinates are left out by the request when both are 0.
    return APIClient::networkSearchCourse3WithQ(
        Json(""), filter, Json(cursor()), Json(std::to_string(city ? city->city_id : 0)), Json(lng), Json(lat), Json(),
        [reply](const Ref<Response>& r, const Json&, const Ref<VXCNRequestParams>&) { reply(r); },
        [failure](const Ref<NSError>&, const Ref<VXCNRequestParams>&) { failure(); });
}
