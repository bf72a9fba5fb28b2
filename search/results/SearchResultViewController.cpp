/*
 * Runs a keyword search with the filter bar's fields and shows the reply as a list (viewMode 0) or
 * as map pins (viewMode 1). searchForKeyword drops the old results and calls requestServer, which
 * also fetches later pages; the reply goes through handleReply to the list or the map updater, and
 * both take the next cursor from it. resultItems and itemModels describe the same items at the
 * same index, so they must grow and be cleared together. Subclasses supply the reply keys, the
 * request, the pin images and their own cells.
 */
#include "search/results/SearchResultViewController.h"

#include "app/Base/Model/CityModel.h"
#include "app/Base/UserDefaultTool.h"
#include "foundation/statistics/VXLogStat.h"
#include "network/api/APIClient+Statistics.h"
#include "network/core/Response.h"
#include "platform/foundation/NSURL.h"
#include "platform/sdk/analytics/AnalyticsSDK.h"
#include "platform/uikit/drawing/UIColor.h"
#include "platform/uikit/text/UIFont.h"
#include "platform/foundation/threads/Dispatch.h"
#include "platform/uikit/images/UIImage.h"
#include "platform/uikit/events/UITapGestureRecognizer.h"
#include "platform/uikit/events/UITouch.h"
#include "routing/VXSURLScheme.h"
#include "search/filterbar/SearchFilterButtonsViewController.h"
#include "search/results/SearchResultModels.h"
#include "ui/base/categories/UIScrollView+Extension.h"
#include "ui/base/hud/CustomProgressHUD.h"
#include "ui/base/hud/LoadFailedView.h"
#include "ui/base/hud/NoRecordView.h"
#include "ui/base/hud/ScreenLoadReply.h"
#include "ui/base/refresh/UIScrollView+VXRefresh.h"
#include "ui/widgets/categories/UIColor+VXCommon.h"

namespace {

// Also lowers and shortens the map container in ensureMapContainerView, so a change here moves the
// map too.
constexpr CGFloat kTopInset = 64;
constexpr CGFloat kBottomInset = 54;
constexpr CGFloat kBottomIndicatorInset = 49;
constexpr CGFloat kRowHeight = 64;
constexpr const char* kRowId = "SearchResultRow";
constexpr size_t kRankPeriod = 15;

// Text that does not parse as a URL counts as not being a web address.
bool isWebURL(const std::string& url) {
    auto scheme = NSURL::URLWithString(url);
    if (!scheme) return false;
    const std::string& s = scheme->scheme();
    return s == "http" || s == "https";
}

// Coordinates come as numbers or as their texts.
double numberOf(const Json& item, const char* key) {
    // A missing value, another type, or text that does not begin with a number gives 0.
    const Json& v = jsonValue(item, key);
    if (v.is_number()) return v.get<double>();
    return v.is_string() ? std::atof(v.get<std::string>().c_str()) : 0;
}

}  // namespace

// Requests still running are cancelled with the page, and the table is detached from it in case
// another owner keeps the table alive.
SearchResultViewController::~SearchResultViewController() {
    cancelRequest();
    if (tableView) {
        tableView->setDataSource(Weak<UITableViewDataSource>());
        tableView->setDelegate(Weak<UITableViewDelegate>());
    }
}

// Anything but an object is stored as null, the page's mark for "no defaults". In that case the
// filter is not touched and keeps the values it had.
void SearchResultViewController::setDefaultFilterConditions(const Json& conditions) {
    defaultFilterConditions = conditions.is_object() ? conditions : Json();
    if (filter && defaultFilterConditions.is_object()) filter->updateWithDictinary(defaultFilterConditions);
}

// The subject goes to the bar if there is one, and straight to the filter only without a bar. Null
// is a valid argument: reset() uses it to drop the subject.
void SearchResultViewController::setSubjectModel(const Ref<SubjectModel>& subject) {
    subjectModel = subject;
    if (filterViewController) filterViewController->setSubjectModel(subject);
    else if (filter) filter->updateWithSubjectModel(subject);
}

void SearchResultViewController::dismissAllPopup() {
    if (filterViewController) filterViewController->dismissAllPopup();
}

void SearchResultViewController::dismissAllPopupOfBar() { dismissAllPopup(); }

CGFloat SearchResultViewController::topInset() const { return kTopInset; }

void SearchResultViewController::viewDidLoad() {
    BaseViewController::viewDidLoad();
    if (customNavBar) customNavBar->setHidden(true);
    // The list has a container of its own so that a mode change can swap it as one piece with the
    // map container.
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
    // The table is held by the page, so it refers back through weak references; strong ones would
    // keep both alive.
    tableView->setDataSource(Weak<UITableViewDataSource>(self<SearchResultViewController>()));
    tableView->setDelegate(Weak<UITableViewDelegate>(self<SearchResultViewController>()));
    listContainerView->addSubview(tableView);
    initContentInsert();

    // The defaults and the subject may have been given before the view was loaded, so they are
    // applied again here, the defaults first.
    if (filter) {
        if (defaultFilterConditions.is_object()) filter->updateWithDictinary(defaultFilterConditions);
        if (subjectModel) filter->updateWithSubjectModel(subjectModel);
    }
    if (filterViewController) {
        auto bar = filterViewController;
        // The bar sits on the bottom edge, and the flexible top margin keeps it there when the
        // view changes height.
        bar->view()->setFrame(CGRect{0, size.height - kFilterBarHeight, size.width, kFilterBarHeight});
        bar->view()->autoresizingMask = UIViewAutoresizingFlexibleWidth | UIViewAutoresizingFlexibleTopMargin;
        if (subjectModel) bar->setSubjectModel(subjectModel);
        // The bar belongs to the page and stores this block, so a strong capture would form a
        // cycle.
        Weak<SearchResultViewController> weak = weakSelf<SearchResultViewController>();
        bar->setDidFilterChangeBlock([weak](const Ref<FilterSet>&) {
            if (auto me = weak.lock()) me->filterChanged();
        });
        // UIKit's order for a child controller: add the child, add its view, then tell it that the
        // move is done.
        addChildViewController(bar);
        view()->addSubview(bar->view());
        bar->didMoveToParentViewController(self<UIViewController>());
        // Hidden until a reply has something to filter; the list and map updaters show it again.
        bar->view()->setHidden(true);
    }
    attachRefreshControls(tableView, false);
}

// Needs the table that viewDidLoad creates, which is why reset() returns early on a page that is
// not loaded.
void SearchResultViewController::initContentInsert() {
    const CGFloat top = listTopInset();
    tableView->setContentInset(UIEdgeInsets{top, 0, kBottomInset, 0});
    tableView->setScrollIndicatorInsets(UIEdgeInsets{top, 0, kBottomIndicatorInset, 0});
}

// The loaded check matters because asking for view() would itself load the bar's view.
void SearchResultViewController::showFilterBar(bool shown) {
    if (filterViewController && filterViewController->isViewLoaded()) filterViewController->view()->setHidden(!shown);
}

// A "city_id" among the default conditions wins and is sent in whatever JSON type it came.
// Otherwise the stored city's id goes out as text, or "0" when no city is stored.
Json SearchResultViewController::cityForRequest() const {
    const Json& given = jsonValue(defaultFilterConditions, "city_id");
    if (!given.is_null()) return given;
    auto city = UserDefaultTool::shareInstance()->getCity();
    return Json(std::to_string(city ? city->city_id : 0));
}

// Ranks start at 1 and begin again after 15 items: index 0 gives "1", index 14 gives "15" and
// index 15 gives "1" again.
std::string SearchResultViewController::rankOf(size_t index) { return std::to_string(index % kRankPeriod + 1); }

void SearchResultViewController::searchForKeyword(const std::string& word) {
    keyword = word;
    resetPaging();
    // Null, unlike an empty object, marks a search that has had no reply yet; requestServer shows
    // the progress view because of it.
    resultDic = Json();
    clearResults();
    view();  // a page switched to just now may not have loaded yet
    showLoadMore(false);
    tableView->setTableHeaderView(make<UIView>(CGRect{0, 0, 0, 1}));
    tableView->reloadData();
    requestServer();
}

// Serves first and later pages alike: the cursor alone decides which page is asked for, so a
// caller sets or resets it beforehand.
void SearchResultViewController::requestServer() {
    if (!isViewLoaded()) return;
    CustomProgressHUD::hideViewForView(view());
    const Json city = cityForRequest();
    const Json fields = filter ? filter->toDictinary() : Json::object();
    const auto [lat, lng] = UserDefaultTool::shareInstance()->getSearchLocate();
    // A later list page gets no overlay, since resultDic is already filled by then; in map mode it
    // is shown for each page.
    if (resultDic.is_null() || viewMode == 1) CustomProgressHUD::showInView(view());
    // Undoes showEmptyState, which turns scrolling off and leaves a NoRecordView in the table.
    tableView->scrollEnabled = true;
    // The subviews are copied first because removing one changes the table's own list during the
    // loop.
    const std::vector<Ref<UIView>> shown = tableView->subviews();
    for (const auto& v : shown)
        if (std::dynamic_pointer_cast<NoRecordView>(v)) v->removeFromSuperview();
    beforeSend(city, lng, lat);
    APIClient::cancelWithObject(op);
    using Screen = SearchResultViewController;
    // Noted before sending, because handling the reply can move the cursor and the test would then
    // give another answer.
    const bool firstPage = isFirstPage();
    op = sendSearch(fields, city, lng, lat,
                    ScreenLoadReply::reply(self<Screen>(),
                                           [firstPage](const Ref<Screen>& me, const Ref<Response>& response, const Json&,
                                                       const Ref<VXCNRequestParams>&) {
                                               // A reply with an error code is treated like a
                                               // failed transfer, except that afterReply still
                                               // follows it; the failure callback below does not
                                               // call afterReply.
                                               if (response->code == ResponseCodeSuccess) me->handleReply(response->result);
                                               else me->handleFailure();
                                               me->afterReply(firstPage);
                                           }),
                    ScreenLoadReply::reply(self<Screen>(), [](const Ref<Screen>& me, const Ref<NSError>&,
                                                              const Ref<VXCNRequestParams>&) { me->handleFailure(); }));
}

// The two option requests compare the new keyword with preKeyword, so it may be overwritten only
// after both have run; the other way round, a changed keyword would look unchanged.
void SearchResultViewController::beforeSend(const Json& city, double lng, double lat) {
    if (isFirstPage()) {
        requestServerForNearBy(city, lng, lat);
        requestServerForSubject(city, lng, lat);
    }
    preKeyword = keyword;
}

// Skipped if the keyword is the same as last time and a list is already held. A new keyword, a
// reset() or an earlier failure, which leaves nearbyOptions null, makes the request go out again.
void SearchResultViewController::requestServerForNearBy(const Json& city, double lng, double lat) {
    if (preKeyword && *preKeyword == keyword && !nearbyOptions.is_null()) return;
    if (!optionRequestAllowed(true)) return;
    APIClient::cancelWithObject(nearByOp);
    Weak<SearchResultViewController> weak = weakSelf<SearchResultViewController>();
    nearByOp = sendNearbyOptions(
        city, lng, lat,
        [weak](const Ref<Response>& response, const Json&, const Ref<VXCNRequestParams>&) {
            auto me = weak.lock();
            if (!me) return;
            const Json& list = jsonArray(response->result, "nearby_options");
            // An error code or a malformed list is stored as null, so the next first page asks
            // again.
            me->nearbyOptions = response->code == ResponseCodeSuccess && list.is_array() ? list : Json();
            me->updateSearchFilterView();
        },
        [weak](const Ref<NSError>&, const Ref<VXCNRequestParams>&) {
            if (auto me = weak.lock()) me->nearbyOptions = Json();
        });
}

// Subjects and sort orders come in one reply, but only the subject list decides whether to ask
// again: a reply with sort orders and no subjects is requested anew on the next first page.
void SearchResultViewController::requestServerForSubject(const Json& city, double lng, double lat) {
    if (preKeyword && *preKeyword == keyword && !subjectOptions.is_null()) return;
    if (!optionRequestAllowed(false)) return;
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
            me->updateSearchFilterView();
        },
        [weak](const Ref<NSError>&, const Ref<VXCNRequestParams>&) {
            // Both lists are dropped together, as they are filled together; the bar is not
            // refreshed here and keeps what it shows.
            if (auto me = weak.lock()) me->subjectOptions = me->sortOptions = Json();
        });
}

void SearchResultViewController::handleReply(const Json& result) {
    // An unusable result becomes an empty object and not null, because null would read as a search
    // without a reply.
    resultDic = result.is_object() ? result : Json::object();
    LoadFailedView::hideFailedViewForView(listContainerView);
    CustomProgressHUD::hideViewForView(view());
    if (viewMode == 1) handleDataToUpdateMapView();
    else handleDataToUpdateListView();
}

void SearchResultViewController::appendItems(const Json& list) {
    // Items from earlier pages are scanned first, so the mark is set at most once per search. With
    // is_local 1, 1, 0, 0 the third item gets it, and no item of a later page does.
    bool otherCityMarked = false;
    for (const auto& e : resultItems)
        if (jsonBool(e, "isFirstLocal")) otherCityMarked = true;
    if (!list.is_array()) return;
    // Each item is copied, since the mark is written into it and the reply itself is const.
    for (Json item : list) {
        if (!item.is_object()) continue;
        // The first item outside the searched city starts the other-city part.
        if (!otherCityMarked && !jsonBool(item, "is_local")) {
            item["isFirstLocal"] = true;
            otherCityMarked = true;
        }
        // The model is built before the item is moved away, and after the mark is set so that it
        // can carry the mark. Even a null model is appended, which keeps both lists at the same
        // index.
        itemModels.push_back(modelForItem(item));
        resultItems.push_back(std::move(item));
    }
}

// Leaves the table as it is; the caller has to reload it before rows of the old list are asked
// for.
void SearchResultViewController::clearResults() {
    resultItems = Json::array();
    itemModels.clear();
}

Ref<NSObject> SearchResultViewController::modelForItem(const Json& item) const {
    auto teacher = SearchTeacherModel::initWithDic(item);
    if (teacher) {
        // Neither flag is known to the mapper, so both are copied from the JSON by hand.
        teacher->isFirstLocal = jsonBool(item, "isFirstLocal");
        teacher->isSelect = jsonBool(item, "isSelect");
    }
    return teacher;
}

// Scrolling stays off until requestServer turns it on again, and the message view lets touches
// pass to what lies behind it.
void SearchResultViewController::showEmptyState() {
    tableView->scrollEnabled = false;
    auto empty = NoRecordView::showRecordViewAddedTo(std::static_pointer_cast<UIView>(tableView), kEmptyMessage);
    if (empty) empty->userInteractionEnabled = false;
}

void SearchResultViewController::handleDataToUpdateListView() {
    // Read before finishListPage, where the cursor may move.
    const bool firstPage = isFirstPage();
    const Json& list = jsonArray(resultDic, listKey());
    const size_t count = list.is_array() ? list.size() : 0;
    if (firstPage) {
        clearResults();
        updateSearchFilterView();
        // An empty first page ends here: the cursor is not taken over and the bar's visibility
        // stays as it was. An empty later page goes on and merely ends the refresh.
        if (count == 0) {
            endRefreshing();
            showLoadMore(false);
            tableView->reloadData();
            showEmptyState();
            return;
        }
    }
    showFilterBar(true);
    appendItems(list);
    finishListPage(count);
}

// Here count is the number of entries in this reply, not of the rows held. The cursor is taken
// here and not earlier, because the caller's first-page test depends on its old value.
void SearchResultViewController::finishListPage(size_t count) {
    // A reply without a cursor leaves it as it was.
    takeCursorPage(resultDic, cursor());
    endRefreshing();
    tableView->reloadData();
    showLoadMore();
    // A fresh first page starts at its top.
    if (cursor() == 1 && count >= 2)
        tableView->scrollToRowAtIndexPath(NSIndexPath::indexPathForRow(0, 0), UITableViewScrollPositionTop, false);
}

// Single items come first, then groups. A single pin is titled with a blank, a group with its
// number of members, so a "list" of 3 gives "3"; groups use the same image whether selected or
// not.
std::vector<Ref<SearchAnnotation>> SearchResultViewController::pinsOfReply() const {
    std::vector<Ref<SearchAnnotation>> pins;
    const PinImages images = pinImages();
    auto pin = [&](const Json& item, bool group, const std::string& title, const char* image, const char* selected) {
        auto a = make<SearchAnnotation>();
        a->model = make<SearchPinItem>(item, group);
        a->setTitle(title);
        a->setCoordinate(CLLocationCoordinate2D{numberOf(item, "lat"), numberOf(item, "lng")});
        a->image = UIImage::imageNamed(image);
        a->selectedImage = UIImage::imageNamed(selected);
        pins.push_back(a);
    };
    const Json& items = jsonArray(resultDic, listKey());
    if (items.is_array())
        for (const auto& item : items)
            if (item.is_object()) pin(item, false, " ", images.single, images.selected);
    const Json& groups = jsonArray(resultDic, groupKey());
    if (groups.is_array())
        for (const auto& group : groups) {
            if (!group.is_object()) continue;
            // Without a "list" array the group still gets a pin, titled "0", but selecting it
            // opens nothing.
            const Json& members = jsonArray(group, "list");
            pin(group, true, std::to_string(members.is_array() ? members.size() : 0), images.group, images.group);
        }
    return pins;
}

void SearchResultViewController::handleDataToUpdateMapView() {
    // The first-page test has to come before takeCursorPage, which moves the cursor on.
    if (isFirstPage()) {
        updateSearchFilterView();
        showFilterBar(true);
    } else if (showsBarOnEveryMapPage()) {
        showFilterBar(true);
    }
    ensureMapContainerView();
    // Each map page replaces the pins of the one before.
    mapView->setAnnotations(pinsOfReply());
    takeCursorPage(resultDic, cursor());
    toolBar->nextBtn->setEnabled(hasMore());
    // By now the cursor names the page after the one on display, so 2 means that page 1 is shown
    // and there is nothing before it.
    toolBar->preBtn->setEnabled(cursor() != 2);
    const Json& bar = jsonValue(resultDic, "map_mode_bar");
    // The title may come inside an object or as plain text under the same key.
    toolBar->setTitle(bar.is_object() ? jsonText(bar, "title") : jsonText(resultDic, "map_mode_bar"));
    CustomProgressHUD::hideViewForView(view());
}

void SearchResultViewController::updateSearchFilterView() {
    if (!filterViewController) return;
    // Works on a copy, so nearbyOptions keeps the form the server sent.
    Json nearby = nearbyOptions;
    if (nearby.is_array())
        for (auto& option : nearby) {
            if (!option.is_object()) continue;
            const Json& items = jsonArray(option, "items");
            // A choice with no sub-choices can be picked as its own one.
            if (!items.is_array() || items.empty()) {
                // Copied before the assignment, so the choice is nested as it was: {"name": "A"}
                // becomes {"name": "A", "items": [{"name": "A"}]}.
                Json self = option;
                option["items"] = Json::array({self});
            }
        }
    filterViewController->updateWithNearbyOptions(offersNearby() ? nearby : Json(), subjectOptions, sortOptions);
}

// The cursor is not touched, so the next requestServer asks for the same page again.
void SearchResultViewController::handleFailure() {
    CustomProgressHUD::hideViewForView(view());
    endRefreshing();
    // Only a first page in list mode gets the failed view; a later page retries from the footer.
    if (!isFirstPage() || viewMode == 1) return;
    showFailedPanel(listContainerView, tableView->frame(), false);
}

void SearchResultViewController::reset() {
    if (!isViewLoaded()) return;
    // Forgetting the last keyword makes the option lists load again, even if the same word is
    // searched next.
    preKeyword = std::nullopt;
    nearbyOptions = subjectOptions = sortOptions = Json();
    if (filterViewController) filterViewController->reset();
    else if (filter) filter->reset();
    dismissAllPopup();
    // In map mode the bar stays visible. The mode itself and the results already held are not
    // reset either.
    if (viewMode != 1) showFilterBar(false);
    setSubjectModel(nullptr);
    defaultFilterConditions = Json();
    initContentInsert();
}

// The way back to the list without the flip animation. It leaves the list empty, so a new search
// has to follow.
void SearchResultViewController::switchToListView() {
    if (isViewLoaded()) CustomProgressHUD::hideViewForView(view());
    if (viewMode != 1) return;
    if (infoBackgroundView) infoBackgroundView->removeFromSuperview();
    infoBackgroundView = nullptr;
    viewMode = 0;
    // Keeps the filter in step with viewMode; otherwise filterChanged would still read a wish for
    // the map and flip back.
    if (filter && filter->mapFilterItem) filter->mapFilterItem->setValue(FilterValue(false));
    if (mapContainerView) mapContainerView->removeFromSuperview();
    // Placed under the bar, so that the list does not cover it.
    if (filterViewController) view()->insertSubviewBelow(listContainerView, filterViewController->view());
    else view()->addSubview(listContainerView);
    clearResults();
}

// Each change starts the search again from page one. viewMode is switched beforehand, because
// requestServer and handleReply use it to choose the overlay and the view to fill.
void SearchResultViewController::filterChanged() {
    const bool wantMap = filter && filter->mapFilterItem && filter->mapFilterItem->value().boolValue();
    Weak<SearchResultViewController> weak = weakSelf<SearchResultViewController>();
    auto insertBelowBar = [weak](const Ref<UIView>& container) {
        auto me = weak.lock();
        if (!me) return;
        if (me->filterViewController) me->view()->insertSubviewBelow(container, me->filterViewController->view());
        else me->view()->addSubview(container);
    };
    const auto options = UIViewAnimationOptionTransitionFlipFromLeft | UIViewAnimationOptionBeginFromCurrentState;
    if (wantMap && viewMode != 1) {
        viewMode = 1;
        auto map = ensureMapContainerView();
        UIView::transitionWithView(
            view(), kFlipDuration, options, [insertBelowBar, map] { insertBelowBar(map); },
            [weak](bool) {
                // The mode is checked again at the end of the animation: if the user has flipped
                // back meanwhile, removing the list would leave the page empty.
                if (auto me = weak.lock())
                    if (me->viewMode == 1) me->listContainerView->removeFromSuperview();
            });
    } else if (!wantMap && viewMode != 0) {
        viewMode = 0;
        auto list = listContainerView;
        UIView::transitionWithView(
            view(), kFlipDuration, options, [insertBelowBar, list] { insertBelowBar(list); },
            [weak](bool) {
                auto me = weak.lock();
                // Same check for the other direction; the map and its open bubble go only if the
                // list is still wanted.
                if (!me || me->viewMode != 0) return;
                if (me->infoBackgroundView) me->infoBackgroundView->removeFromSuperview();
                me->infoBackgroundView = nullptr;
                if (me->mapContainerView) me->mapContainerView->removeFromSuperview();
            });
    }
    // Sent before afterFilterChange, so what a subclass does there comes after the request has
    // been built.
    searchForKeyword(keyword);
    afterFilterChange();
}

// Built on first use and then kept, so the map and tool bar survive a switch to the list and back.
Ref<UIView> SearchResultViewController::ensureMapContainerView() {
    if (mapContainerView) return mapContainerView;
    CGRect frame = listContainerView->frame();
    // Takes the list's frame and drops its top by 64 while the bottom stays: y 0 and height 568
    // become y 64 and height 504.
    frame.origin.y += kTopInset;
    frame.size.height -= kTopInset;
    mapContainerView = make<UIView>(frame);
    mapContainerView->autoresizingMask = UIViewAutoresizingFlexibleWidth | UIViewAutoresizingFlexibleHeight;
    mapContainerView->setBackgroundColor(view()->backgroundColor());
    mapView = make<SearchMapView>(mapContainerView->bounds());
    mapView->autoresizingMask = UIViewAutoresizingFlexibleWidth | UIViewAutoresizingFlexibleHeight;
    mapView->delegate = Weak<SearchMapViewDelegate>(self<SearchResultViewController>());
    mapContainerView->addSubview(mapView);
    toolBar = make<SearchMapToolBar>(CGRect{0, 0, frame.size.width, kToolBarHeight});
    toolBar->autoresizingMask = UIViewAutoresizingFlexibleWidth;
    toolBar->delegate = Weak<SearchMapToolBarDelegate>(self<SearchResultViewController>());
    mapContainerView->addSubview(toolBar);
    return mapContainerView;
}

// The cursor is one ahead of the page on display: with page 3 shown it is 4, and 4 - 2 = 2 asks
// for page 2. The button is disabled at cursor 2, which keeps this from reaching 0.
void SearchResultViewController::searchMapToolBarDidClickPreBtn(const Ref<SearchMapToolBar>&) {
    setCursor(cursor() - 2);
    requestServer();
}

// No cursor change is needed, since it already names the next page.
void SearchResultViewController::searchMapToolBarDidClickNextBtn(const Ref<SearchMapToolBar>&) { requestServer(); }

// A single pin opens a bubble on a clear layer over the whole page, a group opens a sheet with its
// list. A pin whose model is not a SearchPinItem is ignored.
void SearchResultViewController::searchMapView_didSelectAnnotation(const Ref<SearchMapView>&, const Ref<SearchAnnotation>& pin) {
    auto item = pin ? std::dynamic_pointer_cast<SearchPinItem>(pin->model) : nullptr;
    if (!item) return;
    const CGRect bounds = view()->bounds();
    if (!item->isGroup()) {
        if (infoBackgroundView) infoBackgroundView->removeFromSuperview();
        infoBackgroundView = nullptr;
        // Leaves 10 points on either side together with the x of 10 below: a map 320 wide gives a
        // bubble of 300.
        const CGFloat width = mapView->frame().size.width - 20;
        auto bubble = infoViewForPin(pin, width);
        if (!bubble) return;
        infoBackgroundView = make<UIView>(bounds);
        infoBackgroundView->setBackgroundColor(UIColor::clearColor());
        auto tap = make<UITapGestureRecognizer>(self<SearchResultViewController>(), &SearchResultViewController::dismissPopView);
        // As delegate the page turns away touches on the bubble, so only a tap beside it reaches
        // dismissPopView.
        tap->delegate = Weak<UIGestureRecognizerDelegate>(self<SearchResultViewController>());
        infoBackgroundView->addGestureRecognizer(tap);
        view()->addSubview(infoBackgroundView);
        const CGFloat height = bubble->frame().size.height;
        // Puts the bubble's lower edge 11 points above the middle of the map: with the container
        // at y 64, a map 400 high and a bubble of 100, y is 64 + 200 - 100 - 11 = 153.
        const CGFloat y = mapContainerView->frame().origin.y + mapView->frame().size.height / 2 - height - 11;
        bubble->setFrame(CGRect{10, y, width, height});
        bubble->autoresizingMask = UIViewAutoresizingFlexibleTopMargin;
        infoBackgroundView->addSubview(bubble);
        return;
    }
    if (item->memberCount() == 0) return;
    if (auto list = listViewForGroup(pin, bounds.size.width)) presentGroupList(list);
}

// Decides whether the layer's tap may fire: yes beside the card, no on it. Without a touch to
// judge, the tap is let through.
bool SearchResultViewController::gestureRecognizer_shouldReceiveTouch(const Ref<UIGestureRecognizer>& recognizer,
                                                                      const Ref<UITouch>& touch) {
    if (!touch) return true;
    const Ref<UIView> layer = recognizer ? recognizer->view() : nullptr;
    return !liesOnCardOf(layer, touch->view.lock());
}

bool SearchResultViewController::touchInBubble(const Ref<UIView>& touched) const {
    return liesOnCardOf(infoBackgroundView, touched);
}

// A touch on the card a layer carries (any subview of the layer, or inside one) is not the layer's.
bool SearchResultViewController::liesOnCardOf(const Ref<UIView>& layer, const Ref<UIView>& touched) {
    if (!layer) return false;
    // Climbs from the touched view until one sits directly in the layer. A touch on the bare layer
    // finds none, because the climb starts at the layer itself and goes on upwards.
    for (auto v = touched; v; v = v->superview())
        if (v->superview() == layer) return true;
    return false;
}

void SearchResultViewController::presentGroupList(const Ref<UIView>& list) {
    // An earlier sheet is closed first, so that the page holds one at a time.
    closeGroupList();
    auto sheet = make<CustomViewActionSheet>(list);
    Weak<SearchResultViewController> weak = weakSelf<SearchResultViewController>();
    // The sheet stores the handler, so it may hold itself only weakly, or it would never be
    // released.
    Weak<CustomViewActionSheet> shown = sheet;
    // A tap beside the list closes the sheet; the page forgets only the sheet it still holds.
    sheet->didDismissHandler = [weak, shown](long) {
        auto me = weak.lock();
        // Compared with the current sheet, because an older one may finish closing after a new one
        // has been opened.
        if (me && me->actionSheet && me->actionSheet == shown.lock()) me->actionSheet = nullptr;
    };
    actionSheet = sheet;
    sheet->showInView(view(), true);
}

void SearchResultViewController::closeGroupList() {
    if (!actionSheet) return;
    // The member is cleared before the sheet is dismissed, so the dismiss handler finds nothing to
    // forget and a nested call returns at once; the local reference keeps the sheet alive
    // meanwhile.
    auto sheet = actionSheet;
    actionSheet = nullptr;
    sheet->dismissWithClickedButtonIndex(-1, true);
}

void SearchResultViewController::dismissPopView() {
    if (infoBackgroundView) infoBackgroundView->removeFromSuperview();
    infoBackgroundView = nullptr;
}

void SearchResultViewController::scrollViewDidScroll(const Ref<UIScrollView>& scrollView) {
    if (filterViewController) filterViewController->scrollViewDidScroll(scrollView);
}

void SearchResultViewController::scrollViewDidEndDragging_willDecelerate(const Ref<UIScrollView>& scrollView, bool decelerate) {
    // With decelerate set the list is still moving, and scrollViewDidEndDecelerating takes over
    // once it stops.
    if (decelerate || !filterViewController) return;
    showBarLater(scrollView);
}

void SearchResultViewController::scrollViewDidEndDecelerating(const Ref<UIScrollView>& scrollView) {
    if (!filterViewController || !scrollView) return;
    // Content 1000 high in a frame of 400 is at its end from offset 600 on. With no footer left to
    // load more, the bar then returns at once instead of after the delay.
    const bool atEnd = scrollView->contentOffset().y >= scrollView->contentSize().height - scrollView->frame().size.height;
    if (UIScrollView_VXRefresh::isFooterHidden(scrollView) && atEnd) filterViewController->viewAnimation(true, scrollView, true);
    else showBarLater(scrollView);
}

// kBarReturnDelay is in seconds. Nothing cancels a pending call, so several stops in a row each
// bring the bar back once.
void SearchResultViewController::showBarLater(const Ref<UIScrollView>& scrollView) {
    // The page and the list stay alive until the bar is back.
    auto me = self<SearchResultViewController>();
    dispatch_after(dispatch_time(DISPATCH_TIME_NOW, static_cast<int64_t>(kBarReturnDelay * NSEC_PER_SEC)),
                   dispatch_get_main_queue(), [me, scrollView] {
                       if (me->filterViewController) me->filterViewController->viewAnimation(true, scrollView, true);
                   });
}

// The handles are cleared after cancelling, so a later call does not act on requests that are
// over.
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
        // Fonts and colours are set only on creation; the texts below are written each time,
        // because a reused cell still shows its old ones.
        cell->textLabel()->setFont(UIFont::systemFontOfSize(15));
        cell->textLabel()->textColor = UIColor::colorWithRed(0.2, 0.2, 0.2, 1);
        cell->detailTextLabel()->setFont(UIFont::systemFontOfSize(12));
        cell->detailTextLabel()->textColor = UIColor_VXCommon::vx_grey_500();
    }
    // at() throws for a row outside the list, so the table must be reloaded whenever resultItems
    // shrinks.
    const Json& item = resultItems.at(static_cast<size_t>(indexPath.row));
    std::string title = rowTitle(item);
    // Only the first item outside the searched city gets the prefix; the rows after it belong to
    // the same part.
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
    // Not 0, because a grouped table takes 0 as a request for its default height and would leave a
    // gap.
    return 0.1;
}

std::optional<CGFloat> SearchResultViewController::tableView_heightForFooterInSection(const Ref<UITableView>&, long) {
    return 0.1;
}

void SearchResultViewController::tableView_didSelectRowAtIndexPath(const Ref<UITableView>& table, const NSIndexPath& indexPath) {
    table->deselectRowAtIndexPath(indexPath, true);
    const auto index = static_cast<size_t>(indexPath.row);
    if (index >= resultItems.size()) return;
    const Json& item = resultItems[index];
    openResult(item, itemNumber(item), rankOf(index), std::string(statLabel()));
}

// Without a link the tap has no effect at all: no count, no log and no promoted request.
void SearchResultViewController::openResult(const Json& item, const std::string& itemId, const std::optional<std::string>& rank,
                                            const std::optional<std::string>& location) {
    const std::string detail = jsonText(item, "detail_url");
    if (detail.empty()) return;
    countResultClick();
    openWithRouter(detail);
    logClick(item, rank, std::nullopt, itemId, location);
    requestPromotedURL(item);
}

// Everything that reads item is done before the popups close, as they may hold the views it came
// from; the router then gets the copied link. The log entry has no rank, since a pin has no place
// in a list.
void SearchResultViewController::openMapResult(const Json& item, const std::string& itemId,
                                               const std::optional<std::string>& location) {
    const std::string detail = jsonText(item, "detail_url");
    if (detail.empty()) return;
    countResultClick();
    logClick(item, std::nullopt, std::nullopt, itemId, location);
    requestPromotedURL(item);
    closeGroupList();
    dismissPopView();
    openWithRouter(detail);
}

// The same event goes to two statistics services, so a renamed event or label has to change in
// both calls.
void SearchResultViewController::countResultClick() {
    AnalyticsSDK::shared()->event("SearchResultItemClick", std::string(statLabel()));
    VXLogStat::event("SearchResultItemClick", std::string(statLabel()), std::nullopt);
}

void SearchResultViewController::openWithRouter(const std::string& detail) {
    VXSURLScheme::sendTotarget_handleWithUrl(self<NSObject>(), detail);
}

void SearchResultViewController::requestPromotedURL(const Json& item) {
    // Items without the artificial_rank flag are left out, even if they carry a URL.
    if (!jsonBool(item, "artificial_rank")) return;
    const std::string url = jsonText(item, "artificial_url");
    // Only a web address is fetched: the server's tracking link must not reach other schemes.
    if (isWebURL(url)) APIClient::networkClickUrl(url, nullptr, nullptr);
}

void SearchResultViewController::logClick(const Json& item, const std::optional<std::string>& rank,
                                          const std::optional<std::string>& cRank, const std::string& itemId,
                                          const std::optional<std::string>& location, const char* stypeOverride) {
    // An unset value is sent as JSON null, which keeps it apart from an empty text.
    auto text = [](const std::optional<std::string>& v) { return v ? Json(*v) : Json(); };
    // A null stypeOverride means the page's own stype(); the teacher sections pass one to tell
    // header, course and footer taps apart. With null callbacks the outcome of the request is
    // ignored.
    APIClient::networkLogSearchWithQ(Json(keyword), jsonValue(item, "qid"), clickTid(item), text(rank),
                                     Json(stypeOverride ? stypeOverride : stype()), text(cRank), Json(itemId), text(location),
                                     nullptr, nullptr);
}
