/*
 * Requests recommended live courses and shows them as a list that grows by appending. next_cursor
 * drives the flow: at 1 a request shows the progress view and its reply replaces dataArray, while
 * at another value the reply is appended. Pull-to-refresh sets it back to 1 and load-more keeps
 * it, then both go through requestServer. Replies change dataArray first and reload the table in a
 * later main-queue block, so row lookups check their index. Callbacks hold the page weakly and do
 * nothing once it is gone.
 */
#include "course/LocalCourseTypeViewController.h"

#include <set>

#include "course/LocalCourseTableViewCell.h"
#include "network/api/APIClient+VideoCourse.h"
#include "network/core/Response.h"
#include "platform/foundation/Dispatch.h"
#include "ui/base/hud/CustomProgressHUD.h"
#include "ui/base/hud/LoadFailedView.h"
#include "ui/base/refresh/UIRefreshTableView.h"
#include "ui/base/refresh/UIScrollView+VXRefresh.h"
#include "ui/widgets/FlowButton.h"

LocalCourseTypeViewController::~LocalCourseTypeViewController() {
    // The operation is held weakly, so lock gives null when it no longer exists and there is
    // nothing to cancel.
    if (auto op = requestListOperation.lock()) op->cancel();
}

void LocalCourseTypeViewController::viewDidLoad() {
    UIViewController::viewDidLoad();
    requestServer();
    tableView = make<UIRefreshTableView>(view()->bounds(), UITableViewStylePlain);
    tableView->autoresizingMask = UIViewAutoresizing(UIViewAutoresizingFlexibleWidth | UIViewAutoresizingFlexibleHeight);
    tableView->backgroundView = nullptr;
    tableView->setBackgroundColor(UIColor::colorWithRed(235 / 255.0, 235 / 255.0, 237 / 255.0, 1));
    tableView->separatorStyle = UITableViewCellSeparatorStyleNone;
    // This is the table-wide height; tableView_heightForRowAtIndexPath answers with a height
    // computed from the row's course.
    tableView->rowHeight = kRowHeight;
    tableView->accessibilityIdentifier = "local-course-list";
    auto me = self<LocalCourseTypeViewController>();
    tableView->setDataSource(std::static_pointer_cast<UITableViewDataSource>(me));
    tableView->setDelegate(me);
    tableView->setCanEnableRefresh(true);
    tableView->setCanEnableLoadMore(true);
    view()->addSubview(tableView);
}

Ref<FlowButton> LocalCourseTypeViewController::popButton() {
    // The button is built on first use and then reused, so its target is registered once. The
    // first use comes from scrolling, after the table was added, which puts the button above the
    // table.
    if (popButton_) return popButton_;
    popButton_ = FlowButton::backToTopButton(view()->bounds());
    popButton_->addTarget(self<LocalCourseTypeViewController>(), &LocalCourseTypeViewController::popButtonAction,
                          UIControlEventTouchUpInside);
    view()->addSubview(popButton_);
    return popButton_;
}

void LocalCourseTypeViewController::popButtonAction(const Ref<NSObject>&) { FlowButton::scrollListToTop(tableView); }

// --- loading

void LocalCourseTypeViewController::requestServer() {
    LoadFailedView::hideFailedViewForView(view());
    // Only a request from the start covers the page with the progress view; loading more leaves
    // the listed courses visible.
    if (next_cursor == 1) CustomProgressHUD::showAboveView(view());
    auto weak = weakSelf<LocalCourseTypeViewController>();
    requestListOperation = APIClient::networkLiveCourseRecommendWithCityID(
        Json(kCityID),
        [weak](const Ref<Response>& reply, const Json&, const Ref<VXCNRequestParams>&) {
            if (auto page = weak.lock()) page->handleReply(reply);
        },
        [weak](const Ref<NSError>&, const Ref<VXCNRequestParams>&) {
            if (auto page = weak.lock()) page->handleFailure();
        });
}

void LocalCourseTypeViewController::handleReply(const Ref<Response>& reply) {
    CustomProgressHUD::hideViewAboveView(view());
    // A null reply or a code other than 1 leaves dataArray, resultDic and next_cursor as they
    // were.
    if (!reply || reply->code != 1) return;
    resultDic = reply->result;
    // This must run before next_cursor is overwritten below, because the old value tells whether
    // the reply starts the list or continues it.
    if (next_cursor == 1) dataArray.clear();
    long more = jsonLong(resultDic, "has_more");
    // The fallback is 1, so after a reply without a cursor the next request starts the list over.
    next_cursor = jsonLong(resultDic, "next_cursor", 1);
    // The endpoint takes no page: a course already listed is not added twice.
    std::set<std::string> listed;
    for (const auto& course : dataArray)
        if (course && course->number) listed.insert(*course->number);
    // insert(...).second is true only for a number not seen before, which also drops repeats
    // inside one reply. With 7 and 8 listed, a reply of 8, 9, 9 adds a single 9. A course without
    // a number cannot be compared and is added.
    for (const auto& course : ClassCourseListModel::initWithNSArrayDic(jsonArray(resultDic, "live_recommend_course_list")))
        if (course && (!course->number || listed.insert(*course->number).second)) dataArray.push_back(course);
    tableView->setCanEnableLoadMore(more != 0);
    auto weak = weakSelf<LocalCourseTypeViewController>();
    dispatch_async(dispatch_get_main_queue(), [weak] {
        auto page = weak.lock();
        if (!page) return;
        page->endIndicators();
        page->tableView->reloadData();
    });
}

void LocalCourseTypeViewController::handleFailure() {
    CustomProgressHUD::hideViewAboveView(view());
    // The cursor has to be read before the reset below, since a value above 1 means the list was
    // past its first request.
    if (next_cursor > 1) UIScrollView_VXRefresh::footerEndRefreshing(tableView);
    // The list is emptied along with the cursor, so the reload block's request starts from the
    // beginning and shows the progress view again.
    next_cursor = 1;
    dataArray.clear();
    auto weak = weakSelf<LocalCourseTypeViewController>();
    dispatch_async(dispatch_get_main_queue(), [weak] {
        auto page = weak.lock();
        if (!page) return;
        page->tableView->reloadData();
        page->endIndicators();
        auto failed = LoadFailedView::showFailedViewAddedTo(page->view(), page->tableView->frame());
        if (failed)
            failed->reloadBlock = [weak] {
                if (auto p = weak.lock()) p->requestServer();
            };
    });
}

void LocalCourseTypeViewController::endIndicators() {
    UIScrollView_VXRefresh::headerEndRefreshing(tableView);
    UIScrollView_VXRefresh::footerEndRefreshing(tableView);
}

void LocalCourseTypeViewController::refreshViewDidStartRefreshing(const Ref<UIScrollView>&) {
    next_cursor = 1;
    requestServer();
}

void LocalCourseTypeViewController::refreshViewViewDidStartLoading(const Ref<UIScrollView>&) { requestServer(); }

// --- the list

long LocalCourseTypeViewController::tableView_numberOfRowsInSection(const Ref<UITableView>&, long) {
    return static_cast<long>(dataArray.size());
}

Ref<UITableViewCell> LocalCourseTypeViewController::tableView_cellForRowAtIndexPath(const Ref<UITableView>& table,
                                                                                    const NSIndexPath& indexPath) {
    auto cell = std::dynamic_pointer_cast<LocalCourseTableViewCell>(
        table->dequeueReusableCellWithIdentifier("localCourseTableViewCell"));
    // Setup that does not depend on the course is done once, when the cell is created; setData
    // runs for new and reused cells alike.
    if (!cell) {
        cell = make<LocalCourseTableViewCell>(UITableViewCellStyleDefault, std::string("localCourseTableViewCell"));
        cell->selectionStyle = UITableViewCellSelectionStyleNone;
        cell->setBackgroundView(make<UIView>());
    }
    auto row = static_cast<size_t>(indexPath.row);
    // A negative row would become a huge size_t, so the sign is tested as well as the upper bound.
    // A row outside dataArray gives the cell a null course.
    cell->setData(indexPath.row >= 0 && row < dataArray.size() ? dataArray[row] : nullptr);
    return cell;
}

std::optional<CGFloat> LocalCourseTypeViewController::tableView_heightForRowAtIndexPath(const Ref<UITableView>&,
                                                                                       const NSIndexPath& indexPath) {
    auto row = static_cast<size_t>(indexPath.row);
    return LocalCourseTableViewCell::heightForCourseModel(indexPath.row >= 0 && row < dataArray.size() ? dataArray[row]
                                                                                                     : nullptr);
}

void LocalCourseTypeViewController::scrollViewDidScroll(const Ref<UIScrollView>& scrollView) {
    if (scrollView == tableView) popButton()->followScrollOf(scrollView);
}
