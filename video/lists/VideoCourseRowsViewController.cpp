#include "video/lists/VideoCourseRowsViewController.h"

#include "network/core/Response.h"
#include "platform/foundation/Dispatch.h"
#include "ui/base/hud/CustomProgressHUD.h"
#include "ui/base/hud/LoadFailedView.h"
#include "ui/base/refresh/UIRefreshTableView.h"
#include "ui/base/refresh/UIScrollView+VXRefresh.h"
#include "ui/widgets/FlowButton.h"
#include "video/lists/AppendUnlisted.h"
#include "video/lists/VideoCourseTableViewCell.h"

VideoCourseRowsViewController::~VideoCourseRowsViewController() {
    if (auto op = requestListOperation.lock()) op->cancel();
}

void VideoCourseRowsViewController::buildTable(UITableViewStyle style, bool pullToRefresh) {
    tableView = make<UIRefreshTableView>(view()->bounds(), style);
    tableView->autoresizingMask = UIViewAutoresizing(UIViewAutoresizingFlexibleWidth | UIViewAutoresizingFlexibleHeight);
    tableView->backgroundView = nullptr;
    tableView->setBackgroundColor(UIColor::colorWithRed(235 / 255.0, 235 / 255.0, 237 / 255.0, 1));
    tableView->separatorStyle = UITableViewCellSeparatorStyleNone;
    tableView->rowHeight = 100;
    auto me = self<VideoCourseRowsViewController>();
    tableView->setDataSource(std::static_pointer_cast<UITableViewDataSource>(me));
    tableView->setDelegate(me);
    tableView->setCanEnableRefresh(pullToRefresh);
    tableView->setCanEnableLoadMore(true);
    view()->addSubview(tableView);
}

Ref<FlowButton> VideoCourseRowsViewController::popButton() {
    if (popButton_) return popButton_;
    popButton_ = FlowButton::backToTopButton(view()->bounds());
    popButton_->addTarget(self<VideoCourseRowsViewController>(), &VideoCourseRowsViewController::popButtonAction,
                          UIControlEventTouchUpInside);
    view()->addSubview(popButton_);
    return popButton_;
}

void VideoCourseRowsViewController::popButtonAction(const Ref<NSObject>&) { FlowButton::scrollListToTop(tableView); }

// --- loading

void VideoCourseRowsViewController::requestServer() {
    LoadFailedView::hideFailedViewForView(view());
    if (next_cursor == 1) CustomProgressHUD::showAboveView(view());
    auto weak = weakSelf<VideoCourseRowsViewController>();
    requestListOperation = sendRequest(
        [weak](const Ref<Response>& reply, const Json&, const Ref<VXCNRequestParams>&) {
            if (auto page = weak.lock()) page->handleReply(reply);
        },
        [weak](const Ref<NSError>&, const Ref<VXCNRequestParams>&) {
            if (auto page = weak.lock()) page->updateFailedTableView();
        });
}

void VideoCourseRowsViewController::handleReply(const Ref<Response>& reply) {
    CustomProgressHUD::hideViewAboveView(view());
    if (!reply || reply->code != 1) return;
    resultDic = reply->result;
    handleDataToUpdateView();
}

void VideoCourseRowsViewController::handleDataToUpdateView() {
    if (next_cursor == 1) dataArray.clear();
    next_cursor = jsonLong(resultDic, "next_cursor", 1);
    // A later page (or the same ranking asked again).
    appendUnlisted(dataArray, ClassCourseListModel::initWithNSArrayDic(jsonArray(resultDic, listKey())));
    tableView->setCanEnableLoadMore(jsonLong(resultDic, "has_more") != 0);
    auto weak = weakSelf<VideoCourseRowsViewController>();
    dispatch_async(dispatch_get_main_queue(), [weak] {
        auto page = weak.lock();
        if (!page) return;
        page->endIndicators();
        page->tableView->reloadData();
    });
}

void VideoCourseRowsViewController::updateFailedTableView() {
    CustomProgressHUD::hideViewAboveView(view());
    if (next_cursor > 1) UIScrollView_VXRefresh::footerEndRefreshing(tableView);
    next_cursor = 1;
    dataArray.clear();
    auto weak = weakSelf<VideoCourseRowsViewController>();
    dispatch_async(dispatch_get_main_queue(), [weak] {
        auto page = weak.lock();
        if (!page) return;
        page->tableView->reloadData();
        page->endIndicators();
        if (auto failed = LoadFailedView::showFailedViewAddedTo(page->view(), page->tableView->frame()))
            failed->reloadBlock = [weak] {
                if (auto p = weak.lock()) p->requestServer();
            };
    });
}

void VideoCourseRowsViewController::endIndicators() {
    UIScrollView_VXRefresh::headerEndRefreshing(tableView);
    UIScrollView_VXRefresh::footerEndRefreshing(tableView);
}

void VideoCourseRowsViewController::refreshViewDidStartRefreshing(const Ref<UIScrollView>&) {
    next_cursor = 1;
    requestServer();
}

void VideoCourseRowsViewController::refreshViewViewDidStartLoading(const Ref<UIScrollView>&) { requestServer(); }

// --- rows

long VideoCourseRowsViewController::tableView_numberOfRowsInSection(const Ref<UITableView>&, long) {
    return static_cast<long>(dataArray.size());
}

Ref<UITableViewCell> VideoCourseRowsViewController::tableView_cellForRowAtIndexPath(const Ref<UITableView>& table,
                                                                                    const NSIndexPath& indexPath) {
    auto cell = std::dynamic_pointer_cast<VideoCourseTableViewCell>(
        table->dequeueReusableCellWithIdentifier(VideoCourseTableViewCell::kReuseIdentifier));
    if (!cell) {
        cell = make<VideoCourseTableViewCell>(UITableViewCellStyleDefault, std::string(VideoCourseTableViewCell::kReuseIdentifier));
        cell->selectionStyle = UITableViewCellSelectionStyleNone;
        cell->setBackgroundView(make<UIView>());
    }
    const auto row = static_cast<size_t>(indexPath.row);
    cell->setVideoModel(indexPath.row >= 0 && row < dataArray.size() ? dataArray[row] : nullptr);
    return cell;
}

std::optional<CGFloat> VideoCourseRowsViewController::tableView_heightForRowAtIndexPath(const Ref<UITableView>&,
                                                                                       const NSIndexPath&) {
    return VideoCourseTableViewCell::heightForVideoModel(nullptr);
}

void VideoCourseRowsViewController::scrollViewDidScroll(const Ref<UIScrollView>& scrollView) {
    if (scrollView == tableView) popButton()->followScrollOf(scrollView);
}
