/*
 * Gives the shared result page what it needs for institutions: a filter bar of its own, the search
 * call, and the cells, row heights and map views. The base class drives paging and reply handling
 * and calls back into these overrides; on a first page the option lists are passed to the bar
 * before the items are appended. An institution is held twice at the same row index, as raw JSON
 * in resultItems for taps and logging and as a typed model in itemModels for cells and heights.
 * didInit must run before the rest, since the other methods rely on the bar and filter it sets.
 */
#include "search/results/SearchOrganizationViewController.h"

#include "network/api/APIClient+Search.h"
#include "app/Base/Model/SubjectModel.h"
#include "search/filterbar/SearchFilterButtonsViewController.h"
#include "search/filterbar/SearchOrgnizationFilterViewController.h"
#include "ui/base/hud/CustomProgressHUD.h"
#include "search/cards/OrgnizationTableViewCell.h"
#include "search/results/SearchResultModels.h"

// The filter is taken from the bar itself, so that requests, which read filter, send what the user
// picked in the bar.
void SearchOrganizationViewController::didInit() {
    SearchResultViewController::didInit();
    auto bar = make<SearchOrgnizationFilterViewController>();
    filterViewController = bar;
    filter = bar->orgnizationFilter;
}

// The cast is unchecked and holds only because didInit stores a bar of exactly this type; putting
// another kind of bar in filterViewController would break it.
Ref<SearchOrgnizationFilterViewController> SearchOrganizationViewController::orgBar() const {
    return std::static_pointer_cast<SearchOrgnizationFilterViewController>(filterViewController);
}

// The only request of the page: its option lists come with the reply.
void SearchOrganizationViewController::beforeSend(const Json&, double, double) {}

// The base method reads the three option members, not the reply, so they have to be filled from
// resultDic before it is called.
void SearchOrganizationViewController::updateSearchFilterView() {
    nearbyOptions = jsonArray(resultDic, "nearby_options");
    subjectOptions = jsonArray(resultDic, "subject_list");
    sortOptions = jsonArray(resultDic, "sort_list");
    SearchResultViewController::updateSearchFilterView();
    // The page keeps no lists between replies.
    nearbyOptions = subjectOptions = sortOptions = Json();
}

void SearchOrganizationViewController::afterFilterChange() {
    // The subject chosen in the bar becomes the shared subject of the search screen's pages.
    if (!subjectModel) return;
    // filterChanged calls this after the new search has been sent. That request takes its fields
    // from filter, so writing the shared subject here does not alter it.
    auto item = orgBar()->orgnizationFilter->subjectFilterItem;
    subjectModel->subject_id = item->value().integerValue();
    subjectModel->name = item->displayValue;
}

// Before the view is loaded there is no table for initContentInsert to work on, hence the early
// return. Dropping the default conditions also makes the next request fall back to the stored
// city.
void SearchOrganizationViewController::reset() {
    if (!isViewLoaded()) return;
    showFilterBar(false);
    orgBar()->reset();
    orgBar()->dismissAllPopup();
    defaultFilterConditions = Json();
    initContentInsert();
}

void SearchOrganizationViewController::switchToListView() {
    if (isViewLoaded()) CustomProgressHUD::hideViewForView(view());
    if (viewMode != 1) return;
    viewMode = 0;
    dismissPopView();
    // The filter must agree with viewMode: left at true, the next filter change would flip the
    // page back to the map.
    filter->mapFilterItem->setValue(FilterValue(false));
    if (mapContainerView) mapContainerView->removeFromSuperview();
    // The list goes behind every other view of the page.
    view()->insertSubview(listContainerView, 0);
    // The list is left empty, so a new search is needed to fill it again.
    clearResults();
}

void SearchOrganizationViewController::tableView_didSelectRowAtIndexPath(const Ref<UITableView>& table,
                                                                         const NSIndexPath& indexPath) {
    table->deselectRowAtIndexPath(indexPath, true);
    // A negative row turns into a huge unsigned value here, so the one comparison below rejects
    // both ends of the range.
    const auto row = static_cast<size_t>(indexPath.row);
    if (row >= resultItems.size()) return;
    const Json& org = resultItems[row];
    // Only the opening needs a link: the count, the log and the promoted URL go out for every row.
    countResultClick();
    const std::string detail = jsonText(org, "detail_url");
    if (!detail.empty()) openWithRouter(detail);
    logClick(org, rankOf(row), std::nullopt, jsonText(org, "number"), std::nullopt);
    requestPromotedURL(org);
}

// The default conditions travel beside the filter fields, not merged into them, and an unset
// source is sent as JSON null.
APIOperation SearchOrganizationViewController::sendSearch(const Json& filterFields, const Json& city, double lng, double lat,
                                                          NetToolSuccess success, VXCNFailureHandler failure) {
    return APIClient::networkSearchOrgnizationWithQ(Json(keyword), filterFields, Json(cursor()), city, Json(lng), Json(lat),
                                                    source ? Json(*source) : Json(), defaultFilterConditions, std::move(success),
                                                    std::move(failure));
}

Ref<UITableViewCell> SearchOrganizationViewController::tableView_cellForRowAtIndexPath(const Ref<UITableView>& table,
                                                                                       const NSIndexPath& indexPath) {
    auto cell = OrgnizationTableViewCell::dequeue(table);
    cell->setModel(orgAt(indexPath.row));
    return cell;
}

std::optional<CGFloat> SearchOrganizationViewController::tableView_heightForRowAtIndexPath(const Ref<UITableView>&,
                                                                                           const NSIndexPath& indexPath) {
    return OrgnizationTableViewCell::heightForModel(orgAt(indexPath.row));
}

// Null stands for a row outside the list as well as for a model of another type; the cell and
// height methods hand that null on to the cell class.
Ref<SearchOrgnizationModel> SearchOrganizationViewController::orgAt(long row) const {
    if (row < 0 || row >= static_cast<long>(itemModels.size())) return nullptr;
    return std::dynamic_pointer_cast<SearchOrgnizationModel>(itemModels[static_cast<size_t>(row)]);
}

Ref<UIView> SearchOrganizationViewController::infoViewForPin(const Ref<SearchAnnotation>& pin, CGFloat width) {
    return SearchMapViews::orgnizationBubble(pin, width, self<SearchOrganizationViewController>());
}

Ref<UIView> SearchOrganizationViewController::listViewForGroup(const Ref<SearchAnnotation>& pin, CGFloat width) {
    return SearchMapViews::orgnizationList(pin, width, self<SearchOrganizationViewController>());
}

void SearchOrganizationViewController::searchOrgnizationInfoViewDidSelectOrgnization(const Ref<SearchOrgnizationModel>& org) {
    // The link is copied before the popups are closed, because closing them may release the view
    // that holds org.
    const std::string detail = org ? org->detail_url.value_or("") : "";
    if (detail.empty()) return;
    closeGroupList();
    dismissPopView();
    openWithRouter(detail);
}

void SearchOrganizationViewController::searchOrgnizationListView_didSelectOrgnization(const Ref<SearchOrgnizationListView>&,
                                                                                      const Ref<SearchOrgnizationModel>& org) {
    searchOrgnizationInfoViewDidSelectOrgnization(org);
}

Ref<NSObject> SearchOrganizationViewController::modelForItem(const Json& item) const {
    auto org = SearchOrgnizationModel::initWithDic(item);
    // The mapper does not know this flag, so it is carried over by hand; appendItems sets it on
    // the item before asking for the model.
    if (org) org->isFirstLocal = jsonBool(item, "isFirstLocal");
    return org;
}
