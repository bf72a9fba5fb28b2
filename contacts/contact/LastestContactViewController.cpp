/*
 * Loads the recent contacts over the network into lastestList, shows them in a table, and handles
 * opening and deleting them. requestServer covers the page with a progress view, and its callbacks
 * remove that view before showing rows, a placeholder, a message or a failure view with a retry.
 * Deleting runs the other way round from a local edit: the server is asked first, and the list and
 * table shrink once it agrees. The callbacks hold the page weakly and stop if it no longer exists.
 */
#include "contacts/contact/LastestContactViewController.h"

#include "network/api/APIClient+Contacts.h"
#include "network/core/Response.h"
#include "network/lib/VXCNNetRequestOperation.h"
#include "platform/foundation/coding/Json.h"
#include "platform/uikit/controllers/UINavigationController.h"
#include "ui/base/ScreenKeys.h"
#include "ui/base/hud/CustomProgressHUD.h"
#include "ui/base/hud/HUDView.h"
#include "ui/base/hud/LoadFailedView.h"
#include "ui/base/hud/NoRecordView.h"

LastestContactViewController::~LastestContactViewController() {
    // Stops a list request that is still running. Removal requests are not kept, so their
    // callbacks rely on the weak pointer alone.
    if (getRecentOperation) getRecentOperation->cancel();
}

void LastestContactViewController::viewDidLoad() {
    BaseViewController::viewDidLoad();
    setTitle(std::string("最近联系人"));
    const CGSize size = view()->bounds().size;
    // The top is moved down by the bar height and the height is reduced by the same amount, so the
    // table's bottom meets the view's. With a bar of 64 and a view of 800 points, the table would
    // be 736 high.
    tableView =
        make<UIRefreshTableView>(CGRect{0, kNavBarHeight, size.width, size.height - kNavBarHeight}, UITableViewStylePlain);
    tableView->setCanEnableRefresh(false);
    tableView->separatorStyle = UITableViewCellSeparatorStyleNone;
    tableView->setBackgroundColor(UIColor::clearColor());
    tableView->setDataSource(weakSelf<LastestContactViewController>());
    tableView->setDelegate(self<LastestContactViewController>());
    view()->addSubview(tableView);
}

void LastestContactViewController::requestServer() {
    CustomProgressHUD::showInView(view());
    // The earlier request is cancelled before its handle is overwritten, since afterwards it could
    // no longer be reached, and its older reply could replace newer rows.
    if (getRecentOperation) getRecentOperation->cancel();
    Weak<LastestContactViewController> weak = weakSelf<LastestContactViewController>();
    getRecentOperation = APIClient::networkGetRecentContactsWithSuccess(
        [weak](const Ref<Response>& reply, const Json&, const Ref<VXCNRequestParams>&) {
            auto me = weak.lock();
            if (!me) return;
            CustomProgressHUD::hideViewForView(me->view());
            // A null reply and a code other than success both end here. The rows already shown
            // stay, and the message is empty when there is no reply.
            if (!reply || reply->code != ResponseCodeSuccess) {
                HUDView::showMessage(reply ? reply->message : std::string(), me->view(), 1.0);
                return;
            }
            me->lastestList = MyAttentionAndFansModel::initWithNSArrayDic(jsonArray(reply->result, "data"));
            // The old placeholder is removed before deciding on a new one, so repeated empty
            // replies do not stack them.
            NoRecordView::hideRecordViewForView(me->tableView);
            if (me->lastestList.empty()) NoRecordView::showRecordViewAddedTo(me->tableView, me->tableView->bounds(), kEmptyText);
            me->tableView->reloadData();
        },
        [weak](const Ref<NSError>&, const Ref<VXCNRequestParams>&) {
            auto me = weak.lock();
            if (!me) return;
            CustomProgressHUD::hideViewForView(me->view());
            const CGSize size = me->view()->bounds().size;
            // The retry block goes through requestServer again. It captures the page weakly
            // because the page's view holds the failure view, which holds the block.
            if (auto failed = LoadFailedView::showFailedViewAddedTo(me->view(), CGRect{0, 0, size.width, size.height}))
                failed->reloadBlock = [weak] {
                    if (auto again = weak.lock()) again->requestServer();
                };
        });
}

long LastestContactViewController::tableView_numberOfRowsInSection(const Ref<UITableView>&, long) {
    return static_cast<long>(lastestList.size());
}

Ref<UITableViewCell> LastestContactViewController::tableView_cellForRowAtIndexPath(const Ref<UITableView>& table,
                                                                                   const NSIndexPath& indexPath) {
    auto cell = cast<ContactListCell>(table->dequeueReusableCellWithIdentifier(ContactListCell::kIdentifier));
    if (!cell) cell = make<ContactListCell>(UITableViewCellStyleDefault, std::string(ContactListCell::kIdentifier));
    cell->setIsArrow(false);
    const auto row = static_cast<size_t>(indexPath.row);
    if (row < lastestList.size()) cell->setModel(lastestList[row]);
    return cell;
}

std::optional<CGFloat> LastestContactViewController::tableView_heightForRowAtIndexPath(const Ref<UITableView>&,
                                                                                       const NSIndexPath&) {
    return ContactListCell::kRowHeight;
}
std::optional<CGFloat> LastestContactViewController::tableView_heightForHeaderInSection(const Ref<UITableView>&, long) {
    return 10;
}
Ref<UIView> LastestContactViewController::tableView_viewForHeaderInSection(const Ref<UITableView>& table, long) {
    auto header = make<UIView>(CGRect{0, 0, table->bounds().size.width, 10});
    header->setBackgroundColor(UIColor::clearColor());
    return header;
}

std::optional<bool> LastestContactViewController::tableView_canEditRowAtIndexPath(const Ref<UITableView>&,
                                                                                  const NSIndexPath& indexPath) {
    // Section 0 is the one the deletion code builds its index path for.
    return indexPath.section == 0 && !lastestList.empty();
}

// The row stays in place until the server confirms, so a refused or failed removal needs no undo.
// Other editing styles and rows past the end are ignored.
void LastestContactViewController::tableView_commitEditingStyle_forRowAtIndexPath(const Ref<UITableView>&,
                                                                                  UITableViewCellEditingStyle style,
                                                                                  const NSIndexPath& indexPath) {
    if (style != UITableViewCellEditingStyleDelete) return;
    const auto row = static_cast<size_t>(indexPath.row);
    if (row >= lastestList.size()) return;
    // Remembers the entry and not its row, because another removal may shift the rows before the
    // reply arrives.
    auto entry = lastestList[row];
    CustomProgressHUD::showInView(view());
    Weak<LastestContactViewController> weak = weakSelf<LastestContactViewController>();
    // A missing role counts as 0, and strtol also gives 0 for text that does not begin with a
    // number: "2" becomes 2, while "abc" becomes 0.
    const long role = std::strtol(entry->user_role.value_or("0").c_str(), nullptr, 10);
    APIClient::networkRemoveContactWithContact_id(
        Json(entry->user_number.value_or("")), Json(role),
        [weak, entry](const Ref<Response>& reply, const Json&, const Ref<VXCNRequestParams>&) {
            auto me = weak.lock();
            if (!me) return;
            CustomProgressHUD::hideViewForView(me->view());
            if (!reply || reply->code != ResponseCodeSuccess) {
                HUDView::showMessage(reply ? reply->message : std::string(), me->tableView);
                return;
            }
            // The row of that entry now, wherever it moved meanwhile.
            for (size_t i = 0; i < me->lastestList.size(); ++i)
                if (me->lastestList[i] == entry) {
                    // The list must shrink before the table is told. UITableView compares the row
                    // count with the data source when deleting, so removing row 1 of 3 requires
                    // the count to be 2 by then.
                    me->lastestList.erase(me->lastestList.begin() + static_cast<long>(i));
                    me->tableView->deleteRowsAtIndexPaths({NSIndexPath::indexPathForRow(static_cast<long>(i), 0)},
                                                          UITableViewRowAnimationFade);
                    // After the erase, index i already names the following entry, so the search
                    // has to end here.
                    break;
                }
        },
        [weak](const Ref<NSError>&, const Ref<VXCNRequestParams>&) {
            if (auto me = weak.lock()) CustomProgressHUD::hideViewForView(me->view());
        });
}

void LastestContactViewController::tableView_didSelectRowAtIndexPath(const Ref<UITableView>& table,
                                                                     const NSIndexPath& indexPath) {
    const auto row = static_cast<size_t>(indexPath.row);
    if (row < lastestList.size()) {
        const auto& entry = lastestList[row];
        // Number and role are stored as optional strings and parsed in base 10, with 0 standing
        // for a missing value.
        auto chat = kChatViewController.make(std::strtol(entry->user_number.value_or("0").c_str(), nullptr, 10),
                                             std::strtol(entry->user_role.value_or("0").c_str(), nullptr, 10), 0);
        if (chat)
            if (auto nav = navigationController()) nav->pushViewController(chat, true);
    }
    // Runs even when no chat could be opened, so the row does not stay highlighted.
    table->deselectRowAtIndexPath(indexPath, true);
}
