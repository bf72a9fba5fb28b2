/*
 * Fills in the teacher side of a shared result page. didInit plugs a teacher filter bar into the
 * base class, and the three send methods pass the base's keyword and the caller's place to the
 * search API. In the table a section stands for one entry of resultItems, and the cells, headers
 * and footers come from base helpers that take the section or index path. On the map, a teacher
 * chosen in a bubble or in a group's list comes back to this object as the views' delegate and
 * ends in openMapResult.
 */
#include "search/results/SearchTeacherViewController.h"

#include "network/api/APIClient+Search.h"
#include "search/filterbar/SearchTeacherFilterViewController.h"

void SearchTeacherViewController::didInit() {
    SearchResultViewController::didInit();
    auto bar = make<SearchTeacherFilterViewController>();
    filterViewController = bar;
    // The page and the bar hold the same filter set, so a choice made in the bar is already in
    // filter when the page reads it. Giving the bar another set later would leave filter on the
    // old one.
    filter = bar->teacherFilter;
}

APIOperation SearchTeacherViewController::sendSearch(const Json& filterFields, const Json& city, double lng, double lat,
                                                     NetToolSuccess success, VXCNFailureHandler failure) {
    // defaultFilterConditions travels beside filterFields as its own argument and is not merged
    // here. A missing source becomes an empty Json. Both callbacks are moved into the call and
    // must not be used after it.
    return APIClient::networkSearchTeacherWithQ(Json(keyword), filterFields, Json(cursor()), city, Json(lng), Json(lat),
                                                source ? Json(*source) : Json(), defaultFilterConditions, std::move(success),
                                                std::move(failure));
}

APIOperation SearchTeacherViewController::sendSubjectOptions(const Json& city, double lng, double lat, NetToolSuccess success,
                                                             VXCNFailureHandler failure) {
    return APIClient::networkSearchSubjectsWithType(0, Json(), Json(keyword), city, Json(lng), Json(lat), std::move(success),
                                                    std::move(failure));
}

APIOperation SearchTeacherViewController::sendNearbyOptions(const Json& city, double lng, double lat, NetToolSuccess success,
                                                            VXCNFailureHandler failure) {
    return APIClient::networkSearchNearByWithType(0, Json(), Json(keyword), city, Json(lng), Json(lat), std::move(success),
                                                  std::move(failure));
}

long SearchTeacherViewController::numberOfSectionsInTableView(const Ref<UITableView>&) {
    // An empty result gives no sections; ten teachers give sections 0 to 9.
    return static_cast<long>(resultItems.size());
}

long SearchTeacherViewController::tableView_numberOfRowsInSection(const Ref<UITableView>&, long section) {
    return teacherSectionRows(section);
}

Ref<UITableViewCell> SearchTeacherViewController::tableView_cellForRowAtIndexPath(const Ref<UITableView>& table,
                                                                                  const NSIndexPath& indexPath) {
    return teacherCourseCell(table, indexPath);
}

std::optional<CGFloat> SearchTeacherViewController::tableView_heightForRowAtIndexPath(const Ref<UITableView>&,
                                                                                      const NSIndexPath& indexPath) {
    return teacherCourseRowHeight(indexPath);
}

std::optional<CGFloat> SearchTeacherViewController::tableView_heightForHeaderInSection(const Ref<UITableView>&, long section) {
    const Json* teacher = teacherAt(section);
    // teacherAt gives null for a section without a teacher. The fallback is 0.1 and not 0, because
    // a grouped UITableView takes 0 as a request for its default height.
    return teacher ? headerHeight(*teacher) : 0.1;
}

std::optional<CGFloat> SearchTeacherViewController::tableView_heightForFooterInSection(const Ref<UITableView>&, long section) {
    const Json* teacher = teacherAt(section);
    return teacher ? footerHeight(*teacher) : 0.1;
}

Ref<UIView> SearchTeacherViewController::tableView_viewForHeaderInSection(const Ref<UITableView>& table, long section) {
    return teacherHeaderView(table, section);
}

Ref<UIView> SearchTeacherViewController::tableView_viewForFooterInSection(const Ref<UITableView>& table, long section) {
    return teacherFooterView(table, section);
}

void SearchTeacherViewController::tableView_didSelectRowAtIndexPath(const Ref<UITableView>& table, const NSIndexPath& indexPath) {
    table->deselectRowAtIndexPath(indexPath, true);
    // The section picks the teacher and the row picks the course within that teacher.
    courseTapped(indexPath.section, indexPath.row);
}

Ref<UIView> SearchTeacherViewController::infoViewForPin(const Ref<SearchAnnotation>& pin, CGFloat width) {
    // The page passes itself as delegate, which is how a tap in the bubble reaches
    // searchTeacherInfoViewDidSelectTeacher.
    return SearchMapViews::teacherBubble(pin, width, self<SearchTeacherViewController>());
}

Ref<UIView> SearchTeacherViewController::listViewForGroup(const Ref<SearchAnnotation>& pin, CGFloat width) {
    return SearchMapViews::teacherList(pin, width, self<SearchTeacherViewController>());
}

void SearchTeacherViewController::searchTeacherInfoViewDidSelectTeacher(const Ref<SearchTeacherModel>& teacher) {
    // The map works with models while openMapResult wants the Json fields, so the model is
    // converted first and its "number" is read from the result, the same field clickTid uses.
    const Json item = SearchMapViews::clickFieldsOf(teacher);
    openMapResult(item, jsonText(item, "number"), std::string("teacher"));
}

void SearchTeacherViewController::searchTeacherListView_didSelectTeacher(const Ref<SearchTeacherListView>&,
                                                                         const Ref<SearchTeacherModel>& teacher) {
    // A choice in a group's list takes the same path as one in a single pin's bubble, so both open
    // the teacher alike.
    searchTeacherInfoViewDidSelectTeacher(teacher);
}
