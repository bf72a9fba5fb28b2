/*
 * Loads the black list from VXIMManager into listArray and shows it in the inherited table. Each
 * appearance and the pull-down header call requestServer, whose reply replaces the whole list,
 * ends the refresh and reloads the table. Cells and taps look users up in listArray by row, so the
 * list and the table have to change together.
 */
#include "contacts/contact/ContanctorBlackListViewController.h"

#include "contacts/contact/ContanctorBlackListTableViewCell.h"
#include "im/core/Service/VXIMManager.h"
#include "platform/uikit/controllers/UINavigationController.h"
#include "ui/base/ScreenKeys.h"
#include "ui/base/hud/NoRecordView.h"
#include "ui/base/refresh/UIScrollView+VXRefresh.h"

void ContanctorBlackListViewController::viewDidLoad() {
    BaseTableViewController::viewDidLoad();
    setTitle(std::string("我的黑名单"));
    listArray.clear();
    setUpView();
}

void ContanctorBlackListViewController::viewWillAppear(bool animated) {
    BaseTableViewController::viewWillAppear(animated);
    requestServer();
}

void ContanctorBlackListViewController::setUpView() {
    tableView->setFrame(view()->frame());
    tableView->separatorStyle = UITableViewCellSeparatorStyleNone;
    tableView->accessibilityIdentifier = "blacklist.list";
    Weak<ContanctorBlackListViewController> weak = weakSelf<ContanctorBlackListViewController>();
    // The callback holds the page weakly, since the page keeps the table and the table's header
    // keeps the callback; a strong capture would keep them all alive.
    UIScrollView_VXRefresh::addHeaderWithCallback(tableView, [weak] {
        if (auto me = weak.lock()) me->requestServer();
    });
}

void ContanctorBlackListViewController::requestServer() {
    // Takes down the placeholder of an earlier empty answer before the new one is known.
    NoRecordView::hideRecordViewForView(view());
    Weak<ContanctorBlackListViewController> weak = weakSelf<ContanctorBlackListViewController>();
    VXIMManager::shareInstance()->getBlackList([weak](const std::optional<std::vector<Ref<User>>>& users) {
        auto me = weak.lock();
        if (!me) return;
        // An absent result and an empty list are handled alike: both leave listArray empty and
        // lead to the placeholder.
        me->listArray = users.value_or(std::vector<Ref<User>>{});
        UIScrollView_VXRefresh::headerEndRefreshing(me->tableView);
        // The table is reloaded either way, so a row lifted elsewhere never lingers under the placeholder.
        me->tableView->reloadData();
        if (me->listArray.empty()) NoRecordView::showRecordViewAddedTo(me->view(), me->view()->frame(), kEmptyText);
    });
}

long ContanctorBlackListViewController::tableView_numberOfRowsInSection(const Ref<UITableView>&, long) {
    return static_cast<long>(listArray.size());
}

Ref<UITableViewCell> ContanctorBlackListViewController::tableView_cellForRowAtIndexPath(const Ref<UITableView>& table,
                                                                                        const NSIndexPath& indexPath) {
    auto cell =
        std::dynamic_pointer_cast<ContanctorBlackListTableViewCell>(table->dequeueReusableCellWithIdentifier(kCellIdentifier));
    if (!cell) cell = make<ContanctorBlackListTableViewCell>(UITableViewCellStyleDefault, std::string(kCellIdentifier));
    cell->selectionStyle = UITableViewCellSelectionStyleNone;
    // at() throws for an index past the end, so the row count the table works from must match
    // listArray.
    cell->setData(listArray.at(static_cast<size_t>(indexPath.row)));
    return cell;
}

void ContanctorBlackListViewController::tableView_didSelectRowAtIndexPath(const Ref<UITableView>& table,
                                                                          const NSIndexPath& indexPath) {
    table->deselectRowAtIndexPath(indexPath, true);
    if (indexPath.row >= static_cast<long>(listArray.size())) return;
    const auto& user = listArray[static_cast<size_t>(indexPath.row)];
    // The chat is created from the user's id and role through a screen key. Without a screen or a
    // navigation controller the tap only removes the highlight.
    auto chat = kChatViewController.make(user->userId, user->userRole, 0);
    auto nav = navigationController();
    if (!chat || !nav) return;
    // Has to be set before the push, because UIKit reads it while pushing.
    chat->hidesBottomBarWhenPushed = true;
    nav->pushViewController(chat, true);
}
