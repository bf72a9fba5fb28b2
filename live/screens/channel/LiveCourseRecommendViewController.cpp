/*
 * Asks for the recommended courses of one fixed city and hands the outcome to the list page's
 * reply and failure callbacks, leaving out the error and the request parameters.
 */
#include "live/screens/channel/LiveCourseRecommendViewController.h"

#include "network/api/APIClient+VideoCourse.h"

void LiveCourseRecommendViewController::viewDidLoad() {
    LiveCourseListPage::viewDidLoad();
    requestServer();
    buildTableView();
}

APIOperation LiveCourseRecommendViewController::sendListRequest(Reply reply, Failure failure) {
    return APIClient::networkLiveCourseRecommendWithCityID(
        Json(kCityID), [reply](const Ref<Response>& r, const Json&, const Ref<VXCNRequestParams>&) { reply(r); },
        [failure](const Ref<NSError>&, const Ref<VXCNRequestParams>&) { failure(); });
}
