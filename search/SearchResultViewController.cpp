#include "search/SearchResultViewController.h"

#include "app/Base/Model/CityModel.h"
#include "app/Base/UserDefaultTool.h"
#include "foundation/statistics/VXLogStat.h"
#include "network/api/APIClient+Statistics.h"
#include "network/core/Response.h"
#include "platform/foundation/NSURL.h"
#include "platform/sdk/analytics/AnalyticsSDK.h"
#include "platform/uikit/UIColor.h"
#include "platform/uikit/UIFont.h"
#include "routing/VXSURLScheme.h"
#include "ui/base/UIScrollView+Extension.h"
#include "ui/base/hud/CustomProgressHUD.h"
#include "ui/base/hud/LoadFailedView.h"
#include "ui/base/hud/NoRecordView.h"
#include "ui/base/refresh/UIScrollView+VXRefresh.h"
#include "ui/widgets/UIColor+VXCommon.h"

namespace {

constexpr CGFloat kTopInset = 64;
constexpr CGFloat kBottomInset = 54;
constexpr CGFloat kBottomIndicatorInset = 49;
constexpr CGFloat kRowHeight = 64;
constexpr const char* kRowId = "SearchResultRow";
constexpr size_t kRankPeriod = 15;

bool isWebURL(const std::string& url) {
    auto scheme = NSURL::URLWithString(url);
    if (!scheme) return false;
    const std::string& s = scheme->scheme();
    return s == "http" || s == "https";
}

}  // namespace

SearchResultViewController::~SearchResultViewController() {
    cancelRequest();
    if (tableView) {
        tableView->setDataSource(Weak<UITableViewDataSource>());
        tableView->setDelegate(Weak<UITableViewDelegate>());
    }
}

void SearchResultViewController::setDefaultFilterConditions(const Json& conditions) {
    defaultFilterConditions = conditions.is_object() ? conditions : Json();
    if (filter && defaultFilterConditions.is_object()) filter->updateWithDictinary(defaultFilterConditions);
}

void SearchResultViewController::setSubjectModel(const Ref<SubjectModel>& subject) {
    subjectModel = subject;
    if (filter) filter->updateWithSubjectModel(subject);
}

void SearchResultViewController::viewDidLoad() {
    BaseViewController::viewDidLoad();
    if (customNavBar) customNavBar->setHidden(true);
    listContainerView = make<UIView>(view()->bounds());
    listContainerView->autoresizingMask = UIViewAutoresizingFlexibleWidth | UIViewAutoresizingFlexibleHeight;
    listContainerView->setBackgroundColor(view()->backgroundColor());
    view()->addSubview(listContainerView);

    const CGSize size = view()->bounds().size;
    tableView = make<UITableView>(CGRect{0, 0, size.width, size.height}, UITableViewStyleGrouped);
    tableView->setBackgroundColor(UIColor_VXCommon::vx_grey_100());
    tableView->separatorStyle = UITableViewCellSeparatorStyleNone;
    tableView->backgroundView = nullptr;
    tableView->autoresizingMask = UIViewAutoresizingFlexibleWidth | UIViewAutoresizingFlexibleHeight;
    tableView->setDataSource(Weak<UITableViewDataSource>(self<SearchResultViewController>()));
    tableView->setDelegate(Weak<UITableViewDelegate>(self<SearchResultViewController>()));
    listContainerView->addSubview(tableView);
    initContentInsert();

    if (filter) {
        if (defaultFilterConditions.is_object()) filter->updateWithDictinary(defaultFilterConditions);
        if (subjectModel) filter->updateWithSubjectModel(subjectModel);
    }
    UIScrollView_VXRefresh::addFooterWithTarget(std::static_pointer_cast<UIScrollView>(tableView),
                                                self<SearchResultViewController>(),
                                                &SearchResultViewController::requestServer);
    UIScrollView_VXRefresh::setFooterHidden(tableView, true);
}

void SearchResultViewController::initContentInsert() {
    tableView->setContentInset(UIEdgeInsets{kTopInset, 0, kBottomInset, 0});
    tableView->setScrollIndicatorInsets(UIEdgeInsets{kTopInset, 0, kBottomIndicatorInset, 0});
}

Json SearchResultViewController::cityForRequest() const {
    const Json& given = jsonValue(defaultFilterConditions, "city_id");
    if (!given.is_null()) return given;
    auto city = UserDefaultTool::shareInstance()->getCity();
    return Json(std::to_string(city ? city->city_id : 0));
}

std::string SearchResultViewController::rankOf(size_t index) { return std::to_string(index % kRankPeriod + 1); }

void SearchResultViewController::searchForKeyword(const std::string& word) {
    keyword = word;
    next_cursor = 1;
    resultDic = Json();
    resultItems = Json::array();
    view();  // a page switched to just now may not have loaded yet
    UIScrollView_VXRefresh::setFooterHidden(tableView, true);
    tableView->setTableHeaderView(make<UIView>(CGRect{0, 0, 0, 1}));
    tableView->reloadData();
    requestServer();
}

void SearchResultViewController::requestServer() {
    if (!isViewLoaded()) return;
    CustomProgressHUD::hideViewForView(view());
    const Json city = cityForRequest();
    const Json fields = filter ? filter->toDictinary() : Json::object();
    const auto [lat, lng] = UserDefaultTool::shareInstance()->getSearchLocate();
    if (resultDic.is_null() || viewMode == 1) CustomProgressHUD::showInView(view());
    tableView->scrollEnabled = true;
    const std::vector<Ref<UIView>> shown = tableView->subviews();
    for (const auto& v : shown)
        if (std::dynamic_pointer_cast<NoRecordView>(v)) v->removeFromSuperview();
    if (next_cursor == 1) {
        requestServerForNearBy(city, lng, lat);
        requestServerForSubject(city, lng, lat);
    }
    preKeyword = keyword;
    APIClient::cancelWithObject(op);
    Weak<SearchResultViewController> weak = weakSelf<SearchResultViewController>();
    op = sendSearch(
        fields, city, lng, lat,
        [weak](const Ref<Response>& response, const Json&, const Ref<VXCNRequestParams>&) {
            auto me = weak.lock();
            if (!me) return;
            if (response->code == ResponseCodeSuccess) me->handleReply(response->result);
            else me->handleFailure();
        },
        [weak](const Ref<NSError>&, const Ref<VXCNRequestParams>&) {
            if (auto me = weak.lock()) me->handleFailure();
        });
}

void SearchResultViewController::requestServerForNearBy(const Json& city, double lng, double lat) {
    if (preKeyword && *preKeyword == keyword && !nearbyOptions.is_null()) return;
    APIClient::cancelWithObject(nearByOp);
    Weak<SearchResultViewController> weak = weakSelf<SearchResultViewController>();
    nearByOp = sendNearbyOptions(
        city, lng, lat,
        [weak](const Ref<Response>& response, const Json&, const Ref<VXCNRequestParams>&) {
            auto me = weak.lock();
            if (!me) return;
            const Json& list = jsonArray(response->result, "nearby_options");
            me->nearbyOptions = response->code == ResponseCodeSuccess && list.is_array() ? list : Json();
        },
        [weak](const Ref<NSError>&, const Ref<VXCNRequestParams>&) {
            if (auto me = weak.lock()) me->nearbyOptions = Json();
        });
}

void SearchResultViewController::requestServerForSubject(const Json& city, double lng, double lat) {
    if (preKeyword && *preKeyword == keyword && !subjectOptions.is_null()) return;
    APIClient::cancelWithObject(subjectOp);
    Weak<SearchResultViewController> weak = weakSelf<SearchResultViewController>();
    subjectOp = sendSubjectOptions(
        city, lng, lat,
        [weak](const Ref<Response>& response, const Json&, const Ref<VXCNRequestParams>&) {
            auto me = weak.lock();
            if (!me) return;
            const bool ok = response->code == ResponseCodeSuccess;
            const Json& subjects = jsonArray(response->result, "subject_list");
            const Json& sorts = jsonArray(response->result, "sort_list");
            me->subjectOptions = ok && subjects.is_array() ? subjects : Json();
            me->sortOptions = ok && sorts.is_array() ? sorts : Json();
        },
        [weak](const Ref<NSError>&, const Ref<VXCNRequestParams>&) {
            if (auto me = weak.lock()) me->subjectOptions = me->sortOptions = Json();
        });
}

void SearchResultViewController::handleReply(const Json& result) {
    const bool firstPage = next_cursor == 1;
    resultDic = result.is_object() ? result : Json::object();
    LoadFailedView::hideFailedViewForView(listContainerView);
    CustomProgressHUD::hideViewForView(view());
    UIScrollView_VXRefresh::footerEndRefreshing(tableView);
    const Json& list = jsonArray(resultDic, listKey());
    bool otherCityMarked = false;
    for (const auto& e : resultItems)
        if (jsonBool(e, "isFirstLocal")) otherCityMarked = true;
    if (list.is_array())
        for (Json item : list) {
            if (!item.is_object()) continue;
            // The first item outside the searched city starts the other-city part.
            if (!otherCityMarked && !jsonBool(item, "is_local")) {
                item["isFirstLocal"] = true;
                otherCityMarked = true;
            }
            resultItems.push_back(item);
        }
    const Json& cursor = jsonValue(resultDic, "next_cursor");
    if (auto c = jsonAsLong(cursor)) next_cursor = *c;
    const bool hasMore = jsonBool(resultDic, "has_more");
    UIScrollView_VXRefresh::setFooterHidden(tableView, !hasMore);
    tableView->reloadData();
    if (firstPage && resultItems.empty()) {
        tableView->scrollEnabled = false;
        auto empty = NoRecordView::showRecordViewAddedTo(std::static_pointer_cast<UIView>(tableView), kEmptyMessage);
        if (empty) empty->userInteractionEnabled = false;
    }
}

void SearchResultViewController::handleFailure() {
    CustomProgressHUD::hideViewForView(view());
    UIScrollView_VXRefresh::footerEndRefreshing(tableView);
    // Only a first page without any reply gets the failed view; a later page retries from the footer.
    if (!resultDic.is_null() || viewMode == 1) return;
    if (auto failed = LoadFailedView::showFailedViewAddedTo(listContainerView, listContainerView->bounds())) {
        Weak<SearchResultViewController> weak = weakSelf<SearchResultViewController>();
        failed->reloadBlock = [weak] {
            if (auto me = weak.lock()) me->requestServer();
        };
    }
}

void SearchResultViewController::reset() {
    if (!isViewLoaded()) return;
    preKeyword = std::nullopt;
    nearbyOptions = subjectOptions = sortOptions = Json();
    if (filter) filter->reset();
    dismissAllPopup();
    subjectModel = nullptr;
    defaultFilterConditions = Json();
    initContentInsert();
}

void SearchResultViewController::switchToListView() {
    if (isViewLoaded()) CustomProgressHUD::hideViewForView(view());
    if (viewMode != 1) return;
    viewMode = 0;
    if (filter && filter->mapFilterItem) filter->mapFilterItem->setValue(FilterValue(false));
    resultItems = Json::array();
}

void SearchResultViewController::cancelRequest() {
    for (auto* handle : {&op, &subjectOp, &nearByOp}) {
        APIClient::cancelWithObject(*handle);
        *handle = nullptr;
    }
}

std::string SearchResultViewController::rowTitle(const Json& item) const { return jsonText(item, "name"); }
std::string SearchResultViewController::rowDetail(const Json& item) const { return jsonText(item, "short_introduce"); }
std::string SearchResultViewController::itemNumber(const Json& item) const { return jsonText(item, "number"); }

long SearchResultViewController::numberOfSectionsInTableView(const Ref<UITableView>&) { return 1; }

long SearchResultViewController::tableView_numberOfRowsInSection(const Ref<UITableView>&, long) {
    return static_cast<long>(resultItems.size());
}

Ref<UITableViewCell> SearchResultViewController::tableView_cellForRowAtIndexPath(const Ref<UITableView>& table,
                                                                                 const NSIndexPath& indexPath) {
    auto cell = table->dequeueReusableCellWithIdentifier(kRowId);
    if (!cell) {
        cell = make<UITableViewCell>(UITableViewCellStyleSubtitle, std::string(kRowId));
        cell->textLabel()->setFont(UIFont::systemFontOfSize(15));
        cell->textLabel()->textColor = UIColor::colorWithRed(0.2, 0.2, 0.2, 1);
        cell->detailTextLabel()->setFont(UIFont::systemFontOfSize(12));
        cell->detailTextLabel()->textColor = UIColor_VXCommon::vx_grey_500();
    }
    const Json& item = resultItems.at(static_cast<size_t>(indexPath.row));
    std::string title = rowTitle(item);
    if (jsonBool(item, "isFirstLocal")) title = "[其他城市] " + title;
    cell->textLabel()->setText(title);
    cell->detailTextLabel()->setText(rowDetail(item));
    return cell;
}

std::optional<CGFloat> SearchResultViewController::tableView_heightForRowAtIndexPath(const Ref<UITableView>&,
                                                                                     const NSIndexPath&) {
    return kRowHeight;
}

std::optional<CGFloat> SearchResultViewController::tableView_heightForHeaderInSection(const Ref<UITableView>&, long) {
    return 0.1;
}

std::optional<CGFloat> SearchResultViewController::tableView_heightForFooterInSection(const Ref<UITableView>&, long) {
    return 0.1;
}

void SearchResultViewController::tableView_didSelectRowAtIndexPath(const Ref<UITableView>& table,
                                                                   const NSIndexPath& indexPath) {
    table->deselectRowAtIndexPath(indexPath, true);
    const auto index = static_cast<size_t>(indexPath.row);
    if (index >= resultItems.size()) return;
    const Json& item = resultItems[index];
    openResult(item, itemNumber(item), rankOf(index), std::string(statLabel()));
}

void SearchResultViewController::openResult(const Json& item, const std::string& itemId,
                                            const std::optional<std::string>& rank,
                                            const std::optional<std::string>& location) {
    const std::string detail = jsonText(item, "detail_url");
    if (detail.empty()) return;
    AnalyticsSDK::shared()->event("SearchResultItemClick", std::string(statLabel()));
    VXLogStat::event("SearchResultItemClick", std::string(statLabel()), std::nullopt);
    VXSURLScheme::sendTotarget_handleWithUrl(self<NSObject>(), detail);
    logClick(item, rank, std::nullopt, itemId, location);
    if (jsonBool(item, "artificial_rank")) {
        const std::string url = jsonText(item, "artificial_url");
        // Only a web address is fetched: the server's tracking link must not reach other schemes.
        if (isWebURL(url)) APIClient::networkClickUrl(url, nullptr, nullptr);
    }
}

void SearchResultViewController::logClick(const Json& item, const std::optional<std::string>& rank,
                                          const std::optional<std::string>& cRank, const std::string& itemId,
                                          const std::optional<std::string>& location) {
    auto text = [](const std::optional<std::string>& v) { return v ? Json(*v) : Json(); };
    APIClient::networkLogSearchWithQ(Json(keyword), jsonValue(item, "qid"), clickTid(item), text(rank), Json(stype()),
                                     text(cRank), Json(itemId), text(location), nullptr, nullptr);
}
