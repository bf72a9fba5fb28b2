/*
 * Fills in the steps LiveCourseListPage leaves open: the request, the cell type, how a cell is
 * filled and how tall it is. The base class gets its results through the reply and failure
 * callbacks passed to sendListRequest.
 */
#include "course/lists/LocalCourseTypeViewController.h"

#include "course/lists/LocalCourseTableViewCell.h"
#include "network/api/APIClient+VideoCourse.h"
#include "ui/base/refresh/UIRefreshTableView.h"

void LocalCourseTypeViewController::viewDidLoad() {
    LiveCourseListPage::viewDidLoad();
    requestServer();
    buildTableView();
    // This and the next line dereference tableView, so they stay after buildTableView.
    tableView->rowHeight = kRowHeight;
    tableView->accessibilityIdentifier = "local-course-list";
}

// Narrows the API's callbacks to what the page takes: the response alone on success, and no error
// details on failure.
APIOperation LocalCourseTypeViewController::sendListRequest(Reply reply, Failure failure) {
    return APIClient::networkLiveCourseRecommendWithCityID(
        Json(kCityID), [reply](const Ref<Response>& r, const Json&, const Ref<VXCNRequestParams>&) { reply(r); },
        [failure](const Ref<NSError>&, const Ref<VXCNRequestParams>&) { failure(); });
}

Ref<UITableViewCell> LocalCourseTypeViewController::makeCourseCell(const std::string& reuseIdentifier) {
    return make<LocalCourseTableViewCell>(UITableViewCellStyleDefault, reuseIdentifier);
}

void LocalCourseTypeViewController::showCourse(const Ref<UITableViewCell>& cell, const Ref<ClassCourseListModel>& course) {
    // A cell of another type fails the cast and is left untouched.
    if (auto card = std::dynamic_pointer_cast<LocalCourseTableViewCell>(cell)) card->setData(course);
}

double LocalCourseTypeViewController::courseHeight(const Ref<ClassCourseListModel>& course) {
    return LocalCourseTableViewCell::heightForCourseModel(course);
}
