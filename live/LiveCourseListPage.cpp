/*
 * Runs a cursor-paged table of courses from request to rows. requestServer() sends the subclass's
 * request; its reply is kept in resultDic, from which handleDataToUpdateView() fills dataArray,
 * and the table methods read their rows from there. A failure goes through failPage() and then
 * puts up the failed panel on the main queue. The style given at construction decides the
 * variations, and callbacks hold the page weakly because they can run after it has gone.
 */
#include "live/LiveCourseListPage.h"

#include "app/Base/Model/AppendUnlisted.h"
#include "network/core/Response.h"
#include "platform/foundation/threads/Dispatch.h"
#include "ui/base/hud/CustomProgressHUD.h"
#include "ui/base/hud/LoadFailedView.h"
#include "ui/base/refresh/UIRefreshTableView.h"
#include "ui/base/refresh/UIScrollView+VXRefresh.h"
#include "ui/widgets/controls/FlowButton.h"

// The operation is held weakly, so one that has already gone is simply skipped.
LiveCourseListPage::~LiveCourseListPage() {
    if (auto op = requestListOperation.lock()) op->cancel();
}

void LiveCourseListPage::buildTableView() {
    tableView = make<UIRefreshTableView>(view()->bounds(), style_.tableStyle);
    tableView->autoresizingMask = UIViewAutoresizing(UIViewAutoresizingFlexibleWidth | UIViewAutoresizingFlexibleHeight);
    tableView->backgroundView = nullptr;
    tableView->setBackgroundColor(UIColor::colorWithRed(235 / 255.0, 235 / 255.0, 237 / 255.0, 1));
    tableView->separatorStyle = UITableViewCellSeparatorStyleNone;
    auto me = self<LiveCourseListPage>();
    tableView->setDataSource(std::static_pointer_cast<UITableViewDataSource>(me));
    tableView->setDelegate(me);
    tableView->setRefreshDelegate(std::static_pointer_cast<RefreshDelegate>(me));
    // Pull-down depends on the page's style, while load-more is switched on for all of them.
    tableView->setCanEnableRefresh(style_.refreshes);
    tableView->setCanEnableLoadMore(true);
    view()->addSubview(tableView);
    attachList(tableView);
}

// Returns null on pages whose style has no button, so callers check hasPopButton before using the
// result.
Ref<FlowButton> LiveCourseListPage::popButton() {
    if (popButton_ || !style_.hasPopButton) return popButton_;
    popButton_ = FlowButton::backToTopButton(view()->bounds());
    popButton_->addTarget(self<LiveCourseListPage>(), &LiveCourseListPage::popButtonAction, UIControlEventTouchUpInside);
    view()->addSubview(popButton_);
    return popButton_;
}

void LiveCourseListPage::popButtonAction(const Ref<NSObject>&) { FlowButton::scrollListToTop(tableView); }

// --- loading

void LiveCourseListPage::requestServer() {
    // Takes away the panel of an earlier failure first, so that a retry doesn't load underneath
    // it.
    LoadFailedView::hideFailedViewForView(view());
    if (isFirstPage()) {
        if (style_.loadingAboveView) CustomProgressHUD::showAboveView(view());
        else CustomProgressHUD::showInView(view());
    }
    // A strong capture would let the pending request keep the page alive, and the destructor that
    // cancels it could not run.
    auto weak = weakSelf<LiveCourseListPage>();
    requestListOperation = sendListRequest(
        [weak](const Ref<Response>& reply) {
            if (auto page = weak.lock()) page->handleReply(reply);
        },
        [weak] {
            if (auto page = weak.lock()) page->handleFailure();
        });
}

// Has to make the same choice as requestServer(), or the indicator would be looked for in the
// wrong place.
void LiveCourseListPage::hideLoading() {
    if (style_.loadingAboveView) CustomProgressHUD::hideViewAboveView(view());
    else CustomProgressHUD::hideViewForView(view());
}

void LiveCourseListPage::handleReply(const Ref<Response>& reply) {
    hideLoading();
    if (!reply || reply->code != ResponseCodeSuccess) return;
    // Stored before the next call, which takes no argument and reads the member.
    resultDic = reply->result;
    handleDataToUpdateView();
}

void LiveCourseListPage::handleDataToUpdateView() {
    // The cursor is taken before any row is added, because its answer decides whether the old rows
    // go. A reply without next_cursor counts as cursor 1.
    if (takeCursorPage(jsonLong(resultDic, "next_cursor", 1), jsonLong(resultDic, "has_more") != 0)) dataArray.clear();
    takeReplyFields(resultDic);
    auto page = ClassCourseListModel::initWithNSArrayDic(jsonArray(resultDic, style_.listKey));
    if (style_.skipsListedCourses) {
        appendUnlisted(dataArray, page);
    } else {
        // Null entries are left out, so they take up no row.
        for (const auto& course : page)
            if (course) dataArray.push_back(course);
    }
    // Comes after dataArray is complete, as the reload asks for the row count again.
    showLoadMore();
    endRefreshingThenReload();
}

void LiveCourseListPage::handleFailure() {
    hideLoading();
    failPage();
    updateFailedTableView();
}

// Rows may be cleared here before the queued block reloads the table. In between, the table can
// still ask for an old row, which courseAt() answers with null.
void LiveCourseListPage::updateFailedTableView() {
    if (!style_.keepsRowsOnFailure) dataArray.clear();
    auto weak = weakSelf<LiveCourseListPage>();
    dispatch_async(dispatch_get_main_queue(), [weak] {
        auto page = weak.lock();
        if (!page) return;
        page->tableView->reloadData();
        page->endRefreshing();
        page->showFailedPanel(page->view(), page->tableView->frame(), false);
    });
}

void LiveCourseListPage::refreshViewDidStartRefreshing(const Ref<UIScrollView>& view) {
    if (style_.refreshes) ListLoader::refreshViewDidStartRefreshing(view);
}

// --- the list

long LiveCourseListPage::tableView_numberOfRowsInSection(const Ref<UITableView>&, long) {
    return static_cast<long>(dataArray.size());
}

Ref<UITableViewCell> LiveCourseListPage::tableView_cellForRowAtIndexPath(const Ref<UITableView>& table,
                                                                         const NSIndexPath& indexPath) {
    auto cell = table->dequeueReusableCellWithIdentifier(style_.reuseIdentifier);
    if (!cell) {
        cell = makeCourseCell(style_.reuseIdentifier);
        cell->selectionStyle = UITableViewCellSelectionStyleNone;
        cell->setBackgroundView(make<UIView>());
    }
    // The course is null for a row past the end, so showCourse() has to cope with that.
    showCourse(cell, courseAt(indexPath.row));
    return cell;
}

std::optional<CGFloat> LiveCourseListPage::tableView_heightForRowAtIndexPath(const Ref<UITableView>&,
                                                                             const NSIndexPath& indexPath) {
    // A positive rowHeight holds for every row; with 0, each course is measured by courseHeight().
    return style_.rowHeight > 0 ? style_.rowHeight : courseHeight(courseAt(indexPath.row));
}

Ref<ClassCourseListModel> LiveCourseListPage::courseAt(long row) const {
    return row >= 0 && static_cast<size_t>(row) < dataArray.size() ? dataArray[static_cast<size_t>(row)] : nullptr;
}

void LiveCourseListPage::scrollViewDidScroll(const Ref<UIScrollView>& scrollView) {
    // The style is tested first because popButton() can return null; the first scroll of the table
    // is also what creates the button.
    if (scrollView == tableView && style_.hasPopButton) popButton()->followScrollOf(scrollView);
}
