/*
 * Shows today's live courses in a table, with a switch between free and paid ones where the stored
 * parameters allow it. The view model holds the rows, the last error and whether everything is
 * loaded; the page observes these three values and otherwise only asks for a load or a reload. A
 * reload can come from a pull, the switch, the retry button, a return to the app with old data or
 * a change of network. The views are built first, then bound, then covered while the first load
 * runs, because binding already works on the table.
 */
#include "live/screens/today/QVLTodayLiveViewController.h"

#include "app/Base/Model/OnLineParam.h"
#include "app/Base/UserDefaultTool.h"
#include "network/NetworkNotifications.h"
#include "network/api/APIClient+Statistics.h"
#include "network/core/NetTool.h"
#include "platform/foundation/time/NSDate.h"
#include "platform/sdk/analytics/AnalyticsSDK.h"
#include "platform/uikit/UIApplication.h"
#include "platform/uikit/controls/UIButton.h"
#include "platform/uikit/images/UIImage.h"
#include "platform/uikit/bars/UINavigationBar.h"
#include "platform/uikit/controllers/UINavigationController.h"
#include "platform/uikit/UIScreen.h"
#include "routing/VXSURLScheme.h"
#include "ui/base/categories/UINavigationBar+Appearance.h"
#include "ui/base/hud/CustomProgressHUD.h"
#include "ui/base/hud/UIViewController+ListPage.h"
#include "ui/base/screens/ListLoader.h"
#include "ui/base/refresh/PullToRefreshView.h"
#include "ui/base/refresh/UIScrollView+PullToRefresh.h"
#include "ui/base/refresh/UIScrollView+QFPullRefresh.h"
#include "ui/widgets/categories/UIColor+VXCommon.h"
#include "video/channel/cells/QVLVideoChannelCells.h"

using namespace UIColor_VXCommon;
using namespace UIScrollView_QFPullRefresh;

namespace {
// Seconds from 1970 to 2001-01-01 00:00 UTC, the reference date of the refresh time.
constexpr double kTodayPageReferenceOffset = 978307200.0;

// Whether the stored on-line parameters let the list choose its price (no app-review part, or
// one that turns today's live lessons on).
bool todayToggleAllowed() {
    auto param = UserDefaultTool::shareInstance()->onlineParamObj();
    return !param || param->liveTodaySwitchEnabled();
}
}  // namespace

// Without the switch the price type is fixed at 2, the value of the free segment, whatever the
// caller asked for.
QVLTodayLiveViewController::QVLTodayLiveViewController(unsigned long priceType)
    : viewModel(make<QVLTodayLiveViewModel>(todayToggleAllowed() ? priceType : 2)) {}

QVLTodayLiveViewController::~QVLTodayLiveViewController() {
    NSNotificationCenter::defaultCenter()->removeObserver(this);
    // A load still running is stopped when the page goes away.
    if (viewModel) viewModel->cancelLoadData();
}

void QVLTodayLiveViewController::didInit() {
    BaseViewController::didInit();
    auto center = NSNotificationCenter::defaultCenter();
    auto me = self<QVLTodayLiveViewController>();
    // Observed from creation, so both handlers can run before the view exists and check for that
    // themselves.
    center->addObserver(me, &QVLTodayLiveViewController::applicationDidBecomeActive, UIApplicationDidBecomeActiveNotification);
    center->addObserver(me, &QVLTodayLiveViewController::networkReachableDidChanged,
                        QVLNetworkingReachabilityDidChangeNotification);
}

// Segment 0, the free one, gives 2 and segment 1, the paid one, gives 3. Any other index, such as
// -1 for no selection, gives 1.
unsigned long QVLTodayLiveViewController::priceTypeWithSegmentIndex(long index) {
    switch (index) {
        case 0: return 2;
        case 1: return 3;
        default: return 1;
    }
}

Ref<UIBarButtonItem> QVLTodayLiveViewController::customBackButtonItem() {
    if (customBackButtonItem_) return customBackButtonItem_;
    auto button = UIButton::buttonWithType(UIButtonTypeCustom);
    auto image = UIImage::imageNamed("ic_arrow_back_orange_n");
    button->setImage(image, UIControlStateNormal);
    // The button takes the size of its image, or 22 by 22 points when the image cannot be found.
    button->setFrame(CGRectMake(0, 0, image ? image->size().width : 22, image ? image->size().height : 22));
    button->accessibilityLabel = "返回";
    button->exclusiveTouch = true;
    button->addTarget(self<QVLTodayLiveViewController>(), &QVLTodayLiveViewController::backTapped, UIControlEventTouchUpInside);
    customBackButtonItem_ = make<UIBarButtonItem>(std::static_pointer_cast<UIView>(button));
    return customBackButtonItem_;
}

Ref<UIBarButtonItem> QVLTodayLiveViewController::emptyButtonItem() {
    if (emptyButtonItem_) return emptyButtonItem_;
    auto screen = UIScreen::mainScreen();
    const CGFloat s = screen->scale() == 3 ? 20 : 16;
    // Pushes the switch towards the middle of the bar: 75 is half of its 150 points. On a
    // 375-point screen at scale 2 the spacer is 187.5 - 75 - 10 - 16 - 16 = 70.5 points wide.
    auto spacer = make<UIView>(CGRectMake(0, 0, screen->bounds().size.width / 2 - 75 - 10 - s - 16, 30));
    spacer->setBackgroundColor(UIColor::clearColor());
    emptyButtonItem_ = make<UIBarButtonItem>(spacer);
    return emptyButtonItem_;
}

Ref<UISegmentedControl> QVLTodayLiveViewController::segmentedControl() {
    if (segmentedControl_) return segmentedControl_;
    segmentedControl_ = make<UISegmentedControl>(std::vector<std::variant<std::string, Ref<UIImage>>>{"免费", "付费"});
    segmentedControl_->setFrame(CGRectMake(0, 0, 150, 30));
    segmentedControl_->accessibilityLabel = "付费切换";
    segmentedControl_->exclusiveTouch = true;
    segmentedControl_->setTintColor(vx_grey_500());
    // The starting segment comes from the view model, so the switch and the loaded rows begin on
    // the same price type.
    segmentedControl_->setSelectedSegmentIndex(viewModel->selectedSegmentIndex());
    segmentedControl_->addTarget(self<QVLTodayLiveViewController>(), &QVLTodayLiveViewController::segmentedChanged,
                                 UIControlEventValueChanged);
    return segmentedControl_;
}

Ref<UIBarButtonItem> QVLTodayLiveViewController::segmentedButtonItem() {
    if (!segmentedButtonItem_) segmentedButtonItem_ = make<UIBarButtonItem>(std::static_pointer_cast<UIView>(segmentedControl()));
    return segmentedButtonItem_;
}

Ref<UITableView> QVLTodayLiveViewController::tableView() {
    if (tableView_) return tableView_;
    // The table starts below the custom bar, or at the standard bar height when there is none.
    const CGFloat top = customNavBar ? customNavBar->frame().size.height : kNavBarHeight;
    const CGRect b = view()->bounds();
    tableView_ = make<UITableView>(CGRectMake(0, top, b.size.width, b.size.height - top), UITableViewStylePlain);
    tableView_->setBackgroundColor(UIColor::clearColor());
    tableView_->separatorStyle = UITableViewCellSeparatorStyleNone;
    tableView_->separatorColor = UIColor::clearColor();
    auto me = self<QVLTodayLiveViewController>();
    tableView_->setDataSource(std::static_pointer_cast<UITableViewDataSource>(me));
    tableView_->setDelegate(std::static_pointer_cast<UITableViewDelegate>(me));
    // An empty 10-point header leaves a gap above the first row; updateBottomLine uses the same 10
    // points as its limit.
    auto header = make<UIView>(CGRectMake(0, 0, b.size.width, 10));
    header->setBackgroundColor(UIColor::clearColor());
    tableView_->setTableHeaderView(header);
    return tableView_;
}

void QVLTodayLiveViewController::viewDidLoad() {
    BaseViewController::viewDidLoad();
    configureCustomViews();
    bindWithViewModel();
    showLoadingView();
    viewModel->loadData();
}

void QVLTodayLiveViewController::configureCustomViews() {
    // The system bar is hidden because the page has its own.
    if (navigationController()) navigationController()->setNavigationBarHidden(true, false);
    if (customNavBar)
        if (auto line = UINavigationBar_Appearance::bottomLineImageViewInView(customNavBar)) {
            line->setBackgroundColor(vx_grey_300());
            // Hidden while the list is at the top; the scroll methods at the end show it.
            line->setHidden(true);
        }
    // Without the switch there is only a title, and segmentedControl_ stays null, which
    // logSearchWithQid allows for.
    if (todayToggleAllowed()) addLeftBarButtonItems({customBackButtonItem(), emptyButtonItem(), segmentedButtonItem()}, false);
    else setTitle("今日直播");
    view()->addSubview(tableView());
    Weak<QVLTodayLiveViewController> weak = self<QVLTodayLiveViewController>();
    // The table keeps this handler and the page keeps the table, so the page is held weakly to
    // avoid a cycle.
    UIScrollView_PullToRefresh::addPullToRefreshWithActionHandler(tableView(), [weak] {
        auto me = weak.lock();
        if (!me) return;
        UIViewController_ListPage::hideNoDataViewFromView(me, me->view());
        me->viewModel->reloadData(false);
    });
    // Loading more goes through the same loadData as the first load.
    qf_setPullToLoadMoreHandler(tableView(), [weak] {
        if (auto me = weak.lock()) me->viewModel->loadData();
    });
}

void QVLTodayLiveViewController::bindWithViewModel() {
    Weak<QVLTodayLiveViewController> weak = self<QVLTodayLiveViewController>();
    auto onRows = [weak](const std::vector<Ref<QVLCourceItem>>& rows) {
        auto me = weak.lock();
        if (!me) return;
        // An empty list leaves the cover and the refresh spinner up; the error or the all-loaded
        // callback takes them down instead.
        if (!rows.empty()) me->hideLoadingAndRefreshView();
        UIViewController_ListPage::hideNoDataViewFromView(me, me->view());
        me->tableView()->reloadData();
        me->tableView()->flashScrollIndicators();
    };
    auto onError = [weak](unsigned long error) {
        auto me = weak.lock();
        // Only an empty result and a failed load are shown; any other value passes without
        // touching the page.
        if (!me || (error != ListLoadErrorNoData && error != ListLoadErrorFailed)) return;
        me->hideLoadingAndRefreshView();
        // The button of the error view calls the page's own reloadData, which takes the error view
        // down before loading.
        showListLoadError(me, ListLoadError(error), "暂时没有直播课哦~", "去其他地方逛逛吧~:)", [weak] {
            if (auto page = weak.lock()) page->reloadData();
        });
    };
    auto onAllLoaded = [weak](bool loaded) {
        auto me = weak.lock();
        if (!me) return;
        auto table = me->tableView();
        auto more = qf_pullToLoadMoreView(table);
        if (loaded) {
            me->hideLoadingAndRefreshView();
            // All four texts are the same, so the footer reads alike in whatever state it is.
            qf_setPullToLoadMoreViewPullingText(table, kAllLoadedText);
            qf_setPullToLoadMoreViewReleaseText(table, kAllLoadedText);
            qf_setPullToLoadMoreViewLoadingText(table, kAllLoadedText);
            qf_setPullToLoadMoreViewLoadedText(table, kAllLoadedText);
            if (more) more->pullToLoadMoreEnalbe = false;
        } else {
            qf_setPullToLoadMoreViewState(table, QFLoadMoreViewStateMore);
            // A finished list switched loading more off, so a new list that has further pages must
            // switch it on again.
            if (more) more->pullToLoadMoreEnalbe = true;
        }
    };
    // The current value at once, then every assignment; the page is held weakly.
    auto owner = std::static_pointer_cast<NSObject>(self<QVLTodayLiveViewController>());
    viewModel->courceItems.observe(owner, [onRows](auto&, const auto& now) { onRows(now); });
    viewModel->loadingError.observe(owner, [onError](auto&, unsigned long now) { onError(now); });
    viewModel->allDataLoaded.observe(owner, [onAllLoaded](auto&, bool now) { onAllLoaded(now); });
    onRows(viewModel->courceItems.get());
    onError(viewModel->loadingError.get());
    onAllLoaded(viewModel->allDataLoaded.get());
}

void QVLTodayLiveViewController::viewDidAppear(bool animated) {
    BaseViewController::viewDidAppear(animated);
    AnalyticsSDK::shared()->event("VideoTab_Today_Displaytimes");
}

void QVLTodayLiveViewController::backTapped() {
    // Leaves the way the page came: popped from a navigation controller, or else dismissed if it
    // was presented.
    if (auto nav = navigationController()) nav->popViewControllerAnimated(true);
    else if (presentingViewController()) dismissViewControllerAnimated(true);
}

void QVLTodayLiveViewController::segmentedChanged() {
    // The price type must be set before the reload, which loads the rows for it.
    viewModel->priceType = priceTypeWithSegmentIndex(segmentedControl()->selectedSegmentIndex());
    UIViewController_ListPage::hideNoDataViewFromView(self<UIViewController>(), view());
    // Always covered here, since the rows on screen belong to the other price type; reloadData
    // covers the page only when it has no valid data.
    showLoadingView();
    viewModel->reloadData(true);
    // Price type 1 sends no event.
    if (viewModel->priceType == 2) AnalyticsSDK::shared()->event("VideoTab_Today_FreeButton");
    else if (viewModel->priceType == 3) AnalyticsSDK::shared()->event("VideoTab_Today_PayButton");
}

void QVLTodayLiveViewController::reloadData() {
    UIViewController_ListPage::hideNoDataViewFromView(self<UIViewController>(), view());
    // Rows that are still valid stay visible while the new ones load.
    if (!viewModel->channelDataIsValid()) showLoadingView();
    viewModel->reloadData(false);
}

void QVLTodayLiveViewController::showLoadingView() {
    // An earlier cover is removed first, so repeated calls leave one cover with one spinner. The
    // cover is found by its tag and no field holds it, so the tag must not be used for another
    // view in this page.
    hideLoadingView();
    auto cover = view()->viewWithTag(kLoadingViewTag);
    if (!cover) {
        cover = make<UIView>(view()->bounds());
        cover->setBackgroundColor(UIColor::whiteColor());
        cover->tag = kLoadingViewTag;
        view()->addSubview(cover);
    }
    CustomProgressHUD::showInView(cover);
}

void QVLTodayLiveViewController::hideLoadingView() {
    if (auto cover = view()->viewWithTag(kLoadingViewTag)) {
        CustomProgressHUD::hideViewForView(cover);
        cover->removeFromSuperview();
    }
}

// Ends the pull, the load-more and the cover together, because the callbacks do not know which of
// them started the load.
void QVLTodayLiveViewController::hideLoadingAndRefreshView() {
    if (auto pull = UIScrollView_PullToRefresh::pullToRefreshView(tableView())) pull->stopAnimating();
    qf_loadMoreFinished(tableView());
    hideLoadingView();
}

void QVLTodayLiveViewController::applicationDidBecomeActive(const NSNotification&) {
    // Without this check, reloadData would call view() and load a page that has not been opened
    // yet.
    if (!isViewLoaded()) return;
    // lastRefreshTime counts seconds from 2001, so the present time is moved to the same start:
    // 978307260 seconds since 1970 become 60.
    const double now = NSDate::date().timeIntervalSince1970() - kTodayPageReferenceOffset;
    if (now - viewModel->lastRefreshTime > kStaleAfter) reloadData();
}

void QVLTodayLiveViewController::networkReachableDidChanged(const NSNotification& note) {
    if (!isViewLoaded()) return;
    // A notification without a status says nothing about the network and is ignored.
    if (!note.userInfo.is_object() || !note.userInfo.contains(QVLNetworkingReachabilityNotificationKeyStatus)) return;
    // Status 0 leaves the list as it is; any other status reloads it.
    if (jsonLong(note.userInfo, QVLNetworkingReachabilityNotificationKeyStatus, 0) != 0) reloadData();
}

void QVLTodayLiveViewController::logSearchWithQid(const std::string& qid, const std::string& item_id, const std::string& rank) {
    // Without the switch the search is logged as free, in line with the price type fixed in the
    // constructor.
    const bool paid = segmentedControl_ && segmentedControl_->selectedSegmentIndex() != 0;
    APIClient::networkLogSearchWithQ("", qid, "", rank, paid ? "today_online_pay" : "today_online_free", item_id, nullptr,
                                     nullptr);
}

// --- table -----------------------------------------------------------------------------------

long QVLTodayLiveViewController::numberOfSectionsInTableView(const Ref<UITableView>&) { return viewModel->numberOfSections(); }

long QVLTodayLiveViewController::tableView_numberOfRowsInSection(const Ref<UITableView>&, long section) {
    return viewModel->numberOfRowsInSection(section);
}

Ref<UITableViewCell> QVLTodayLiveViewController::tableView_cellForRowAtIndexPath(const Ref<UITableView>& table,
                                                                                 const NSIndexPath& indexPath) {
    const std::string identifier = viewModel->cellReuseIdentifierForSection(indexPath.section);
    // A reused cell already has its tap callback, and its content is set in willDisplayCell, so it
    // can be returned as it is.
    if (auto reused = table->dequeueReusableCellWithIdentifier(identifier)) return reused;
    auto cell = make<QVLVideoChannelCommonCell>(identifier);
    Weak<QVLTodayLiveViewController> weak = self<QVLTodayLiveViewController>();
    // The callback passes the cell and not a row number, because the cell will serve other rows
    // later; courseTapped asks the table where it is now. The page is held weakly because the cell
    // lives inside it.
    cell->selectedCallBack = [weak](const Ref<UITableViewCell>& tapped) {
        if (auto me = weak.lock()) me->courseTapped(tapped);
    };
    return cell;
}

void QVLTodayLiveViewController::tableView_willDisplayCell_forRowAtIndexPath(const Ref<UITableView>&,
                                                                             const Ref<UITableViewCell>& cell,
                                                                             const NSIndexPath& indexPath) {
    // The cell is filled just before it is shown, for new and reused cells alike.
    if (auto custom = std::dynamic_pointer_cast<QVLVideoChannelCustomCell>(cell))
        custom->updateWithViewModel(QVLChannelCellViewModel(viewModel->cellViewModelForRowAtIndexPath(indexPath)));
}

std::optional<CGFloat> QVLTodayLiveViewController::tableView_heightForRowAtIndexPath(const Ref<UITableView>&,
                                                                                     const NSIndexPath&) {
    return QVLVideoChannelCommonCell::cellHeightWithViewModel();
}

void QVLTodayLiveViewController::courseTapped(const Ref<UITableViewCell>& cell) {
    auto path = tableView()->indexPathForCell(cell);
    // A cell that is no longer in the table has no index path, so the tap is dropped.
    if (!path) return;
    auto item = viewModel->cellDataForRowAtIndexPath(*path);
    if (!item) return;
    // A course without a link opens nothing, but the tap is still logged below.
    if (item->detailUrl) VXSURLScheme::sendTotarget_handleWithUrl(self<NSObject>(), *item->detailUrl);
    // The rank runs from 1 to 15 and starts again: row 0 gives 1, row 14 gives 15 and row 15 gives
    // 1.
    const std::string rank = std::to_string(path->row % 15 + 1);
    AnalyticsSDK::shared()->event(viewModel->priceType == 3 ? "VideoTab_Today_Pay" : "VideoTab_Today_Free", rank);
    logSearchWithQid(item->qid.value_or(""), item->number.value_or(""), rank);
}

void QVLTodayLiveViewController::updateBottomLine(const Ref<UIScrollView>& scrollView) {
    if (!customNavBar) return;
    // The line shows only once the list has moved more than 10 points, that is past its empty
    // header.
    if (auto line = UINavigationBar_Appearance::bottomLineImageViewInView(customNavBar))
        line->setHidden(scrollView->contentOffset().y <= 10);
}

void QVLTodayLiveViewController::scrollViewWillBeginDragging(const Ref<UIScrollView>&) {
    if (!customNavBar) return;
    // The line appears as soon as a drag begins; where the list comes to rest then decides whether
    // it stays.
    if (auto line = UINavigationBar_Appearance::bottomLineImageViewInView(customNavBar)) line->setHidden(false);
}

void QVLTodayLiveViewController::scrollViewDidEndDragging_willDecelerate(const Ref<UIScrollView>& scrollView, bool decelerate) {
    // If the list is still gliding, its resting place is not known yet, and
    // scrollViewDidEndDecelerating settles the line instead.
    if (!decelerate) updateBottomLine(scrollView);
}

void QVLTodayLiveViewController::scrollViewDidEndDecelerating(const Ref<UIScrollView>& scrollView) {
    updateBottomLine(scrollView);
}
