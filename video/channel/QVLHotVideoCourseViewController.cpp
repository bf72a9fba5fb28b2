/*
 * Shows two video rankings as pages under a segment control, each page with its own list and view
 * model. The view model requests the ranking of its type, splits the courses into two table
 * sections and publishes the list, the tip and any error through observed values; the list page
 * redraws from those and does not wait on the request itself. Loading starts when a list page
 * first appears, so its type has to be set and its observers attached by then. The outer page
 * keeps the control and the scroll position in step in both directions.
 */
#include "video/channel/QVLHotVideoCourseViewController.h"

#include "foundation/statistics/VXLogStat.h"
#include "network/api/APIClient+Search.h"
#include "network/lib/VXCNNetRequestOperation.h"
#include "platform/foundation/NSLog.h"
#include "platform/sdk/analytics/AnalyticsSDK.h"
#include "platform/uikit/UIApplication.h"
#include "platform/uikit/text/UIFont.h"
#include "routing/VXSURLScheme.h"
#include "ui/base/categories/UINavigationBar+Appearance.h"
#include "ui/base/hud/CustomProgressHUD.h"
#include "ui/base/hud/LoadFailedView.h"
#include "ui/base/hud/NoRecordView.h"
#include "ui/base/refresh/UIScrollView+VXRefresh.h"
#include "ui/widgets/categories/UIColor+VXCommon.h"
#include "video/channel/QVLVideoCourceViewModel.h"
#include "video/channel/cells/QVLVideoChannelCells.h"
#include "ui/base/screens/ListLoader.h"

namespace {
constexpr CGFloat kRankSegmentHeight = 40;
}  // namespace

// --- the view model

QVLHotVideoCourseViewModel::~QVLHotVideoCourseViewModel() { cancelLoadData(); }

// Section 0 holds the courses with a top icon and section 1 the others; another section has no
// list. The pointer leads into the view model's own members, whose contents change with the next
// reply, so callers use it at once and do not keep it.
const std::vector<Ref<QVLCourceItem>>* QVLHotVideoCourseViewModel::group(long section) const {
    if (section == 0) return &topCourseItems;
    if (section == 1) return &norCoursItems;
    return nullptr;
}

long QVLHotVideoCourseViewModel::numberOfRowsInSection(long section) const {
    auto list = group(section);
    return list ? long(list->size()) : 0;
}

QVLChannelCellViewModel QVLHotVideoCourseViewModel::cellViewModelForRowAtIndexPath(const NSIndexPath& path) const {
    auto list = group(path.section);
    // The path is checked against the lists as they are now, so a row that disappeared with a
    // reload gives an empty value instead of reading past the end.
    if (!list || path.row < 0 || size_t(path.row) >= list->size()) return {};
    return QVLVideoCourceViewModel::rankingsForm((*list)[size_t(path.row)]);
}

QVLChannelRowData QVLHotVideoCourseViewModel::cellDataForRowAtIndexPath(const NSIndexPath& path) const {
    auto list = group(path.section);
    if (!list || path.row < 0 || size_t(path.row) >= list->size()) return {};
    // Handed out as a plain NSObject, the form the row data type has for a single record;
    // courseTapped casts it back to a course.
    return std::static_pointer_cast<NSObject>((*list)[size_t(path.row)]);
}

// Starts a request without cancelling an earlier one, so it is meant for moments when none is
// running; reloadData cancels first. The handlers hold the view model weakly and so do not keep it
// alive for a late reply.
void QVLHotVideoCourseViewModel::loadData() {
    Weak<QVLHotVideoCourseViewModel> weak = weakSelf<QVLHotVideoCourseViewModel>();
    requestOperation = APIClient::networkRequestVideoRankDataWithType(
        Json(type),
        [weak](const Ref<Response>& reply, const Json&, const Ref<VXCNRequestParams>&) {
            auto me = weak.lock();
            if (!me) return;
            me->requestOperation = nullptr;
            // A refused reply leaves the lists untouched. The error ends as ListLoadErrorFailed
            // when there is valid data to keep showing, and as ListLoadErrorNoData when there is
            // not.
            if (!reply || reply->code != 1) {
                me->loadingError = ListLoadErrorFailed;
                if (!me->channelDataIsValid()) me->loadingError = ListLoadErrorNoData;
                return;
            }
            // A result that is not an object is replaced by an empty one, so the lookups below
            // find nothing and the reply ends as an empty list with ListLoadErrorNoData.
            const Json result = reply->result.is_object() ? reply->result : Json::object();
            auto items = QVLCourceItem::initWithNSArrayDic(jsonValue(result, "hot_video_list"));
            // Both groups are rebuilt from the reply and keep its order. If A and C have a top
            // icon and B has none, A, B, C becomes A, C in section 0 and B in section 1.
            me->topCourseItems.clear();
            me->norCoursItems.clear();
            for (auto& item : items)
                (item->topIcon && !item->topIcon->empty() ? me->topCourseItems : me->norCoursItems).push_back(item);
            // The groups are filled first: the redraw this assignment causes reads them.
            me->courceItems = items;
            // An empty list does not touch the tip, so the previous text stays.
            if (!items.empty()) me->extDescription = jsonText(result, "hot_video_tip");
            // Has to come after `courceItems` is assigned: the list page's handler for that
            // assignment removes the "no record" view, and this error then shows it. In the
            // opposite order the view would vanish as soon as it appeared.
            if (items.empty()) me->loadingError = ListLoadErrorNoData;
            NSLog("[{}] load data success!", me->className());
        },
        [weak](const Ref<NSError>&, const Ref<VXCNRequestParams>&) {
            auto me = weak.lock();
            if (!me) return;
            me->requestOperation = nullptr;
            // When the request itself fails, the lists and the tip keep their last values and the
            // page offers a retry.
            me->loadingError = ListLoadErrorFailed;
            NSLog("[{}] load data error!", me->className());
        });
}

// Can be called repeatedly; with no request running it does nothing.
void QVLHotVideoCourseViewModel::cancelLoadData() {
    if (requestOperation) requestOperation->cancel();
    requestOperation = nullptr;
}

// The running request is cancelled before anything is cleared, and a new one always follows. With
// `clearFirst` the observers see an empty list and tip before the reply comes; without it the old
// rows stay until then.
void QVLHotVideoCourseViewModel::reloadData(bool clearFirst) {
    cancelLoadData();
    if (clearFirst) {
        // The groups are emptied before `courceItems` is set, because that assignment makes the
        // table reload, and the table counts its rows from the groups.
        topCourseItems.clear(), norCoursItems.clear();
        courceItems.set({});
        extDescription = std::string();
    }
    loadData();
}

// --- one ranking list

QVLHotVideoCourseListViewController::~QVLHotVideoCourseListViewController() {
    NSNotificationCenter::defaultCenter()->removeObserver(this);
    if (viewModel) viewModel->cancelLoadData();
}

// Kept in two places: the view model needs it for the request, and the page needs it to pick the
// statistics event for a tap. Nothing is loaded here.
void QVLHotVideoCourseListViewController::setType(unsigned long type) {
    type_ = type;
    viewModel->type = type;
}

void QVLHotVideoCourseListViewController::viewDidLoad() {
    BaseViewController::viewDidLoad();
    if (customNavBar) customNavBar->setHidden(true);
    setTitle("视频排行榜");
    auto me = self<QVLHotVideoCourseListViewController>();
    tableView = make<UITableView>(view()->bounds(), UITableViewStylePlain);
    tableView->setBackgroundColor(UIColor::clearColor());
    tableView->separatorStyle = UITableViewCellSeparatorStyleNone;
    // The table starts with the bounds the view has now; the mask lets it follow when the view is
    // resized later.
    tableView->autoresizingMask = UIViewAutoresizingFlexibleWidth | UIViewAutoresizingFlexibleHeight;
    tableView->setDataSource(std::static_pointer_cast<UITableViewDataSource>(me));
    tableView->setDelegate(std::static_pointer_cast<UITableViewDelegate>(me));
    CGFloat w = view()->bounds().size.width;
    // The tip sits below the last row and scrolls with the list. Its label leaves 10 points on
    // either side, so it is 300 wide in a view of 320.
    auto footer = make<UIView>(CGRectMake(0, 0, w, 30));
    extDescription = make<UILabel>(CGRectMake(10, 0, w - 20, 30));
    extDescription->textAlignment = NSTextAlignmentLeft;
    extDescription->setFont(UIFont::systemFontOfSize(12));
    extDescription->textColor = UIColor_VXCommon::vx_grey_400();
    footer->addSubview(extDescription);
    tableView->setTableFooterView(footer);
    view()->addSubview(tableView);

    Weak<QVLHotVideoCourseListViewController> weak = me;
    auto owner = std::static_pointer_cast<NSObject>(me);
    // The page owns the view model, which holds these handlers, so they capture the page weakly to
    // avoid a cycle. A new list ends the loading state and removes both the retry view and the "no
    // record" view before the table redraws.
    auto onItems = [weak](const std::vector<Ref<QVLCourceItem>>&) {
        auto page = weak.lock();
        if (!page) return;
        page->hideLoadingAndRefreshView();
        LoadFailedView::hideFailedViewForView(page->view());
        NoRecordView::hideRecordViewForView(page->view());
        page->tableView->reloadData();
        page->tableView->flashScrollIndicators();
    };
    auto onError = [weak](unsigned long error) {
        auto page = weak.lock();
        // Other values are ignored, so the handler can be called below with the current value even
        // though no load has failed yet.
        if (!page || (error != ListLoadErrorFailed && error != ListLoadErrorNoData)) return;
        page->hideLoadingAndRefreshView();
        if (error == ListLoadErrorNoData) {
            NoRecordView::showRecordViewAddedTo(page->view(), "暂时没有视频课哦~");
            return;
        }
        auto failed = LoadFailedView::showFailedViewAddedTo(page->view(), page->view()->bounds());
        if (failed)
            failed->reloadBlock = [weak] {
                // The failed request has already cleared its handle, so loadData can be called
                // without cancelling. The retry view stays up until a new list arrives and onItems
                // removes it.
                if (auto again = weak.lock()) again->viewModel->loadData();
            };
    };
    auto onTip = [weak](const std::string& tip) {
        if (auto page = weak.lock()) page->extDescription->setText(tip);
    };
    // The current values at once, then every assignment.
    viewModel->courceItems.observe(owner, [onItems](auto&, const auto& now) { onItems(now); });
    viewModel->loadingError.observe(owner, [onError](auto&, unsigned long now) { onError(now); });
    viewModel->extDescription.observe(owner, [onTip](auto&, const std::string& now) { onTip(now); });
    onItems(viewModel->courceItems.get());
    onError(viewModel->loadingError.get());
    onTip(viewModel->extDescription.get());
    // Comes last because onItems, called just above with the current list, hides the loading
    // indicator; shown any earlier, it would be gone before the first request.
    showLoadingView();
}

void QVLHotVideoCourseListViewController::viewWillAppear(bool animated) {
    BaseViewController::viewWillAppear(animated);
    UIApplication::sharedApplication()->setStatusBarStyle(UIStatusBarStyleDefault, false);
    // The first appearance loads the list; coming back to the page later keeps the rows and their
    // scroll position instead of asking the server again.
    if (isDidAppealedFirst) return;
    isDidAppealedFirst = true;
    viewModel->loadData();
}

// Keeps the current rows while the new request runs, and shows the loading indicator just when
// there is no valid data to look at.
void QVLHotVideoCourseListViewController::reloadData() {
    NoRecordView::hideRecordViewForView(view());
    if (!viewModel->channelDataIsValid()) showLoadingView();
    viewModel->reloadData(false);
}

void QVLHotVideoCourseListViewController::showLoadingView() {
    // An indicator already showing is removed first, so repeated calls do not stack several over
    // the page.
    CustomProgressHUD::hideViewForView(view());
    CustomProgressHUD::showInView(view());
}

// Ends both ways a load can be showing, the pull-to-refresh header and the progress indicator, so
// the handlers need not know which one started it.
void QVLHotVideoCourseListViewController::hideLoadingAndRefreshView() {
    UIScrollView_VXRefresh::headerEndRefreshing(tableView);
    CustomProgressHUD::hideViewForView(view());
}

Ref<UITableViewCell> QVLHotVideoCourseListViewController::tableView_cellForRowAtIndexPath(const Ref<UITableView>& table,
                                                                                          const NSIndexPath& path) {
    const std::string identifier = viewModel->cellReuseIdentifierForSection(path.section);
    // A reused cell already has its tap callback, so it is returned as it is. Its content is
    // filled in later, in the willDisplay method, for new and reused cells alike.
    if (auto cell = table->dequeueReusableCellWithIdentifier(identifier)) return cell;
    auto cell = make<QVLVideoChannelCommonCell>(identifier);
    Weak<QVLHotVideoCourseListViewController> weak = self<QVLHotVideoCourseListViewController>();
    // The callback receives the cell and not a row, because the same cell shows different rows as
    // it is reused; courseTapped looks the row up at the time of the tap.
    cell->selectedCallBack = [weak](const Ref<UITableViewCell>& tapped) {
        if (auto me = weak.lock()) me->courseTapped(tapped);
    };
    return cell;
}

void QVLHotVideoCourseListViewController::tableView_willDisplayCell_forRowAtIndexPath(const Ref<UITableView>&,
                                                                                      const Ref<UITableViewCell>& cell,
                                                                                      const NSIndexPath& path) {
    if (auto custom = std::dynamic_pointer_cast<QVLVideoChannelCustomCell>(cell))
        custom->updateWithViewModel(viewModel->cellViewModelForRowAtIndexPath(path));
}

std::optional<CGFloat> QVLHotVideoCourseListViewController::tableView_heightForRowAtIndexPath(const Ref<UITableView>&,
                                                                                              const NSIndexPath&) {
    return QVLVideoChannelCommonCell::cellHeightWithViewModel();
}

void QVLHotVideoCourseListViewController::courseTapped(const Ref<UITableViewCell>& cell) {
    // The row the cell shows now.
    auto path = tableView->indexPathForCell(cell);
    if (path) {
        auto data = viewModel->cellDataForRowAtIndexPath(*path);
        // Gives null when the row no longer exists and the data is empty, and the tap then opens
        // nothing.
        auto* held = std::get_if<Ref<NSObject>>(&data);
        auto item = held ? std::dynamic_pointer_cast<QVLCourceItem>(*held) : nullptr;
        if (item && item->detailUrl && !item->detailUrl->empty())
            VXSURLScheme::sendTotarget_handleWithUrl(self<QVLHotVideoCourseListViewController>(), *item->detailUrl);
    }
    // The event depends on the list's type alone and is sent even when the tapped course has no
    // address to open. A type other than 1 or 2 sends none.
    const char* event = type_ == 1   ? "PageIndexVideoLesson_FreeRankingListClick"
                        : type_ == 2 ? "PageIndexVideoLesson_PayRankingListClick"
                                     : nullptr;
    if (!event) return;
    AnalyticsSDK::shared()->event(event);
    VXLogStat::event(event, std::optional<std::string>(), std::nullopt);
}

// --- the rankings page

void QVLHotVideoCourseViewController::viewDidLoad() {
    PageBaseViewController::viewDidLoad();
    if (customNavBar) {
        // The bar's line is found by its height: lay the bar out first, so the back button's
        // picture (still without a size) is not taken for it.
        customNavBar->layoutIfNeeded();
        UINavigationBar_Appearance::setBottomLineColor(customNavBar, UIColor_VXCommon::vx_grey_300());
    }
    setTitle("视频排行榜");
    CGFloat w = view()->bounds().size.width, h = view()->bounds().size.height;
    segmentControl = make<LineSegmentControl>(CGRectMake(0, kNavBarHeight, w, kRankSegmentHeight),
                                              std::vector<std::string>{"免费排行", "畅销排行"});
    segmentControl->setBackgroundColor(UIColor::whiteColor()->colorWithAlphaComponent(0.95));
    segmentControl->setSpaceOffset(0);
    segmentControl->setTitleNormalColor(UIColor_VXCommon::vx_grey_500());
    segmentControl->setTitleSelectColor(UIColor_VXCommon::vx_grey_600());
    segmentControl->setLineColor(UIColor_VXCommon::vx_orange());
    segmentControl->setLineHeight(2);
    segmentControl->setLineWidth(50);
    segmentControl->setFont(UIFont::systemFontOfSize(15));
    segmentControl->addTarget(self<QVLHotVideoCourseViewController>(), &QVLHotVideoCourseViewController::segmentControlChanged,
                              UIControlEventValueChanged);
    view()->addSubview(segmentControl);
    CGFloat top = kNavBarHeight + kRankSegmentHeight;
    // The scroll view gets its final frame, the space below the bar and the 40-point control,
    // before the pages are set up in it.
    scrollView()->setFrame(CGRectMake(0, top, w, h - top));
    setupWithNumberOfPages(2);
    // After the pages are set up (which shows the first); another type selects no tab and
    // shows the first list.
    if (type == 1 || type == 2) segmentControl->setCurrentIndex(long(type) - 1, false);
}

void QVLHotVideoCourseViewController::viewWillAppear(bool animated) {
    PageBaseViewController::viewWillAppear(animated);
    UIApplication::sharedApplication()->setStatusBarStyle(UIStatusBarStyleDefault, false);
}

void QVLHotVideoCourseViewController::viewWillAppealedFistHangdle() {
    // The control's index can be negative while no tab is selected, and the maximum turns that
    // into the first page. A page opened with type 2 has index 1 and starts on the second.
    scrollToPage(std::max(0L, segmentControl->currentIndex()), false);
}

// Page 0 becomes type 1 and page 1 becomes type 2, the reverse of the `type - 1` used to select
// the tab in viewDidLoad. The type is set before the list is returned, so it is in place when the
// first request goes out.
Ref<UIViewController> QVLHotVideoCourseViewController::generateViewControllerOfPage(long page) {
    if (page != 0 && page != 1) return nullptr;
    auto list = make<QVLHotVideoCourseListViewController>();
    list->setType(page == 0 ? 1 : 2);
    return list;
}

void QVLHotVideoCourseViewController::segmentControlChanged(const Ref<NSObject>&) {
    scrollToPage(segmentControl->currentIndex(), false);
}

void QVLHotVideoCourseViewController::didScrollToPage(long page, bool animated) {
    PageBaseViewController::didScrollToPage(page, animated);
    // The base class's viewDidLoad runs before the control exists, hence the null check. Comparing
    // the indexes stops a loop: after a tap on a tab the control already has this page's index, so
    // it is moved just when the scroll came from elsewhere.
    if (segmentControl && segmentControl->currentIndex() != page) segmentControl->setCurrentIndex(page, true);
}
