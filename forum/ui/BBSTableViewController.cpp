/*
 * Drives a paged list from two gestures. A pull at the top leads to reload and a push past the end
 * to loadMore; both meet in load, which keeps one current request in request_ and feeds its reply
 * to the rows, the cursor and the table. pageEnded then puts both indicators away, after success
 * and failure alike. The offset observer, set up together with the table, decides when a push
 * counts and mirrors the pull into the header. Closures kept by the table or the network hold the
 * controller weakly and do nothing once it is gone.
 */
#include "forum/ui/BBSTableViewController.h"

#include "forum/ui/BBSErrorView.h"
#include "forum/ui/BBSViewKit.h"
#include "forum/ui/UIColor+BBS.h"
#include "platform/uikit/scrolling/UITableViewCell.h"
#include "ui/base/hud/HUDView.h"
#include "ui/base/refresh/UIScrollView+PullToRefresh.h"

namespace {
constexpr CGFloat kForumPullHeight = 60;
}

// The table is a shared reference and can outlive the controller, so its offset observer is taken
// off here.
BBSTableViewController::~BBSTableViewController() {
    if (request_) request_->cancel();
    if (tableView) tableView->contentOffsetKVO.removeObservers(this);
}

void BBSTableViewController::makeTableView() {
    tableView = make<BBSTableView>(CGRect{}, style_);
    // In a plain table the empty footer keeps UIKit from drawing separators for rows that do not
    // exist.
    if (style_ == UITableViewStyleGrouped) tableView->setBackgroundColor(UIColor::whiteColor());
    else tableView->setTableFooterView(make<UIView>());
    view()->addSubview(tableView);
    // Added without an action first, so that the header can be put into the pull area; viewDidLoad
    // adds the reloading action once it knows there is a path.
    UIScrollView_PullToRefresh::addPullToRefreshWithActionHandler(tableView, nullptr);
    refreshHeaderView = make<BBS_BaseRefreshHeaderView>(CGRect{0, 0, view()->bounds().size.width, kForumPullHeight});
    if (auto pull = UIScrollView_PullToRefresh::pullToRefreshView(tableView))
        pull->setCustomView(refreshHeaderView, PullToRefreshStateAll);
    observeContentOffset();
    // While the pull area is not shown, updatePullToRefreshState and startReloading return at
    // once.
    UIScrollView_PullToRefresh::setShowsPullToRefresh(tableView, false);
    tableView->separatorStyle = UITableViewCellSeparatorStyleSingleLine;
    tableView->separatorColor = UIColor_VXCommon::bbs_grey_200();
    tableView->separatorInset = {0, 10, 0, 0};
}

// One push past the end starts at most one load-more; the next waits until the list is back
// within its bounds or pulled at the top.
void BBSTableViewController::observeContentOffset() {
    // The controller owns the table and the table keeps this closure, so a strong capture would
    // form a cycle.
    Weak<BBSTableViewController> weak = self<BBSTableViewController>();
    tableView->contentOffsetKVO.observe(self<BBSTableViewController>(), [weak](const CGPoint&, const CGPoint&) {
        auto me = weak.lock();
        // Offset changes of a table that is not in a window, such as those made while it is being
        // set up, start no page.
        if (!me || !me->tableView || !me->tableView->window()) return;
        auto table = me->tableView;
        const CGFloat bounce = table->bounceAmount();
        if (bounce < 0) {
            table->loadedMoreForCurrentBouncing = false;
            me->updatePullToRefreshState();
        } else if (bounce > 0) {
            if (table->scrollUpToLoadMoreEnabled && !table->isLoadingMore() && !table->loadedMoreForCurrentBouncing) {
                table->setLoadingMore(true);
                // setLoadingMore defers the callback to a later turn of the main queue, so the
                // flag is set before the callback runs. If the callback ends the load at once, the
                // flag still stops this same push from starting another.
                table->loadedMoreForCurrentBouncing = true;
            }
        } else {
            table->loadedMoreForCurrentBouncing = false;
        }
    });
}

// Copies the pull view's state into the header first, since the scaling below depends on it. The
// scale follows the finger only in state 0 during a drag; in other cases the mascot returns to
// full size.
void BBSTableViewController::updatePullToRefreshState() {
    if (!tableView || !UIScrollView_PullToRefresh::showsPullToRefresh(tableView)) return;
    auto pull = UIScrollView_PullToRefresh::pullToRefreshView(tableView);
    if (!pull) return;
    refreshHeaderView->setState(static_cast<unsigned long>(pull->state()));
    const CGFloat top = tableView->contentInset().top, y = tableView->contentOffset().y;
    if (refreshHeaderView->state() == 0 && tableView->isDragging()) {
        if (y >= pull->frame().origin.y - top) {
            // Grows from 0.6 to 1 over kForumPullHeight. With a top inset of 0, an offset of -30
            // gives 30 / 60 * 0.4 + 0.6 = 0.8, and -60 gives 1. Once the offset is above the pull
            // view's top edge, the last scale stays.
            const CGFloat s = (-top - y) / kForumPullHeight * 0.4 + 0.6;
            refreshHeaderView->arrowImage()->setTransform(CGAffineTransformMakeScale(s, s));
        }
        return;
    }
    refreshHeaderView->arrowImage()->setTransform(CGAffineTransformIdentity);
}

bool BBSTableViewController::isReloading() const {
    auto pull = tableView ? UIScrollView_PullToRefresh::pullToRefreshView(tableView) : nullptr;
    return pull && (pull->state() == PullToRefreshStateLoading || pull->state() == PullToRefreshStateTriggered);
}

// Because isReloading counts the triggered state too, a pull about to load is not started a second
// time.
void BBSTableViewController::startReloading() {
    if (!tableView || !UIScrollView_PullToRefresh::showsPullToRefresh(tableView) || isReloading()) return;
    if (auto pull = UIScrollView_PullToRefresh::pullToRefreshView(tableView)) pull->startAnimating();
}

void BBSTableViewController::stopReloading() {
    if (auto pull = tableView ? UIScrollView_PullToRefresh::pullToRefreshView(tableView) : nullptr) pull->stopAnimating();
}

// Takes the same way as a push: setLoadingMore shows the spinner and later runs the callback,
// which asks for the page. loadedMoreForCurrentBouncing is left alone.
void BBSTableViewController::startLoadingMore() {
    if (tableView && tableView->scrollUpToLoadMoreEnabled && !tableView->isLoadingMore()) tableView->setLoadingMore(true);
}

void BBSTableViewController::stopLoadingMore() {
    if (tableView) tableView->setLoadingMore(false);
}

void BBSTableViewController::viewDidLoad() {
    BaseViewController::viewDidLoad();
    view()->setBackgroundColor(UIColor_VXCommon::bbs_grey_100());
    if (!tableView) makeTableView();
    tableView->setDataSource(std::static_pointer_cast<UITableViewDataSource>(self<BBSTableViewController>()));
    tableView->setDelegate(
        Weak<UITableViewDelegate>(std::static_pointer_cast<UITableViewDelegate>(self<BBSTableViewController>())));
    // Without a path the table stays a bare list: no reloading action, no load-more callback and
    // no first request.
    if (apiPath().empty()) return;
    Weak<BBSTableViewController> weak = self<BBSTableViewController>();
    UIScrollView_PullToRefresh::addPullToRefreshWithActionHandler(tableView, [weak] {
        if (auto me = weak.lock()) me->reload();
    });
    tableView->scrollUpToLoadMoreEnabled = true;
    tableView->scrollUpToLoadMoreCallback = [weak] {
        auto me = weak.lock();
        if (!me) return;
        // The spinner is already on when this runs, so a call that starts no request has to turn
        // it off itself. Otherwise pageEnded does so when the request ends.
        if (me->loading() || !me->hasMore) me->stopLoadingMore();
        else me->loadMore();
    };
    reload();
}

void BBSTableViewController::viewWillAppear(bool animated) {
    BaseViewController::viewWillAppear(animated);
    if (clearsSelectionOnViewWillAppear && tableView)
        for (const auto& path : tableView->indexPathsForSelectedRows()) tableView->deselectRowAtIndexPath(path, animated);
}

void BBSTableViewController::viewWillLayoutSubviews() {
    BaseViewController::viewWillLayoutSubviews();
    if (!tableView) return;
    // Under the screen's own bar when it has one (a page of the home has none).
    CGRect frame = view()->bounds();
    CGFloat top = customNavBar ? kNavBarHeight : 0;
    tableView->setFrame({0, top, frame.size.width, frame.size.height - top});
}

void BBSTableViewController::showListLoadingIndicator() {
    listLoading_ = true;
    BBSViewKit::showProgress(view());
    // Asks for a layout pass, in which viewDidLayoutSubviews fits the new indicator to the list.
    view()->setNeedsLayout();
}

void BBSTableViewController::hideListLoadingIndicator() {
    listLoading_ = false;
    BBSViewKit::hideProgress(view());
}

// Runs after the table has its frame. A table at y 44, 500 high, with insets of 10 above and 50
// below, puts the indicator at y 54 with a height of 440.
void BBSTableViewController::viewDidLayoutSubviews() {
    BaseViewController::viewDidLayoutSubviews();
    if (!listLoading_ || !tableView) return;
    const CGRect f = tableView->frame();
    const UIEdgeInsets in = tableView->contentInset();
    for (const auto& sub : view()->subviews())
        if (std::dynamic_pointer_cast<BBS_CustomProgressHUD>(sub))
            sub->setFrame({f.origin.x + in.left, f.origin.y + in.top, f.size.width - in.left - in.right,
                           f.size.height - in.top - in.bottom});
}

Json BBSTableViewController::fieldsForCursor(long cursor) const { return Json{{"next_cursor", cursor}}; }

void BBSTableViewController::reload() { load(1); }

void BBSTableViewController::loadMore() {
    // Unlike reload, this never replaces a request in flight; load would cancel it.
    if (hasMore && !loading()) load(nextCursor);
}

void BBSTableViewController::pageEnded() {
    stopReloading();
    stopLoadingMore();
}

// A new load takes the place of the current one, so a reload during a load-more cancels the older
// page. The error view goes away before the request is sent and comes back only if the list is
// still empty afterwards.
void BBSTableViewController::load(long cursor) {
    if (apiPath().empty()) return;
    if (request_) request_->cancel();
    BBSErrorView::removeErrorViewFromView(view());
    auto network = BBSNetwork::sharedInstance();
    Weak<BBSTableViewController> weak = self<BBSTableViewController>();
    // Shared by both handlers. It looks at the rows when it is called, so a list that has rows
    // never gets the error view.
    auto showEmpty = [weak] {
        auto me = weak.lock();
        if (!me || !me->rows.empty()) return;
        BBSErrorView::showErrorViewInViewController(me, BBSErrorView::kEmptyData, [weak](const Ref<BBSErrorView>&) {
            if (auto again = weak.lock()) again->reload();
        });
    };
    request_ = network->sendRequest(
        network->requestParamsWithAPIPath(apiPath(), fieldsForCursor(cursor), 1),
        [weak, cursor, showEmpty](const Json& reply, const Json&, const Ref<VXCNRequestParams>& request,
                                  const BBSNetwork::Failure& failure) {
            auto me = weak.lock();
            if (!me) return;
            // A reply with another code goes through the failure handler below, which also clears
            // request_ and stops the indicators.
            if (jsonLong(reply, "code") != BBSReplyCode::success) return failure(nullptr, request);
            me->request_ = nullptr;
            const Json& result = jsonValue(reply, "result");
            // The old rows are dropped only after a successful reply, so a failed refresh leaves
            // them on screen.
            if (cursor == 1) me->rows = Json::array();
            const Json& list = jsonArray(result, me->listKey());
            if (list.is_array())
                for (const auto& row : list) me->rows.push_back(row);
            me->hasMore = jsonLong(result, "has_more") != 0;
            // Without a next_cursor in the reply, the next page is the one after this: cursor 3 is
            // followed by 4.
            me->nextCursor = jsonLong(result, "next_cursor", cursor + 1);
            me->tableView->scrollUpToLoadMoreEnabled = me->hasMore;
            me->pageEnded();
            me->tableView->reloadData();
            showEmpty();
        },
        [weak, showEmpty](const Ref<NSError>&, const Ref<VXCNRequestParams>&) {
            auto me = weak.lock();
            if (!me) return;
            // The rows, hasMore and nextCursor stay as they were, so a failed later page can be
            // asked for again with the same cursor.
            me->request_ = nullptr;
            me->pageEnded();
            if (me->rows.empty()) showEmpty();
            else HUDView::showMessage("加载失败", me->view());
        });
}

long BBSTableViewController::tableView_numberOfRowsInSection(const Ref<UITableView>&, long) {
    return static_cast<long>(rows.size());
}

// The second line joins user_name and time_tip with two spaces, "abc" and "5m" giving "abc  5m".
// One of them alone stands without the spaces, and description is used only when both are empty.
void BBSTableViewController::configureCell(const Ref<UITableViewCell>& cell, const Json& row) {
    cell->textLabel()->setText(jsonText(row, "name"));
    cell->textLabel()->textColor = UIColor_VXCommon::bbs_grey_600();
    cell->textLabel()->setFont(UIFont::systemFontOfSize(15));
    auto detail = jsonText(row, "user_name");
    if (auto tip = jsonText(row, "time_tip"); !tip.empty()) detail += (detail.empty() ? "" : "  ") + tip;
    if (detail.empty()) detail = jsonText(row, "description");
    cell->detailTextLabel()->setText(detail);
    cell->detailTextLabel()->textColor = UIColor_VXCommon::bbs_grey_400();
}

Ref<UITableViewCell> BBSTableViewController::tableView_cellForRowAtIndexPath(const Ref<UITableView>& table,
                                                                             const NSIndexPath& path) {
    auto cell = table->dequeueReusableCellWithIdentifier("BBSRow");
    if (!cell) cell = make<UITableViewCell>(UITableViewCellStyleSubtitle, std::string("BBSRow"));
    // The rows change before reloadData is called, so the table may still ask for an index that is
    // gone; such a cell is returned without being configured.
    if (path.row >= 0 && path.row < static_cast<long>(rows.size())) configureCell(cell, rows[static_cast<size_t>(path.row)]);
    return cell;
}

void BBSTableViewController::tableView_didSelectRowAtIndexPath(const Ref<UITableView>& table, const NSIndexPath& path) {
    table->deselectRowAtIndexPath(path, true);
    if (path.row >= 0 && path.row < static_cast<long>(rows.size())) didSelectRow(rows[static_cast<size_t>(path.row)]);
}
