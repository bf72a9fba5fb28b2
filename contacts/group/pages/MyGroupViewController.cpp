/*
 * Lists the user's groups and opens a group's chat on a tap. Each time the page appears it fetches
 * the list on a background queue and hands it to the main queue, where groupList and the views are
 * updated. The table methods read groupList alone, so it must be changed on the main queue.
 */
#include "contacts/group/pages/MyGroupViewController.h"

#include "contacts/contact/ContactListCell.h"
#include "im/core/Service/VXIMManager.h"
#include "platform/foundation/threads/Dispatch.h"
#include "platform/uikit/controllers/UINavigationController.h"
#include "ui/base/ScreenKeys.h"
#include "ui/base/hud/NoRecordView.h"
#include "ui/widgets/categories/UIColor+VXCommon.h"

void MyGroupViewController::viewDidLoad() {
    BaseViewController::viewDidLoad();
    setTitle(std::string("群组"));
    const CGSize size = view()->bounds().size;
    tableView = make<UITableView>(CGRect{0, kNavBarHeight, size.width, size.height - kNavBarHeight}, UITableViewStylePlain);
    tableView->separatorStyle = UITableViewCellSeparatorStyleNone;
    tableView->setBackgroundColor(UIColor::clearColor());
    auto header = make<UIView>(CGRect{0, 0, size.width, 10});
    header->setBackgroundColor(UIColor_VXCommon::vx_grey_100());
    tableView->setTableHeaderView(header);
    tableView->setTableFooterView(make<UIView>());
    tableView->setDataSource(weakSelf<MyGroupViewController>());
    tableView->setDelegate(self<MyGroupViewController>());
    view()->addSubview(tableView);
}

// Fetching on each appearance, not once at load, lets the list pick up groups joined or left while
// another page was on top.
void MyGroupViewController::viewWillAppear(bool animated) {
    BaseViewController::viewWillAppear(animated);
    refreshDataSource();
}

void MyGroupViewController::refreshDataSource() {
    // The empty notice from an earlier visit may still be showing and would otherwise remain over
    // a list that now has groups.
    NoRecordView::hideRecordViewForView(view());
    handleDataToUpdateView();
}

// getMyGroups runs off the main thread so that it can't block the interface, and a missing result
// is treated as an empty list. Both closures hold the page weakly, so leaving it early doesn't
// keep it alive; the inner one carries its own copy of the list.
void MyGroupViewController::handleDataToUpdateView() {
    Weak<MyGroupViewController> weak = weakSelf<MyGroupViewController>();
    dispatch_async(dispatch_get_global_queue(0, 0), [weak] {
        auto groups = VXIMManager::shareInstance()->getMyGroups().value_or(std::vector<Ref<Group>>{});
        dispatch_async(dispatch_get_main_queue(), [weak, groups] {
            auto me = weak.lock();
            if (!me) return;
            me->groupList = groups;
            if (!groups.empty()) me->tableView->reloadData();
            else NoRecordView::showRecordViewAddedTo(me->view(), me->view()->bounds(), kEmptyText);
        });
    });
}

long MyGroupViewController::tableView_numberOfRowsInSection(const Ref<UITableView>&, long) {
    return static_cast<long>(groupList.size());
}

Ref<UITableViewCell> MyGroupViewController::tableView_cellForRowAtIndexPath(const Ref<UITableView>& table,
                                                                            const NSIndexPath& indexPath) {
    auto cell =
        std::dynamic_pointer_cast<ContactListCell>(table->dequeueReusableCellWithIdentifier(ContactListCell::kIdentifier));
    // There is no cell to reuse at first, so one is made. The look shared by all rows is set once
    // here, while the arrow and data are set on each call because a reused cell still shows its
    // former row.
    if (!cell) {
        cell = make<ContactListCell>(UITableViewCellStyleDefault, std::string(ContactListCell::kIdentifier));
        cell->setBackgroundColor(UIColor::whiteColor());
        cell->selectionStyle = UITableViewCellSelectionStyleNone;
    }
    cell->setIsArrow(false);
    const auto row = static_cast<size_t>(indexPath.row);
    if (row < groupList.size()) cell->setData(groupList[row]);
    return cell;
}

std::optional<CGFloat> MyGroupViewController::tableView_heightForRowAtIndexPath(const Ref<UITableView>&, const NSIndexPath&) {
    return ContactListCell::kRowHeight;
}

void MyGroupViewController::tableView_didSelectRowAtIndexPath(const Ref<UITableView>& table, const NSIndexPath& indexPath) {
    table->deselectRowAtIndexPath(indexPath, true);
    const auto row = static_cast<size_t>(indexPath.row);
    // A negative row would become a huge value in the unsigned cast, so this one comparison covers
    // both ends of the range.
    if (row >= groupList.size()) return;
    // The chat page is made through a screen key, so this code needs no header of the chat page
    // itself. If no page comes back or there is no navigation controller, the tap does nothing
    // more.
    if (auto chat = kChatViewController.make(0, 0, groupList[row]->groupId))
        if (auto nav = navigationController()) {
            // Must be set before the push, because UIKit reads it when the page is pushed.
            chat->hidesBottomBarWhenPushed = true;
            nav->pushViewController(chat, true);
        }
}
