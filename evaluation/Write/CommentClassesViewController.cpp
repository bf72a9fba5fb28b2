/*
 * Shows the teachers of one purchase as a table of cards and opens the writing screen for the
 * chosen one. viewDidLoad builds the table hidden; viewWillAppear then posts purchase_id, so the
 * opener has to set it before the screen appears. The reply is turned into commentArray, which the
 * row count and the cells read. A tap on a card comes back through the cell's delegate with the
 * teacher's number, and purchase_id and notice travel on with it. The network callbacks hold the
 * screen weakly, so a late reply to a closed screen is dropped.
 */
#include "evaluation/Write/CommentClassesViewController.h"

#include "network/api/APIClient+Course.h"
#include "platform/foundation/threads/Dispatch.h"
#include "platform/uikit/drawing/UIColor.h"
#include "platform/uikit/controllers/UINavigationController.h"
#include "ui/base/ScreenKeys.h"
#include "ui/base/hud/CustomProgressHUD.h"
#include "ui/base/hud/HUDView.h"
#include "ui/base/hud/LoadFailedView.h"

namespace {
// The table starts this far down and loses the same amount of height, so its bottom edge stays on
// the view's bottom edge.
constexpr CGFloat kCommentClassesTop = 64;
Ref<UIColor> commentClassesGround() { return UIColor::colorWithRed(230 / 255.0, 230 / 255.0, 233 / 255.0, 1); }
}  // namespace

void CommentClassesViewController::viewDidLoad() {
    BaseViewController::viewDidLoad();
    setTitle("评价课程");
    view()->setBackgroundColor(commentClassesGround());
    commentArray.clear();
    const CGRect b = view()->bounds();
    tableView =
        make<UITableView>(CGRect{0, kCommentClassesTop, b.size.width, b.size.height - kCommentClassesTop}, UITableViewStylePlain);
    // Stays hidden until the server first answers, so no empty table shows behind the loading
    // indicator. A failed request does not unhide it.
    tableView->setHidden(true);
    tableView->setBackgroundColor(commentClassesGround());
    tableView->separatorStyle = UITableViewCellSeparatorStyleNone;
    tableView->setDataSource(weakSelf<CommentClassesViewController>());
    tableView->setDelegate(self<CommentClassesViewController>());
    tableView->registerClass<CommentClassesTableViewCell>(CommentClassesTableViewCell::kReuseIdentifier);
    view()->addSubview(tableView);
}

// Every appearance asks again, so a teacher evaluated on the writing screen shows "已评价" on return.
void CommentClassesViewController::viewWillAppear(bool animated) {
    BaseViewController::viewWillAppear(animated);
    requestServer();
}

// Also the retry path of the failed view, so it first clears a failed view left by the previous
// attempt.
void CommentClassesViewController::requestServer() {
    LoadFailedView::hideFailedViewForView(view());
    CustomProgressHUD::showInView(view());
    Weak<CommentClassesViewController> weak = weakSelf<CommentClassesViewController>();
    APIClient::networkPostAddTeacherCommentListWithPurchase_id(
        Json(purchase_id),
        [weak](const Ref<Response>& response, const Json&, const Ref<VXCNRequestParams>&) {
            auto me = weak.lock();
            if (!me) return;
            me->tableView->setHidden(false);
            CustomProgressHUD::hideViewForView(me->view());
            // A refused request returns before commentArray is touched, so rows from an earlier
            // reply stay on screen.
            if (response->code != ResponseCodeSuccess) return HUDView::showMessage(response->message, me->view(), 2.0);
            me->resultDic = response->result;
            // The array has to be replaced before reloadData, because the table asks for its row
            // count and cells from it.
            me->commentArray = CommentClassesTeacherModel::initWithNSArrayDic(jsonArray(me->resultDic, "comment_teacher_list"));
            me->tableView->reloadData();
        },
        [weak](const Ref<NSError>&, const Ref<VXCNRequestParams>&) {
            // The interface work is queued on the main queue, and the weak reference is locked
            // again there because the screen may have gone in the meantime.
            dispatch_async(dispatch_get_main_queue(), [weak] {
                auto me = weak.lock();
                if (!me) return;
                me->tableView->reloadData();
                // The loading indicator goes at once rather than waiting under the failed view.
                CustomProgressHUD::hideViewForView(me->view());
                if (auto failed = LoadFailedView::showFailedViewAddedTo(me->view(), me->tableView->frame()))
                    failed->reloadBlock = [weak] {
                        if (auto page = weak.lock()) page->requestServer();
                    };
            });
        });
}

long CommentClassesViewController::tableView_numberOfRowsInSection(const Ref<UITableView>&, long) {
    return static_cast<long>(commentArray.size());
}

Ref<UITableViewCell> CommentClassesViewController::tableView_cellForRowAtIndexPath(const Ref<UITableView>& table,
                                                                                   const NSIndexPath& indexPath) {
    auto cell = std::dynamic_pointer_cast<CommentClassesTableViewCell>(
        table->dequeueReusableCellWithIdentifier(CommentClassesTableViewCell::kReuseIdentifier, indexPath));
    // The table needs a non-null cell, so a failed cast falls back to a plain one.
    if (!cell) return make<UITableViewCell>(UITableViewCellStyleDefault, CommentClassesTableViewCell::kReuseIdentifier);
    cell->selectionStyle = UITableViewCellSelectionStyleNone;
    cell->setBackgroundColor(UIColor::clearColor());
    // Set on each pass because a dequeued cell may be new or reused.
    cell->delegate = weakSelf<CommentClassesViewController>();
    if (indexPath.row >= 0 && static_cast<size_t>(indexPath.row) < commentArray.size())
        cell->setData(commentArray[static_cast<size_t>(indexPath.row)]);
    return cell;
}

std::optional<CGFloat> CommentClassesViewController::tableView_heightForRowAtIndexPath(const Ref<UITableView>&,
                                                                                       const NSIndexPath&) {
    return 90;
}

void CommentClassesViewController::pushToCommentTeacherVC_teacherNumber(const Ref<CommentClassesTableViewCell>&,
                                                                        const std::string& teacherNumber) {
    ScreenArgs::NewCommentProperties properties;
    properties.purchase_id = purchase_id;
    properties.teacherNumber = teacherNumber;
    // An empty notice counts as none and leaves the property untouched.
    if (notice && !notice->empty()) properties.notice = notice;
    auto screen = kNewCommentViewController.make(properties);
    if (!screen || !navigationController()) return;
    // Has to be set before the push, since UIKit reads it while pushing.
    screen->hidesBottomBarWhenPushed = true;
    navigationController()->pushViewController(screen, true);
}
