/*
 * Loads, shows and empties the inbox, with the messages vector as the table's only source.
 * doLoadDataWithPage sends a page request and keeps its operation in currentRequestOperation; the
 * reply replaces or extends the vector, then reloads the table, while an empty or failed page ends
 * in pageFailed. Deletions run beside this, and change the vector only once the server's reply
 * code confirms them. Callbacks hold the controller weakly and lock it on arrival, so a closed
 * page is not kept alive by its requests.
 */
#include "forum/personal/BBSMessagesViewController.h"

#include <algorithm>
#include <limits>

#include "forum/core/BBSFramework.h"
#include "forum/groups/BBSGroupPages.h"
#include "forum/personal/BBSMessagesAPI.h"
#include "forum/thread/details/BBSArticleDetailsViewController.h"
#include "forum/thread/comments/BBSCommentViewController.h"
#include "forum/ui/BBSErrorView.h"
#include "forum/ui/BBSViewKit.h"
#include "platform/foundation/threads/Dispatch.h"
#include "platform/uikit/alerts/UIAlertController.h"
#include "platform/uikit/bars/UIBarButtonItem.h"
#include "platform/uikit/bars/UINavigationBar.h"
#include "platform/uikit/controllers/UINavigationController.h"
#include "ui/base/hud/HUDView.h"
#include "ui/base/refresh/UIScrollView+PullToRefresh.h"

namespace {
constexpr double kUnreadClearDelay = 1.0;
}

BBSMessagesViewController::~BBSMessagesViewController() {
    // Deletion and mark-as-read requests are not held in a member, so only a page load is
    // cancelled here.
    if (currentRequestOperation) currentRequestOperation->cancel();
}

void BBSMessagesViewController::viewDidLoad() {
    BBSTableViewController::viewDidLoad();
    setTitle("消息");
    auto me = self<BBSMessagesViewController>();
    removeAllItem = make<UIBarButtonItem>("清空全部", UIBarButtonItemStylePlain, me,
                                          &BBSMessagesViewController::removeAllMessagesWithBarButtonItem);
    addRightBarButtonItem(removeAllItem);
    tableView->separatorStyle = UITableViewCellSeparatorStyleNone;
    tableView->registerClass<BBSMessageCell>(kCellIdentifier);

    Weak<BBSMessagesViewController> weak = me;
    UIScrollView_PullToRefresh::addPullToRefreshWithActionHandler(tableView, [weak] {
        auto page = weak.lock();
        if (!page) return;
        // A refresh takes precedence over a load already running. The old operation is cancelled
        // here because doLoadDataWithPage overwrites the held one without cancelling it.
        if (page->currentRequestOperation) page->currentRequestOperation->cancel();
        page->currentRequestOperation = nullptr;
        page->doReloadData();
    });
    UIScrollView_PullToRefresh::setShowsPullToRefresh(tableView, true);
    setScrollUpToLoadMoreEnabled(true);
    tableView->scrollUpToLoadMoreCallback = [weak] {
        auto page = weak.lock();
        if (!page) return;
        // Loading more gives way to a running request: only the indicator stops. A second request
        // from the same last message would bring the same page twice.
        if (page->currentRequestOperation) {
            page->stopLoadingMore();
            return;
        }
        page->doLoadDataWithPage(page->currentPage + 1);
    };
    doReloadData();
    // The overlay goes up after the request is sent; pull to refresh and loading more have their
    // own indicators and do not use it.
    showLoading();
}

void BBSMessagesViewController::viewWillAppear(bool animated) {
    // The screen's own bar stands for the navigation bar; the stack's stays as it is.
    BBSTableViewController::viewWillAppear(animated);
}

void BBSMessagesViewController::viewWillDisappear(bool animated) {
    BBSTableViewController::viewWillDisappear(animated);
    // This also runs when a row's tap pushes another page. The messages already loaded stay, and
    // only the pending page load is dropped.
    if (currentRequestOperation) currentRequestOperation->cancel();
    currentRequestOperation = nullptr;
}

void BBSMessagesViewController::viewDidLayoutSubviews() {
    BBSTableViewController::viewDidLayoutSubviews();
    // The overlay covers just the part of the table inside its insets: a table 800 points high
    // with a top inset of 64 gives an overlay starting 64 lower and 736 high. The weak reference
    // is empty when nothing is loading.
    if (auto loading = loadingView.lock(); loading && tableView)
        loading->setFrame(UIEdgeInsetsInsetRect(tableView->frame(), tableView->contentInset()));
}

// --- loading

void BBSMessagesViewController::showLoading() { loadingView = BBSViewKit::showProgress(view()); }

void BBSMessagesViewController::hideLoading() {
    BBSViewKit::hideProgress(view());
    loadingView.reset();
}

void BBSMessagesViewController::setRemoveAllEnabled(bool enabled) {
    // The item exists only from viewDidLoad on, so an earlier call does nothing.
    if (!removeAllItem) return;
    removeAllItem->enabled = enabled;
    if (customNavBar) customNavBar->setNeedsLayout();
}

void BBSMessagesViewController::showPlaceholder() {
    Weak<BBSMessagesViewController> weak = self<BBSMessagesViewController>();
    BBSErrorView::showErrorViewInViewController(self<BBSMessagesViewController>(), BBSErrorView::kEmptyData,
                                                [weak](const Ref<BBSErrorView>&) {
                                                    auto page = weak.lock();
                                                    if (!page) return;
                                                    page->showLoading();
                                                    page->doReloadData();
                                                });
}

void BBSMessagesViewController::doReloadData() {
    // The last page of an earlier load may have switched this off through "has_more", so a reload
    // from the start turns it on again.
    setScrollUpToLoadMoreEnabled(true);
    doLoadDataWithPage(1);
}

void BBSMessagesViewController::pageFailed() {
    // The operation is let go first, so that the next scroll or retry does not find a finished
    // request in the way.
    currentRequestOperation = nullptr;
    hideLoading();
    stopReloading();
    stopLoadingMore();
    setRemoveAllEnabled(false);
    // Messages already on screen are kept when a refresh or a later page fails; the placeholder
    // with its retry is only for an empty list.
    if (messages.empty()) showPlaceholder();
}

void BBSMessagesViewController::doLoadDataWithPage(long requested) {
    BBSErrorView::removeErrorViewFromView(view());
    setRemoveAllEnabled(false);
    // Anything below 1 counts as the first page, so 0 and -3 both become 1.
    const long page = std::max(requested, 1L);
    // The server is asked by message id, not by page number: page 3 with a last message of ID 57
    // sends 57. The first page, or any page while the list is empty, sends 0. The page number only
    // decides here whether the reply replaces or extends the list.
    const int64_t cursor = page == 1 || messages.empty() ? 0 : messages.back()->ID;
    Weak<BBSMessagesViewController> weak = self<BBSMessagesViewController>();
    // The operation this reply belongs to: a cancelled one's late reply changes nothing.
    auto sent = std::make_shared<Weak<VXCNNetRequestOperation>>();
    currentRequestOperation = BBSMessagesAPI::requestMessagesWithTheLastMessageID(
        page == 1 ? 0 : cursor,
        [weak, page, sent](const Json& reply, const Json&, const Ref<VXCNRequestParams>&, const BBSNetwork::Failure&) {
            auto me = weak.lock();
            if (!me || me->currentRequestOperation != sent->lock()) return;
            auto list = BBSMessage::initWithNSArrayDic(jsonValue(jsonValue(reply, "result"), "list"));
            // A reply without messages is treated like a failure, whatever its code says. The
            // return keeps the old list and page number in place.
            if (list.empty()) return me->pageFailed();
            // A later page can arrive after the list was cleared in the meantime; it then becomes
            // the new list instead of being appended.
            if (page != 1 && !me->messages.empty()) {
                me->messages.insert(me->messages.end(), list.begin(), list.end());
            } else {
                me->messages = std::move(list);
                // Reached only when the list is replaced, so scrolling through further pages does
                // not send the request again.
                me->markAsRead();
            }
            // The page number moves on only after a page with messages, so a failed page 3 leaves
            // 2 here and the next scroll asks for 3 again.
            me->currentPage = page;
            me->setScrollUpToLoadMoreEnabled(jsonBool(jsonValue(reply, "result"), "has_more"));
            me->currentRequestOperation = nullptr;
            me->hideLoading();
            me->stopReloading();
            me->stopLoadingMore();
            me->setRemoveAllEnabled(!me->messages.empty());
            // The table reads its row count from the vector, so it is reloaded only after the
            // vector has its final content.
            me->tableView->reloadData();
        },
        [weak, sent](const Ref<NSError>&, const Ref<VXCNRequestParams>&) {
            auto me = weak.lock();
            if (!me || me->currentRequestOperation != sent->lock()) return;
            me->pageFailed();
        });
    *sent = currentRequestOperation;
}

void BBSMessagesViewController::markAsRead() {
    auto clear = [](const Json&, const Json&, const Ref<VXCNRequestParams>&, const BBSNetwork::Failure&) {
        // dispatch_time counts nanoseconds, so 1.0 becomes 1,000,000,000. The block captures
        // nothing of the page, and the count is cleared even if the page has closed by then.
        // Neither the reply's code nor its content is looked at.
        dispatch_after(dispatch_time(DISPATCH_TIME_NOW, int64_t(kUnreadClearDelay * 1e9)), dispatch_get_main_queue(),
                       [] { BBSFramework::sharedInstance()->setMessageUnreadCount(0); });
    };
    BBSMessagesAPI::requestToMarkMessagesAsReadSuccess(clear, [](const Ref<NSError>&, const Ref<VXCNRequestParams>&) {});
}

// --- the table

Ref<UITableViewCell> BBSMessagesViewController::tableView_cellForRowAtIndexPath(const Ref<UITableView>& table,
                                                                                const NSIndexPath& path) {
    auto cell = std::dynamic_pointer_cast<BBSMessageCell>(table->dequeueReusableCellWithIdentifier(kCellIdentifier, path));
    if (!cell) cell = make<BBSMessageCell>(UITableViewCellStyleSubtitle, std::string(kCellIdentifier));
    // Set on every pass, since a dequeued cell may be new or reused.
    cell->delegate = weakSelf<BBSMessagesViewController>();
    // A row outside the list leaves the cell without an update instead of reading past the vector.
    if (path.row >= 0 && path.row < long(messages.size())) cell->updateWithMessage(messages[size_t(path.row)], path);
    return cell;
}

std::optional<CGFloat> BBSMessagesViewController::tableView_heightForRowAtIndexPath(const Ref<UITableView>& table,
                                                                                    const NSIndexPath& path) {
    if (path.row < 0 || path.row >= long(messages.size())) return 0;
    return BBSMessageCell::cellHeightWithMessage(messages[size_t(path.row)], table->bounds().size.width);
}

std::optional<CGFloat> BBSMessagesViewController::tableView_heightForHeaderInSection(const Ref<UITableView>&, long) {
    // The smallest positive value rather than 0: a grouped table in UIKit takes 0 as a request for
    // its default spacing. The footer does the same.
    return std::numeric_limits<CGFloat>::min();
}

std::optional<CGFloat> BBSMessagesViewController::tableView_heightForFooterInSection(const Ref<UITableView>&, long) {
    return std::numeric_limits<CGFloat>::min();
}

std::optional<UITableViewCellEditingStyle> BBSMessagesViewController::tableView_editingStyleForRowAtIndexPath(
    const Ref<UITableView>&, const NSIndexPath&) {
    return UITableViewCellEditingStyleDelete;
}

std::optional<std::string> BBSMessagesViewController::tableView_titleForDeleteConfirmationButtonForRowAtIndexPath(
    const Ref<UITableView>&, const NSIndexPath&) {
    return std::string("删除");
}

void BBSMessagesViewController::endEditingSoon() {
    Weak<BBSMessagesViewController> weak = self<BBSMessagesViewController>();
    // Put off to a later turn of the main queue, so editing ends after the table's own commit call
    // has returned.
    dispatch_async(dispatch_get_main_queue(), [weak] {
        if (auto me = weak.lock(); me && me->tableView) me->tableView->setEditing(false, true);
    });
}

// A removal refused or failed: the list stays as it was.
void BBSMessagesViewController::removalRefused(bool endEditing) {
    BBSViewKit::hideProgress(view());
    // The button was disabled when the removal began; it comes back only if there is something
    // left to remove.
    setRemoveAllEnabled(!messages.empty());
    HUDView::showMessage("删除失败", view());
    if (endEditing) endEditingSoon();
}

void BBSMessagesViewController::tableView_commitEditingStyle_forRowAtIndexPath(const Ref<UITableView>&,
                                                                               UITableViewCellEditingStyle,
                                                                               const NSIndexPath& path) {
    if (path.row < 0 || path.row >= long(messages.size())) return endEditingSoon();
    // The id is taken now because the row number may point to another message by the time the
    // reply comes.
    const int64_t id = messages[size_t(path.row)]->ID;
    BBSViewKit::showProgress(view());
    setRemoveAllEnabled(false);
    Weak<BBSMessagesViewController> weak = self<BBSMessagesViewController>();
    auto refused = [weak] {
        if (auto me = weak.lock()) me->removalRefused(true);
    };
    BBSMessagesAPI::requestToRemoveMessagesWithIDs(
        {id},
        [weak, id, refused](const Json& reply, const Json&, const Ref<VXCNRequestParams>&, const BBSNetwork::Failure&) {
            auto me = weak.lock();
            if (!me) return;
            // A reply that arrived can still be a refusal, so the code is checked before the list
            // is touched.
            if (jsonLong(reply, "code") != BBSReplyCode::success) return refused();
            BBSViewKit::hideProgress(me->view());
            // The list may have been reloaded since the swipe: the message goes by its id.
            auto it =
                std::find_if(me->messages.begin(), me->messages.end(), [id](const Ref<BBSMessage>& m) { return m->ID == id; });
            if (it != me->messages.end()) {
                const long row = long(it - me->messages.begin());
                // The vector must shrink before the row is deleted, because the table compares its
                // new row count with the deleted rows. Removing the third of five messages erases
                // index 2, leaves 4, and then deletes row 2.
                me->messages.erase(it);
                me->tableView->deleteRowsAtIndexPaths({NSIndexPath(row, 0)}, UITableViewRowAnimationAutomatic);
            } else {
                // A reload has already taken the message away, so there is no row to animate and
                // only the swipe has to be closed.
                me->endEditingSoon();
            }
            me->setRemoveAllEnabled(!me->messages.empty());
            if (me->messages.empty()) me->showPlaceholder();
        },
        [refused](const Ref<NSError>&, const Ref<VXCNRequestParams>&) { refused(); });
}

// --- clearing everything

void BBSMessagesViewController::removeAllMessagesWithBarButtonItem() {
    auto alert =
        UIAlertController::alertControllerWithTitle(std::string("是否清空所有消息？"), std::nullopt, UIAlertControllerStyleAlert);
    alert->addAction(UIAlertAction::actionWithTitle("取消", UIAlertActionStyleCancel, nullptr));
    Weak<BBSMessagesViewController> weak = self<BBSMessagesViewController>();
    alert->addAction(UIAlertAction::actionWithTitle("确定", UIAlertActionStyleDestructive, [weak](const Ref<UIAlertAction>&) {
        if (auto me = weak.lock()) me->removeAllMessages();
    }));
    presentViewController(alert, true);
}

void BBSMessagesViewController::removeAllMessages() {
    BBSViewKit::showProgress(view());
    // Disabled until the reply, so a second removal of everything cannot start from the button.
    // After success it stays disabled, as the list is then empty.
    setRemoveAllEnabled(false);
    Weak<BBSMessagesViewController> weak = self<BBSMessagesViewController>();
    auto refused = [weak] {
        if (auto me = weak.lock()) me->removalRefused(false);
    };
    BBSMessagesAPI::requestToRemoveAllMessagesWithSuccess(
        [weak, refused](const Json& reply, const Json&, const Ref<VXCNRequestParams>&, const BBSNetwork::Failure&) {
            auto me = weak.lock();
            if (!me) return;
            if (jsonLong(reply, "code") != BBSReplyCode::success) return refused();
            BBSViewKit::hideProgress(me->view());
            // The list is emptied only after the server agreed, and before the reload that reads
            // it.
            me->messages.clear();
            me->tableView->reloadData();
            me->showPlaceholder();
        },
        [refused](const Ref<NSError>&, const Ref<VXCNRequestParams>&) { refused(); });
}

// --- row actions

void BBSMessagesViewController::messageCell_didSelectAction(const Ref<BBSMessageCell>& cell, long action) {
    auto path = tableView->indexPathForCell(cell);
    // The tap is matched to the cell's present row, and ignored if the cell is no longer in the
    // table or its row is outside the list.
    if (!path || path->row < 0 || path->row >= long(messages.size())) return;
    const Ref<BBSMessage> message = messages[size_t(path->row)];
    auto nav = navigationController();
    Ref<UIViewController> page;
    switch (action) {
        case BBSMessageCellActionGroup: page = make<BBSGroupTabsViewController>(long(message->groupID), 0L); break;
        case BBSMessageCellActionUserHomePage:
            BBSFramework::sharedInstance()->bbsNavigateToUserHomePageWithUserID(
                std::to_string(message->userID), long(message->userRole), message->homePage.value_or(""),
                self<UIViewController>());
            // The framework opens the member page itself from the controller it was given, so the
            // push below is skipped.
            return;
        case BBSMessageCellActionThread: {
            auto thread = make<BBSArticleDetailsViewController>(UITableViewStyleGrouped);
            thread->threadId = message->threadID;
            page = thread;
            break;
        }
        case BBSMessageCellActionPost:
        case BBSMessageCellActionComment:
        case BBSMessageCellActionReply: {
            auto floor = make<BBSCommentViewController>();
            floor->postsid = message->postID;
            // The three actions share one page and differ in the comment they name. With postID
            // 12, commentID 34 and recommentID 56, the post action passes 0, the comment action 34
            // and the reply action 56, with postsid 12 each time.
            floor->commentid = action == BBSMessageCellActionPost      ? 0
                               : action == BBSMessageCellActionComment ? message->commentID
                                                                       : message->recommentID;
            page = floor;
            break;
        }
        default: return;
    }
    if (nav && page) nav->pushViewController(page, true);
}
