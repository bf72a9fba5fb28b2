/*
 * Runs a cursor-paged evaluation list and leaves the request, the header and the handling of a
 * refusal to its subclasses. requestServer calls sendRequest, a good answer goes into resultDic,
 * and handleDataToUpdateView updates the header, merges the page into commentArr and schedules a
 * reload. Loading the view sends no request, so a subclass has to start the first one itself. The
 * table must exist by then, because the handlers use it without a check.
 */
#include "evaluation/Manage/StudentCommentListViewController.h"

#include "evaluation/Manage/StudentCommentManageTableViewCell.h"
#include "platform/foundation/threads/Dispatch.h"
#include "platform/uikit/controllers/UINavigationController.h"
#include "routing/VXSURLScheme.h"
#include "ui/base/hud/CustomProgressHUD.h"
#include "ui/base/hud/LoadFailedView.h"
#include "ui/base/hud/NoRecordView.h"
#include "ui/base/refresh/UIScrollView+VXRefresh.h"

using namespace UIScrollView_VXRefresh;

// Stops a request that is still running when the screen goes away; the callbacks also hold only
// weak references.
StudentCommentListViewController::~StudentCommentListViewController() { APIClient::cancelWithObject(op); }

void StudentCommentListViewController::viewDidLoad() {
    BaseViewController::viewDidLoad();
    if (customNavBar) customNavBar->setHidden(true);
    const CGRect b = view()->bounds();
    tableView_ =
        make<UIRefreshTableView>(CGRect{0, kNavBarHeight, b.size.width, b.size.height - kNavBarHeight}, UITableViewStyleGrouped);
    tableView_->autoresizingMask = UIViewAutoresizingFlexibleWidth | UIViewAutoresizingFlexibleHeight;
    // A grouped table draws a background of its own; an empty view in its place lets the clear
    // colour show through.
    tableView_->backgroundView = make<UIView>(CGRectZero);
    tableView_->setBackgroundColor(UIColor::clearColor());
    tableView_->separatorStyle = UITableViewCellSeparatorStyleNone;
    tableView_->setDataSource(weakSelf<StudentCommentListViewController>());
    tableView_->setDelegate(self<StudentCommentListViewController>());
    tableView_->setCanEnableRefresh(false);
    tableView_->setCanEnableLoadMore(false);
    tableView_->registerClass<StudentCommentManageTableViewCell>(StudentCommentManageTableViewCell::kReuseIdentifier);
    view()->addSubview(tableView_);
    attachList(tableView_);
}

void StudentCommentListViewController::requestServer() {
    // Removed before the request, so the "no comments" view does not cover rows that are about to
    // arrive.
    if (emptyView_) {
        emptyView_->removeFromSuperview();
        emptyView_.reset();
    }
    // Later pages load without the blocking indicator, so the rows already shown stay usable.
    if (isFirstPage()) CustomProgressHUD::showInView(view());
    APIClient::cancelWithObject(op);
    Weak<StudentCommentListViewController> weak = weakSelf<StudentCommentListViewController>();
    op = sendRequest(
        [weak](const Ref<Response>& response, const Json&, const Ref<VXCNRequestParams>&) {
            auto me = weak.lock();
            if (!me) return;
            CustomProgressHUD::hideViewForView(me->view());
            LoadFailedView::hideFailedViewForView(me->view());
            // A refusal returns before resultDic is touched, so the header and rows keep their
            // last good state.
            if (response->code != ResponseCodeSuccess) return me->refused(response);
            me->resultDic = response->result;
            me->handleDataToUpdateView();
        },
        [weak](const Ref<NSError>&, const Ref<VXCNRequestParams>&) {
            if (auto me = weak.lock()) me->showPageFailed(me->view());
        });
}

// Replaces the rows for a first page and appends for later ones. The first-page test has to come
// before takeCursorPage, which moves the paging on.
void StudentCommentListViewController::handleDataToUpdateView() {
    tableView_->scrollEnabled = true;
    updateHeaderView();
    if (isFirstPage()) {
        commentArr.clear();
        headerEndRefreshing(tableView_);
    } else {
        footerEndRefreshing(tableView_);
    }
    takeCursorPage(resultDic, cursor() + 1);
    auto page = CommentModel::initWithNSArrayDic(jsonArray(resultDic, "comment_list"));
    commentArr.insert(commentArr.end(), page.begin(), page.end());
    showLoadMore();
    Weak<StudentCommentListViewController> weak = weakSelf<StudentCommentListViewController>();
    // The reload runs in a later turn of the main queue, so commentArr can differ from what the
    // table last counted until then. The empty state comes after the reload because it sets its
    // own content size and measures the header.
    dispatch_async(dispatch_get_main_queue(), [weak] {
        auto me = weak.lock();
        if (!me) return;
        me->tableView_->reloadData();
        if (me->commentArr.empty()) me->noCommentData();
    });
}

// Fills the space under the header, but with at least 200. In a table 600 high, a header of 115
// leaves 485 for the view and the content stays 600; a header of 450 would leave 150, so the
// content grows to 650.
void StudentCommentListViewController::noCommentData() {
    auto header = tableView_->tableHeaderView();
    const CGFloat tableHeight = tableView_->frame().size.height, head = header ? header->frame().size.height : 0;
    const CGFloat contentHeight = tableHeight - head > 200 ? tableHeight : head + 200;
    tableView_->setContentSize({tableView_->bounds().size.width, contentHeight});
    if (emptyView_) emptyView_->removeFromSuperview();
    emptyView_ = NoRecordView::showRecordViewAddedTo(
        tableView_, CGRect{0, head, tableView_->bounds().size.width, contentHeight - head}, kNoCommentText);
}

Ref<UITableViewCell> StudentCommentListViewController::tableView_cellForRowAtIndexPath(const Ref<UITableView>& table,
                                                                                       const NSIndexPath& indexPath) {
    auto cell = std::dynamic_pointer_cast<StudentCommentManageTableViewCell>(
        table->dequeueReusableCellWithIdentifier(StudentCommentManageTableViewCell::kReuseIdentifier, indexPath));
    // The table needs a cell in every case, so a failed cast yields a plain one instead of null.
    if (!cell) return make<UITableViewCell>(UITableViewCellStyleDefault, StudentCommentManageTableViewCell::kReuseIdentifier);
    cell->selectionStyle = UITableViewCellSelectionStyleNone;
    cell->setIsReceiveComment(receivesComments());
    cell->setCommentDelegate(weakSelf<StudentCommentListViewController>());
    // The table may still ask for a row from its old count after commentArr was cleared for a new
    // first page; such a cell is returned without new data.
    if (indexPath.row >= 0 && size_t(indexPath.row) < commentArr.size()) cell->setData(commentArr[size_t(indexPath.row)]);
    return cell;
}

std::optional<CGFloat> StudentCommentListViewController::tableView_heightForRowAtIndexPath(const Ref<UITableView>&,
                                                                                           const NSIndexPath& indexPath) {
    // The same stale rows get height 0.
    if (indexPath.row < 0 || size_t(indexPath.row) >= commentArr.size()) return 0;
    return StudentCommentManageTableViewCell::heightForCourseModel(commentArr[size_t(indexPath.row)]);
}

Ref<FlowButton> StudentCommentListViewController::popButton() { return topButton_.button(view(), tableView_); }

void StudentCommentListViewController::popButtonAction() { CommentListTopButton::toTop(tableView_); }

void StudentCommentListViewController::scrollViewDidScroll(const Ref<UIScrollView>& scrollView) {
    // Scroll events of other views must not move the button, as its position follows this table.
    if (scrollView == tableView_) topButton_.follow(view(), tableView_);
}

void StudentCommentListViewController::fixPhoto(const Ref<UIView>& card, const Json& photos, long index) {
    photoSet.open(card, photos, index, self<UIViewController>());
}

// Does nothing unless the model, its user and a non-empty link are all present. As a child
// controller it may have no navigation controller of its own, so the parent's is tried before it
// passes itself as the target.
void StudentCommentListViewController::turnToStudentHomeViewWith(const Ref<UIView>&, const Ref<CommentModel>& model) {
    if (!model || !model->user || !model->user->url || model->user->url->empty()) return;
    auto nav = navigationController();
    if (!nav && parentViewController()) nav = parentViewController()->navigationController();
    VXSURLScheme::sendTotarget_handleWithUrl(nav ? Ref<NSObject>(nav) : self<NSObject>(), *model->user->url);
}
