/*
 * Lists the stored conversations in a table, and opens or deletes the one the user picks. A
 * refresh reads the store on a background queue, then swaps the whole list in and reloads the
 * table on the main queue, so rows and table change together. Appearances and conversation changes
 * share that one path. The table callbacks that need a conversation look it up by row in the same
 * list, so each checks the range first.
 */
#include "contacts/list/ChatListViewController.h"

#include "contacts/model/Conversation+ViewModel.h"
#include "im/core/Models/IMMessage.h"
#include "im/core/Service/VXIMManager.h"
#include "platform/foundation/threads/Dispatch.h"
#include "platform/foundation/NSNotificationCenter.h"
#include "platform/uikit/controllers/UINavigationController.h"
#include "platform/uikit/bars/UINavigationBar.h"
#include "ui/base/ScreenKeys.h"
#include "ui/base/hud/NoRecordView.h"

ChatListViewController::~ChatListViewController() { unregisterNotifications(); }

// The table is built before the change delegate is added, so a change reported from then on finds
// a table to reload.
void ChatListViewController::viewDidLoad() {
    BaseViewController::viewDidLoad();
    setUpView();
    registerNotifications();
}

void ChatListViewController::viewWillAppear(bool animated) {
    BaseViewController::viewWillAppear(animated);
    refreshDataSource();
}

void ChatListViewController::setUpView() {
    // The messages screen shows the title; this page has no bar of its own.
    if (customNavBar) customNavBar->setHidden(true);
    // Only the height follows the parent later; the width stays as it is at this moment. The empty
    // header and footer leave 10 points above the first row and 5 below the last.
    const CGRect bounds = view()->bounds();
    tableView = make<UITableView>(bounds, UITableViewStylePlain);
    tableView->autoresizingMask = UIViewAutoresizingFlexibleHeight;
    tableView->setBackgroundColor(UIColor::clearColor());
    tableView->separatorStyle = UITableViewCellSeparatorStyleNone;
    tableView->setTableHeaderView(make<UIView>(CGRect{0, 0, bounds.size.width, 10}));
    tableView->setTableFooterView(make<UIView>(CGRect{0, 0, bounds.size.width, 5}));
    tableView->registerClass<ChatListCell>(kCellIdentifier);
    // Both links are weak: the controller owns the table, and a strong link back would keep the
    // two alive for good.
    tableView->setDataSource(weakSelf<ChatListViewController>());
    tableView->setDelegate(Weak<UITableViewDelegate>(self<ChatListViewController>()));
    view()->addSubview(tableView);
}

// Touches no member, so it can run off the main queue. A store that gives no list counts as one
// without conversations, and the page then shows the empty text.
std::vector<Ref<Conversation>> ChatListViewController::loadDataSource() {
    return VXIMManager::shareInstance()->getAllConversation().value_or(std::vector<Ref<Conversation>>{});
}

void ChatListViewController::refreshDataSource() {
    // Without a table there is nothing to fill; viewWillAppear asks again later.
    if (!tableView) return;
    tableView->scrollEnabled = true;
    NoRecordView::hideRecordViewForView(tableView);
    // The blocks hold the controller weakly, so a slow read does not keep a closed page alive; the
    // lock further down then fails and the result is dropped.
    Weak<ChatListViewController> weak = weakSelf<ChatListViewController>();
    dispatch_async(dispatch_get_global_queue(DISPATCH_QUEUE_PRIORITY_DEFAULT, 0), [weak] {
        // The shared pointer lets the inner block move the list out, though its own captures are
        // const, so the vector is not copied between the queues.
        auto rows = std::make_shared<std::vector<Ref<Conversation>>>(loadDataSource());
        dispatch_async(dispatch_get_main_queue(), [weak, rows] {
            auto me = weak.lock();
            if (!me || !me->tableView) return;
            me->conversations = std::move(*rows);
            // The old text is taken down before a new one is added, so that two refreshes which
            // both end empty do not stack two texts. Scrolling stops while the text stands in for
            // the rows.
            if (me->conversations.empty()) {
                NoRecordView::hideRecordViewForView(me->tableView);
                NoRecordView::showRecordViewAddedTo(me->tableView, kEmptyText);
                me->tableView->scrollEnabled = false;
            } else {
                NoRecordView::hideRecordViewForView(me->tableView);
                me->tableView->scrollEnabled = true;
            }
            me->tableView->reloadData();
        });
    });
}

// Empties the page alone: the store keeps its conversations, and the next refresh brings them
// back.
void ChatListViewController::cleanData() {
    conversations.clear();
    if (tableView) tableView->reloadData();
}

void ChatListViewController::registerNotifications() {
    unregisterNotifications();
    VXIMManager::shareInstance()->addConversationChangedDelegate(self<ChatListViewController>());
}

void ChatListViewController::unregisterNotifications() { NSNotificationCenter::defaultCenter()->removeObserver(this); }

void ChatListViewController::didConversationDidChanged() { refreshDataSource(); }

long ChatListViewController::tableView_numberOfRowsInSection(const Ref<UITableView>&, long) {
    return static_cast<long>(conversations.size());
}

Ref<UITableViewCell> ChatListViewController::tableView_cellForRowAtIndexPath(const Ref<UITableView>& table,
                                                                             const NSIndexPath& indexPath) {
    auto cell = cast<ChatListCell>(table->dequeueReusableCellWithIdentifier(kCellIdentifier, indexPath));
    if (cell && indexPath.row >= 0 && indexPath.row < static_cast<long>(conversations.size()))
        cell->setData(conversations[static_cast<size_t>(indexPath.row)]);
    return cell;
}

std::optional<CGFloat> ChatListViewController::tableView_heightForRowAtIndexPath(const Ref<UITableView>&, const NSIndexPath&) {
    return kRowHeight;
}

std::optional<bool> ChatListViewController::tableView_canEditRowAtIndexPath(const Ref<UITableView>&, const NSIndexPath&) {
    return true;
}

void ChatListViewController::tableView_commitEditingStyle_forRowAtIndexPath(const Ref<UITableView>& table,
                                                                            UITableViewCellEditingStyle style,
                                                                            const NSIndexPath& indexPath) {
    if (style != UITableViewCellEditingStyleDelete) return;
    if (indexPath.row < 0 || indexPath.row >= static_cast<long>(conversations.size())) return;
    // This copy of the reference keeps the conversation alive after its entry is erased. A refresh
    // set off by the deletion only queues its work for the main queue, so the list cannot be
    // swapped, nor the row go stale, before this method ends.
    auto conversation = conversations[static_cast<size_t>(indexPath.row)];
    // The unread count (and the total) goes only with a conversation the store really deleted.
    if (!VXIMManager::shareInstance()->deleteConversation(conversation)) return;
    conversation->resetUnReadNum();
    // The entry must go before the table is told: UIKit asks for the row count again and expects
    // exactly one less, say 4 after 5.
    conversations.erase(conversations.begin() + indexPath.row);
    table->deleteRowsAtIndexPaths({indexPath}, UITableViewRowAnimationFade);
}

void ChatListViewController::tableView_didSelectRowAtIndexPath(const Ref<UITableView>& table, const NSIndexPath& indexPath) {
    table->deselectRowAtIndexPath(indexPath, true);
    if (indexPath.row < 0 || indexPath.row >= static_cast<long>(conversations.size())) return;
    const auto& conversation = conversations[static_cast<size_t>(indexPath.row)];
    // The special pages are told apart by type, and only a one-to-one chat can have type 100 or
    // -3, since a group gives 1001. A group passes its id as the third argument with zeros before
    // it; the remaining chats pass id and role with 0 as the third.
    const long type = Conversation_ViewModel::getContactType(conversation);
    Ref<UIViewController> page;
    if (type == 100) {
        page = kMessageTableViewController.make();
    } else if (type == -3) {
        page = kMyAttentionAndFansViewController.make(1L);
    } else if (conversation->chat_t == IMChatTypeGroup) {
        page = kChatViewController.make(0, 0, conversation->toId);
    } else {
        page = kChatViewController.make(conversation->toId, conversation->toRole, 0);
    }
    if (!page) return;
    // Has to be set before the push, as the navigation controller reads it while pushing.
    page->hidesBottomBarWhenPushed = true;
    if (auto nav = navigationController()) nav->pushViewController(page, true);
}
