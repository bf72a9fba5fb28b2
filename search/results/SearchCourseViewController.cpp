#include "search/results/SearchCourseViewController.h"

#include "app/Base/Model/ClassCourseListModel.h"
#include "app/Base/UserDefaultTool.h"
#include "network/api/APIClient+Search.h"
#include "search/cards/SearchCourseBTableViewCell.h"
#include "search/filterbar/SearchCourseFilterMainView.h"
#include "search/filterbar/SearchCourseFilterViewController.h"
#include "search/results/SearchResultModels.h"
#include "ui/base/hud/CustomProgressHUD.h"

void SearchCourseViewController::didInit() {
    SearchResultViewController::didInit();
    auto bar = make<SearchCourseFilterViewController>();
    filterViewController = bar;
    filter = bar->courseFilter;
}

Ref<SearchCourseFilterViewController> SearchCourseViewController::courseBar() const {
    return std::static_pointer_cast<SearchCourseFilterViewController>(filterViewController);
}

Ref<SearchCourseFilter> SearchCourseViewController::courseFilter() const { return courseBar()->courseFilter; }

long SearchCourseViewController::courseTypeValue() const { return courseFilter()->courseTypeFilterItem->value().integerValue(); }

void SearchCourseViewController::viewDidLoad() {
    SearchResultViewController::viewDidLoad();
    auto strip = filterCourseTypeView();
    listContainerView->addSubview(strip);
    strip->setHidden(true);
    if (defaultFilterConditions.is_object())
        if (auto type = jsonAsLong(jsonValue(defaultFilterConditions, "course_type")); type && *type > 0)
            courseFilter()->setSearchCourseType(static_cast<unsigned long>(*type));
}

Ref<SearchCourseFilterMainView> SearchCourseViewController::filterCourseTypeView() {
    if (strip_) return strip_;
    strip_ = make<SearchCourseFilterMainView>(CGRect{0, topInset(), view()->bounds().size.width, kStripHeight});
    strip_->autoresizingMask = UIViewAutoresizingFlexibleWidth;
    strip_->setFilter(courseFilter());
    Weak<SearchCourseViewController> weak = weakSelf<SearchCourseViewController>();
    strip_->setDidFilterChangeBlock([weak](const Ref<SearchCourseFilter>&) {
        if (auto me = weak.lock()) me->courseTypeChanged();
    });
    return strip_;
}

void SearchCourseViewController::courseTypeChanged() {
    auto bar = courseBar();
    showFilterBar(false);
    bar->reset();
    bar->dismissAllPopup();
    bar->setSubjectModel(subjectModel);
    nearbyOptions = sortOptions = subjectOptions = Json();
    preKeyword = std::nullopt;
    cancelRequest();
    searchForKeyword(keyword);
}

SearchResultViewController::PinImages SearchCourseViewController::pinImages() const {
    if (jsonLong(resultDic, "course_type") == 1) return {"ic_lbs_teacher_nor_n", "ic_lbs_teacher_pre_n", "ic_lbs_teacher_n"};
    return {"ic_lbs_curriculum_nor_n", "ic_lbs_curriculum_pre_n", "ic_lbs_curriculum_n"};
}

APIOperation SearchCourseViewController::sendSearch(const Json& filterFields, const Json& city, double lng, double lat,
                                                    NetToolSuccess success, VXCNFailureHandler failure) {
    // The opener's conditions reach the request only through the filter set.
    return APIClient::networkSearchCourse3WithQ(Json(keyword), filterFields, Json(cursor()), city, Json(lng), Json(lat),
                                                source ? Json(*source) : Json(), std::move(success), std::move(failure));
}

APIOperation SearchCourseViewController::sendSubjectOptions(const Json& city, double lng, double lat, NetToolSuccess success,
                                                            VXCNFailureHandler failure) {
    const FilterValue& value = courseFilter()->courseTypeFilterItem->value();
    const Json type = value.isNone() ? Json() : Json(value.stringValue());
    return APIClient::networkSearchSubjectsWithType(1, type, Json(keyword), city, Json(lng), Json(lat), std::move(success),
                                                    std::move(failure));
}

APIOperation SearchCourseViewController::sendNearbyOptions(const Json& city, double lng, double lat, NetToolSuccess success,
                                                           VXCNFailureHandler failure) {
    const FilterValue& value = courseFilter()->courseTypeFilterItem->value();
    const Json type = value.isNone() ? Json() : Json(value.stringValue());
    return APIClient::networkSearchNearByWithType(1, type, Json(keyword), city, Json(lng), Json(lat), std::move(success),
                                                  std::move(failure));
}

Json SearchCourseViewController::clickTid(const Json& item) const {
    // A course logs its teacher's number, a teacher of a one-to-one answer its own.
    return item.is_object() && item.contains("teacher_number") ? jsonValue(item, "teacher_number") : jsonValue(item, "number");
}

void SearchCourseViewController::askOptions() {
    const Json city = cityForRequest();
    const auto [lat, lng] = UserDefaultTool::shareInstance()->getSearchLocate();
    requestServerForNearBy(city, lng, lat);
    requestServerForSubject(city, lng, lat);
}

void SearchCourseViewController::beforeSend(const Json&, double, double) {
    if (isFirstPage() && !courseFilter()->courseTypeFilterItem->value().isNone()) askOptions();
}

void SearchCourseViewController::afterReply(bool sentFirstPage) {
    preKeyword = keyword;
    if (sentFirstPage && !courseFilter()->courseTypeFilterItem->value().isNone()) askOptions();
}

bool SearchCourseViewController::optionRequestAllowed(bool nearby) const {
    const APIOperation& running = nearby ? nearByOp : subjectOp;
    // A running request of the kind answers for this one.
    if (running && !running->isCancelled() && running->httpOperation() && !running->httpOperation()->isFinished()) return false;
    return !nearby || offersNearby();
}

bool SearchCourseViewController::offersNearby() const {
    const long type = courseTypeValue();
    return type != 3 && type != 4;
}

Ref<NSObject> SearchCourseViewController::modelForItem(const Json& item) const {
    if (listsTeachers()) return SearchResultViewController::modelForItem(item);
    return ClassCourseListModel::initWithDic(item);
}

void SearchCourseViewController::handleDataToUpdateListView() {
    const bool firstPage = isFirstPage();
    const Json& list = jsonArray(resultDic, listKey());
    const size_t count = list.is_array() ? list.size() : 0;
    if (firstPage) {
        clearResults();
        course_type = jsonLong(resultDic, "course_type");
        if (course_type > 0) courseFilter()->setSearchCourseType(static_cast<unsigned long>(course_type));
        filterCourseTypeView()->updateFilterMainView();
        updateSearchFilterView();
        if (count == 0) showEmptyState();
    }
    appendItems(list);
    finishListPage(count);
    // An empty first answer leaves the bar and the strip as they were.
    if (!((cursor() == 1 || cursor() == 2) && count == 0)) {
        showFilterBar(true);
        filterCourseTypeView()->setHidden(false);
    }
}

void SearchCourseViewController::handleDataToUpdateMapView() {
    SearchResultViewController::handleDataToUpdateMapView();
    filterCourseTypeView()->setHidden(false);
}

void SearchCourseViewController::reset() {
    if (!isViewLoaded()) return;
    if (viewMode != 1) {
        showFilterBar(false);
        filterCourseTypeView()->setHidden(true);
    }
    nearbyOptions = subjectOptions = sortOptions = Json();
    preKeyword = std::nullopt;
    courseBar()->reset();
    // The course type is not set again until a reply brings one.
    courseFilter()->courseTypeFilterItem->reset();
    courseBar()->dismissAllPopup();
    setSubjectModel(nullptr);
    initContentInsert();
}

void SearchCourseViewController::switchToListView() { SearchResultViewController::switchToListView(); }

long SearchCourseViewController::numberOfSectionsInTableView(const Ref<UITableView>&) {
    return listsTeachers() ? static_cast<long>(resultItems.size()) : 1;
}

long SearchCourseViewController::tableView_numberOfRowsInSection(const Ref<UITableView>&, long section) {
    return listsTeachers() ? teacherSectionRows(section) : static_cast<long>(resultItems.size());
}

Ref<UITableViewCell> SearchCourseViewController::tableView_cellForRowAtIndexPath(const Ref<UITableView>& table,
                                                                                 const NSIndexPath& indexPath) {
    if (listsTeachers()) return teacherCourseCell(table, indexPath);
    auto cell = SearchCourseBTableViewCell::dequeue(table);
    const auto row = static_cast<size_t>(indexPath.row);
    cell->setData(row < itemModels.size() ? std::dynamic_pointer_cast<ClassCourseListModel>(itemModels[row]) : nullptr);
    return cell;
}

std::optional<CGFloat> SearchCourseViewController::tableView_heightForRowAtIndexPath(const Ref<UITableView>&,
                                                                                     const NSIndexPath& indexPath) {
    if (listsTeachers()) return teacherCourseRowHeight(indexPath);
    const auto row = static_cast<size_t>(indexPath.row);
    return SearchCourseBTableViewCell::heightWithData(
        row < itemModels.size() ? std::dynamic_pointer_cast<ClassCourseListModel>(itemModels[row]) : nullptr);
}

std::optional<CGFloat> SearchCourseViewController::tableView_heightForHeaderInSection(const Ref<UITableView>&, long section) {
    if (!listsTeachers()) return 0.1;
    const Json* teacher = teacherAt(section);
    return teacher ? headerHeight(*teacher) : 0.1;
}

std::optional<CGFloat> SearchCourseViewController::tableView_heightForFooterInSection(const Ref<UITableView>&, long section) {
    if (!listsTeachers()) return 0.1;
    const Json* teacher = teacherAt(section);
    return teacher ? footerHeight(*teacher) : 0.1;
}

Ref<UIView> SearchCourseViewController::tableView_viewForHeaderInSection(const Ref<UITableView>& table, long section) {
    return listsTeachers() ? teacherHeaderView(table, section) : nullptr;
}

Ref<UIView> SearchCourseViewController::tableView_viewForFooterInSection(const Ref<UITableView>& table, long section) {
    return listsTeachers() && !resultItems.empty() ? teacherFooterView(table, section) : nullptr;
}

void SearchCourseViewController::tableView_didSelectRowAtIndexPath(const Ref<UITableView>& table, const NSIndexPath& indexPath) {
    table->deselectRowAtIndexPath(indexPath, true);
    if (listsTeachers()) courseTapped(indexPath.section, indexPath.row);
    else courseRowTapped(indexPath.row);
}

void SearchCourseViewController::courseRowTapped(long row) {
    if (row < 0 || row >= static_cast<long>(resultItems.size())) return;
    const Json& course = resultItems[static_cast<size_t>(row)];
    openResult(course, jsonText(course, "number"), rankOf(static_cast<size_t>(row)), std::nullopt);
}

// The reply's course type decides what the pins stand for: teachers for one-to-one, else courses.
Ref<UIView> SearchCourseViewController::infoViewForPin(const Ref<SearchAnnotation>& pin, CGFloat width) {
    if (jsonLong(resultDic, "course_type") == 1)
        return SearchMapViews::teacherBubble(pin, width, self<SearchCourseViewController>());
    return SearchMapViews::courseBubble(pin, width, self<SearchCourseViewController>());
}

Ref<UIView> SearchCourseViewController::listViewForGroup(const Ref<SearchAnnotation>& pin, CGFloat width) {
    if (jsonLong(resultDic, "course_type") == 1)
        return SearchMapViews::teacherList(pin, width, self<SearchCourseViewController>());
    return SearchMapViews::courseList(pin, width, self<SearchCourseViewController>());
}

void SearchCourseViewController::searchTeacherInfoViewDidSelectTeacher(const Ref<SearchTeacherModel>& teacher) {
    const Json item = SearchMapViews::clickFieldsOf(teacher);
    openMapResult(item, jsonText(item, "number"), std::string("teacher"));
}

void SearchCourseViewController::searchTeacherListView_didSelectTeacher(const Ref<SearchTeacherListView>&,
                                                                        const Ref<SearchTeacherModel>& teacher) {
    searchTeacherInfoViewDidSelectTeacher(teacher);
}

void SearchCourseViewController::searchCourseInfoViewDidSelectCourse(const Ref<ClassCourseListModel>& course) {
    const Json item = SearchMapViews::clickFieldsOf(course);
    openMapResult(item, jsonText(item, "number"), std::nullopt);
}

void SearchCourseViewController::searchCourseListView_didSelectCourse(const Ref<SearchCourseListView>&,
                                                                      const Ref<ClassCourseListModel>& course) {
    searchCourseInfoViewDidSelectCourse(course);
}
