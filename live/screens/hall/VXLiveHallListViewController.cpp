/*
 * Loads one day's courses page by page, shows them as table rows and passes taps, login requests
 * and statistics to the delegate. requestServer queues a step on a gate shared by the lists,
 * builds the request on the main queue and hands the answer to a success or failure handler. The
 * handlers update the rows, the paging and the failure or empty view, then end the loading and
 * reload. beginTime_ goes out with each request and is replaced by the reply's value. Both
 * outcomes must signal the gate, or later requests would wait forever.
 */
#include "live/screens/hall/VXLiveHallListViewController.h"

#include "live/screens/hall/VXLiveHallNoDataView.h"
#include "network/api/APIClient+Search.h"
#include "network/core/Response.h"
#include "platform/foundation/threads/Dispatch.h"
#include "platform/uikit/text/UIFont.h"
#include "platform/uikit/text/UILabel.h"
#include "routing/VXSURLScheme.h"
#include "ui/base/hud/HUDView.h"
#include "ui/base/hud/LoadFailedView.h"
#include "ui/widgets/categories/UIColor+VXCommon.h"

using namespace UIColor_VXCommon;

namespace {

// Finds the label again in a reused end row.
constexpr long kHallEndLabelTag = 7301;

// The gate every day list's requests pass: one step at a time on a serial queue, each waiting
// until the previous answer has been handled on the main thread.
class VXLiveHallRequestGate : public NSObject {
public:
    // The blocking wait happens on this queue, which keeps the main thread free.
    dispatch_queue_t queue = dispatch_queue_create("handle_data_queue");
    // Starts at 1, so the first step passes at once and the next one waits for its signal.
    dispatch_semaphore_t semaphore = dispatch_semaphore_create(1);
};

}  // namespace

// Created on first use, with this controller as delegate, data source and refresh delegate. Both
// cell classes must be registered here, because the rows are dequeued later without a null check.
Ref<UIRefreshTableView> VXLiveHallListViewController::tableView() {
    if (tableView_) return tableView_;
    tableView_ = make<UIRefreshTableView>(view()->bounds(), UITableViewStylePlain);
    auto me = self<VXLiveHallListViewController>();
    tableView_->setDelegate(std::static_pointer_cast<UITableViewDelegate>(me));
    tableView_->setDataSource(std::static_pointer_cast<UITableViewDataSource>(me));
    tableView_->setRefreshDelegate(std::static_pointer_cast<RefreshDelegate>(me));
    tableView_->showsHorizontalScrollIndicator = false;
    tableView_->separatorStyle = UITableViewCellSeparatorStyleNone;
    tableView_->setBackgroundColor(UIColor::clearColor());
    tableView_->autoresizingMask = UIViewAutoresizingFlexibleWidth | UIViewAutoresizingFlexibleHeight;
    tableView_->setCanEnableRefresh(true);
    tableView_->setCanEnableLoadMore(false);
    UIScrollView_VXRefresh::setFooterPullToRefreshText(tableView_, "向下滑动查看更多精彩课程");
    tableView_->registerClass<VXLiveHallCell>(kCellReuseIdentifier);
    tableView_->registerClass<UITableViewCell>(kNoMoreReuseIdentifier);
    attachList(tableView_);
    return tableView_;
}

void VXLiveHallListViewController::viewDidLoad() {
    UIViewController::viewDidLoad();
    view()->setBackgroundColor(UIColor::clearColor());
    view()->addSubview(tableView());
}

// The delegate hears of changes only. As a pull first resets the value to 0, it can hear 0 and
// then the same stamp once more.
void VXLiveHallListViewController::setBeginTime(int64_t value) {
    if (value == beginTime_) return;
    beginTime_ = value;
    if (auto d = delegate.lock()) d->VXLiveHallListViewController_beginTimeChange(self<VXLiveHallListViewController>(), value);
}

void VXLiveHallListViewController::statistics(const std::string& key) {
    if (auto d = delegate.lock()) d->VXLiveHallListViewController_withStatisticsKey(self<VXLiveHallListViewController>(), key);
}

// With force, rows and paging are dropped and the list starts over with the header spinner.
// Without it, an empty list also uses the header, a list with more pages uses the footer, and a
// complete list does nothing.
void VXLiveHallListViewController::startLoadDataForceClear(bool force) {
    auto table = tableView();
    if (force) {
        dataArray_.clear();
        clearPaging();
    } else if (!dataArray_.empty() && !hasMore()) {
        return;
    }
    // Decided now and captured by value, since the rows may have changed by the time the block
    // runs on the main queue.
    const bool footer = !force && !dataArray_.empty();
    dispatch_async(dispatch_get_main_queue(), [table, force, footer] {
        if (footer) {
            UIScrollView_VXRefresh::footerBeginRefreshing(table);
            return;
        }
        UIScrollView_VXRefresh::headerBeginRefreshing(table);
        if (force) table->setCanEnableLoadMore(false);
    });
}

void VXLiveHallListViewController::refreshViewDidStartRefreshing(const Ref<UIScrollView>& view) {
    // A pull starts over with begin time 0, while loading more keeps the one from the last reply.
    setBeginTime(0);
    ListLoader::refreshViewDidStartRefreshing(view);
    statistics("LiveZone_Refresh");
}

void VXLiveHallListViewController::refreshViewViewDidStartLoading(const Ref<UIScrollView>& view) {
    ListLoader::refreshViewViewDidStartLoading(view);
    statistics("LiveZone_Loadmore");
}

void VXLiveHallListViewController::requestServer() {
    auto gate = Singletons::shared<VXLiveHallRequestGate>();
    auto semaphore = gate->semaphore;
    // The step holds the list until its answer is handled: a list that is leaving still takes it.
    auto me = self<VXLiveHallListViewController>();
    dispatch_async(gate->queue, [me, semaphore] {
        // Waiting on the main thread instead would block the very block that sends the request and
        // leads to the signal.
        dispatch_semaphore_wait(semaphore, DISPATCH_TIME_FOREVER);
        // The day, the cursor and the begin time belong to the main thread: the request is built there.
        dispatch_async(dispatch_get_main_queue(), [me, semaphore] {
            // Stays a null value if the data source is gone; a data source that doesn't know the
            // day yet gives an empty string.
            Json date;
            if (auto source = me->dataSource.lock()) date = source->VXLiveHallListViewControllerRequestDateStr(me);
            APIClient::networkRequestLiveHallWithDate(
                date, Json(me->cursor()), Json(me->beginTime()),
                [me, semaphore](const Ref<Response>& response, const Json&, const Ref<VXCNRequestParams>&) {
                    // Code 1 is the one value taken as success; any other code, or no response,
                    // shows the message and the failed panel.
                    if (response && response->code == 1) {
                        const Json& result = response->result;
                        // A result that isn't an object is passed on as null, which the handler
                        // turns into the failed panel.
                        me->handleNetworkSuccessWithDict(result.is_object() ? jsonValue(result, "live_today") : Json());
                    } else {
                        me->endLoadingSetHasMore(false);
                        HUDView::showError(response ? response->message : std::string(), nullptr);
                        me->showFailedView();
                    }
                    // Signalled after the handling, so the next step builds its request from the
                    // updated cursor and begin time.
                    dispatch_semaphore_signal(semaphore);
                },
                [me, semaphore](const Ref<NSError>&, const Ref<VXCNRequestParams>&) {
                    me->handleNetworkFailure();
                    dispatch_semaphore_signal(semaphore);
                });
        });
    });
}

void VXLiveHallListViewController::showFailedView() { showFailedPanel(view(), tableView()->frame(), false); }

// Drops the cursor, the begin time and the rows, so that the next attempt starts from the first
// page. The loading is ended last because that reloads the table from the emptied list.
void VXLiveHallListViewController::handleNetworkFailure() {
    showFailedView();
    clearPaging();
    setBeginTime(0);
    dataArray_.clear();
    endLoadingSetHasMore(true);
}

void VXLiveHallListViewController::handleNetworkSuccessWithDict(const Json& day) {
    // Removes the panel of an earlier failure first; the check below puts it back if this answer
    // holds no day either.
    LoadFailedView::hideFailedViewForView(view());
    if (!day.is_object()) {
        endLoadingSetHasMore(false);
        showFailedView();
        return;
    }
    auto me = self<VXLiveHallListViewController>();
    auto source = dataSource.lock();
    // Must be read before setBeginTime: that call may tell the delegate the day, after which the
    // data source could return a date and this reply would pass for a dated one.
    const bool undated = !source || source->VXLiveHallListViewControllerRequestDateStr(me).empty();
    setBeginTime(jsonLong(day, "beg_time"));
    if (undated) {
        // The reply only told the server's day: ask again, now with the date.
        startLoadDataForceClear(true);
        // Safe from deadlock inside the handler: it only queues a step, which passes the gate
        // after this answer has signalled.
        requestServer();
        return;
    }
    // When this returns true the page replaces the rows; otherwise its courses are appended to
    // them.
    if (takeCursorPage(day)) dataArray_.clear();
    for (auto& course : VXLiveHallModel::initWithNSArrayDic(jsonValue(day, "list"))) dataArray_.push_back(course);
    if (!dataArray_.empty()) {
        VXLiveHallNoDataView::hideNoDataInView(view());
    } else {
        // The view keeps the tap handler, and this controller owns the view, so a strong capture
        // would form a cycle and keep both alive.
        Weak<VXLiveHallListViewController> weak = me;
        VXLiveHallNoDataView::showNoDataInView(view(), nodataText, [weak] {
            if (auto list = weak.lock()) VXSURLScheme::sendTotarget_handleWithUrl(list, "diziruzeziv://o.c?a=video");
        });
    }
    endLoadingSetHasMore(true);
}

// Both values end the refresh and reload the table; true also calls showLoadMore first.
void VXLiveHallListViewController::endLoadingSetHasMore(bool flag) {
    if (flag) showLoadMore();
    endRefreshingThenReload();
}

void VXLiveHallListViewController::VXLiveHallCell_gotoSchemeUrl_withKey(const Ref<VXLiveHallCell>&, const std::string& url,
                                                                        const std::optional<std::string>& key) {
    VXSURLScheme::sendTotarget_handleWithUrl(self<NSObject>(), url);
    // The "已报名" button has no key, so its tap opens the URL without a statistics call.
    if (key) statistics(*key);
}

void VXLiveHallListViewController::VXLiveHallCellShouldLogin_gotoSchemeUrl(const Ref<VXLiveHallCell>&, const std::string& url) {
    if (auto d = delegate.lock())
        d->VXLiveHallListViewControllerShouldLogin_gotoSchemeUrl(self<VXLiveHallListViewController>(), url);
}

// --- rows: a spacer, the courses, and after the last page an end-of-list row --------------------

long VXLiveHallListViewController::tableView_numberOfRowsInSection(const Ref<UITableView>&, long) {
    const long n = static_cast<long>(dataArray_.size());
    // Three courses give 4 rows while more pages remain and 5 after the last page. An empty list
    // has just the spacer, without an end row.
    return n + 1 + (!hasMore() && n > 0 ? 1 : 0);
}

Ref<UITableViewCell> VXLiveHallListViewController::tableView_cellForRowAtIndexPath(const Ref<UITableView>& table,
                                                                                   const NSIndexPath& indexPath) {
    const long n = static_cast<long>(dataArray_.size());
    if (indexPath.row == 0) {
        // Made afresh without a reuse identifier, so it can't be mixed up with the registered
        // cells.
        auto spacer = make<UITableViewCell>(UITableViewCellStyleDefault, std::nullopt);
        spacer->setBackgroundColor(UIColor::clearColor());
        spacer->userInteractionEnabled = false;
        return spacer;
    }
    // Rows 1 to n are the courses. The cell gets its delegate here and its model in
    // willDisplayCell, just before it appears.
    if (indexPath.row <= n) {
        auto cell = std::dynamic_pointer_cast<VXLiveHallCell>(table->dequeueReusableCellWithIdentifier(kCellReuseIdentifier));
        cell->delegate = std::static_pointer_cast<VXLiveHallCellDelegate>(self<VXLiveHallListViewController>());
        cell->selectionStyle = UITableViewCellSelectionStyleNone;
        return cell;
    }
    auto end = table->dequeueReusableCellWithIdentifier(kNoMoreReuseIdentifier);
    end->setBackgroundColor(UIColor::clearColor());
    end->userInteractionEnabled = false;
    auto label = std::dynamic_pointer_cast<UILabel>(end->contentView()->viewWithTag(kHallEndLabelTag));
    // A reused end row already has its label; adding one each time would stack them.
    if (!label) {
        label = make<UILabel>();
        label->tag = kHallEndLabelTag;
        label->textColor = vx_grey_400();
        label->setFont(UIFont::systemFontOfSize(11));
        label->setBackgroundColor(UIColor::clearColor());
        label->textAlignment = NSTextAlignmentCenter;
        label->autoresizingMask = UIViewAutoresizingFlexibleWidth | UIViewAutoresizingFlexibleHeight;
        end->contentView()->addSubview(label);
    }
    // Set on each use, outside the creation branch, so that a reused row follows the table's
    // current width and text.
    label->setFrame(CGRectMake(0, 0, table->bounds().size.width, kEndRowHeight));
    label->setText(bottomText.empty() ? kDefaultBottomText : bottomText);
    return end;
}

void VXLiveHallListViewController::tableView_willDisplayCell_forRowAtIndexPath(const Ref<UITableView>&,
                                                                               const Ref<UITableViewCell>& cell,
                                                                               const NSIndexPath& indexPath) {
    auto course = std::dynamic_pointer_cast<VXLiveHallCell>(cell);
    // The cast gives null for the spacer and end rows. The range check covers a list that got
    // shorter after the cell was made, and row 1 maps to element 0.
    if (course && indexPath.row >= 1 && static_cast<size_t>(indexPath.row) <= dataArray_.size())
        course->setDataModel(dataArray_[static_cast<size_t>(indexPath.row - 1)]);
}

// Must follow the same row order as the cells: with three courses, row 0 is 15 high, rows 1 to 3
// are 115 and row 4 is 20.
std::optional<CGFloat> VXLiveHallListViewController::tableView_heightForRowAtIndexPath(const Ref<UITableView>&,
                                                                                       const NSIndexPath& indexPath) {
    if (indexPath.row == 0) return kSpacerRowHeight;
    if (static_cast<size_t>(indexPath.row) <= dataArray_.size()) return VXLiveHallCell::cellheight();
    return kEndRowHeight;
}

void VXLiveHallListViewController::tableView_didSelectRowAtIndexPath(const Ref<UITableView>& table,
                                                                     const NSIndexPath& indexPath) {
    table->deselectRowAtIndexPath(indexPath, true);
    // The spacer and the end row have no course behind them, so they stop here.
    if (indexPath.row < 1 || static_cast<size_t>(indexPath.row) > dataArray_.size()) return;
    if (auto d = delegate.lock())
        d->VXLiveHallListViewControllerJumpToCourseDetail_withModel(self<VXLiveHallListViewController>(),
                                                                    dataArray_[static_cast<size_t>(indexPath.row - 1)]);
}
